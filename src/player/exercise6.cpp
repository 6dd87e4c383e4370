#include "player/exercise6.h"

#include <algorithm>

#include "toolkit/twips.h"

namespace lx::player {

namespace {
int sizeColumn(int textSize) { return textSize <= 12 ? 0 : textSize <= 14 ? 1 : textSize <= 16 ? 2 : 3; }

// The frame's height on a page that scrolls, by text size: beside the
// question picture (A) and without it (B), with and without an instruction.
constexpr int kPictureWithInstruction[4] = {3150, 3450, 3690, 3960};
constexpr int kPicture[4] = {4590, 4910, 3690, 4020};
constexpr int kPlainWithInstruction[4] = {4650, 5040, 5400, 3960};
constexpr int kPlain[4] = {6300, 5030, 5490, 6030};
}  // namespace

Exercise6::Exercise6() : ChoiceScreen(6) {
  traits.boxSizes = {{{1065, 300, 300}, {1275, 330, 330}, {1425, 405, 405}, {1455, 405, 405}}};
  traits.counterAtRight = true;
  traits.mascotByCounter = true;
  traits.hideMascotAtSetUp = false;
  traits.pageStep = 5295;
  traits.lineStep = 600;
  traits.lineThreshold = 600;
  nextAfterPick = true;
  for (int r = 0; r < kMaxQuestions; ++r) {
    tk::PictureBox* row = QuestionBox(r);
    Label1.set(r, MakeRowLabel(row));
    tk::place(Label1(r), 0, 0, 100, 100);
    MakeChoices(r, row);
    tk::setLeft(OptionFrame(r), 0);
  }
}

// ---- Set-up

void Exercise6::ResetRows() {
  for (int r = 0; r < kMaxQuestions; ++r) {
    ResetChoices(r);
    Label1(r)->setFontSize(G.TextSize);
  }
}

void Exercise6::BuildQuestions() {
  const int n = HeldQuestionCount(G);
  for (int q = 1; q <= n; ++q) {
    const int r = q - 1;
    Label1(r)->setCaption(G.TextBefore[q]);
    OptionFrame(r)->setVisible(true);
    FillChoices(r, q);
    SizeChoices(r, G.TextSize);
    tk::setTop(OptionFrame(r), tk::height(Label1(r)) + 60);
  }
}

void Exercise6::sizeRow(int r, double points) {
  Label1(r)->setFontSize(points);
  SizeChoices(r, points);
  tk::setWidth(QuestionBox(r), std::max(tk::width(OptionFrame(r)), tk::width(Label1(r))));
}

// ---- The page

void Exercise6::LayoutRows() {
  const int size = G.TextSize;
  int q = CurrentQuestion;
  const PageSpan page = PageFrom(G, q);
  const int rows = page.last - page.first + 1;
  const bool picture = !Picture1->isHidden();
  const int gap = size * 15 - 150;
  int pageWidth = 0;
  int top = 0;
  for (;;) {
    const int r = q - 1;
    tk::PictureBox* row = QuestionBox(r);
    // Every layout starts again from the text size.
    sizeRow(r, size);
    const int h = tk::height(OptionFrame(r)) + 720;
    pageWidth = std::max({pageWidth, tk::width(Label1(r)), tk::width(OptionFrame(r))});
    tk::place(row, tk::left(row), top, pageWidth, h);
    row->setVisible(true);
    tk::setHeight(Picture2, top + h);

    int needed = TextWidth(G.TextBefore[q], size) + 510;
    int frameWidth = std::min(pageWidth + 600, 11130);
    if (frameWidth > 10065 && rows * h > (picture ? 4500 : 6300)) frameWidth = 10065;
    tk::setWidth(TextFrame, frameWidth);
    // Too wide: the question and its answers shrink a point at a time, down
    // to the floor; the buttons keep their places.
    double points = size;
    while (needed > frameWidth && points - 1 >= kFontFloor) {
      points -= 1;
      sizeRow(r, points);
      needed = TextWidth(G.TextBefore[q], points) + 510;
    }
    if (q < page.last) {
      top += h + gap;
      ++q;
      continue;
    }
    CurrentQuestion = q;
    return;
  }
}

PageValues Exercise6::pageValues() const {
  const int c = sizeColumn(G.TextSize);
  PageValues v;
  v.scrollAbove = 4500;
  v.capFittingPage = true;
  v.pictureHeight = kPicture[c];
  v.pictureHeightWithInstruction = kPictureWithInstruction[c];
  v.pictureRightLimit = 10605;
  v.fitBottom = 7395;
  v.fitExtra = 0;
  v.plainHeight = kPlain[c];
  v.plainHeightWithInstruction = kPlainWithInstruction[c];
  v.plainRightLimit = 10545;
  v.barGap = 120;
  v.smallMaxWidth = 11130;
  v.wideLeftAbove = 9720;
  v.pictureBand = 5535;
  v.plainBandBottom = 7285;
  v.instructionShift = 300;
  v.instructionCentredOnFrame = true;
  return v;
}

// ---- Marking

Mark Exercise6::MarkQuestion(int q) const { return ChoiceMark(q); }

}  // namespace lx::player
