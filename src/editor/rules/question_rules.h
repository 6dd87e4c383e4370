#pragma once
// The editor's question model without its window: the fields of the form as
// plain values, how they are stored into the question tables and taken back
// out, and the tests that decide when a question may be committed.
#include <QString>
#include <QStringList>
#include <array>

#include "state/shared_state.h"

namespace lx::editor {

// The texts and Continue boxes of the question form, named as the form's
// boxes are. Fields the question's kind does not use are empty.
struct QuestionFields {
  // Gap-fill and substitution.
  QString StartText, EndText, ReplaceBox, AlternativesText, BracketText;
  std::array<QString, 4> Choice;  // 0 the answer, 1..3 the wrong answers
  // Rearranging, changing and matching.
  QString SentenceText, NewText, Alternatives2, GivenStart;
  // Questions.
  QString SentenceText2;
  std::array<QString, 4> AnswerText;  // 0 the answer, 1..3 the wrong answers
  // Selecting.
  QString StartBox, SelectBox, EndBox;

  QString InstructionsText;
  bool CheckContinue = false;  // kinds 1 to 4
  bool Check2 = false;         // kinds 5 and 6
  bool Check3 = false;         // kind 7

  bool operator==(const QuestionFields&) const = default;
};

// The form's fields of question q of `s`, by its kind.
QuestionFields FieldsOf(const Shared& s, int q);

// Stores the fields into entry q by `kind` (the commit): the kind's texts,
// its Continue flag and the instruction. The texts are stored as typed, but
// a line break never reaches the tables: in the two alternatives boxes it
// becomes "*", the separator it stands for, elsewhere a blank.
// ChoiceCount is not touched: the form changes it as rows come and go.
void StoreQuestion(const QuestionFields& f, int kind, Shared& s, int q);

// The texts the file would hold for `f` committed as question q of `s` by
// `kind`, in the file's order, before the file trims them.
QStringList CommittedTexts(const QuestionFields& f, int kind, const Shared& s, int q);

// The strict test that enables OK while a question is edited.
bool StrictComplete(int kind, const QuestionFields& f);
// The looser test for a question just shown: a stored question with only its
// question, start text or first part passes it.
bool ContentComplete(int kind, const QuestionFields& f);

// Kinds 1, 3 and 7: two of the `choiceCount` answers shown are the same
// (exact comparison: letter case and blanks count).
bool HasDuplicateAnswers(int kind, const QuestionFields& f, int choiceCount);

// A question of kind 1 to 4 (the gap panel), 5 to 9 (sentences).
inline bool IsGapKind(int kind) { return kind >= 1 && kind <= 4; }
// The kinds whose wrong answers are counted by ChoiceCount.
inline bool HasChoices(int kind) { return kind == 1 || kind == 3 || kind == 7; }

// The question counter: " Question n of N" (kinds 1 to 4) or
// " Sentence n of N".
QString CounterCaption(int kind, int n, int total);

// Question 1 of a freshly opened file holds nothing yet.
bool QuestionEmpty(const Shared& s, int q);

// Texts with line breaks made safe for a one-value line.
QString OneLine(const QString& text);
QString OneLineAlternatives(const QString& text);

}  // namespace lx::editor
