#pragma once
// The program's windows: each is loaded once, on first use, and kept.
class QWidget;

namespace lx {
class StartUp;
class Menu;
class MessageForm;
class Options;
class Help;
class DeferredForm;
class ExerciseScreen;
class SentenceViewer;
class ScoreDialog;
namespace player {
struct PlayerWindows;
}
class UserInfo;
class GetName;
class NewUserForm;
class UserBox;
class ChooseTaskDialog;
}  // namespace lx

namespace lx::editor {
struct EditorWindows;
}

namespace lx::forms {

StartUp& startUp();
void unloadStartUp();
bool startUpLoaded();

Menu& menu();
bool menuLoaded();

// The window a dialog opened over the active one centres on: that window,
// or the menu (when loaded) while `dialog` itself or nothing is active.
const QWidget* callerOf(const QWidget* dialog);

MessageForm& messageForm();
Options& options();
Help& help();
UserInfo& userInfo();
GetName& getName();
NewUserForm& newUserForm();
UserBox& userBox();
// ChooseTask12, 14, 16 and 18 for the text sizes 12, 14, 16 and 17, each
// loaded on first use.
ChooseTaskDialog& chooseTask(int textSize);

// The exercise screens, the reading and review screens and the note window,
// loaded hidden while the splash is up.
void loadPlayerWindows();

// Exercise1..Exercise8 (n 1..8); nullptr for a screen the program lacks.
ExerciseScreen* exerciseScreen(int n);
// ShowText1..3 and ShowWrongAnswers1..3 by row layout (1..3); nullptr when
// missing.
SentenceViewer* readingScreen(int layout);
SentenceViewer* reviewScreen(int layout);
// The note window Explanation; nullptr when missing.
DeferredForm* explanation();
// ScoreForm12, 14, 16 and 18 for the text sizes 12, 14, 16 and 17; nullptr
// for any other size or before the player's windows are loaded.
ScoreDialog* scoreForm(int textSize);
// Every player window as made (tests fill empty slots with stand-ins).
player::PlayerWindows& playerWindows();

// The editor and its dialogs (src/editor/editor_windows.h).
editor::EditorWindows& editorWindows();

// Every window gone (tests).
void unloadAll();

}  // namespace lx::forms
