#pragma once
// Folders, the machine-wide settings file and the users-folder probe.
#include <QByteArray>
#include <QString>

namespace lx {

// A folder path as the shared state keeps it: with a "/" at its end.
QString WithSlash(QString folder);

// The per-user configuration folder, created when missing; no trailing "/".
QString WindowsFolder();

// The paths of the shared state from the program folder and the Windows
// folder; each gets a trailing "/" unless it has one.
void SetUpPaths(const QString& appFolder, const QString& winFolder);

// Start-up up to the splash: paths, starting values, settings, users folder
// and the teacher's password.
void StartProgram(const QString& appFolder, const QString& winFolder);

// The settings file named by G.FileName: the last two lines holding a value
// are CheckImmediately and TextSize. False when it cannot be read or holds
// fewer than two values; nothing changes then.
bool LoadSettings();
// Writes the two values to G.FileName; false when the write fails.
bool SaveSettings();

// Writes the probe "Private.txt" into `folder`; false when it cannot.
bool WriteUsersProbe(const QString& folder);
// Finds a writable users folder: UsersPath, else WinPath, else none.
void ProbeUsersFolder();

// The text sizes the windows have layouts for: 12, 14, 16 and 17.
bool IsTextSize(int v);

// A number line of the data files: " 14 ", "-1 ", with CR LF.
QByteArray NumberLine(int value);
// A number as the data files write it, without the line end.
QString NumberText(int value);


}  // namespace lx
