#pragma once
// The program's entry: start-up, then the splash.
#include <QString>

namespace lx {

// Runs start-up with the given program and Windows folders and shows the
// splash; the event loop does the rest.
void Main(const QString& appFolder, const QString& winFolder);

}  // namespace lx
