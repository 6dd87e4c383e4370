#pragma once
// The rules of opening a topic or a browsed file that need no window: names
// from titles and paths, the note file, and the slots of browsed files.
#include <QString>
#include <optional>

namespace lx {

// The exercise's name from its title: every "." left out, and every "?"
// together with the character just before it.
QString ExerciseNameOf(const QString& title);

// The exercise file of a path chosen by Browse: cut right after its first
// ".eal" (exact case); nothing when the path holds none.
std::optional<QString> ExerciseFileOf(const QString& chosen);

// The note file read whole: its lines joined by line feeds. Nothing when it
// cannot be read, is no regular file, or holds no line at all.
std::optional<QString> ReadNoteFile(const QString& path);

// The BrowsedNames slot (1..20) for a file opened by Browse since the
// login, claimed for it: the first empty slot; when all are taken, the slot
// the same file had, so that records of different files never mix. 0 when
// there is none: the file cannot be opened until the next login.
int ClaimBrowseSlot(const QString& title, const QString& path);

}  // namespace lx
