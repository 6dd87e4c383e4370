#include "player/sentence_viewer.h"

#include <algorithm>

#include "player/player_windows.h"
#include "player/rules/question_picture.h"
#include "player/rules/viewer_rules.h"
#include "player/score_dialog.h"
#include "state/helpers.h"
#include "state/shared_state.h"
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

constexpr quint32 kGrey = 0x00808080;
constexpr quint32 kButtonBack = 0x00C0C000;

tk::CommandButton* makeButton(QWidget* parent, const QString& caption, int left, int top) {
  auto* b = new tk::CommandButton(parent, caption);
  tk::place(b, left, top, 1695, 615);
  b->setFontSpec("Arial", 13, true);
  b->setGraphical(kButtonBack);
  return b;
}

}  // namespace

ViewerFrame::ViewerFrame(bool review, std::unique_ptr<RowLayout> rows)
    : TimerEnd(this, 0),
      review_(review),
      rows_(std::move(rows)),
      constants_(viewer::ConstantsOf(review, rows_->number())) {
  makeMainWindow("Lexavo", false);
  setKeyPreview(true);
  tk::setBackColor(this, kGrey);
  // Without its pictures the viewer keeps its plain grey.
  setPicture(tk::LoadPicture(G.ImagesPath + "PageBackground.bmp"));

  Background = new tk::PictureBox(this);
  Background->setBackColor(kGrey);
  // The page picture is the exercise screens' own, a little narrower.
  Background->setStretch(true);
  Background->setPicture(tk::LoadPicture(G.ImagesPath + "PictureBackground.bmp"));
  tk::place(Background, 1400, 1170, constants_.backgroundWidth, 8220);

  FileNameBox = new tk::Label(Background);
  FileNameBox->setBorder(true);
  FileNameBox->setAutoSize(true);
  FileNameBox->setColors(0x00000000, 0x00FFFFFF);
  tk::place(FileNameBox, 120, 120, 0, 0);

  Picture1 = new tk::PictureBox(Background);
  Picture1->setBorder(true);
  tk::place(Picture1, 4080, 120, 3255, 2295);
  Picture1->hide();
  Image1 = new tk::Image(Picture1);
  tk::place(Image1, kPictureInset, kPictureInset, kPictureAreaWidth, kPictureAreaHeight);

  TextFrame = new tk::PictureBox(Background);
  TextFrame->setBackColor(kWhite);
  TextFrame->setBorderOnTop(true);
  TextFrame->hide();
  Picture2 = new tk::PictureBox(TextFrame);
  Picture2->setBackColor(kWhite);

  VScroll1 = new tk::VScrollBar(Background);
  tk::place(VScroll1, 0, 0, 375, 1000);
  VScroll1->hide();

  const auto& c = constants_;
  ComBack = makeButton(Background, "Back", c.buttonLeft[0], c.buttonTop);
  ComNext = makeButton(Background, "Next", c.buttonLeft[1], c.buttonTop);
  ComStop = makeButton(Background, "Close", c.buttonLeft[2], c.buttonTop);

  HiddenLabel = new tk::Label(Background);
  HiddenLabel->setAutoSize(true);
  HiddenLabel->setFontSpec(kRowFace, G.TextSize);
  HiddenLabel->hide();

  rows_->build(Picture2, HiddenLabel);
  rows_->onRowClick = [this](int r, bool focusNext) { Row_Click(r, focusNext); };

  connect(ComBack, &QPushButton::clicked, this, [this] { ComBack_Click(); });
  connect(ComNext, &QPushButton::clicked, this, [this] { ComNext_Click(); });
  connect(ComStop, &QPushButton::clicked, this, [this] { ComStop_Click(); });
  connect(VScroll1, &tk::VScrollBar::Change, this, [this](int v) { VScroll1_Change(v); });
  Timer1.onTimer = [this] { setUp(); };
  TimerEnd.onTimer = [this] {
    TimerEnd.setEnabled(false);
    tk::EndProgram();
  };
  KeepFullSizePlace(*this, Background);
}

ViewerFrame::~ViewerFrame() = default;

void ViewerFrame::setUp() {
  Timer1.setEnabled(false);
  ComBack->setEnabled(false);
  beginSetUp();
  setTitle();
  for (tk::CommandButton* b : {ComNext, ComBack, ComStop}) b->setFontSize(G.TextSize - 1);
  HiddenLabel->setCaption({});
  HiddenLabel->setFontSpec(kRowFace, G.TextSize);
  rows_->reset(G.TextSize);
  Picture1->setVisible(viewer::AnyPicture(G));
  for (int r = 0; r < kViewerRows; ++r) rows_->setRed(r, r == 0);
  finishSetUp();
}

void ViewerFrame::setTitle() {
  const QString caption = "  " + G.ExerciseTitle + "  ";
  tk::FitFontSize(*FileNameBox, caption, "Arial", G.TextSize - 1, true, 3855, kFontFloor);
  tk::setHeight(FileNameBox, G.TextSize <= 12 ? 300 : G.TextSize <= 14 ? 330 : 405);
}

void ViewerFrame::fitFrame(int pageHeight, int width, int unscaledRows) {
  const viewer::FrameFit f = viewer::FitSentenceFrame(
      constants_, {pageHeight, width, !Picture1->isHidden(), G.TextSize, unscaledRows});
  if (f.scrollBar) {
    VScroll1->configure(f.scrollMax, f.smallChange, f.largeChange);
    VScroll1->setValue(0);
    tk::place(VScroll1, f.scrollLeft, f.top, 375, f.height);
  } else {
    VScroll1->configure(0, 0, 0);
  }
  tk::place(TextFrame, f.left, f.top, f.width, f.height);
  tk::place(Picture2, f.pageLeft, tk::top(Picture2), f.pageWidth, pageHeight);
  TextFrame->show();
}

