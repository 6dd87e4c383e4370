#include "app/forms.h"

#include <memory>
#include <utility>

#include "app/get_name.h"
#include "app/help_form.h"
#include "app/menu.h"
#include "app/new_user_form.h"
#include "app/options_form.h"
#include "app/startup_form.h"
#include "app/user_box.h"
#include "app/user_info.h"
#include "player/choose_task.h"
#include "state/shared_state.h"

namespace lx::forms {
namespace {

struct Registry {
  std::unique_ptr<StartUp> startUp;
  std::unique_ptr<Menu> menu;
  std::unique_ptr<Options> options;
  std::unique_ptr<Help> help;
  std::unique_ptr<UserInfo> userInfo;
  std::unique_ptr<GetName> getName;
  std::unique_ptr<NewUserForm> newUserForm;
  std::unique_ptr<UserBox> userBox;
  std::array<std::unique_ptr<ChooseTaskDialog>, 4> chooseTask;
};

Registry& reg() {
  static Registry r;
  return r;
}

template <class T, class... Args>
T& load(std::unique_ptr<T>& slot, Args&&... args) {
  if (!slot) {
    UnloadAtQuit();
    slot = std::make_unique<T>(std::forward<Args>(args)...);
  }
  return *slot;
}

}  // namespace

void InstallTopWindows() {
  TopWindows top;
  top.menu = []() -> MenuWindow& { return menu(); };
  top.menuLoaded = [] { return reg().menu != nullptr; };
  top.help = [](int page, tk::Form* caller) { ShowHelp(page, caller); };
  top.unloadAll = [] { unloadAll(); };
  SetTopWindows(top);
}

StartUp& startUp() { return load(reg().startUp); }
bool startUpLoaded() { return reg().startUp != nullptr; }
void unloadStartUp() {
  if (reg().startUp) reg().startUp.release()->deleteLater();
}

Menu& menu() { return load(reg().menu); }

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

void unloadAll() {
  unloadEditorWindows();
  unloadPlayerWindows();
  reg().help.reset();
  reg().userInfo.reset();
  reg().options.reset();
  reg().getName.reset();
  reg().newUserForm.reset();
  reg().userBox.reset();
  for (auto& d : reg().chooseTask) d.reset();
  unloadMessageForm();
  reg().menu.reset();
  reg().startUp.reset();
}

}  // namespace lx::forms
