#pragma once
// The sentence-building screen without its window: the split of a sentence
// into word labels and marks, their scramble, where a dropped word lands,
// how the answer row is packed (ArrangeAnswerRow), the sentence it spells and
// how that is marked. Positions are twips inside the frame of the two rows.
#include <QString>
#include <QStringList>
#include <vector>

#include "player/rules/arrangement.h"
#include "state/shared_state.h"

namespace lx::player {

// Room for 16 words and the final mark.
inline constexpr int kMaxWords = 16;
inline constexpr int kMaxWordLabels = kMaxWords + 1;

inline constexpr int kAnswerTop = 360;   // label top in the answer row
inline constexpr int kPoolTop = 1080;    // label top in the pool
inline constexpr int kRowSplit = 855;    // a drop at y up to this goes into the answer row
inline constexpr int kRowStart = 240;
inline constexpr int kRowEnd = 10605;
inline constexpr int kWordGap = 120;
inline constexpr int kMarkGap = 60;

inline bool IsMark(QChar c) { return c == '.' || c == '?' || c == '!'; }

// "." appended unless the sentence ends in ".", "?" or "!".
QString WithFinalMark(const QString& sentence);

// The labels of a sentence that ends in a mark: words (ended by a blank or a
// mark; commas, apostrophes and quotes stay on their word), marks inside
// the sentence as items of their own (a word right after such a mark joins
// it), and the final mark last. Runs of blanks make no empty labels. Past 16
// items, the rest of the sentence stays together on the 16th label, so the
// sentence can still be built.
QStringList SplitSentence(const QString& sentence);

// Question q of `s`: the final mark appended to Sentence(q) when missing,
// SentenceWords(1..WordCount, q) filled from the split, and ItemOrder(1..,
// q) a scramble of the words with the mark kept last.
void BuildQuestion(Shared& s, int q);

// The captions of the question's labels, label k showing
// SentenceWords(ItemOrder(k + 1, q), q).
QStringList LabelCaptions(const Shared& s, int q);

// The largest size, from `textSize` down to the floor, at which the labels
// and their gaps fit one row of the frame.
double FitWords(const QStringList& captions, double textSize, const TextRuler& ruler);

struct WordLabel {
  int left = 0;
  int top = kPoolTop;
  int width = 0;
};

class WordBoard {
 public:
  WordBoard() = default;
  // The labels laid out in the pool from the left, 120 apart, in label order
  // (a pool that overflows even at the smallest size goes on in a second
  // line `rowHeight` + 30 lower).
  explicit WordBoard(const std::vector<int>& widths, int rowHeight = 0);

  int count() const { return static_cast<int>(labels_.size()); }
  const WordLabel& label(int k) const { return labels_[k]; }
  WordLabel& label(int k) { return labels_[k]; }

  // Where a dropped label lands. `grabX`: how far right of the label's left
  // edge the pointer held it. Each returns false when the drop changed
  // nothing at all (a label put back exactly where it was).
  bool dropOnFrame(int d, int x, int y, int grabX);
  bool dropOnWord(int d, int w, int x, int y, int grabX);

  // ArrangeAnswerRow for the dropped label d: brought within the row's ends;
  // in the answer row, overlaps pushed right and a row too long packed again
  // from the left; the mark joining by itself once it is the only label in
  // the pool. True when every label stands in the answer row.
  bool arrange(int d);

  // The labels of the answer row from left to right.
  std::vector<int> answerRow() const;
  bool complete() const;

 private:
  void pack(const std::vector<int>& row);
  std::vector<WordLabel> labels_;
};

// The sentence the answer row spells: its first labels (one fewer than the
// question has) joined by blanks and ended by `mark`; empty when the row is.
QString BuiltAnswer(const WordBoard& board, const QStringList& captions, QChar mark);

// Blanks that do not count in a built sentence: runs of blanks, blanks at
// the ends and a blank just before ".", "?" or "!".
QString NormaliseBuilt(const QString& text);

// The marking rule: the built sentence equals the sentence, letter case
// included, or one of its accepted alternatives (split as typed answers'
// are); blanks count as NormaliseBuilt says. An empty row is never right.
bool BuiltSentenceRight(const QString& built, const QString& sentence, const QString& alternatives);

}  // namespace lx::player
