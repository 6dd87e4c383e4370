#pragma once
// What the reading and review screens show, without their windows: the text
// of each row by layout and question kind, the texts that set the page
// width, the page heights, the review's row list and the pictures that a
// joined question borrows from its page group.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>

#include "state/shared_state.h"

namespace lx::viewer {

// The question after `q` shares its page.
inline bool Joined(const Shared& s, int q) { return q >= 1 && q <= kMaxQuestions && s.JoinNext[q] != 0; }

// The first question of the page group that holds question n.
int PageGroupStart(const Shared& s, int n);

// Layout 1 (one line): the sentence of question n in the reading window and
// in the review window. The two differ in how a text after joins the answer
// and in which titles end every sentence with "?".
QString ReadingSentence(const Shared& s, int n);
QString ReviewSentence(const Shared& s, int q);

// Layout 2 (two lines, joined by a line feed): the question over its answer
// in brackets (type 8), or the given sentence over the model answer.
QString TwoLineItem(const Shared& s, int q);

// Layout 3 (three parts): the text measured for the row's width, and the
// gap between the target and the text after it (none before a mark).
QString ThreePartText(const Shared& s, int q);
int GapBeforeTextAfter(const QString& textAfter);
constexpr int kPartGap = 90;

// The texts of question q whose widths set the reading page's width.
QStringList ReadingWidthTexts(int layout, const Shared& s, int q);
// The frame width of a page whose widest text is `widest` twips.
inline int PageWidthFor(int widest, int margin = 600) { return std::max(widest + margin, 6600); }

// Row height of a layout at a text size.
int RowHeight(int layout, int textSize);
// Page heights: `rows` rows of the layout, corrected by text size.
int ReadingPageHeight(int layout, int rows, int textSize);
int ReviewPageHeight(int layout, int rows, int textSize);

// The review's rows: the questions that did not score (ItemCorrect not -1),
// in question order.
struct ReviewRows {
  std::array<i16, 21> RowQuestion{};
  int LastRow = -1;  // -1 while the list is empty
};
ReviewRows ListWrongQuestions(const Shared& s);

// PictureOwner of every question: for a question joined to the one before
// it, the nearest earlier question of the group with a picture, else 0.
std::array<i16, 21> PictureOwners(const Shared& s);

// The question whose picture a review row of question q shows (q itself,
// its owner while the owner still has its picture, else 0), and whether it
// is stretched: by the setting of the question the picture belongs to.
struct RowPicture {
  int question = 0;
  bool stretch = false;
};
RowPicture ReviewPicture(const Shared& s, const std::array<i16, 21>& owners, int q);

// Whether any of questions 1..QuestionCount has a picture.
bool AnyPicture(const Shared& s);

}  // namespace lx::viewer
