#pragma once
// The review windows ShowWrongAnswers1..3: only the questions that did not
// score in the last attempt, each as its correct sentence.
#include <array>

#include "player/sentence_viewer.h"

namespace lx::player {

class ReviewScreen : public ViewerFrame {
  Q_OBJECT
 public:
  explicit ReviewScreen(std::unique_ptr<RowLayout> rows);

  // Builds the rows of the questions that did not score.
  void ListWrongSentences();

  std::array<i16, 21> RowQuestion{};   // the question of each row
  int LastRow = -1;                    // -1 while the list is empty
  int CurrentRow = 0;
  std::array<i16, 21> PictureOwner{};  // the group picture a joined question shows

 protected:
  void finishSetUp() override;
  void ShowSentence() override;
  int place() const override { return CurrentRow; }
  void setPlace(int p) override { CurrentRow = p; }
  int firstPlace() const override { return 0; }
  int lastPlace() const override { return LastRow; }
  int rowOf(int p) const override { return p; }
  void showClickedRow(int r) override;
  bool focusCloseAtLast() const override { return false; }
};

class ShowWrongAnswers1 : public ReviewScreen {
  Q_OBJECT
 public:
  ShowWrongAnswers1();
};

class ShowWrongAnswers2 : public ReviewScreen {
  Q_OBJECT
 public:
  ShowWrongAnswers2();
};

class ShowWrongAnswers3 : public ReviewScreen {
  Q_OBJECT
 public:
  ShowWrongAnswers3();
};

}  // namespace lx::player
