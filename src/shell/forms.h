#pragma once
// The program's windows: each is loaded once, on first use, and kept.
namespace lx {
class StartUp;
class Menu;
class MessageForm;
class Options;
}  // namespace lx

namespace lx::forms {

StartUp& startUp();
void unloadStartUp();
bool startUpLoaded();

Menu& menu();
bool menuLoaded();

MessageForm& messageForm();
Options& options();

// The exercise screens, the reading and review screens and the note window,
// loaded hidden while the splash is up.
void loadPlayerWindows();

// Every window gone (tests).
void unloadAll();

}  // namespace lx::forms
