#pragma once
// Writes the question tables in the exercise file's format: Windows-1252,
// CR LF, one value a line; numbers with a blank in the sign's place and one
// after; texts through the quote codec and between double quotes.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "state/shared_state.h"

namespace lx::editor {

// A character that the exercise file cannot give back as it stands: one the
// code page lacks, or one the quote code stands for; and what the file
// gives back in its place.
struct LostCharacter {
  QString character;  // one character: two units beyond the 16-bit range
  QString written;
  bool operator==(const LostCharacter&) const = default;
};
// The characters of `texts` that the file cannot hold, each once, in the
// order they first come.
std::vector<LostCharacter> LostCharacters(const QStringList& texts);
// `text` with each such character replaced by what the file gives back;
// nothing else changes.
QString Storable(const QString& text);
// `text` as the file gives it back: blanks at both ends gone as well.
QString AsWritten(const QString& text);
// The texts that question q of `s` writes, in the file's order.
QStringList WrittenTexts(const Shared& s, int q);

// The file's bytes for the questions in the table slots `order`, in that order
// (they become questions 1, 2, ...). Fields a kind does not use are not
// written, whatever the tables hold.
QByteArray ExerciseBytes(const Shared& s, const std::vector<int>& order);
// The same for questions 1 to QuestionCount.
QByteArray ExerciseBytes(const Shared& s);
// The slots 1 to QuestionCount, in order.
std::vector<int> AllQuestions(const Shared& s);

// Names of an exercise file and of what lies beside it. Paths use "/".
QString PictureFile(const QString& folder, const QString& title, int q);
// The folder of a path, with its trailing "/".
QString FolderOf(const QString& path);
// The exercise's title: the file name without a final ".eal" in any case.
QString TitleOf(const QString& path);
// True when the file name ends in ".eal", in any letter case.
bool HasExerciseExtension(const QString& path);
// The path Save As writes: a name already ending in ".eal" (any case) is
// kept; a name with a three-letter extension gets ".eal" in its place; any
// other name gains ".eal". Only the file name is looked at, never its folder.
QString SaveAsPath(const QString& chosen);
// The file name of a menu topic's caption: the menu's name rule, with
// blanks at both ends removed.
QString TopicFileName(const QString& caption);

}  // namespace lx::editor
