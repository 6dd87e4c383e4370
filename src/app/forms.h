#pragma once
// The program's windows: each is loaded once, on first use, and kept. Each
// layer keeps its own (windows/forms.h, player/player_windows.h,
// editor/editor_windows.h); this is the whole registry, with the top's own
// windows.
#include "editor/editor_windows.h"
#include "player/player_windows.h"
#include "windows/forms.h"

namespace lx {
class StartUp;
class Menu;
class Options;
class Help;
class UserInfo;
class GetName;
class NewUserForm;
class UserBox;
class ChooseTaskDialog;
}  // namespace lx

namespace lx::forms {

// Tells the windows below the top how to reach the menu and Help; start-up
// calls it first.
void InstallTopWindows();

StartUp& startUp();
void unloadStartUp();
bool startUpLoaded();

Menu& menu();

Options& options();
Help& help();
UserInfo& userInfo();
GetName& getName();
NewUserForm& newUserForm();
UserBox& userBox();
// ChooseTask12, 14, 16 and 18 for the text sizes 12, 14, 16 and 17, each
// loaded on first use.
ChooseTaskDialog& chooseTask(int textSize);

// Every window gone (tests).
void unloadAll();

}  // namespace lx::forms
