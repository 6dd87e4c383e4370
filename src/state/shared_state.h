#pragma once
// The program's shared state: one module of variables that every window
// reads and writes. Booleans are -1 for true and 0 for false, as in the data
// files.
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>

namespace lx {

using i16 = std::int16_t;

constexpr int kMaxQuestions = 20;

struct Shared {
  // Folders, each with a trailing "/".
  QString AppPath, WinPath, ExercisesPath, SoundPath, AnimationsPath, ImagesPath, UsersPath;
  i16 UsersPathUnset = 0;
  i16 UsersPathBrowsed = 0;
  QString SettingsFileName;
  // A further password of the installation that opens every record; kept as
  // a password hash, never as typed ("" when the school has set none).
  QString MasterPassword;
  QString FileName;  // scratch path handed to the file routines
  QString ConvertedText;

  // Settings.
  i16 TextSize = 14;
  i16 CheckImmediately = -1;

  // Current user.
  QString UserName;
  QString UserPassword;
  QString TeacherPassword;
  i16 HasWorkToReport = 0;
  i16 ReportPrinted = 0;
  i16 NewUser = 0;        // the login's "New user" was pressed
  i16 UserFileError = 0;  // the last SaveUserFile could not write

  // Records per exercise number 0..220. Stored in the user file (0..200):
  std::array<i16, 221> Attempted{}, RecordBest{}, RecordMax{}, FullMarksUnseen{};
  i16 WrongQuestions[21][221]{};  // (question, exercise)
  // Kept since login:
  QString SessionUser;  // whose they are; stays after the log-out, for the work record
  std::array<i16, 221> Attempts{}, FirstScore{}, BestScore{}, ReadNote{}, ReadText{};
  std::array<i16, 221> MaxScore{};  // question count, set each time the exercise is opened
  std::array<QString, 21> BrowsedNames;  // 1..20: files opened by Browse
  std::array<QString, 21> BrowsedPaths;  // the full path of each of them

  // The mascot.
  i16 PageCorrect = 0;
  i16 CorrectReaction = 0;
  i16 WrongReaction = 0;
  i16 HappyNumber = 0;

  // The sentence sound a reading or review screen played last.
  QString SentenceSoundFile;

  // The editor.
  i16 FileChanged = 0;
  QString InsertFileName;

  // Current exercise.
  i16 ExerciseNumber = -1;
  QString ExerciseTitle, ExerciseName, ExerciseFolder;
  i16 QuestionCount = 0;
  i16 ExerciseType = 0;
  i16 FileValid = 0;
  i16 Score = 0;

  // Question tables, questions 1..20 (slot 0 is the editor's scratch slot).
  std::array<QString, 22> TextBefore, TextAfter, Sentence, WrongChoice1, WrongChoice2, WrongChoice3,
      HighlightText, Alternatives, Instruction, HintText;
  std::array<i16, 22> HasPicture{}, StretchPicture{}, QuestionKind{}, JoinNext{}, ChoiceCount{};
  QString Choices[4][21];  // (slot, question)
  i16 ItemOrder[18][21]{};  // (item, question)
  std::array<i16, 21> CorrectChoice{};
  std::array<i16, 20> Answered{};  // element q - 1 belongs to question q
  std::array<i16, 21> ItemCorrect{};
  std::array<i16, 21> WordCount{};
  QString SentenceWords[18][21];
  std::array<i16, 16> LineSlot{};

  // Navigation and dialog results.
  i16 ReturnTo = 0;
  i16 TaskChoice = 0;
  i16 Cancelled = 0;
  i16 CancelPressed = 0;
  i16 SaveAnswer = 0;

  // Menu.
  i16 MenuLeft = 0, MenuTop = 0;
  std::array<i16, 201> TopicOrder{};
  i16 FirstChoice = -1;
};

// QuestionCount held within the question tables, for loops over the
// questions of whatever file was read.
inline int HeldQuestionCount(const Shared& s) { return std::clamp<int>(s.QuestionCount, 0, kMaxQuestions); }

// The most questions an exercise of the current type may hold.
inline int QuestionLimit(const Shared& s) {
  return (s.ExerciseType == 5 || s.ExerciseType == 10 || s.ExerciseType == 11) ? 15 : 20;
}

// The variant laid out for a text size: 0, 1, 2, 3 for 12, 14, 16, 17 (the
// dialogs named 12, 14, 16 and 18); -1 for any other size.
inline int SizeVariant(int textSize) {
  switch (textSize) {
    case 12: return 0;
    case 14: return 1;
    case 16: return 2;
    case 17: return 3;
    default: return -1;
  }
}

// The one instance the program uses.
extern Shared G;

// Back to the starting values (tests).
void resetShared();

}  // namespace lx
