#include "player/exercise2.h"

#include <algorithm>

#include "anigif/ucanigif.h"
#include "player/rules/answer_rules.h"
#include "toolkit/twips.h"

namespace lx::player {

namespace {
constexpr quint32 kBlack = 0x00000000;
constexpr quint32 kRed = 0x000000FF;
constexpr quint32 kBlue = 0x00FF0000;
constexpr int kPartGap = 90;
constexpr int kLineGap = 120;  // between the first line and the answer line
constexpr int kLabel4DesignWidth = 750;

// The topics whose typed questions ask about the sentence, and end the
// answer line with a question mark: " A or An ? 1", " Ordinal numbers" and
// " Compound nouns 2".
bool asksAboutSentence() { return G.ExerciseNumber == 6 || G.ExerciseNumber == 17 || G.ExerciseNumber == 73; }
}  // namespace

Exercise2::Exercise2() : ChoiceScreen(2) {
  traits.counterAtRight = true;
  traits.mascotByCounter = true;
  traits.hideMascotAtSetUp = false;
  traits.idleBeforeCheck = true;
  traits.lineStep = 600;
  nextAfterPick = true;
  choiceKind = 3;
  typedKind = 4;
  InstructionsLabel->setAlignment(Qt::AlignCenter);
  tk::setTop(TobbinBox, 360);
  tk::setTop(HappyBox, 840);
  for (int r = 0; r < kMaxQuestions; ++r) {
    tk::PictureBox* row = QuestionBox(r);
    Label1.set(r, MakeRowLabel(row));
    Label3.set(r, MakeRowLabel(row));
    Label2.set(r, MakeRowLabel(row));
    MakeChoices(r, row);
    MakeTypingBox(r, row);
    tk::Label* l4 = MakeRowLabel(row);
    // Measured by hand: while unused it keeps its design width.
    l4->setAutoSize(false);
    l4->setVisible(false);
    Label4.set(r, l4);
    for (tk::Label* l : {Label1(r), Label3(r), Label2(r)}) tk::setTop(l, 0);
    tk::setLeft(Text1(r), 0);
    tk::setLeft(OptionFrame(r), 0);
  }
}

// ---- Set-up

void Exercise2::ResetRows() {
  const int size = G.TextSize;
  for (int r = 0; r < kMaxQuestions; ++r) {
    ResetChoices(r);
    ResetTypingBox(r);
    for (tk::Label* l : {Label1(r), Label2(r), Label3(r), Label4(r)}) l->setFontSize(size);
  }
}

void Exercise2::BuildQuestions() {
  const int size = G.TextSize;
  const int n = HeldQuestionCount(G);
  WidestAnswer = WidestAnswerOf(4);
  for (int q = 1; q <= n; ++q) {
    // Each label is reset first, so that no marking stays from another
    // exercise.
    tk::Label* part = Label3(q - 1);
    part->setFontSpec(kPageFace, size, G.ExerciseType == 1, G.ExerciseType == 2);
    part->setForeColor(G.ExerciseType == 3 ? kRed : G.ExerciseType == 4 ? kBlue : kBlack);
  }

  for (int q = 1; q <= n; ++q) {
    const int r = q - 1;
    const QString before = G.TextBefore[q];
    const QString hint = G.HintText[q];
    Label1(r)->setCaption(before);
    Label1(r)->setVisible(!before.isEmpty());
    Label3(r)->setCaption(G.HighlightText[q]);
    Label2(r)->setCaption(G.TextAfter[q] + (isTyped(q) && !hint.isEmpty() ? " (" + hint + ")" : QString()));
    RowText[r] = (before.isEmpty() ? QString() : before + " ") + G.HighlightText[q] + Label2(r)->Caption();
    AnswerLineText[r].clear();
    tk::Label* after = Label4(r);
    after->setVisible(false);
    after->setCaption({});
    tk::setWidth(after, kLabel4DesignWidth);
    const int lineTop = tk::height(Label1(r)) + kLineGap;
    if (isChoice(q)) {
      Text1(r)->setVisible(false);
      OptionFrame(r)->setVisible(true);
      FillChoices(r, q);
      tk::setTop(OptionFrame(r), lineTop);
    } else if (isTyped(q)) {
      OptionFrame(r)->setVisible(false);
      tk::setTop(Text1(r), lineTop);
      Text1(r)->setText({});
      Text1(r)->setVisible(true);
      AnswerLineText[r] = G.Sentence[q] + "     ";
      if (asksAboutSentence()) {
        after->setCaption(AskingTextAfter(G.TextAfter[q]));
        tk::place(after, 0, 540, TextWidth(after->Caption(), size), size * 15 + 210);
        after->setVisible(true);
        AnswerLineText[r] += after->Caption();
      }
    } else {
      // A kind this screen does not play: the sentence alone.
      OptionFrame(r)->setVisible(false);
      Text1(r)->setVisible(false);
    }
    sizeRow(r, size, true);
  }
}

void Exercise2::placeFirstLine(int r) {
  const int q = r + 1;
  tk::Label* before = Label1(r);
  tk::Label* part = Label3(r);
  tk::setLeft(part, G.TextBefore[q].isEmpty() ? 0 : tk::width(before) + kPartGap);
  tk::setLeft(Label2(r), tk::left(part) + tk::width(part) + (FollowsWithoutGap(G.TextAfter[q]) ? 0 : kPartGap));
}

void Exercise2::sizeRow(int r, double points, bool atTextSize) {
  const int q = r + 1;
  for (tk::Label* l : {Label1(r), Label2(r), Label3(r)}) l->setFontSize(points);
  placeFirstLine(r);
  if (isChoice(q)) {
    SizeChoices(r, points);
  } else if (isTyped(q)) {
    tk::TextBox* t = Text1(r);
    t->setFontSize(points);
    tk::setWidth(t, atTextSize ? TextWidth(G.Sentence[q], points) + 480 : TextWidth(WidestAnswer, points) + 240);
    tk::setLeft(Label4(r), tk::width(t) + 120);
  }
}

// ---- The page

void Exercise2::LayoutRows() {
  const int size = G.TextSize;
  int q = CurrentQuestion;
  const PageSpan page = PageFrom(G, q);
  const int rows = page.last - page.first + 1;
  const bool picture = !Picture1->isHidden();
  RowWidth = 0;
  int top = 0;
  for (bool first = true;; first = false) {
    const int r = q - 1;
    tk::PictureBox* row = QuestionBox(r);
    // Every layout starts again from the text size.
    sizeRow(r, size, true);
    const int lineWidth = std::max(TextWidth(RowText[r], size) + 510, TextWidth(AnswerLineText[r], size));
    // Every row is as wide as it needs, so that nothing of it is cut off.
    tk::setWidth(row, lineWidth + 510);
    tk::setTop(row, top);
    RowWidth = std::max(RowWidth, tk::left(Label2(r)) + tk::width(Label2(r)));
    int h;
    if (isChoice(q)) {
      h = tk::height(OptionFrame(r)) + 720;
      if (tk::width(OptionFrame(r)) > tk::width(Label3(r)))
        RowWidth += tk::width(OptionFrame(r)) - tk::width(Label3(r));
    } else if (isTyped(q)) {
      h = tk::top(Text1(r)) + tk::height(Text1(r)) + 240;
      const int answerLine = tk::width(Text1(r)) + tk::width(Label4(r));
      if (answerLine + 120 > RowWidth) RowWidth = answerLine + 720;
    } else {
      h = tk::height(Label3(r)) + 240;
    }
    tk::setHeight(row, h);
    const int estimated = rows * h;
    tk::setHeight(Picture2, top + h);

    int needed = TextWidth(RowText[r], size) + 510;
    int frameWidth = std::min(first ? needed + 120 : RowWidth + 480, 11130);
    if (frameWidth > 10065 && estimated > (picture ? 4500 : 6300)) frameWidth = 10065;
    tk::setWidth(TextFrame, frameWidth);
    // Too wide: the row shrinks a point at a time, down to the floor, where
    // an over-long text is accepted as it overflows.
    double points = size;
    while (needed > frameWidth && points - 1 >= kFontFloor) {
      points -= 1;
      sizeRow(r, points, false);
      needed = TextWidth(RowText[r], points) + 480;
    }
    row->setVisible(true);
    if (q < page.last) {
      top += h;
      ++q;
      continue;
    }
    CurrentQuestion = q;
    return;
  }
}

PageValues Exercise2::pageValues() const {
  PageValues v;
  v.scrollAbove = 4500;
  v.capFittingPage = true;
  v.pictureHeightWithInstruction = 4125;
  v.fitBottom = 7395;
  v.plainRightLimit = 10545;
  v.smallMaxWidth = 11130;
  v.smallLeftOffset = 0;
  v.wideLeftAbove = 9720;
  v.pictureBand = 4995;
  v.plainBandBottom = 6915;
  return v;
}

// ---- Marking

Mark Exercise2::MarkQuestion(int q) const {
  if (isChoice(q)) return ChoiceMark(q);
  if (isTyped(q) && HighlightedAnswerRight(Text1(q - 1)->Text(), G.Sentence[q], G.Alternatives[q])) return Mark::Right;
  return Mark::Wrong;
}

}  // namespace lx::player
