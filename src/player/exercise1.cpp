#include "player/exercise1.h"

#include <algorithm>

#include "player/rules/marking.h"
#include "toolkit/twips.h"

namespace lx::player {

Exercise1::Exercise1() : ChoiceScreen(1) {
  traits.idleBeforeCheck = true;
  choiceKind = 1;
  typedKind = 2;
  for (int r = 0; r < kMaxQuestions; ++r) {
    tk::PictureBox* row = QuestionBox(r);
    Label1.set(r, MakeRowLabel(row));
    MakeChoices(r, row);
    MakeTypingBox(r, row);
    Label2.set(r, MakeRowLabel(row));
  }
}

// ---- Set-up

void Exercise1::ResetRows() {
  const int size = G.TextSize;
  for (int r = 0; r < kMaxQuestions; ++r) {
    ResetChoices(r);
    ResetTypingBox(r);
    Label1(r)->setFontSize(size);
    Label2(r)->setFontSize(size);
  }
}

void Exercise1::BuildQuestions() {
  const int size = G.TextSize;
  const int n = HeldQuestionCount(G);
  WidestAnswer = WidestAnswerOf(2);

  for (int q = 1; q <= n; ++q) {
    const int r = q - 1;
    tk::Label* before = Label1(r);
    tk::Label* after = Label2(r);
    if (isChoice(q)) {
      before->setCaption(G.TextBefore[q]);
      RowText[r] = G.TextBefore[q] + (G.TextBefore[q].isEmpty() ? "" : " ");
      OptionFrame(r)->setVisible(true);
      Text1(r)->setVisible(false);
      RowText[r] += FillChoices(r, q) + "   ";
      tk::setTop(OptionFrame(r), 0);
      after->setCaption(G.TextAfter[q]);
      const int top = (tk::height(OptionFrame(r)) - tk::height(before)) / 2 - 15;
      tk::setTop(before, top);
      tk::setTop(after, top);
    } else if (isTyped(q)) {
      Text1(r)->setText({});
      Text1(r)->setVisible(true);
      OptionFrame(r)->setVisible(false);
      before->setCaption(G.TextBefore[q]);
      RowText[r] = G.TextBefore[q] + (G.TextBefore[q].isEmpty() ? "" : " ") + WidestAnswer + "  ";
      tk::setTop(Text1(r), 0);
      tk::setTop(before, 30);
      tk::setTop(after, 30);
      const QString hint = G.HintText[q];
      after->setCaption(G.TextAfter[q] + (hint.isEmpty() ? QString() : " (" + hint + ")"));
    } else {
      // A kind this screen does not play: nothing from an earlier exercise
      // stays on the row.
      OptionFrame(r)->setVisible(false);
      Text1(r)->setVisible(false);
      before->setCaption({});
      after->setCaption({});
      RowText[r].clear();
      continue;
    }
    RowText[r] += " " + after->Caption();
    sizeRow(r, size);
  }
}

void Exercise1::sizeRow(int r, double points) {
  const int q = r + 1;
  tk::Label* before = Label1(r);
  tk::Label* after = Label2(r);
  before->setFontSize(points);
  after->setFontSize(points);
  const int left = before->Caption().isEmpty() ? 0 : tk::width(before) + 120;
  if (isChoice(q)) {
    SizeChoices(r, points);
    tk::setLeft(OptionFrame(r), left);
    tk::setLeft(after, left + OptionWidth + 60 + 90);
  } else if (isTyped(q)) {
    tk::TextBox* t = Text1(r);
    t->setFontSize(points);
    tk::setWidth(t, TextWidth(WidestAnswer, points) + 240);
    tk::setLeft(t, left);
    tk::setLeft(after, left + tk::width(t) + 90);
  }
}

// ---- The page

void Exercise1::LayoutRows() {
  const int size = G.TextSize;
  int q = CurrentQuestion;
  const PageSpan page = PageFrom(G, q);
  const int rows = page.last - page.first + 1;
  const bool picture = !Picture1->isHidden();
  int rowWidth = 0;
  int previousBottom = 0;
  for (bool first = true;; first = false) {
    const int r = q - 1;
    tk::PictureBox* row = QuestionBox(r);
    // Every layout starts again from the text size.
    sizeRow(r, size);
    if (!first) tk::setTop(row, previousBottom);
    rowWidth = std::max(rowWidth, tk::left(Label2(r)) + tk::width(Label2(r)));
    tk::setWidth(row, rowWidth);
    tk::setHeight(row, isChoice(q) ? tk::height(OptionFrame(r)) + 90 : tk::height(Text1(r)) + 120);
    const int estimated = rows * tk::height(row);
    previousBottom = tk::top(row) + tk::height(row);
    tk::setHeight(Picture2, previousBottom);

    int needed = TextWidth(RowText[r], size) + 510;
    int frameWidth = std::min(first ? needed + 240 : rowWidth + 480, 11130);
    if (frameWidth > 10065 && (estimated > 6300 || (picture && estimated > 4500))) frameWidth = 10065;
    tk::setWidth(TextFrame, frameWidth);
    // Too wide: the row shrinks a point at a time, down to the floor, where
    // an over-long text is accepted as it overflows.
    double points = size;
    while (needed > frameWidth && points - 1 >= kFontFloor) {
      points -= 1;
      sizeRow(r, points);
      needed = TextWidth(RowText[r], points) + 480;
    }
    row->setVisible(true);
    if (q < page.last) {
      ++q;
      continue;
    }
    tk::setHeight(Picture2, tk::height(Picture2) + 120);
    CurrentQuestion = q;
    return;
  }
}

QString Exercise1::PicturePath(int q) const {
  static constexpr int kShared[] = {2, 4, 7, 10};
  if (G.ExerciseTitle == "Prefixes" && std::find(std::begin(kShared), std::end(kShared), q) != std::end(kShared))
    return G.ImagesPath + "Question.bmp";
  return ExerciseFrame::PicturePath(q);
}

// ---- Answering

bool Exercise1::EnterOnPage() {
  if (ChoiceScreen::EnterOnPage()) return true;
  const int afterFocused = FocusedRow + 2;
  if (afterFocused <= G.QuestionCount && pageSpan().contains(afterFocused)) {
    Background->setFocus();
    return true;
  }
  return false;
}

// ---- Marking

Mark Exercise1::MarkQuestion(int q) const {
  if (isChoice(q)) return ChoiceMark(q);
  if (isTyped(q))
    return TypedAnswerRight(Text1(q - 1)->Text(), G.Sentence[q], G.Alternatives[q]) ? Mark::Right : Mark::Wrong;
  return Mark::Unmarked;
}

}  // namespace lx::player
