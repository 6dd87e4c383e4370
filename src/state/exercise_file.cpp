#include "state/exercise_file.h"

#include <cmath>
#include <new>

#include "state/helpers.h"
#include "toolkit/ansi.h"
#include "toolkit/dialogs.h"
#include "toolkit/files.h"
#include "toolkit/random_source.h"

namespace lx {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// The numeric part of a value, as the system's number conversion reads it:
// sign, digits, an optional fraction; what follows is ignored. No digits
// reads as 0.
ValueReader::Status toNumber(QByteArrayView v, i16& out) {
  qsizetype i = 0;
  while (i < v.size() && isBlank(v[i])) ++i;
  bool negative = false;
  if (i < v.size() && (v[i] == '-' || v[i] == '+')) negative = v[i++] == '-';
  double value = 0;
  bool digits = false;
  while (i < v.size() && v[i] >= '0' && v[i] <= '9') {
    value = value * 10 + (v[i++] - '0');
    digits = true;
    if (value > 1e9) return ValueReader::Status::OutOfRange;
  }
  if (i < v.size() && v[i] == '.') {
    double scale = 0.1;
    for (++i; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i, scale /= 10) {
      value += (v[i] - '0') * scale;
      digits = true;
    }
  }
  if (!digits) {
    out = 0;
    return ValueReader::Status::Ok;
  }
  if (negative) value = -value;
  const double r = std::nearbyint(value);  // halves to even
  if (r < -32768 || r > 32767) return ValueReader::Status::OutOfRange;
  out = static_cast<i16>(r);
  return ValueReader::Status::Ok;
}

}  // namespace

bool ValueReader::atLineEnd() const { return pos_ >= bytes_.size() || isLineEnd(bytes_[pos_]); }

void ValueReader::skipLineEnd() {
  if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
  if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
}

void ValueReader::skipRestOfLine() {
  while (!atLineEnd()) ++pos_;
  skipLineEnd();
}

bool ValueReader::raw(QByteArray& out) {
  if (atEnd()) return false;
  while (!atLineEnd() && isBlank(bytes_[pos_])) ++pos_;
  if (atLineEnd()) {  // an empty line is an empty value
    out.clear();
    skipLineEnd();
    return true;
  }
  if (bytes_[pos_] == '"') {
    const qsizetype start = ++pos_;
    while (!atLineEnd() && bytes_[pos_] != '"') ++pos_;
    out = bytes_.mid(start, pos_ - start);
    skipRestOfLine();
    return true;
  }
  const qsizetype start = pos_;
  while (!atLineEnd() && bytes_[pos_] != ',') ++pos_;
  qsizetype end = pos_;
  while (end > start && isBlank(bytes_[end - 1])) --end;
  out = bytes_.mid(start, end - start);
  if (pos_ < bytes_.size() && bytes_[pos_] == ',')
    ++pos_;
  else
    skipLineEnd();
  return true;
}

ValueReader::Status ValueReader::text(QString& out) {
  QByteArray v;
  if (!raw(v)) return Status::EndOfFile;
  out = DecodeQuotes(tk::fromAnsi(v));
  return Status::Ok;
}

ValueReader::Status ValueReader::number(i16& out) {
  QByteArray v;
  if (!raw(v)) return Status::EndOfFile;
  return toNumber(v, out);
}

ValueReader::Status ValueReader::strictNumber(i16& out) {
  QByteArray v;
  if (!raw(v)) return Status::EndOfFile;
  // Digits where the number conversion reads them: after blanks and a sign.
  qsizetype i = 0;
  while (i < v.size() && isBlank(v[i])) ++i;
  if (i < v.size() && (v[i] == '-' || v[i] == '+')) ++i;
  if (i < v.size() && v[i] == '.') ++i;
  if (i >= v.size() || v[i] < '0' || v[i] > '9') return Status::NoNumber;
  return toNumber(v, out);
}

void ShuffleChoices(Shared& s, int q) {
  // The screens rely on 2 to 4 choices.
  const int n = std::clamp<int>(s.ChoiceCount[q], 2, 4);
  const std::vector<int> order = tk::RandomArrangement(n);
  for (int i = 0; i < n; ++i) s.ItemOrder[i][q] = static_cast<i16>(order[i]);
  s.Choices[s.ItemOrder[0][q]][q] = s.Sentence[q];
  s.Choices[s.ItemOrder[1][q]][q] = s.WrongChoice1[q];
  if (n > 2) s.Choices[s.ItemOrder[2][q]][q] = s.WrongChoice2[q];
  if (n > 3) s.Choices[s.ItemOrder[3][q]][q] = s.WrongChoice3[q];
  s.CorrectChoice[q] = s.ItemOrder[0][q];
}

namespace {

// Reads one question's values after its QuestionKind; false on a fault.
class QuestionReader {
 public:
  QuestionReader(ValueReader& r, Shared& s, int q) : r_(r), s_(s), q_(q) {}

