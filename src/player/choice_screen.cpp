#include "player/choice_screen.h"

#include <algorithm>

#include "player/rules/answer_rules.h"
#include "player/rules/marking.h"
#include "toolkit/twips.h"

namespace lx::player {

namespace {
constexpr quint32 kWhite = 0x00FFFFFF;
constexpr quint32 kWindowColour = 0x00F0F0F0;
constexpr int kChoiceInset = 30;
}  // namespace

tk::OptionButton* ChoiceScreen::option(int k, int r) const {
  switch (k) {
    case 0: return Option1(r);
    case 1: return Option2(r);
    case 2: return Option3(r);
    default: return Option4(r);
  }
}

tk::Label* ChoiceScreen::MakeRowLabel(QWidget* row) {
  auto* l = new tk::Label(row);
  l->setAutoSize(true);
  l->setFontSpec(kPageFace, 14);
  l->setBackColor(kPageColour);
  return l;
}

void ChoiceScreen::MakeChoices(int r, QWidget* row) {
  auto* frame = new tk::PictureBox(row);
  frame->setBackColor(kWhite);
  frame->setBorder(true);
  OptionFrame.set(r, frame);
  tk::ControlArray<tk::OptionButton>* arrays[4] = {&Option1, &Option2, &Option3, &Option4};
  for (int k = 0; k < 4; ++k) {
    // Each row's buttons share their frame, so a row keeps its pick while
    // other pages are shown.
    auto* o = new tk::OptionButton(frame);
    o->setFontSpec(kPageFace, 14);
    tk::setBackColor(o, k == 0 ? kWhite : kWindowColour);
    o->setAutoFillBackground(true);
    arrays[k]->set(r, o);
    connect(o, &QAbstractButton::clicked, this, [this, k, r] { Option_Click(k, r); });
    connect(o, &tk::OptionButton::GotFocus, this, [this, r] { Option_GotFocus(r); });
  }
}

void ChoiceScreen::MakeTypingBox(int r, QWidget* row) {
  auto* t = new tk::TextBox(row);
  t->setFontSpec(kPageFace, 14);
  t->setBackColor(kWhite);
  Text1.set(r, t);
  connect(t, &tk::TextBox::Change, this, [this, r] { Text1_Change(r); });
  connect(t, &tk::TextBox::GotFocus, this, [this, r] { Text1_GotFocus(r); });
}

void ChoiceScreen::ResetChoices(int r) {
  const int size = G.TextSize;
  for (int k = 0; k < 4; ++k) {
    tk::OptionButton* o = option(k, r);
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
    o->setFontSize(size);
    tk::setHeight(o, size * 25 + 45);
  }
  checks.ChosenOption[r] = -1;
  checks.CheckedOnce[r] = 0;
}

void ChoiceScreen::ResetTypingBox(int r) {
  tk::TextBox* t = Text1(r);
  t->setText({});
  t->setFontSize(G.TextSize);
  tk::setHeight(t, G.TextSize * 15 + 210);
}

QString ChoiceScreen::WidestAnswerOf(int kind) {
  QString widestAnswer;
  int widest = -1;
  for (int q = 1; q <= HeldQuestionCount(G); ++q) {
    if (G.QuestionKind[q] != kind) continue;
    const int w = TextWidth(G.Sentence[q], G.TextSize);
    if (w > widest) {
      widest = w;
      widestAnswer = G.Sentence[q];
    }
  }
  return widestAnswer;
}

QString ChoiceScreen::FillChoices(int r, int q) {
  const int count = std::clamp<int>(G.ChoiceCount[q], 2, 4);
  const int step = ChoiceStep();
  QString widestCaption;
  int widest = -1;
  for (int k = 0; k < 4; ++k) {
    tk::OptionButton* o = option(k, r);
    o->setVisible(k < count);
    if (k >= count) continue;
    const QString caption = G.Choices[k][q].isEmpty() ? QStringLiteral("    ") : G.Choices[k][q];
    o->setCaption(caption);
    tk::setLeft(o, kChoiceInset);
    tk::setTop(o, kChoiceInset + k * step);
    const int w = TextWidth(caption, G.TextSize);
    if (w > widest) {
      widest = w;
      widestCaption = caption;
    }
  }
  tk::setHeight(OptionFrame(r), count * step + 60);
  return widestCaption;
}

void ChoiceScreen::SizeChoices(int r, double points) {
  OptionWidth = 0;
  for (int k = 0; k < 4; ++k) {
    tk::OptionButton* o = option(k, r);
    o->setFontSize(points);
    if (o->isHidden()) continue;
    const int w = TextWidth(o->text(), points) + 480;
    tk::setWidth(o, w);
    OptionWidth = std::max(OptionWidth, w);
  }
  tk::setWidth(OptionFrame(r), OptionWidth + 60);
}

void ChoiceScreen::FocusPage() {
  if (isTyped(FirstOfPage))
    Text1(FirstOfPage - 1)->setFocus();
  else
    ExerciseFrame::FocusPage();
}

bool ChoiceScreen::EnterOnPage() {
  const int next = CurrentQuestion + 1;
  if (next <= G.QuestionCount && pageSpan().contains(next) && isTyped(next)) {
    Text1(next - 1)->setFocus();
    return true;
  }
  return false;
}

bool ChoiceScreen::HasAnswer(int q) const {
  if (isChoice(q)) return Picked(q);
  return isTyped(q) && HasTypedAnswer(Text1(q - 1)->Text());
}

Mark ChoiceScreen::ChoiceMark(int q) const {
  return ChoiceRight(checks.ChosenOption[q - 1], G.CorrectChoice[q]) ? Mark::Right : Mark::Wrong;
}

void ChoiceScreen::Option_Click(int k, int r) {
  Background->setFocus();
  checks.ChosenOption[r] = static_cast<i16>(k);
  G.Answered[r] = -1;
  AnswerChanged();
  if (!G.CheckImmediately) return;
  if (ComCheck->isEnabled())
    ComCheck->setFocus();
  else if (nextAfterPick && ComNext->isEnabled())
    ComNext->setFocus();
}

void ChoiceScreen::Option_GotFocus(int r) {
  ShowCounter(r + 1);
  FocusedRow = r;
}

void ChoiceScreen::Text1_Change(int r) {
  // Blanks alone are not an answer.
  G.Answered[r] = HasTypedAnswer(Text1(r)->Text()) ? -1 : 0;
  AnswerChanged();
}

void ChoiceScreen::Text1_GotFocus(int r) {
  CurrentQuestion = r + 1;
  FocusedRow = r;
  ShowCounter(r + 1);
  ScrollRowIntoView(r);
}

}  // namespace lx::player
