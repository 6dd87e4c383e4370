#pragma once
// Writes the question tables in the exercise file's format: Windows-1252,
// CR LF, one value a line; numbers with a blank in the sign's place and one
// after; texts through the quote codec and between double quotes.
#include <QByteArray>
#include <QString>
#include <vector>

#include "state/shared_state.h"

namespace lx::editor {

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
