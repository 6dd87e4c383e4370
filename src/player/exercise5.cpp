#include "player/exercise5.h"

#include <algorithm>

#include "player/rules/answer_rules.h"
#include "toolkit/twips.h"

namespace lx::player {

namespace {
constexpr quint32 kWhite = 0x00FFFFFF;
}  // namespace

Exercise5::Exercise5() : ExerciseFrame(5) {
  traits.boxSizes = {{{1065, 300, 300}, {1275, 330, 330}, {1425, 405, 405}, {1545, 405, 405}}};
  traits.counterAtRight = true;
  traits.mascotByCounter = true;
  traits.hideMascotAtSetUp = false;
  traits.lineStep = 600;
  InstructionsLabel->setAlignment(Qt::AlignCenter);
  for (tk::CommandButton* c : {ComMenu, ComBack, ComNext, ComCheck}) tk::setTop(c, 7620);
  for (int r = 0; r < kMaxQuestions; ++r) {
    tk::PictureBox* row = QuestionBox(r);
    auto* t = new tk::TextBox(row);
    t->setFontSpec(kPageFace, 14);
    t->setBackColor(kWhite);
    tk::setTop(t, 0);
    Text1.set(r, t);
    connect(t, &tk::TextBox::GotFocus, this, [this, r] { Text1_GotFocus(r); });
    auto* given = new tk::TextBox(row);
    given->setFontSpec(kPageFace, 14);
    given->setBackColor(kWhite);
    // Its text can be selected and copied, but nothing typed changes it.
    given->setReadOnly(true);
    Label1.set(r, given);
  }
}

double Exercise5::boxPoints() { return G.ExerciseType == 7 && G.TextSize < 16 ? 14 : G.TextSize; }

double Exercise5::InstructionPoints() const { return G.ExerciseType == 7 && G.TextSize < 16 ? 13 : G.TextSize - 1; }

// ---- Set-up

void Exercise5::ResetRows() {
  for (int r = 0; r < kMaxQuestions; ++r) {
    for (tk::TextBox* t : {Text1(r), Label1(r)}) {
      t->setVisible(false);
      t->setFontSize(boxPoints());
    }
  }
}

void Exercise5::BuildQuestions() {
  const int n = HeldQuestionCount(G);
  for (int q = 1; q <= n; ++q) {
    const int r = q - 1;
    if (rewriting()) {
      Label1(r)->setText(" " + G.Sentence[q]);
      Label1(r)->setVisible(true);
      Text1(r)->setText(" " + G.HintText[q] + " ");
    } else {
      Label1(r)->setText({});
      Label1(r)->setVisible(false);
      Text1(r)->setText(G.Sentence[q]);
    }
    Text1(r)->setVisible(true);
  }
}

// ---- The page

void Exercise5::ShowPage() {
  ExerciseFrame::ShowPage();
  // Every question shown has an answer: the end mode can check once every
  // page has been seen.
  AnswerChanged();
}

void Exercise5::LayoutRows() {
  const int limit = Picture1->isHidden() ? 9825 : 9225;
  int q = CurrentQuestion;
  const PageSpan page = PageFrom(G, q);
  int top = 120;
  int widest = 0;
  for (;;) {
    const int r = q - 1;
    tk::TextBox* answer = Text1(r);
    tk::TextBox* given = Label1(r);
    // A row shrunk on an earlier page keeps its size until the next start.
    double points = answer->font().pointSizeF();
    auto measure = [&] {
      int w = TextWidth(G.Sentence[q], points);
      if (rewriting()) w = std::max(w, TextWidth(G.TextBefore[q], points));
      return w;
    };
    int w = measure();
    while (w > limit && points - 1 >= kFontFloor) {
      points -= 1;
      answer->setFontSize(points);
      given->setFontSize(points);
      w = measure();
    }
    // One line of text inside the box's own border.
    const int lineHeight = std::max(LineHeight(points), tk::twips(answer->sizeHint().height()));
    tk::place(answer, 0, 0, w + 480, lineHeight);
    tk::setWidth(given, w + 480);
    tk::setHeight(given, lineHeight);
    tk::PictureBox* row = QuestionBox(r);
    int h;
    if (rewriting()) {
      tk::setTop(given, lineHeight + 120);
      h = tk::top(given) + lineHeight + 120;
    } else {
      h = lineHeight + 180;
    }
    widest = std::max(widest, w + 480);
    tk::place(row, tk::left(row), top, widest, h);
    row->setVisible(true);
    G.Answered[r] = -1;
    tk::setHeight(Picture2, top + h);
    if (q < page.last) {
      top += h;
      ++q;
      continue;
    }
    tk::setHeight(Picture2, top + h + 120);
    tk::setWidth(TextFrame, widest + 300);
    CurrentQuestion = q;
    return;
  }
}

PageValues Exercise5::pageValues() const {
  PageValues v;
  v.scrollAbove = 4500;
  v.scrollLeftLess = 615;
  v.capFittingPage = true;
  v.pictureHeightWithInstruction = 4125;
  v.pictureRightLimit = 0;
  v.fitBottom = 6300;
  v.fitFromTitle = false;
  v.fitExtra = 0;
  v.plainHeight = 6420;
  v.plainHeightWithInstruction = 6045;
  v.plainRightLimit = 0;
  v.smallMaxWidth = 11130;
  v.wideLeft = v.narrowLeft = 0;
  v.pictureBand = 4455;
  v.pictureBandTop = 2520;
  v.pictureTopMin = 630;
  v.pictureTopFallback = 120;
  v.plainBandTop = 660;
  v.plainBandBottom = 6960;
  v.instructionShift = 300;
  v.instructionCentredOnFrame = true;
  return v;
}

void Exercise5::FocusPage() {
  tk::TextBox* first = Text1(FirstOfPage - 1);
  if (G.ExerciseTitle == "Silent first letter") {
    first->setSelStart(0);
    first->setFocus();
  } else if (rewriting()) {
    first->setSelStart(int(first->Text().size()));
    first->setFocus();
  } else {
    ExerciseFrame::FocusPage();
  }
}

// ---- Answering

void Exercise5::Text1_GotFocus(int r) {
  if (Text1(r)->isHidden()) return;
  CurrentQuestion = r + 1;
  ShowCounter(r + 1);
  if (VScroll1->isHidden()) return;
  const tk::PictureBox* row = QuestionBox(r);
  const int bottom = tk::top(row) + tk::height(row);
  const int frameHeight = tk::height(TextFrame);
  if (bottom >= frameHeight && bottom + tk::top(Picture2) > frameHeight)
    VScroll1->setValue(std::min(VScroll1->maximum(), bottom - frameHeight + 60));
}

bool Exercise5::EnterOnPage() {
  const int next = CurrentQuestion + 1;
  if (CurrentQuestion >= G.QuestionCount || !pageSpan().contains(next)) return false;
  if (rewriting()) {
    tk::TextBox* box = Text1(next - 1);
    box->setSelStart(int(box->Text().size()));
    box->setFocus();
  }
  return true;
}

// ---- Marking

Mark Exercise5::MarkQuestion(int q) const {
  return SentenceAnswerRight(Text1(q - 1)->Text(), G.TextBefore[q], G.Alternatives[q], KeepsLetterCase(G.ExerciseTitle))
             ? Mark::Right
             : Mark::Wrong;
}

}  // namespace lx::player
