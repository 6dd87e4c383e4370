#pragma once
// The marking rules of the screens answered by choosing, by replacing a
// highlighted part, by rewriting a sentence and by clicking a word, with the
// pieces they are built from. No window is needed for any of them.
#include <QString>
#include <QStringList>

namespace lx::player {

// ---- Choosing

// A picked choice (0..3, or -1 for none) is right when it is the slot that
// holds the answer.
inline bool ChoiceRight(int chosen, int correct) { return chosen >= 0 && chosen == correct; }

// ---- The highlighted part, replaced by typing

// The typed-answer rule with "Whom" read as "Who" at the start of the answer
// and, so that a right answer is never lost to it, of the key and of each
// alternative as well.
bool HighlightedAnswerRight(const QString& typed, const QString& key, const QString& alternatives);

// No gap between the highlighted part and a text after it that is a lone
// ".", "!" or "?" or begins with a comma.
bool FollowsWithoutGap(const QString& textAfter);

// The text after the typing box of the topics that ask a question about the
// sentence: the text after the part with its last character made "?" ("?"
// alone when there is no text after it).
QString AskingTextAfter(const QString& textAfter);

// ---- The rewritten sentence

// Blanks: runs of blanks inside the text count as one, and a blank before a
// final ".", "?" or "!" is dropped. The text is trimmed first, so blanks at
// the end never hide the final mark.
QString CollapseBlanks(const QString& answer);

// The model's final ".", "?" or "!" appended when the answer ends otherwise.
QString AppendFinalMark(const QString& answer, const QString& model);

// Exercises whose title begins with "Capital" mark the letter case too.
bool KeepsLetterCase(const QString& exerciseTitle);

// The learner's sentence normalised against `model`: blanks, trimmed,
// "Whom" as "Who", letter case from the model (unless `keepCase`), the
// model's final mark.
QString NormaliseAnswer(const QString& answer, const QString& model, bool keepCase);

// Right when the answer, normalised against the model, equals the model (read
// with "Whom" as "Who" as well), or, normalised against an alternative,
// equals that alternative in the same form. A blank answer is never right.
bool SentenceAnswerRight(const QString& answer, const QString& model, const QString& alternatives, bool keepCase);

// ---- The clicked word

// The most words a sentence shows; the screen has one more label, left empty.
constexpr int kMaxClickWords = 16;

// The sentence the learner clicks in: the text before, the word(s) to click
// and the text after, with blanks between them (none before a lone ".", "?"
// or "!", nor before an empty text after), ending in a full stop when it has
// no final mark of its own.
QString ClickSentence(const QString& before, const QString& target, const QString& after);

struct ClickWords {
  QStringList words;  // at most kMaxClickWords; the rest are not shown
  int target = 0;     // 1.. the word to click; 0 when no word is right
};

// Splits the sentence at blanks, a ".", "?" or "!" ending its word and
// staying on it; empty words are dropped. The target is the word after the
// leading words that, joined by single blanks, equal `before` exactly (1 when
// `before` is empty); when no run of them does, no word is right.
ClickWords SplitClickWords(const QString& sentence, const QString& before);

// The topic "Find the preposition" (10) takes word 5 of question 2 for word 7.
int MarkedClickWord(int exerciseNumber, int question, int chosen);

// A clicked word (1.., or -1 for none) is right when it is the target.
inline bool ClickRight(int chosen, int target) { return target > 0 && chosen == target; }

}  // namespace lx::player
