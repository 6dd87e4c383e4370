#include "player/exercise7.h"

#include <algorithm>

#include "player/rules/answer_rules.h"
#include "toolkit/twips.h"

namespace lx::player {

namespace {
constexpr quint32 kBlack = 0x00000000;
constexpr quint32 kRed = 0x000000FF;
constexpr quint32 kWindowColour = 0x00F0F0F0;
constexpr int kLabels = 18;
constexpr int kFrameTop = 3480, kFrameHeight = 1800;
constexpr int kRowTop = 600, kRowHeight = 495;
constexpr int kWordGap = 60;
constexpr int kMaxRowWidth = 10395;
}  // namespace

Exercise7::Exercise7() : ExerciseFrame(7) {
  traits.boxSizes = {{{1065, 300, 300}, {1275, 330, 330}, {1305, 405, 405}, {1335, 405, 405}}};
  traits.counterAtRight = true;
  traits.mascotByCounter = true;
  traits.hideMascotAtSetUp = false;
  traits.scrollKeys = false;
  tk::place(TextFrame, 240, kFrameTop, 10815, kFrameHeight);
  // One question a page: the row of words stands in the frame itself.
  Picture2->setVisible(false);
  tk::PictureBox* row = QuestionBox(0);
  row->setParent(TextFrame);
  row->setBackColor(kWindowColour);
  tk::place(row, 60, kRowTop, 4440, kRowHeight);
  row->setVisible(true);
  for (int i = 0; i < kLabels; ++i) {
    auto* w = new tk::Label(row);
    w->setAutoSize(true);
    w->setTransparent(true);
    w->setFontSpec(kPageFace, 14);
    w->setVisible(false);
    Words.set(i, w);
    connect(w, &tk::Label::clicked, this, [this, i] { Words_Click(i); });
  }
}

// ---- Set-up

void Exercise7::ResetRows() {
  ChosenWord.fill(-1);
  for (const auto& [i, w] : Words) {
    w->setFontSize(G.TextSize);
    w->setForeColor(kBlack);
  }
}

void Exercise7::BuildQuestions() {
  const int n = HeldQuestionCount(G);
  for (int q = 1; q <= n; ++q) {
    const ClickWords split =
        SplitClickWords(ClickSentence(G.TextBefore[q], G.Sentence[q], G.TextAfter[q]), G.TextBefore[q]);
    for (int w = 1; w < kLabels; ++w) G.SentenceWords[w][q] = w <= split.words.size() ? split.words[w - 1] : QString();
    G.WordCount[q] = static_cast<i16>(split.words.size() + 1);
    TargetWord[q] = static_cast<i16>(split.target);
  }
}

// ---- The question shown

int Exercise7::placeWords(int count, double points) {
  int left = kWordGap, width = 0;
  for (int i = 0; i < count; ++i) {
    tk::Label* w = Words(i);
    w->setFontSize(points);
    w->setCaption(G.SentenceWords[i + 1][CurrentQuestion]);
    // The empty label after the last word follows it directly.
    if (i > 0) left += i == count - 1 ? 0 : kWordGap;
    tk::setLeft(w, left);
    tk::setTop(w, std::max(0, (kRowHeight - tk::height(w)) / 2));
    w->setVisible(true);
    left += tk::width(w);
    width += tk::width(w) + kWordGap;
  }
  return width;
}

void Exercise7::ShowPage() {
  CurrentQuestion = std::clamp(CurrentQuestion, 1, std::max<int>(1, G.QuestionCount));
  const int q = CurrentQuestion;
  FirstOfPage = q;
  TextFrame->setVisible(false);
  for (const auto& [i, w] : Words) w->setVisible(false);
  LoadQuestionPicture(q);

  const int count = std::clamp<int>(G.WordCount[q], 1, kMaxClickWords + 1);
  double points = G.TextSize;
  int rowWidth = placeWords(count, points);
  while (rowWidth > kMaxRowWidth && points - 1 >= kFontFloor) {
    points -= 1;
    rowWidth = placeWords(count, points);
  }
  const int boxWidth = std::max(rowWidth, 4440);
  const int frameWidth = boxWidth + 900;
  tk::PictureBox* row = QuestionBox(0);
  tk::place(row, (frameWidth - boxWidth) / 2, kRowTop, boxWidth, kRowHeight);
  tk::place(TextFrame, (11400 - frameWidth) / 2, kFrameTop, frameWidth, kFrameHeight);
  showInstruction(q);
  colourWords(q);

  TextFrame->setVisible(true);
  ComNext->setEnabled(q < G.QuestionCount);
  ComBack->setEnabled(q > 1);
  ShowCounter(q);
  checks.WrongTries = 0;
  if (G.CheckImmediately) ComCheck->setEnabled(G.Answered[q - 1] != 0);
  Background->setFocus();
}

// The instruction is shown only in exercises whose first question has one;
// a later question without one then shows an empty box.
void Exercise7::showInstruction(int q) {
  const QString caption = G.Instruction[1].isEmpty() ? QString() : " " + G.Instruction[q] + " ";
  InstructionsLabel->setCaption(caption);
  PlaceInstructionOverFrame(caption);
}

void Exercise7::colourWords(int q) {
  for (const auto& [i, w] : Words) w->setForeColor(i + 1 == ChosenWord[q] ? kRed : kBlack);
}

void Exercise7::ComNext_Click() {
  ++CurrentQuestion;
  ShowPage();
}

void Exercise7::ComBack_Click() {
  --CurrentQuestion;
  ShowPage();
}

// ---- Answering

void Exercise7::Words_Click(int i) {
  const int q = CurrentQuestion;
  ChosenWord[q] = static_cast<i16>(i + 1);
  colourWords(q);
  G.Answered[q - 1] = -1;
  AnswerChanged();
  if (G.CheckImmediately) ComCheck->setFocus();
}

// ---- Marking

void Exercise7::BeforeMarking() { ChosenWord[2] = static_cast<i16>(MarkedClickWord(G.ExerciseNumber, 2, ChosenWord[2])); }

Mark Exercise7::MarkQuestion(int q) const { return ClickRight(ChosenWord[q], TargetWord[q]) ? Mark::Right : Mark::Wrong; }

}  // namespace lx::player
