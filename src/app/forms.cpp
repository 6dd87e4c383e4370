#include "app/forms.h"

#include <QApplication>
#include <memory>
#include <utility>

#include "editor/editor_windows.h"
#include "app/help_form.h"
#include "player/choose_task.h"
#include "app/get_name.h"
#include "app/menu.h"
#include "app/new_user_form.h"
#include "app/user_box.h"
#include "windows/message_form.h"
#include "app/options_form.h"
#include "windows/screens.h"
#include "state/shared_state.h"
#include "player/player_windows.h"
#include "app/startup_form.h"
#include "app/user_info.h"

namespace lx::forms {
namespace {

struct Registry {
  std::unique_ptr<StartUp> startUp;
  std::unique_ptr<Menu> menu;
  std::unique_ptr<MessageForm> messageForm;
  std::unique_ptr<Options> options;
  std::unique_ptr<Help> help;
  std::unique_ptr<UserInfo> userInfo;
  std::unique_ptr<GetName> getName;
  std::unique_ptr<NewUserForm> newUserForm;
  std::unique_ptr<UserBox> userBox;
  std::array<std::unique_ptr<ChooseTaskDialog>, 4> chooseTask;
  player::PlayerWindows player;
  std::unique_ptr<editor::EditorWindows> editor;
};

Registry& reg() {
  static Registry r;
  return r;
}

void unloadAtQuit();

template <class T, class... Args>
T& load(std::unique_ptr<T>& slot, Args&&... args) {
  if (!slot) {
    unloadAtQuit();
    slot = std::make_unique<T>(std::forward<Args>(args)...);
  }
  return *slot;
}

// Windows must go while the application still stands; the registry itself
// would outlive it.
void unloadAtQuit() {
  static bool hooked = false;
  if (hooked || !qApp) return;
  hooked = true;
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { unloadAll(); });
}

}  // namespace

StartUp& startUp() { return load(reg().startUp); }
bool startUpLoaded() { return reg().startUp != nullptr; }
void unloadStartUp() {
  if (reg().startUp) reg().startUp.release()->deleteLater();
}

Menu& menu() { return load(reg().menu); }
bool menuLoaded() { return reg().menu != nullptr; }

const QWidget* callerOf(const QWidget* dialog) {
  const QWidget* active = QApplication::activeWindow();
  if (active && active != dialog) return active;
  return menuLoaded() ? &menu() : nullptr;
}

MessageForm& messageForm() { return load(reg().messageForm); }
Options& options() { return load(reg().options); }
Help& help() { return load(reg().help); }
UserInfo& userInfo() { return load(reg().userInfo); }
GetName& getName() { return load(reg().getName); }
NewUserForm& newUserForm() { return load(reg().newUserForm); }
UserBox& userBox() { return load(reg().userBox); }
ChooseTaskDialog& chooseTask(int textSize) {
  const int i = std::max(0, SizeVariant(textSize));
  return load(reg().chooseTask[i], i);
}

void loadPlayerWindows() {
  unloadAtQuit();
  player::makePlayerWindows(reg().player);
}

namespace {
template <class T, std::size_t N>
T* slot(const std::array<std::unique_ptr<T>, N>& a, int i) {
  return i >= 1 && i < int(N) ? a[i].get() : nullptr;
}
}  // namespace

ExerciseScreen* exerciseScreen(int n) { return slot(reg().player.exercise, n); }
SentenceViewer* readingScreen(int layout) { return slot(reg().player.reading, layout); }
SentenceViewer* reviewScreen(int layout) { return slot(reg().player.review, layout); }
DeferredForm* explanation() { return reg().player.explanation.get(); }
ScoreDialog* scoreForm(int textSize) {
  const int i = SizeVariant(textSize);
  return i < 0 ? nullptr : reg().player.score[i].get();
}
player::PlayerWindows& playerWindows() { return reg().player; }

editor::EditorWindows& editorWindows() { return load(reg().editor); }

void unloadAll() {
  reg().editor.reset();
  reg().player = player::PlayerWindows{};
  reg().help.reset();
  reg().userInfo.reset();
  reg().options.reset();
  reg().getName.reset();
  reg().newUserForm.reset();
  reg().userBox.reset();
  for (auto& d : reg().chooseTask) d.reset();
  reg().messageForm.reset();
  reg().menu.reset();
  reg().startUp.reset();
}

}  // namespace lx::forms
