#include "editor/rules/question_rules.h"

#include <QRegularExpression>
#include <memory>

#include "editor/rules/exercise_writer.h"

namespace lx::editor {
namespace {

// CR LF, a lone CR or LF, and the paragraph breaks a paste may bring.
const QRegularExpression& lineBreak() {
  static const QRegularExpression re(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
  return re;
}

}  // namespace

QString OneLine(const QString& text) {
  QString t = text;
  return t.replace(lineBreak(), QStringLiteral(" "));
}

QString OneLineAlternatives(const QString& text) {
  QString t = text;
  return t.replace(lineBreak(), QStringLiteral("*"));
}

namespace {

// The answer and the wrong answers shown for ChoiceCount.
void answersOf(const Shared& s, int q, std::array<QString, 4>& boxes) {
  boxes[0] = s.Sentence[q];
  boxes[1] = s.WrongChoice1[q];
  if (s.ChoiceCount[q] > 2) boxes[2] = s.WrongChoice2[q];
  if (s.ChoiceCount[q] > 3) boxes[3] = s.WrongChoice3[q];
}

}  // namespace

QuestionFields FieldsOf(const Shared& s, int q) {
  QuestionFields f;
  const int kind = s.QuestionKind[q];
  f.InstructionsText = s.Instruction[q];
  const bool join = s.JoinNext[q] != 0;
  switch (kind) {
    case 1:
    case 2:
    case 3:
    case 4:
      f.StartText = s.TextBefore[q];
      f.EndText = s.TextAfter[q];
      f.Choice[0] = s.Sentence[q];
      if (kind >= 3) f.ReplaceBox = s.HighlightText[q];
      if (kind == 1 || kind == 3) {
        answersOf(s, q, f.Choice);
      } else {
        f.AlternativesText = s.Alternatives[q];
        f.BracketText = s.HintText[q];
      }
      f.CheckContinue = join;
      break;
    case 5:
      f.SentenceText = s.Sentence[q];
      if (s.ExerciseType == 6) f.Alternatives2 = s.Alternatives[q];
      f.Check3 = join;
      break;
    case 6:
      f.SentenceText = s.Sentence[q];
      f.NewText = s.TextBefore[q];
      f.Alternatives2 = s.Alternatives[q];
      if (s.ExerciseType == 12) f.GivenStart = s.HintText[q];
      f.Check2 = join;
      break;
    case 7:
      f.SentenceText2 = s.TextBefore[q];
      answersOf(s, q, f.AnswerText);
      f.Check3 = join;
      break;
    case 8:
      f.StartBox = s.TextBefore[q];
      f.SelectBox = s.Sentence[q];
      f.EndBox = s.TextAfter[q];
      f.Check3 = join;
      break;
    case 9:
      f.SentenceText = s.TextBefore[q];
      f.NewText = s.TextAfter[q];
      f.Check3 = join;
      break;
    default: break;
  }
  return f;
}

void StoreQuestion(const QuestionFields& f, int kind, Shared& s, int q) {
  const int choices = s.ChoiceCount[q];
  auto wrongAnswers = [&](const std::array<QString, 4>& boxes) {
    s.WrongChoice1[q] = OneLine(boxes[1]);
    if (choices > 2) s.WrongChoice2[q] = OneLine(boxes[2]);
    if (choices > 3) s.WrongChoice3[q] = OneLine(boxes[3]);
  };
  switch (kind) {
    case 1:
    case 2:
    case 3:
    case 4:
      s.TextBefore[q] = OneLine(f.StartText);
      s.TextAfter[q] = OneLine(f.EndText);
      s.Sentence[q] = OneLine(f.Choice[0]);
      if (kind == 1 || kind == 3) {
        wrongAnswers(f.Choice);
      } else {
        s.Alternatives[q] = OneLineAlternatives(f.AlternativesText);
        s.HintText[q] = OneLine(f.BracketText);
      }
      if (kind >= 3) s.HighlightText[q] = OneLine(f.ReplaceBox);
      break;
    case 5:
      s.Sentence[q] = OneLine(f.SentenceText);
      if (s.ExerciseType == 6) s.Alternatives[q] = OneLineAlternatives(f.Alternatives2);
      break;
    case 6:
      s.TextBefore[q] = OneLine(f.NewText);
      s.Sentence[q] = OneLine(f.SentenceText);
      s.Alternatives[q] = OneLineAlternatives(f.Alternatives2);
      if (s.ExerciseType == 12) s.HintText[q] = OneLine(f.GivenStart);
      break;
    case 7:
      s.TextBefore[q] = OneLine(f.SentenceText2);
      s.Sentence[q] = OneLine(f.AnswerText[0]);
      wrongAnswers(f.AnswerText);
      break;
    case 8:
      s.TextBefore[q] = OneLine(f.StartBox);
      s.Sentence[q] = OneLine(f.SelectBox);
      s.TextAfter[q] = OneLine(f.EndBox);
      break;
    case 9:
      s.TextBefore[q] = OneLine(f.SentenceText);
      s.TextAfter[q] = OneLine(f.NewText);
      break;
    default: break;
  }
  s.Instruction[q] = OneLine(f.InstructionsText);
  // Kinds 5, 8 and 9 show no Continue box: their flag stays as it stands,
  // so that committing such a question never drops a stored page join.
  if (kind < 5)
    s.JoinNext[q] = f.CheckContinue ? -1 : 0;
  else if (kind == 6)
    s.JoinNext[q] = f.Check2 ? -1 : 0;
  else if (kind == 7)
    s.JoinNext[q] = f.Check3 ? -1 : 0;
}

QStringList CommittedTexts(const QuestionFields& f, int kind, const Shared& s, int q) {
  // Stored into scratch tables, so that the exercise is untouched.
  auto scratch = std::make_unique<Shared>();
  scratch->ExerciseType = s.ExerciseType;
  scratch->ChoiceCount[1] = s.ChoiceCount[q];
  scratch->QuestionKind[1] = static_cast<i16>(kind);
  StoreQuestion(f, kind, *scratch, 1);
  return WrittenTexts(*scratch, 1);
}

bool StrictComplete(int kind, const QuestionFields& f) {
  switch (kind) {
    case 1:
    case 2:
    case 3:
    case 4: return !f.StartText.isEmpty() || !f.EndText.isEmpty();
    case 5: return !f.SentenceText.isEmpty();
    case 6:
    case 9: return !f.SentenceText.isEmpty() && !f.NewText.isEmpty();
    case 7: return !f.SentenceText2.isEmpty() && !f.AnswerText[0].isEmpty() && !f.AnswerText[1].isEmpty();
    case 8: return !f.SelectBox.isEmpty() && (!f.StartBox.isEmpty() || !f.EndBox.isEmpty());
    default: return false;
  }
}

bool ContentComplete(int kind, const QuestionFields& f) {
  switch (kind) {
    case 1:
    case 2:
    case 3:
    case 4: return !f.StartText.isEmpty() || !f.EndText.isEmpty();
    case 5: return !f.SentenceText.isEmpty();
    case 6: return !f.SentenceText.isEmpty() && !f.NewText.isEmpty();
    case 7: return !f.SentenceText2.isEmpty();
    case 8: return !f.StartBox.isEmpty();
    case 9: return !f.SentenceText.isEmpty();
    default: return false;
  }
}

bool HasDuplicateAnswers(int kind, const QuestionFields& f, int choiceCount) {
  if (!HasChoices(kind)) return false;
  const std::array<QString, 4>& box = kind == 7 ? f.AnswerText : f.Choice;
  const int shown = std::clamp(choiceCount, 2, 4);
  for (int j = 1; j < shown; ++j)
    for (int i = 0; i < j; ++i)
      if (box[i] == box[j]) return true;
  return false;
}

QString CounterCaption(int kind, int n, int total) {
  return QStringLiteral(" %1 %2 of %3").arg(IsGapKind(kind) ? "Question" : "Sentence").arg(n).arg(total);
}

bool QuestionEmpty(const Shared& s, int q) {
  const int kind = s.QuestionKind[q];
  if (kind >= 5 && kind <= 8) return s.Sentence[q].isEmpty();
  return s.TextBefore[q].isEmpty() && s.TextAfter[q].isEmpty();
}

}  // namespace lx::editor