void ViewerFrame::recolour() {
  const int current = rowOf(place());
  for (int r = 0; r < kViewerRows; ++r) rows_->setRed(r, r == current);
}

bool ViewerFrame::showPicture(int p, bool stretch) {
  const QImage img = tk::LoadPicture(G.ExerciseFolder + G.ExerciseName + " Picture " + QString::number(p) + ".bmp");
  if (img.isNull()) {
    MistakeBox("Picture file not found", this, QString());
    // Not asked for again while this exercise stays loaded.
    G.HasPicture[p] = 0;
    G.StretchPicture[p] = 0;
    return false;
  }
  Image1->setStretch(stretch);
  Image1->setPicture(img);
  const QRect at = PlaceQuestionPicture(QSize(tk::twips(img.width()), tk::twips(img.height())), stretch);
  tk::place(Image1, at.x(), at.y(), at.width(), at.height());
  return true;
}

void ViewerFrame::playSentenceSound(int q) {
  G.SentenceSoundFile = G.ExerciseFolder + G.ExerciseName + " " + QString::number(q) + ".wav";
  PlayWaveFile(G.SentenceSoundFile);
}

void ViewerFrame::focusNextButton() {
  if (ComNext->isEnabled()) ComNext->setFocus();
}

void ViewerFrame::ComNext_Click() {
  if (place() >= lastPlace()) return;
  setPlace(place() + 1);
  recolour();
  ShowSentence();
  QWidget* row = rows_->row(rowOf(place()));
  const viewer::ScrollStep step =
      viewer::ScrollForward(tk::top(row), tk::height(row), tk::height(TextFrame), tk::top(Picture2),
                            VScroll1->Value(), VScroll1->maximum(), place() == lastPlace());
  if (step.pageTop) tk::setTop(Picture2, *step.pageTop);
  VScroll1->setValue(step.value);
  const bool atLast = place() >= lastPlace();
  setNextEnabled(!atLast);
  if (atLast && focusCloseAtLast()) ComStop->setFocus();
  ComBack->setEnabled(true);
}

void ViewerFrame::setNextEnabled(bool on) {
  // The toolkit hands the focus of a button turned off to the next one,
  // Close, where the Space that stepped through the rows would close the
  // window; the background holds it instead, and the window's keys still work.
  if (!on && ComNext->hasFocus()) Background->setFocus();
  ComNext->setEnabled(on);
}

void ViewerFrame::ComBack_Click() {
  if (place() <= firstPlace()) return;
  setPlace(place() - 1);
  recolour();
  QWidget* row = rows_->row(rowOf(place()));
  const viewer::ScrollStep step = viewer::ScrollBack(tk::top(row), tk::height(row), constants_.backTolerance,
                                                     tk::top(Picture2), VScroll1->Value(), place() == firstPlace());
  if (step.pageTop) tk::setTop(Picture2, *step.pageTop);
  VScroll1->setValue(step.value);
  ShowSentence();
  ComBack->setEnabled(place() > firstPlace());
  ComNext->setEnabled(true);
}

void ViewerFrame::Row_Click(int r, bool focusNext) {
  showClickedRow(r);
  ComBack->setEnabled(place() > firstPlace());
  setNextEnabled(place() < lastPlace());
  if (focusNext) focusNextButton();
}

void ViewerFrame::VScroll1_Change(int value) { tk::setTop(Picture2, -value); }

void ViewerFrame::KeyDown(int& keyCode, int) {
  if (keyCode == Qt::Key_Down && ComNext->isEnabled()) {
    keyCode = 0;
    ComNext_Click();
  } else if (keyCode == Qt::Key_Up && ComBack->isEnabled()) {
    keyCode = 0;
    ComBack_Click();
  }
}

void ViewerFrame::ComStop_Click() {
  stopTimers();
  rows_->clearRows();
  returnToCaller();
  SelectTryAgain();
  Hide();
}

// Back to the window named by ReturnTo: an exercise screen's score dialog
// comes back through its TimerReport, the menu's choose-task dialog through
// its Timer2. A caller that is not there (or not an exercise screen) falls
// back to the menu, so the learner is never left without a window.
void ViewerFrame::returnToCaller() {
  if (ExerciseScreen* screen = forms::exerciseScreen(G.ReturnTo)) {
    screen->takeStateFrom(*this);
    screen->TimerReport.setEnabled(true);
    screen->ShowModeless();
    return;
  }
  MenuWindow& menu = forms::menuWindow();
  menu.takeStateFrom(*this);
  if (G.CheckImmediately != 0) {
    menu.TimerTobbinStop.setInterval(20);
    menu.TimerTobbinStop.setEnabled(true);
  }
  menu.Timer2.setEnabled(true);
  menu.ShowModeless();
}

bool ViewerFrame::QueryUnload() {
  // The viewers have no mascot: the goodbye is its sound alone.
  static constexpr GoodbyeTimes kSoundOnlyMs{900, 1100, 2100, 1100};
  return CloseWithGoodbye(TimerEnd, {}, "", kSoundOnlyMs);
}

void ViewerFrame::Resized() { KeepFullSizePlace(*this, Background); }
void ViewerFrame::Placing() { KeepFullSizePlace(*this, Background); }

}  // namespace lx::player
