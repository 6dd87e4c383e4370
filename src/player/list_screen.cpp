#include "player/list_screen.h"

#include <algorithm>

#include "anigif/ucanigif.h"
#include "state/helpers.h"
#include "toolkit/random_source.h"
#include "toolkit/twips.h"

namespace lx::player {

ListScreen::ListScreen(int number, int listLeft) : ExerciseFrame(number) {
  traits.marksAtEnd = true;
  traits.goodbyeAnimation = false;
  traits.goodbyeMs = {900, 1100, 2100, 1100};
  traits.scrollKeys = false;
  for (QWidget* w : {static_cast<QWidget*>(QuestionNumber), static_cast<QWidget*>(Picture1),
                     static_cast<QWidget*>(ComNext), static_cast<QWidget*>(ComBack)})
    w->setVisible(false);
  // Hidden buttons must not answer Enter either.
  ComNext->setEnabled(false);
  ComBack->setEnabled(false);
  tk::setLeft(ComCheck, 5040);
  tk::place(TextFrame, 1800, 2640, 7575, 4335);
  // The list may be as wide as its frame from a left of 120: the frame's
  // border stays drawn above it.
  TextFrame->setBorderOnTop(true);
  tk::place(Picture2, listLeft, 0, 7000, 4000);
}

tk::Label* ListScreen::makeListLabel() {
  auto* l = new tk::Label(Picture2);
  l->setAutoSize(true);
  l->setFontSpec(kPageFace, G.TextSize);
  l->setBackColor(kPageColour);
  l->setAutoFillBackground(true);
  l->setVisible(false);
  return l;
}

void ListScreen::SetUp() {
  RestartAfterReview = false;
  G.ReturnTo = static_cast<i16>(number());
  SetTitle();
  // The screen has labels for 15 rows; a longer file is played, scored and
  // recorded as its first 15.
  if (G.QuestionCount > kMaxListRows) {
    G.QuestionCount = kMaxListRows;
    if (G.ExerciseNumber >= 0 && G.ExerciseNumber < static_cast<int>(G.MaxScore.size()))
      G.MaxScore[G.ExerciseNumber] = kMaxListRows;
  }
  rows_ = std::max<int>(G.QuestionCount, 0);
  BeginAttempt();
  SizeBoxes();
  for (tk::CommandButton* c : {ComMenu, ComCheck}) c->setFontSize(G.TextSize - 1);
  InstructionsLabel->setCaption({});
  InstructionsLabel->setFontSize(G.TextSize - 1);
  Arrange();
  if (G.CheckImmediately) ShowIdleMascot();
  Background->setFocus();
}

int ListScreen::prepareInstruction(int maxWidth) {
  const QString instruction = G.Instruction[1];
  if (instruction.isEmpty()) {
    InstructionsLabel->setCaption({});
    return 0;
  }
  tk::FitFontSize(*InstructionsLabel, " " + instruction + " ", "Arial", G.TextSize - 1, true, maxWidth, kFontFloor);
  return tk::height(InstructionsLabel);
}

int ListScreen::listRoom(int limit, int instructionHeight) const {
  return ListRoom(limit, tk::top(FileNameBox) + tk::height(FileNameBox), instructionHeight > 0, instructionHeight);
}

void ListScreen::shrinkChrome(double points, int instructionMaxWidth) {
  for (tk::CommandButton* c : {ComMenu, ComCheck}) c->setFontSize(std::min<double>(points, G.TextSize - 1));
  const int titleHeight = tk::height(FileNameBox);
  FileNameBox->setFontSize(std::min(points, FileNameBox->font().pointSizeF()));
  tk::setHeight(FileNameBox, titleHeight);
  if (!InstructionsLabel->Caption().isEmpty())
    tk::FitFontSize(*InstructionsLabel, InstructionsLabel->Caption(), "Arial",
                    std::min(points, InstructionsLabel->font().pointSizeF()), true, instructionMaxWidth, kFontFloor);
}

void ListScreen::placeTextFrame(int listWidth, int listHeight, int bandWithInstruction) {
  tk::setWidth(Picture2, listWidth);
  tk::setHeight(Picture2, listHeight);
  ListFrameInput in;
  in.listWidth = listWidth;
  in.listHeight = listHeight;
  in.titleBottom = tk::top(FileNameBox) + tk::height(FileNameBox);
  in.bandWithInstruction = bandWithInstruction;
  in.hasInstruction = !InstructionsLabel->Caption().isEmpty();
  in.labelWidth = tk::width(InstructionsLabel);
  in.labelHeight = tk::height(InstructionsLabel);
  const ListFrame f = PlaceListFrame(in);
  tk::place(TextFrame, f.left, f.top, f.width, f.height);
  TextFrame->setVisible(true);
  if (in.hasInstruction) {
    tk::place(InstructionsLabel, f.labelLeft, f.labelTop, f.labelWidth, in.labelHeight);
    InstructionsLabel->setVisible(true);
  } else {
    InstructionsLabel->setVisible(false);
  }
  ComCheck->setEnabled(true);
}

Mark ListScreen::MarkQuestion(int q) const {
  const std::vector<bool> right = RightRows();
  return q >= 1 && q <= static_cast<int>(right.size()) && right[q - 1] ? Mark::Right : Mark::Wrong;
}

QStringList ListScreen::rowKeys(const std::array<QString, 22>& table) const {
  QStringList keys;
  for (int r = 1; r <= rows_; ++r) keys << table[r];
  return keys;
}

QStringList ListScreen::dealLabels(const std::array<QString, 22>& table) const {
  const std::vector<int> order = tk::RandomArrangement(rows_);
  QStringList captions(rows_, QString());
  for (int q = 1; q <= rows_; ++q) {
    G.LineSlot[q] = static_cast<i16>(order[q - 1]);
    captions[order[q - 1]] = table[q];
  }
  return captions;
}

void ListScreen::ShowScore(bool fullMarks) {
  if (fullMarks) return ExerciseFrame::ShowScore(true);
  if (G.CheckImmediately) {
    TobbinBox->setVisible(false);
    PlayReaction("TobbinWrong2.gif", "wrong2.wav");
  } else {
    PlayWave("uhu.wav");
  }
}

void ListScreen::BeforeScoreDialog() {
  if (G.Score == G.QuestionCount) RestartAfterReview = true;
}

void ListScreen::TryAgain() {
  if (RestartAfterReview) return SetUp();
  // The list stays as the learner left it, to be changed and checked again.
  if (G.CheckImmediately) ShowIdleMascot();
}

}  // namespace lx::player
