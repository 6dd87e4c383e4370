#include "editor/rules/exercise_writer.h"

#include "state/helpers.h"
#include "state/topic_opening.h"
#include "toolkit/ansi.h"

namespace lx::editor {
namespace {

class Lines {
 public:
  void number(int n) {
    if (n >= 0) out_ += ' ';
    out_ += QByteArray::number(n);
    out_ += " \r\n";
  }
  void text(const QString& t) {
    texts_.append(t);
    out_ += '"';
    out_ += tk::toAnsi(EncodeQuotes(t));
    out_ += "\"\r\n";
  }
  QByteArray take() { return std::move(out_); }
  const QStringList& texts() const { return texts_; }

 private:
  QByteArray out_;
  QStringList texts_;
};

void writeChoices(Lines& w, const Shared& s, int q) {  // kinds 1, 3 and 7
  w.text(s.TextBefore[q]);
  w.text(s.TextAfter[q]);
  const int n = s.ChoiceCount[q];
  w.number(n);
  w.text(s.Sentence[q]);
  w.text(s.WrongChoice1[q]);
  if (n > 2) w.text(s.WrongChoice2[q]);
  if (n > 3) w.text(s.WrongChoice3[q]);
  w.text(s.Instruction[q]);
  w.number(s.JoinNext[q]);
}

void writeNoHelp(Lines& w, const Shared& s, int q) {  // kinds 2 and 4
  w.text(s.TextBefore[q]);
  w.text(s.TextAfter[q]);
  w.text(s.Sentence[q]);
  w.text(s.Alternatives[q]);
  w.text(s.Instruction[q]);
  w.number(s.JoinNext[q]);
  w.text(s.HintText[q]);
}

void writeQuestion(Lines& w, const Shared& s, int q) {
  w.number(s.HasPicture[q]);
  if (s.HasPicture[q] != 0) w.number(s.StretchPicture[q]);
  w.number(s.QuestionKind[q]);
  switch (s.QuestionKind[q]) {
    case 1:
    case 7: writeChoices(w, s, q); break;
    case 2: writeNoHelp(w, s, q); break;
    case 3:
      w.text(s.HighlightText[q]);
      writeChoices(w, s, q);
      break;
    case 4:
      w.text(s.HighlightText[q]);
      writeNoHelp(w, s, q);
      break;
    case 5:
      w.text(s.Sentence[q]);
      if (s.ExerciseType == 6) w.text(s.Alternatives[q]);
      w.text(s.Instruction[q]);
      w.number(s.JoinNext[q]);
      break;
    case 6:
      w.text(s.TextBefore[q]);
      w.text(s.Sentence[q]);
      w.text(s.Instruction[q]);
      w.text(s.Alternatives[q]);
      if (s.ExerciseType == 12) w.text(s.HintText[q]);
      w.number(s.JoinNext[q]);
      break;
    case 8:
      w.text(s.TextBefore[q]);
      w.text(s.Sentence[q]);
      w.text(s.TextAfter[q]);
      w.text(s.Instruction[q]);
      w.number(s.JoinNext[q]);
      break;
    case 9:
      w.text(s.TextBefore[q]);
      w.text(s.TextAfter[q]);
      w.text(s.Instruction[q]);
      w.number(s.JoinNext[q]);
      break;
    default: break;  // no fields
  }
}

}  // namespace

namespace {

// The characters of `text` one by one, a pair of surrogates as one.
template <class F>
void eachCharacter(const QString& text, F f) {
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    f(text.mid(i, n));
    i += n;
  }
}

// What the file gives back for one character (a blank only goes at the
// ends of a text, which is not the character's loss).
QString writtenAs(const QString& c) {
  if (c == QStringLiteral(" ")) return c;
  return DecodeQuotes(tk::fromAnsi(tk::toAnsi(EncodeQuotes(c))));
}

}  // namespace

std::vector<LostCharacter> LostCharacters(const QStringList& texts) {
  std::vector<LostCharacter> lost;
  for (const QString& t : texts)
    eachCharacter(t, [&](const QString& c) {
      const QString w = writtenAs(c);
      if (w == c) return;
      for (const LostCharacter& l : lost)
        if (l.character == c) return;
      lost.push_back({c, w});
    });
  return lost;
}

QString Storable(const QString& text) {
  QString out;
  eachCharacter(text, [&](const QString& c) { out += writtenAs(c); });
  return out;
}

QString AsWritten(const QString& text) { return DecodeQuotes(tk::fromAnsi(tk::toAnsi(EncodeQuotes(text)))); }

QStringList WrittenTexts(const Shared& s, int q) {
  Lines w;
  writeQuestion(w, s, q);
  return w.texts();
}

QByteArray ExerciseBytes(const Shared& s, const std::vector<int>& order) {
  Lines w;
  w.number(static_cast<int>(order.size()));
  if (order.empty()) return w.take();
  w.number(s.ExerciseType);
  for (int q : order) writeQuestion(w, s, q);
  return w.take();
}

std::vector<int> AllQuestions(const Shared& s) {
  std::vector<int> order;
  for (int q = 1; q <= s.QuestionCount; ++q) order.push_back(q);
  return order;
}

QByteArray ExerciseBytes(const Shared& s) { return ExerciseBytes(s, AllQuestions(s)); }

QString PictureFile(const QString& folder, const QString& title, int q) {
  return folder + title + QStringLiteral(" Picture ") + QString::number(q) + QStringLiteral(".bmp");
}

QString FolderOf(const QString& path) { return path.left(path.lastIndexOf('/') + 1); }

namespace {
QString fileNameOf(const QString& path) { return path.mid(path.lastIndexOf('/') + 1); }
}  // namespace

bool HasExerciseExtension(const QString& path) {
  return fileNameOf(path).endsWith(QStringLiteral(".eal"), Qt::CaseInsensitive);
}

QString TitleOf(const QString& path) {
  const QString name = fileNameOf(path);
  return HasExerciseExtension(path) ? name.chopped(4) : name;
}

QString SaveAsPath(const QString& chosen) {
  const QString name = fileNameOf(chosen);
  if (HasExerciseExtension(chosen)) return chosen;
  if (name.size() > 4 && name.at(name.size() - 4) == '.') return chosen.chopped(4) + QStringLiteral(".eal");
  return chosen + QStringLiteral(".eal");
}

QString TopicFileName(const QString& caption) { return ExerciseNameOf(caption.trimmed()).trimmed(); }

}  // namespace lx::editor
