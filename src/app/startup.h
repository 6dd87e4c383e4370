#pragma once
// The program's entry: start-up, then the splash.
#include <QString>
#include <functional>

namespace lx {

// Runs start-up with the given program and Windows folders and shows the
// splash; the event loop does the rest.
void Main(const QString& appFolder, const QString& winFolder);

// The program's end, once the event loop is over and while the application
// object still stands: every window goes, then the Qt objects the toolkit
// keeps (the sound channel among them), last made first.
void EndOfProgram();

// The whole program: the application object, start-up in the program's own
// folder, the event loop and the end; returns the exit status once the
// application object is gone. `started`, when given, runs once the event
// loop is on (a test drives the program from it).
int RunProgram(int& argc, char** argv, const std::function<void()>& started = {});

}  // namespace lx
