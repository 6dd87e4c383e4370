#include "player/exercise_frame.h"

#include <QFontMetrics>
#include <algorithm>

#include "anigif/ucanigif.h"
#include "player/player_windows.h"
#include "player/rules/question_picture.h"
#include "player/rules/scoring.h"
#include "player/score_dialog.h"
#include "state/helpers.h"
#include "state/user_file.h"
#include "toolkit/dialogs.h"
#include "toolkit/picture.h"
#include "toolkit/program.h"
#include "toolkit/random_source.h"
#include "toolkit/twips.h"
#include "windows/forms.h"
#include "windows/goodbye.h"
#include "windows/work_record.h"

namespace lx::player {

namespace {
constexpr int kWindowWidth = 14085;
constexpr int kWindowHeight = 10515;
constexpr int kPageLeft = 1400;
constexpr int kPageTop = 1170;
constexpr quint32 kGrey = 0x00808080;
constexpr quint32 kButtonColour = 0x00C0C000;
constexpr quint32 kBoxColour = 0x00F0F0F0;
constexpr int kTitleMaxWidth = 3855;
}  // namespace

ExerciseFrame::ExerciseFrame(int number)
    : ExerciseScreen(number), TimerTobbinStop(this, 2000), TimerTobbinStop2(this, 2000), TimerEnd(this, 2000) {
  makeMainWindow("Lexavo", false);
  setKeyPreview(true);
  Move(0, 0, kWindowWidth, kWindowHeight);
  tk::setBackColor(this, kGrey);

  setPicture(tk::LoadPicture(G.ImagesPath + "PageBackground.bmp"));

  Background = new tk::PictureBox(this);
  tk::place(Background, kPageLeft, kPageTop, 11220, 8220);
  Background->setBackColor(kGrey);
  Background->setPicture(tk::LoadPicture(G.ImagesPath + "PictureBackground.bmp"));
  Background->setFocusPolicy(Qt::ClickFocus);

  FileNameBox = new tk::Label(Background);
  FileNameBox->setBorder(true);
  FileNameBox->setAutoSize(true);
  FileNameBox->setBackColor(kBoxColour);
  FileNameBox->setAutoFillBackground(true);
  FileNameBox->setFontSpec("Arial", 13, true);
  tk::place(FileNameBox, 120, 120, 1000, 330);

  QuestionNumber = new tk::Label(Background);
  QuestionNumber->setBorder(true);
  QuestionNumber->setAlignment(Qt::AlignCenter);
  QuestionNumber->setBackColor(kBoxColour);
  QuestionNumber->setAutoFillBackground(true);
  QuestionNumber->setFontSpec("Arial", 13, true);
  tk::place(QuestionNumber, 9840, 120, 1185, 330);

  Picture1 = new tk::PictureBox(Background);
  tk::place(Picture1, 4080, 120, 3255, 2295);
  Picture1->setBorder(true);
  Picture1->setVisible(false);
  Image1 = new tk::Image(Picture1);
  tk::place(Image1, kPictureInset, kPictureInset, kPictureAreaWidth, kPictureAreaHeight);

  InstructionsLabel = new tk::Label(Background);
  InstructionsLabel->setBorder(true);
  InstructionsLabel->setAutoSize(true);
  InstructionsLabel->setBackColor(kBoxColour);
  InstructionsLabel->setAutoFillBackground(true);
  InstructionsLabel->setFontSpec("Arial", 13, true);
  InstructionsLabel->setVisible(false);

  TextFrame = new tk::PictureBox(Background);
  TextFrame->setBackColor(kPageColour);
  // A scrolled or full page never covers the frame's border.
  TextFrame->setBorderOnTop(true);
  TextFrame->setVisible(false);
  Picture2 = new tk::PictureBox(TextFrame);
  Picture2->setBackColor(kPageColour);
  tk::place(Picture2, 120, 120, 6000, 1000);
  for (int r = 0; r < kMaxQuestions; ++r) {
    auto* box = new tk::PictureBox(Picture2);
    box->setBackColor(kPageColour);
    tk::place(box, 120, 0, 6000, 500);
    box->setVisible(false);
    QuestionBox.set(r, box);
  }

  VScroll1 = new tk::VScrollBar(Background);
  tk::place(VScroll1, 10800, 1000, 255, 4000);
  VScroll1->setVisible(false);
  connect(VScroll1, &tk::VScrollBar::Change, this, [this](int v) { VScroll1_Change(v); });

  struct Button {
    tk::CommandButton** slot;
    const char* caption;
    int left;
  };
  for (const Button& b : {Button{&ComMenu, "Menu", 480}, Button{&ComBack, "Back", 3480},
                          Button{&ComNext, "Next", 5400}, Button{&ComCheck, "Check", 7320}}) {
    auto* c = new tk::CommandButton(Background, b.caption);
    c->setFontSpec("Arial", 13, true);
    c->setGraphical(kButtonColour);
    tk::place(c, b.left, 7500, 1695, 615);
    *b.slot = c;
  }
  ComCheck->setEnabled(false);
  connect(ComMenu, &QPushButton::clicked, this, [this] { ComMenu_Click(); });
  connect(ComBack, &QPushButton::clicked, this, [this] { ComBack_Click(); });
  connect(ComNext, &QPushButton::clicked, this, [this] { ComNext_Click(); });
  connect(ComCheck, &QPushButton::clicked, this, [this] { ComCheck_Click(); });

  HiddenLabel = new tk::Label(Background);
  HiddenLabel->setAutoSize(true);
  HiddenLabel->setFontSpec(kPageFace, 14);
  HiddenLabel->setVisible(false);

  TobbinBox = new ucAniGIF(this);
  tk::place(TobbinBox, 12600, 840, 1095, 1620);
  TobbinBox->setVisible(false);
  HappyBox = new ucAniGIF(this);
  tk::place(HappyBox, 12600, 360, 1095, 2100);
  HappyBox->setVisible(false);

  Timer1.onTimer = [this] { Timer1_Timer(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
  TimerReport.onTimer = [this] { TimerReport_Timer(); };
  TimerTobbinStop.onTimer = [this] { TimerTobbinStop_Timer(); };
  TimerTobbinStop2.onTimer = [this] { TimerTobbinStop2_Timer(); };
  TimerEnd.onTimer = [this] { TimerEnd_Timer(); };
  checks.clear();
}

ExerciseFrame::~ExerciseFrame() = default;

// ---- Set-up

void ExerciseFrame::Timer1_Timer() {
  Timer1.setEnabled(false);
  SetUp();
}

void ExerciseFrame::SetUp() {
  widths_.clear();
  RestartAfterReview = false;
  G.ReturnTo = static_cast<i16>(number());
  SetTitle();
  BeginAttempt();
  ResetRows();
  const int size = G.TextSize;
  HiddenLabel->setFontSize(size);
  InstructionsLabel->setCaption({});
  InstructionsLabel->setFontSize(InstructionPoints());
  QuestionNumber->setFontSize(size - 1);
  for (tk::CommandButton* c : {ComMenu, ComBack, ComNext, ComCheck}) c->setFontSize(size - 1);
  SizeBoxes();
  QuestionNumber->setVisible(true);
  BuildQuestions();
  CurrentQuestion = 1;
  if (G.CheckImmediately) ShowIdleMascot();
  ShowPage();
}

void ExerciseFrame::SetTitle() {
  // A title too long even at the floor is shown as it overflows.
  tk::FitFontSize(*FileNameBox, "  " + G.ExerciseTitle + "  ", "Arial", G.TextSize - 1, true, kTitleMaxWidth,
                  kFontFloor);
}

void ExerciseFrame::BeginAttempt() {
  // The page is rebuilt out of sight (and the cheaper for it).
  TextFrame->setVisible(false);
  ComCheck->setEnabled(false);
  VScroll1->setVisible(false);
  checks.clear();
  if (traits.hideMascotAtSetUp) TobbinBox->setVisible(false);
  G.Score = 0;
  for (int r = 0; r < kMaxQuestions; ++r) {
    G.ItemCorrect[r + 1] = 0;
    G.Answered[r] = 0;
  }
}

void ExerciseFrame::SizeBoxes() {
  const int v = SizeVariant(G.TextSize);
  const auto& s = traits.boxSizes[v < 0 ? 1 : v];
  tk::setWidth(QuestionNumber, s[0]);
  tk::setHeight(QuestionNumber, s[1]);
  tk::setHeight(FileNameBox, s[2]);
  if (traits.counterAtRight) tk::setLeft(QuestionNumber, 11025 - s[0]);
}

void ExerciseFrame::ShowIdleMascot() {
  if (traits.mascotByCounter) tk::setTop(TobbinBox, tk::top(QuestionNumber) + 720);
  TobbinBox->setVisible(false);
  LoadMascot(TobbinBox, "TobbinBlink.gif");
  TobbinBox->setVisible(true);
}

void ExerciseFrame::LoadMascot(ucAniGIF* box, const QString& name) {
  (box == HappyBox ? happyFile_ : tobbinFile_) = name;
  box->LoadAnimatedGIF_File(G.AnimationsPath + name);
}

// ---- The page

PageSpan ExerciseFrame::pageSpan() const { return PageFrom(G, FirstOfPage); }

QString ExerciseFrame::PicturePath(int q) const {
  return G.ExerciseFolder + G.ExerciseName + " Picture " + QString::number(q) + ".bmp";
}

void ExerciseFrame::LoadQuestionPicture(int q) {
  if (q < 1 || q > kMaxQuestions || !G.HasPicture[q]) {
    Picture1->setVisible(false);
    return;
  }
  const QImage img = tk::LoadPicture(PicturePath(q));
  if (img.isNull()) {
    tk::MsgBox("Picture file not found", this, QString());
    // Not asked for again while the exercise stays loaded.
    G.HasPicture[q] = 0;
    Picture1->setVisible(false);
    return;
  }
  const bool stretch = G.StretchPicture[q] != 0;
  Image1->setStretch(stretch);
  Image1->setPicture(img);
  const QRect at = PlaceQuestionPicture(QSize(tk::twips(img.width()), tk::twips(img.height())), stretch);
  tk::place(Image1, at.x(), at.y(), at.width(), at.height());
  Picture1->setVisible(true);
}

void ExerciseFrame::LayoutPageStart() {
  LoadQuestionPicture(CurrentQuestion);
  tk::setTop(Picture2, 120);
  tk::setTop(QuestionBox(CurrentQuestion - 1), 0);
  const QString instruction = G.Instruction[CurrentQuestion];
  InstructionsLabel->setCaption(instruction.isEmpty() ? QString() : " " + instruction + " ");
}

void ExerciseFrame::ShowPage() {
  TextFrame->setVisible(false);
  for (const auto& [r, box] : QuestionBox) box->setVisible(false);
  CurrentQuestion = std::clamp(CurrentQuestion, 1, std::max<int>(1, G.QuestionCount));
  LayoutPageStart();
  LayoutRows();

  const PageValues v = pageValues();
  PageInput in;
  in.pageHeight = tk::height(Picture2);
  in.frameWidth = tk::width(TextFrame);
  in.picture = !Picture1->isHidden();
  in.instruction = !InstructionsLabel->Caption().isEmpty();
  if (in.instruction) {
    tk::FitFontSize(*InstructionsLabel, InstructionsLabel->Caption(), "Arial", InstructionPoints(), true,
                    v.instructionMaxWidth, kFontFloor);
    in.instructionWidth = tk::width(InstructionsLabel);
    in.instructionHeight = tk::height(InstructionsLabel);
  }
  in.titleBottom = tk::top(FileNameBox) + tk::height(FileNameBox);
  in.backgroundWidth = tk::width(Background);
  PlacePage(player::PlacePage(v, in));

  ComNext->setEnabled(CurrentQuestion < G.QuestionCount);
  FirstOfPage = CurrentQuestion;
  while (FirstOfPage > 1 && G.JoinNext[FirstOfPage - 1]) --FirstOfPage;
  FocusPage();
  ComBack->setEnabled(FirstOfPage > 1);
  ShowCounter(FirstOfPage);
  checks.WrongTries = 0;
  if (G.CheckImmediately) ComCheck->setEnabled(PageAnswered(G, pageSpan()));
}

void ExerciseFrame::PlacePage(const PagePlace& p) {
  tk::place(TextFrame, p.frameLeft, p.frameTop, p.frameWidth, p.frameHeight);
  VScroll1->configure(p.scroll ? p.scrollMax : 0, p.smallChange, p.largeChange);
  if (p.scroll) tk::place(VScroll1, p.barLeft, p.frameTop, tk::width(VScroll1), p.frameHeight);
  // As wide as the frame, but seen only inside its border, as a box's
  // contents are.
  tk::setWidth(Picture2, p.frameWidth - p.pageLeft - tk::kTwipsPerPixel);
  tk::setLeft(Picture2, p.pageLeft);
  if (!Picture1->isHidden()) tk::setTop(Picture1, p.pictureTop);
  if (!InstructionsLabel->Caption().isEmpty()) {
    // Sized to its text until then; now as wide as the frame when narrower.
    tk::place(InstructionsLabel, p.instructionLeft, p.instructionTop, p.instructionWidth,
              tk::height(InstructionsLabel));
    InstructionsLabel->setVisible(true);
  } else {
    InstructionsLabel->setVisible(false);
  }
  TextFrame->setVisible(true);
  VScroll1->setValue(0);
  tk::setTop(Picture2, 120);
}

void ExerciseFrame::ShowCounter(int q) { QuestionNumber->setCaption(QString("%1 of %2").arg(q).arg(G.QuestionCount)); }

void ExerciseFrame::PlaceInstructionOverFrame(const QString& caption) {
  if (caption.isEmpty()) {
    InstructionsLabel->setVisible(false);
    return;
  }
  PageValues v;
  v.instructionCentredOnFrame = true;
  tk::FitFontSize(*InstructionsLabel, caption, "Arial", InstructionPoints(), true, v.instructionMaxWidth, kFontFloor);
  const InstructionPlace p =
      PlaceInstruction(v, tk::left(TextFrame), tk::top(TextFrame), tk::width(TextFrame), tk::height(TextFrame),
                       tk::width(InstructionsLabel), tk::height(InstructionsLabel));
  tk::place(InstructionsLabel, p.left, p.top, p.width, tk::height(InstructionsLabel));
  InstructionsLabel->setVisible(true);
}

void ExerciseFrame::FocusPage() { Background->setFocus(); }

void ExerciseFrame::ComNext_Click() {
  CurrentQuestion = PageFrom(G, CurrentQuestion).last + 1;
  ShowPage();
}

void ExerciseFrame::ComBack_Click() {
  int q = CurrentQuestion - 1;
  if (q > 1) {
    while (q > 1 && G.JoinNext[q]) --q;
    while (q > 1 && G.JoinNext[q - 1]) --q;
  }
  CurrentQuestion = std::max(1, q);
  ShowPage();
}

// ---- Scrolling and keys

void ExerciseFrame::VScroll1_Change(int value) { tk::setTop(Picture2, 120 - value); }

void ExerciseFrame::scrollTo(int value) { VScroll1->setValue(std::clamp(value, VScroll1->minimum(), VScroll1->maximum())); }

void ExerciseFrame::ScrollRowIntoView(int row) {
  if (VScroll1->isHidden()) return;
  const tk::PictureBox* box = QuestionBox(row);
  const int frameHeight = tk::height(TextFrame);
  const int top = tk::top(box), h = tk::height(box);
  if (top >= frameHeight - h && top + h + tk::top(Picture2) > frameHeight) {
    // The bar follows the page; the page keeps the bar's value.
    scrollTo(120 - (frameHeight - top - h));
  }
}

void ExerciseFrame::KeyDown(int& keyCode, int) {
  if (!traits.scrollKeys || VScroll1->isHidden()) return;
  const int v = VScroll1->value(), lo = VScroll1->minimum(), hi = VScroll1->maximum();
  switch (keyCode) {
    case Qt::Key_PageUp: scrollTo(std::max(lo, v - traits.pageStep)); break;
    case Qt::Key_PageDown: scrollTo(std::min(hi, v + traits.pageStep)); break;
    case Qt::Key_Home: scrollTo(lo); break;
    case Qt::Key_End: scrollTo(hi); break;
    case Qt::Key_Up: scrollTo(v - lo > traits.lineThreshold ? v - traits.lineStep : lo); break;
    case Qt::Key_Down: scrollTo(hi - v > traits.lineThreshold ? v + traits.lineStep : hi); break;
    default: return;
  }
  keyCode = 0;
  Background->setFocus();
}

void ExerciseFrame::KeyPress(int& ascii) {
  if (ascii != 13) return;
  ascii = 0;
  if (EnterOnPage()) return;
  if (ComCheck->isEnabled())
    ComCheck_Click();
  else if (ComNext->isEnabled())
    ComNext_Click();
}

// ---- Checking

void ExerciseFrame::AnswerChanged() {
  ComCheck->setEnabled(G.CheckImmediately ? PageAnswered(G, pageSpan()) : AllAnswered(G));
}

void ExerciseFrame::CheckAllAnswers() {
  MarkAll(G, [this](int q) { return MarkQuestion(q); });
  RecordScore();
}

void ExerciseFrame::CheckPageAnswers() {
  MarkPage(G, checks, pageSpan(), [this](int q) { return MarkQuestion(q); }, [this](int q) { return HasAnswer(q); });
}

void ExerciseFrame::ComCheck_Click() {
  if (traits.marksAtEnd) {
    TobbinBox->setVisible(false);
    TimerTobbinStop.setEnabled(false);
    CheckAllAnswers();
    return;
  }
  BeforeMarking();
  if (!G.CheckImmediately) {
    CheckAllAnswers();
    return;
  }
  if (traits.idleBeforeCheck) EndReaction();
  CheckPageAnswers();
  G.PageCorrect = PageHasRight(checks, pageSpan()) ? -1 : 0;
  TobbinBox->setVisible(false);
  TimerTobbinStop.setEnabled(false);
  const Reaction r = ChooseReaction(G, checks);
  if (!r.animation.isEmpty()) PlayReaction(r.animation, r.sound);
  if (r.allRight && ComNext->isEnabled()) ComNext->setFocus();
  if (r.endsAttempt) RecordScore();
}

void ExerciseFrame::PlayReaction(const QString& animation, const QString& sound) {
  LoadMascot(TobbinBox, animation);
  TobbinBox->setVisible(true);
  TimerTobbinStop.setEnabled(true);
  PlayWave(sound);
}

// Ending a reaction ends the full-marks show too, so that no timer left over
// from it can cut off a later reaction.
void ExerciseFrame::EndReaction() {
  TimerTobbinStop.setEnabled(false);
  TimerTobbinStop2.setEnabled(false);
  HappyBox->setVisible(false);
  ShowIdleMascot();
}

void ExerciseFrame::TimerTobbinStop_Timer() { EndReaction(); }
void ExerciseFrame::TimerTobbinStop2_Timer() { EndReaction(); }
void ExerciseFrame::Timer2_Timer() {
  Timer2.setEnabled(false);
  EndReaction();
}

// ---- The end of an attempt

void ExerciseFrame::RecordScore() {
  RecordAttempt(G);
  const bool full = G.Score == G.QuestionCount;
  if (ScoreDialog* d = forms::scoreForm(G.TextSize)) {
    d->Fill(G.Score, G.QuestionCount, OffersReview());
    d->Timer1.setEnabled(true);
  }
  ShowScore(full);
  SaveUserFile();
  TimerReport.setEnabled(true);
}

void ExerciseFrame::ShowScore(bool) {
  const ScoreShow show = ChooseScoreShow(G, checks.WrongReactionPlayed != 0);
  if (show.happyMs > 0) {
    TimerTobbinStop2.setInterval(show.happyMs);
    QuestionNumber->setVisible(false);
    PlayWave(show.sound);
    LoadMascot(HappyBox, "TobbinHappy2.gif");
    HappyBox->setVisible(true);
    TimerTobbinStop2.setEnabled(true);
  } else if (!show.sound.isEmpty()) {
    PlayWave(show.sound);
  }
}

int ExerciseFrame::ViewerLayout() const { return LayoutOfType(G.ExerciseType); }

void ExerciseFrame::TimerReport_Timer() {
  TimerReport.setEnabled(false);
  ScoreDialog* d = forms::scoreForm(G.TextSize);
  if (!d) return;
  BeforeScoreDialog();
  d->CentreOn(this);
  d->ShowModal();
  switch (d->Choice()) {
    case 2: openViewer(forms::reviewScreen(ViewerLayout()), true); break;
    case 3:
      if (DeferredForm* note = forms::explanation()) {
        note->Timer1.setEnabled(true);
        note->ShowModal();
      }
      TimerReport.setEnabled(true);
      break;
    case 4: ComMenu_Click(); break;
    case 5: openViewer(forms::readingScreen(ViewerLayout()), false); break;
    default: TryAgain(); break;
  }
}

void ExerciseFrame::openViewer(SentenceViewer* viewer, bool review) {
  if (!viewer) {
    // No such screen: the dialog comes back for another choice.
    TimerReport.setEnabled(true);
    return;
  }
  viewer->takeStateFrom(*this);
  if (review) RestartAfterReview = true;
  viewer->Timer1.setEnabled(true);
  viewer->ShowModeless();
  Hide();
}

void ExerciseFrame::TryAgain() {
  if (G.CheckImmediately || RestartAfterReview) SetUp();
}

// ---- Leaving

void ExerciseFrame::ComMenu_Click() {
  TextFrame->setVisible(false);
  VScroll1->setVisible(false);
  QuestionNumber->setVisible(false);
  MenuWindow& m = forms::menuWindow();
  m.takeStateFrom(*this);
  m.Command1->setEnabled(G.HasWorkToReport != 0);
  G.ReturnTo = 0;
  if (G.CheckImmediately) {
    m.TimerTobbinStop.setInterval(20);
    m.TimerTobbinStop.setEnabled(true);
  }
  m.ShowModeless();
  Hide();
}

bool ExerciseFrame::QueryUnload() {
  std::function<void(const QString&)> wave;
  if (traits.goodbyeAnimation)
    wave = [this](const QString& gif) {
      TimerTobbinStop.setEnabled(false);
      TobbinBox->setVisible(false);
      LoadMascot(TobbinBox, gif);
      TobbinBox->setVisible(true);
    };
  return CloseWithGoodbye(TimerEnd, wave, "a", traits.goodbyeMs);
}

void ExerciseFrame::TimerEnd_Timer() {
  TimerEnd.setEnabled(false);
  tk::EndProgram();
}

void ExerciseFrame::Placing() { Resized(); }

void ExerciseFrame::Resized() { KeepFullSizePlace(*this, Background); }

// The ruler's own measure, without moving the ruler: what it would read
// with the text at that size.
int ExerciseFrame::TextWidth(const QString& text, double points) {
  // Rows measure the same captions at the same sizes several times a layout.
  const auto key = std::make_pair(int(points * 4), text);
  auto it = widths_.find(key);
  if (it == widths_.end()) it = widths_.emplace(key, tk::textWidth(HiddenLabel->font(), points, text)).first;
  return it->second;
}

int ExerciseFrame::LineHeight(double points) const {
  QFont f = HiddenLabel->font();
  f.setPointSizeF(points);
  return tk::twips(QFontMetrics(f).height());
}

}  // namespace lx::player
