#pragma once
// The score dialogs ScoreForm12, ScoreForm14, ScoreForm16 and ScoreForm18:
// the result line, the five ways on, and the success animation at full
// marks in the end mode. The exercise screen fills the dialog, shows it
// modal and reads the choice.
#include "toolkit/controls.h"
#include "windows/screens.h"

namespace lx {

class ucAniGIF;

class ScoreDialog : public DeferredForm {
  Q_OBJECT
 public:
  // 0..3: ScoreForm12, ScoreForm14, ScoreForm16, ScoreForm18.
  explicit ScoreDialog(int variant);

  tk::Label* Label1;
  tk::OptionButton* Option1;  // " Try again"
  tk::OptionButton* Option2;  // " See which ones were wrong"
  tk::OptionButton* Option3;  // " See the note"
  tk::OptionButton* Option4;  // " Return to the menu"
  tk::OptionButton* Option5;  // " See all the sentences"
  tk::CommandButton* Command1;
  ucAniGIF* Success0;  // Success(0)
  tk::Timer Timer2{this, 4000};

  void Timer1_Timer();
  void Timer2_Timer();
  void Command1_Click();
  void KeyPress(int& ascii) override;
  bool QueryUnload() override { return false; }

  // The result of an attempt: the result line, the review offered unless
  // full marks (or `offerReview` is false), and the option preselected.
  void Fill(int score, int count, bool offerReview);
  // The option selected: 1..5 (1 when none is).
  int Choice() const;
  // The success animation loaded last (name only).
  QString successAnimation() const { return successFile_; }

 private:
  void placeResultLine();

  int variant_;
  bool fullMarks_ = false;
  QString successFile_;
};

// " See the note" of the four score dialogs (the menu, when it opens an
// exercise, enables it exactly when the exercise has a note).
void SetScoreNoteOption(bool enabled);

// Selects " Try again" in the four score dialogs (a reading or review screen
// closing back to its exercise screen).
void SelectTryAgain();

}  // namespace lx
