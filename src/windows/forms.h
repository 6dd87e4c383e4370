#pragma once
// The windows the player and the editor reach without owning them: the menu
// and the help window, which belong to the program's top, and the message
// box, which every part shares. The top tells this registry how to reach
// its windows at start-up (forms::InstallTopWindows, app/forms.h).
class QWidget;

namespace lx {
class MenuWindow;
class MessageForm;
namespace tk {
class Form;
}
}  // namespace lx

namespace lx::forms {

struct TopWindows {
  MenuWindow& (*menu)() = nullptr;  // loaded on first use
  bool (*menuLoaded)() = nullptr;
  // Help at `page`, modal over `caller`.
  void (*help)(int page, tk::Form* caller) = nullptr;
  // Every window of the program gone, in the top's order.
  void (*unloadAll)() = nullptr;
};
void SetTopWindows(const TopWindows& top);

MenuWindow& menuWindow();
bool menuLoaded();
void showHelp(int page, tk::Form* caller);

// The window a dialog opened over the active one centres on: that window,
// or the menu (when loaded) while `dialog` itself or nothing is active.
const QWidget* callerOf(const QWidget* dialog);

MessageForm& messageForm();
void unloadMessageForm();

// Windows must go while the application still stands, or their Qt parts
// would outlive Qt's own: the first window made asks for every window to be
// unloaded when the application quits.
void UnloadAtQuit();

}  // namespace lx::forms
