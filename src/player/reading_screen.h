#pragma once
// The reading windows ShowText1..3: every question of the exercise, one row
// revealed after the other; kept open ten seconds, they mark the exercise
// as read.
#include "player/sentence_viewer.h"

namespace lx::player {

class ReadingScreen : public ViewerFrame {
  Q_OBJECT
 public:
  explicit ReadingScreen(std::unique_ptr<RowLayout> rows);

  int CurrentSentence = 1;  // row CurrentSentence - 1 is the current one
  tk::Timer TimerRead;

 protected:
  void beginSetUp() override;
  void finishSetUp() override;
  void ShowSentence() override;
  int place() const override { return CurrentSentence; }
  void setPlace(int p) override { CurrentSentence = p; }
  int firstPlace() const override { return 1; }
  int lastPlace() const override { return G.QuestionCount; }
  int rowOf(int p) const override { return p - 1; }
  void showClickedRow(int r) override;
  bool focusCloseAtLast() const override { return true; }
  void stopTimers() override { TimerRead.setEnabled(false); }
};

class ShowText1 : public ReadingScreen {
  Q_OBJECT
 public:
  ShowText1();
};

class ShowText2 : public ReadingScreen {
  Q_OBJECT
 public:
  ShowText2();
};

class ShowText3 : public ReadingScreen {
  Q_OBJECT
 public:
  ShowText3();
};

}  // namespace lx::player
