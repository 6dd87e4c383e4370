#include "player/rules/viewer_rules.h"

namespace lx::viewer {
namespace {

// Questions of the topic "Prefixes" whose answer is the front of the word
// after it.
bool joinsWordAfter(const Shared& s, int q) {
  static constexpr int kJoined[] = {1, 3, 5, 6, 8, 9};
  if (s.ExerciseTitle != "Prefixes") return false;
  return std::find(std::begin(kJoined), std::end(kJoined), q) != std::end(kJoined);
}

// Text before, answer and text after; `blankAfter` says whether a blank
// stands between the answer and the text after.
QString composed(const Shared& s, int q, bool blankAfter) {
  QString t = s.TextBefore[q];
  if (s.ExerciseType != 10 && !s.TextBefore[q].isEmpty() && !s.Sentence[q].startsWith('\'')) t += ' ';
  t += s.Sentence[q];
  if (blankAfter && !s.Sentence[q].isEmpty() && !joinsWordAfter(s, q)) t += ' ';
  return t + s.TextAfter[q];
}

// Titles whose sentences are questions although their answers end with a
// full stop: the last character becomes "?".
QString asQuestion(QString t, std::initializer_list<const char*> titles, const QString& title) {
  for (const char* q : titles) {
    if (title == QLatin1String(q) && !t.isEmpty()) {
      t[t.size() - 1] = '?';
      break;
    }
  }
  return t;
}

// The text-size correction of a page height.
int correction(const int (&bySize)[4], int textSize) {
  const int v = SizeVariant(textSize);
  return v < 0 ? 0 : bySize[v];
}

}  // namespace

int PageGroupStart(const Shared& s, int n) {
  int g = n;
  while (g > 1 && Joined(s, g - 1)) --g;
  return g;
}

QString ReadingSentence(const Shared& s, int n) {
  QString t;
  switch (s.QuestionKind[n]) {
    case 5: t = s.Sentence[n]; break;
    case 6: t = s.TextBefore[n]; break;
    default: {
      const QString& after = s.TextAfter[n];
      const bool mark = !after.isEmpty() && QStringLiteral(".?,!;:-").contains(after[0]);
      t = composed(s, n, !mark);
    }
  }
  return asQuestion(t,
                    {"Simple past questions 1", "Simple past questions 2", "Simple past question words",
                     "Present simple questions"},
                    s.ExerciseTitle);
}

QString ReviewSentence(const Shared& s, int q) {
  QString t;
  switch (s.QuestionKind[q]) {
    case 6:
    case 7:
    case 8: t = s.TextBefore[q]; break;
    default: {
      const QString& after = s.TextAfter[q];
      static const QStringList kMarks{".", "?", ",", "!", ";", ":"};
      t = composed(s, q, !kMarks.contains(after) && !after.startsWith('-'));
    }
  }
  return asQuestion(t, {"Simple past questions", "Simple past question words", "Present simple questions"},
                    s.ExerciseTitle);
}

QString TwoLineItem(const Shared& s, int q) {
  if (s.ExerciseType == 8) return s.TextBefore[q] + '\n' + '(' + s.Sentence[q] + ')';
  return s.Sentence[q] + '\n' + s.TextBefore[q];
}

QString ThreePartText(const Shared& s, int q) { return s.TextBefore[q] + s.Sentence[q] + s.TextAfter[q]; }

int GapBeforeTextAfter(const QString& after) {
  static const QStringList kMarks{".", "?", "!", ";", ":"};
  if (kMarks.contains(after) || after.startsWith(',') || after.startsWith('-')) return 0;
  return kPartGap;
}

QStringList ReadingWidthTexts(int layout, const Shared& s, int q) {
  switch (layout) {
    case 2: return {s.TextBefore[q], s.Sentence[q]};
    case 3: return {ThreePartText(s, q) + "  "};
    default: break;
  }
  const int kind = s.QuestionKind[q];
  if (kind == 5) return {s.Sentence[q]};
  if (kind == 6) return {s.TextBefore[q]};
  // Room for the brackets a replaced part is shown in on its exercise screen.
  return {ThreePartText(s, q) + "  " + (kind == 3 || kind == 4 ? " []" : "")};
}

int RowHeight(int layout, int textSize) { return layout == 2 ? 60 * textSize + 15 : 15 * textSize + 210; }

int ReadingPageHeight(int layout, int rows, int textSize) {
  static constexpr int kOneLine[4] = {-60, -30, 30, 0};
  static constexpr int kTwoLine[4] = {-60, -60, -45, -45};
  return rows * RowHeight(layout, textSize) + correction(layout == 2 ? kTwoLine : kOneLine, textSize);
}

int ReviewPageHeight(int layout, int rows, int textSize) {
  static constexpr int kReview[4] = {-60, -30, 0, 30};
  return rows * RowHeight(layout, textSize) + (layout == 2 ? 60 : 0) + correction(kReview, textSize);
}

ReviewRows ListWrongQuestions(const Shared& s) {
  ReviewRows rows;
  for (int q = 1; q <= HeldQuestionCount(s); ++q) {
    if (s.ItemCorrect[q] == -1) continue;
    rows.RowQuestion[++rows.LastRow] = static_cast<i16>(q);
  }
  return rows;
}

std::array<i16, 21> PictureOwners(const Shared& s) {
  std::array<i16, 21> owner{};
  for (int q = 2; q <= HeldQuestionCount(s); ++q) {
    if (Joined(s, q - 1)) owner[q] = s.HasPicture[q - 1] != 0 ? static_cast<i16>(q - 1) : owner[q - 1];
  }
  return owner;
}

RowPicture ReviewPicture(const Shared& s, const std::array<i16, 21>& owners, int q) {
  if (s.HasPicture[q] != 0) return {q, s.StretchPicture[q] != 0};
  const int o = owners[q];
  // An owner whose picture could not be loaded has lost its HasPicture.
  if (o > 0 && s.HasPicture[o] != 0) return {o, s.StretchPicture[o] != 0};
  return {};
}

bool AnyPicture(const Shared& s) {
  for (int q = 1; q <= HeldQuestionCount(s); ++q)
    if (s.HasPicture[q] != 0) return true;
  return false;
}

}  // namespace lx::viewer
