#include "player/exercise4.h"

#include <algorithm>

#include "state/shared_state.h"
#include "toolkit/drag.h"
#include "toolkit/twips.h"

namespace lx::player {

namespace {
constexpr int kFrameLeft = 210;
constexpr int kFrameTop = 3480;
constexpr int kFrameWidth = 10815;
}  // namespace

Exercise4::Exercise4() : ExerciseFrame(4) {
  traits.counterAtRight = true;
  traits.mascotByCounter = true;
  traits.hideMascotAtSetUp = false;
  traits.scrollKeys = false;
  tk::place(TextFrame, kFrameLeft, kFrameTop, kFrameWidth, 2160);
  // The words stand in the frame itself; nothing may catch drops above it.
  Picture2->setVisible(false);
  Shape1 = new tk::Shape(TextFrame, 0);
  tk::place(Shape1, 120, 240, 10575, 645);
  for (int k = 0; k <= kMaxWordLabels; ++k) {
    auto* w = new tk::Label(TextFrame);
    w->setAutoSize(true);
    w->setTransparent(true);
    w->setFontSpec(kPageFace, G.TextSize);
    w->setVisible(false);
    Words.set(k, w);
    connect(w, &tk::Label::mouseDown, this, [this, k](tk::Mouse m) { Words_MouseDown(k, m); });
    connect(w, &tk::Label::dropped, this, [this, k](tk::Drop d) { Words_DragDrop(k, d); });
  }
  connect(TextFrame, &tk::PictureBox::dropped, this, [this](tk::Drop d) { TextFrame_DragDrop(d); });
}

void Exercise4::ResetRows() {
  LayoutKept.fill(false);
  BuiltAnswer.fill(QString());
  tk::setHeight(Shape1, 15 * G.TextSize + 435);
}

void Exercise4::BuildQuestions() {
  for (int q = 1; q <= G.QuestionCount && q <= kMaxQuestions; ++q) BuildQuestion(G, q);
}

void Exercise4::ShowPage() {
  TextFrame->setVisible(false);
  CurrentQuestion = std::clamp(CurrentQuestion, 1, std::max<int>(1, G.QuestionCount));
  FirstOfPage = CurrentQuestion;
  const int q = CurrentQuestion;
  for (int k = 0; k < kMaxWordLabels; ++k) {
    Words(k)->setFontSize(G.TextSize);
    Words(k)->setVisible(false);
    tk::setTop(Words(k), kPoolTop);
  }
  LoadQuestionPicture(q);
  // Every page shows the instruction of question 1, above the frame.
  const QString instruction = G.Instruction[1];
  PlaceInstructionOverFrame(instruction.isEmpty() ? QString() : " " + instruction + " ");
  layoutWords(q);
  TextFrame->setVisible(true);
  ComNext->setEnabled(q < G.QuestionCount);
  ComBack->setEnabled(q > 1);
  ShowCounter(q);
  checks.WrongTries = 0;
  if (G.CheckImmediately) ComCheck->setEnabled(board_.count() > 0 && board_.complete());
  FocusPage();
}

void Exercise4::layoutWords(int q) {
  captions_ = LabelCaptions(G, q);
  const int n = static_cast<int>(captions_.size());
  const double points = FitWords(captions_, G.TextSize, ruler_);
  std::vector<int> widths;
  for (int k = 0; k < kMaxWordLabels; ++k) {
    Words(k)->setFontSize(points);
    if (k < n) {
      Words(k)->setCaption(captions_[k]);
      widths.push_back(tk::width(Words(k)));
    }
  }
  if (LayoutKept[q]) {
    board_ = WordBoard(widths);
    for (int k = 0; k < n; ++k) board_.label(k) = WordLabel{SavedLeft[k][q], SavedTop[k][q], widths[k]};
  } else {
    board_ = WordBoard(widths, n > 0 ? tk::height(Words(0)) : 0);
  }
  showWords();
}

void Exercise4::showWords() {
  for (int k = 0; k < board_.count(); ++k) {
    tk::setLeft(Words(k), board_.label(k).left);
    tk::setTop(Words(k), board_.label(k).top);
    Words(k)->setVisible(true);
  }
}

int Exercise4::dragged(const tk::Drop& d) const {
  const int k = Words.indexOf(d.source);
  return k < board_.count() ? k : -1;
}

void Exercise4::Words_MouseDown(int k, tk::Mouse m) {
  if (k >= board_.count()) return;
  GrabX = m.x;
  tk::BeginDragAt(Words(k), m.x, m.y);
}

void Exercise4::TextFrame_DragDrop(tk::Drop d) {
  const int k = dragged(d);
  if (k < 0) return;
  board_.dropOnFrame(k, d.x, d.y, GrabX);
  arranged();
}

void Exercise4::Words_DragDrop(int on, tk::Drop d) {
  const int k = dragged(d);
  if (k < 0 || on >= board_.count()) return;
  if (board_.dropOnWord(k, on, d.x, d.y, GrabX)) arranged();
}

void Exercise4::arranged() {
  showWords();
  const bool done = board_.complete();
  G.Answered[CurrentQuestion - 1] = done ? -1 : 0;
  AnswerChanged();
  if (done) {
    if (G.CheckImmediately)
      ComCheck->setFocus();
    else if (ComNext->isEnabled())
      ComNext->setFocus();
  }
  if (AllAnswered(G)) {
    ComCheck->setEnabled(true);
    ComCheck->setFocus();
  }
}

void Exercise4::LeaveQuestion() {
  const int q = CurrentQuestion;
  for (int k = 0; k < board_.count(); ++k) {
    SavedLeft[k][q] = static_cast<i16>(board_.label(k).left);
    SavedTop[k][q] = static_cast<i16>(board_.label(k).top);
  }
  LayoutKept[q] = true;
  const QString& sentence = G.Sentence[q];
  BuiltAnswer[q] = player::BuiltAnswer(board_, captions_, sentence.isEmpty() ? QChar('.') : sentence.back());
}

void Exercise4::ComNext_Click() {
  LeaveQuestion();
  ++CurrentQuestion;
  ShowPage();
}

void Exercise4::ComBack_Click() {
  LeaveQuestion();
  --CurrentQuestion;
  ShowPage();
}

Mark Exercise4::MarkQuestion(int q) const {
  return BuiltSentenceRight(BuiltAnswer[q], G.Sentence[q], G.Alternatives[q]) ? Mark::Right : Mark::Wrong;
}

bool Exercise4::HasAnswer(int q) const { return !BuiltAnswer[q].isEmpty(); }

}  // namespace lx::player
