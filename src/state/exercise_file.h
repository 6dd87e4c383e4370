#pragma once
// The exercise file: numbers, flags and quoted texts, one value a line, in
// the order the question kinds give; read into the shared question tables.
#include <QByteArray>
#include <QString>
#include <optional>

#include "state/shared_state.h"

namespace lx {

// Reads the values of an exercise file one by one.
class ValueReader {
 public:
  enum class Status { Ok, EndOfFile, OutOfRange, NoNumber };

  explicit ValueReader(QByteArray bytes) : bytes_(std::move(bytes)) {}

  // A text value, decoded from the code page and its quote codes.
  Status text(QString& out);
  // A number in -32768..32767; anything that is not a number reads as 0.
  Status number(i16& out);
  // The same, but a value without digits is NoNumber.
  Status strictNumber(i16& out);

  bool atEnd() const { return pos_ >= bytes_.size(); }

 private:
  // The next raw value and whether it was quoted; false at the end of file.
  bool raw(QByteArray& out);
  bool atLineEnd() const;
  void skipLineEnd();
  void skipRestOfLine();

  QByteArray bytes_;
  qsizetype pos_ = 0;
};

// Parses a whole exercise file into `s`: the tables, counts, choices and
// FileValid. False (FileValid 0) on any fault; no message.
bool ParseExercise(const QByteArray& bytes, Shared& s);

// Shuffles the choices of question q of `s` (kinds 1, 3 and 7).
void ShuffleChoices(Shared& s, int q);

// Reads the values of question q, from HasPicture to the last field of its
// kind, into `s` (kinds 5 and 6 look at s.ExerciseType). Kinds 1, 3 and 7
// get their choices shuffled when `shuffle` is set. False on a fault.
bool ReadQuestion(ValueReader& r, Shared& s, int q, bool shuffle = true);

// Reads the file named by G.FileName into the shared tables; on failure
// plays "Mistake.wav" and shows "     Invalid file !       ". Only a regular
// file of at most kMaxExerciseBytes is read.
void ReadExerciseFile();

// Far above any real exercise file (a few kilobytes).
inline constexpr qint64 kMaxExerciseBytes = 4 << 20;

inline constexpr const char* kInvalidFile = "     Invalid file !       ";

}  // namespace lx
