#include "windows/forms.h"

#include <QApplication>
#include <memory>

#include "windows/message_form.h"
#include "windows/screens.h"

namespace lx::forms {
namespace {

TopWindows& top() {
  static TopWindows t;
  return t;
}

std::unique_ptr<MessageForm>& messageSlot() {
  static std::unique_ptr<MessageForm> m;
  return m;
}

// A window of the top asked for before the top said how to reach it is a
// fault of the program's start, not something to go on from.
template <class F>
F installed(F f) {
  if (!f) qFatal("The program's top has not installed its windows");
  return f;
}

}  // namespace

void SetTopWindows(const TopWindows& t) { top() = t; }

MenuWindow& menuWindow() { return installed(top().menu)(); }
bool menuLoaded() { return top().menuLoaded && top().menuLoaded(); }
void showHelp(int page, tk::Form* caller) { installed(top().help)(page, caller); }

const QWidget* callerOf(const QWidget* dialog) {
  const QWidget* active = QApplication::activeWindow();
  if (active && active != dialog) return active;
  return menuLoaded() ? &menuWindow() : nullptr;
}

MessageForm& messageForm() {
  if (!messageSlot()) {
    UnloadAtQuit();
    messageSlot() = std::make_unique<MessageForm>();
  }
  return *messageSlot();
}

void unloadMessageForm() { messageSlot().reset(); }

void UnloadAtQuit() {
  static bool hooked = false;
  if (hooked || !qApp) return;
  hooked = true;
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
    if (top().unloadAll) top().unloadAll();
    unloadMessageForm();
  });
}

}  // namespace lx::forms