  bool ok() const { return ok_; }

  void text(std::array<QString, 22>& field) {
    if (ok_) ok_ = r_.text(field[q_]) == ValueReader::Status::Ok;
  }
  void number(std::array<i16, 22>& field) {
    if (ok_) ok_ = r_.number(field[q_]) == ValueReader::Status::Ok;
  }

  void choices() {  // kinds 1, 3 and 7
    text(s_.TextBefore);
    text(s_.TextAfter);
    number(s_.ChoiceCount);
    text(s_.Sentence);
    text(s_.WrongChoice1);
    if (s_.ChoiceCount[q_] > 2) text(s_.WrongChoice2);
    if (s_.ChoiceCount[q_] > 3) text(s_.WrongChoice3);
    text(s_.Instruction);
    number(s_.JoinNext);
  }
  void noHelp() {  // kinds 2 and 4
    text(s_.TextBefore);
    text(s_.TextAfter);
    text(s_.Sentence);
    text(s_.Alternatives);
    text(s_.Instruction);
    number(s_.JoinNext);
    text(s_.HintText);
  }

 private:
  ValueReader& r_;
  Shared& s_;
  int q_;
  bool ok_ = true;
};

}  // namespace

bool ReadQuestion(ValueReader& r, Shared& s, int q, bool shuffle) {
  QuestionReader f(r, s, q);
  f.number(s.HasPicture);
  if (f.ok() && s.HasPicture[q] != 0) f.number(s.StretchPicture);
  f.number(s.QuestionKind);
  if (!f.ok()) return false;
  switch (s.QuestionKind[q]) {
    case 1:
    case 7: f.choices(); break;
    case 2: f.noHelp(); break;
    case 3:
      f.text(s.HighlightText);
      f.choices();
      break;
    case 4:
      f.text(s.HighlightText);
      f.noHelp();
      break;
    case 5:
      f.text(s.Sentence);
      if (s.ExerciseType == 6) f.text(s.Alternatives);
      f.text(s.Instruction);
      f.number(s.JoinNext);
      break;
    case 6:
      f.text(s.TextBefore);
      f.text(s.Sentence);
      f.text(s.Instruction);
      f.text(s.Alternatives);
      if (s.ExerciseType == 12) f.text(s.HintText);
      f.number(s.JoinNext);
      break;
    case 8:
      f.text(s.TextBefore);
      f.text(s.Sentence);
      f.text(s.TextAfter);
      f.text(s.Instruction);
      f.number(s.JoinNext);
      break;
    case 9:
      f.text(s.TextBefore);
      f.text(s.TextAfter);
      f.text(s.Instruction);
      f.number(s.JoinNext);
      break;
    default: break;  // no fields
  }
  if (!f.ok()) return false;
  const int kind = s.QuestionKind[q];
  if (kind == 1 || kind == 3 || kind == 7) {
    // Only 2 to 4 choices have room in the choice tables.
    s.ChoiceCount[q] = std::clamp<i16>(s.ChoiceCount[q], 2, 4);
    if (shuffle) ShuffleChoices(s, q);
  }
  return true;
}

bool ParseExercise(const QByteArray& bytes, Shared& s) {
  s.FileValid = 0;
  for (int q = 1; q <= kMaxQuestions; ++q) {
    s.HasPicture[q] = 0;
    s.TextBefore[q] = s.TextAfter[q] = s.Sentence[q] = "";
    s.WrongChoice1[q] = s.WrongChoice2[q] = s.WrongChoice3[q] = "";
    s.Instruction[q] = s.HintText[q] = s.Alternatives[q] = "";
    s.ChoiceCount[q] = 2;
  }
  ValueReader r(bytes);
  i16 count = 0;
  // A file whose first line holds no number (a picture, a note, a text with
  // a byte-order mark) is no exercise.
  if (r.strictNumber(count) != ValueReader::Status::Ok) return false;
  if (count < 0 || count > kMaxQuestions) {
    // Never leave a count the tables cannot hold.
    s.QuestionCount = 0;
    return false;
  }
  s.QuestionCount = count;
  if (count == 0) {
    s.FileValid = -1;
    return true;
  }
  if (r.number(s.ExerciseType) != ValueReader::Status::Ok) return false;
  for (int q = 1; q <= count; ++q) {
    if (!ReadQuestion(r, s, q)) return false;
  }
  s.FileValid = -1;
  return true;
}

void ReadExerciseFile() {
  G.FileValid = 0;
  // Never a folder, a pipe or a device, and never more than the limit.
  const tk::FileBytes file = tk::ReadWholeFile(G.FileName, kMaxExerciseBytes);
  bool ok = false;
  try {
    // The tables are cleared as for any read.
    ok = ParseExercise(file.ok() ? file.bytes : QByteArray(), G) && file.ok();
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  if (!ok) {
    G.FileValid = 0;
    MistakeBox(kInvalidFile);
  }
}

}  // namespace lx
