#include "player/score_dialog.h"

#include "anigif/ucanigif.h"
#include "player/player_windows.h"
#include "player/rules/scoring.h"
#include "state/helpers.h"
#include "state/shared_state.h"
#include "toolkit/twips.h"
#include "windows/forms.h"

namespace lx {

namespace {

struct Layout {
  int width, height;
  double font;              // Label1 and the options, Arial bold
  int labelTop;
  std::array<int, 5> tops;  // Option1, Option2, Option5, Option3, Option4
  int okLeft, okTop;
  double okFont;
  bool okBold;
  int successLeft;
};

constexpr Layout kLayouts[4] = {
    {4665, 3720, 12, 150, {600, 1080, 1560, 2040, 2520}, 1680, 3000, 11.25, true, 3360},
    {5190, 3930, 14.25, 120, {600, 1110, 1620, 2130, 2640}, 1920, 3240, 12, true, 3840},
    {5505, 3855, 15.75, 120, {600, 1080, 1560, 2040, 2520}, 2040, 3120, 14.25, false, 4080},
    {5760, 4365, 17.25, 120, {660, 1260, 1860, 2460, 3060}, 2280, 3720, 15.75, false, 4440},
};
constexpr int kResultLeft18 = 1050;

// " See the note" is set before the dialogs may exist (tests, start-up);
// every dialog takes the latest setting when it is made.
bool& noteOption() {
  static bool on = false;
  return on;
}

}  // namespace

ScoreDialog::ScoreDialog(int variant) : variant_(std::clamp(variant, 0, 3)) {
  const Layout& l = kLayouts[variant_];
  makeFixedDialog();
  setKeyPreview(true);
  Move(0, 0, l.width, l.height);
  tk::setBackColor(this, 0x00C0C0C0);

  Label1 = new tk::Label(this);
  Label1->setFontSpec("Arial", l.font, true);
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label1->setAutoSize(variant_ == 3);
  tk::place(Label1, 0, l.labelTop, l.width, 420);

  auto option = [&](const char* caption, int top) {
    auto* o = new tk::OptionButton(this, caption);
    o->setFontSpec("Arial", l.font, true);
    tk::setBackColor(o, 0x00C0C0C0);
    tk::place(o, 120, top, l.width - 240, 435);
    return o;
  };
  Option1 = option(" Try again", l.tops[0]);
  Option2 = option(" See which ones were wrong", l.tops[1]);
  Option5 = option(" See all the sentences", l.tops[2]);
  Option3 = option(" See the note", l.tops[3]);
  Option4 = option(" Return to the menu", l.tops[4]);
  Option3->setEnabled(noteOption());
  for (tk::OptionButton* o : {Option1, Option2, Option3, Option4})
    connect(o, &tk::OptionButton::doubleClicked, this, [this] { Command1_Click(); });

  Command1 = new tk::CommandButton(this, "OK");
  Command1->setFontSpec("Arial", l.okFont, l.okBold);
  tk::place(Command1, l.okLeft, l.okTop, 1455, 555);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

  Success0 = new ucAniGIF(this);
  tk::place(Success0, l.successLeft, 1800, 1095, 1335);
  Success0->setVisible(false);

  // The dialog border: the window itself is drawn without a frame.
  auto* border = new tk::Shape(this, 0x00404040);
  tk::place(border, 0, 0, l.width, l.height);

  Timer1.onTimer = [this] { Timer1_Timer(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
}

void ScoreDialog::placeResultLine() {
  if (variant_ != 3) return;
  // Sized to its text from its own left; a line that would run past the
  // dialog's edge is centred instead, so that it stays whole.
  const int w = tk::width(Label1), dialog = tk::twips(width());
  tk::setLeft(Label1, kResultLeft18 + w <= dialog ? kResultLeft18 : std::max(0, (dialog - w) / 2));
}

void ScoreDialog::Fill(int score, int count, bool offerReview) {
  fullMarks_ = score == count;
  Label1->setCaption(player::ScoreLine(score, count));
  placeResultLine();
  Option2->setEnabled(!fullMarks_ && offerReview);
  (fullMarks_ ? Option4 : Option1)->setChecked(true);
}

int ScoreDialog::Choice() const {
  if (Option2->isChecked()) return 2;
  if (Option3->isChecked()) return 3;
  if (Option4->isChecked()) return 4;
  if (Option5->isChecked()) return 5;
  return 1;
}

void ScoreDialog::Timer1_Timer() {
  Timer1.setEnabled(false);
  const bool endMode = !G.CheckImmediately;
  Option1->setToolTip(endMode ? "Return to your answers." : "");
  Option2->setToolTip(endMode ? "You will have to start the exercise again." : "");
  Option3->setToolTip(endMode ? "You may return to your answers." : "");
  Option5->setToolTip(endMode ? "You may return to your answers." : "");
  if (endMode && fullMarks_) {
    tk::setTop(Success0, 1800);
    successFile_ = player::NextHappyAnimation(G);
    Success0->LoadAnimatedGIF_File(G.AnimationsPath + successFile_);
    Success0->setVisible(true);
    Timer2.setEnabled(true);
  }
}

void ScoreDialog::Timer2_Timer() {
  Timer2.setEnabled(false);
  Success0->setVisible(false);
}

void ScoreDialog::Command1_Click() {
  Success0->setVisible(false);
  PlayWave("blank.wav");
  Timer2.setEnabled(false);
  if (G.CheckImmediately)
    if (ExerciseScreen* s = forms::exerciseScreen(G.ReturnTo)) s->Timer2.setEnabled(true);
  Hide();
}

void ScoreDialog::KeyPress(int& ascii) {
  if (ascii != 13) return;
  ascii = 0;
  Command1_Click();
}

void SetScoreNoteOption(bool enabled) {
  noteOption() = enabled;
  for (int size : {12, 14, 16, 17})
    if (ScoreDialog* d = forms::scoreForm(size)) d->Option3->setEnabled(enabled);
}

void SelectTryAgain() {
  for (int size : {12, 14, 16, 17})
    if (ScoreDialog* d = forms::scoreForm(size)) d->Option1->setChecked(true);
}

}  // namespace lx
