#pragma once
// The frame that the six reading and review windows share: the window and
// its controls, the set-up, the page's size and scrolling, the reveal of a
// row with its picture and sound, Back, Next, Close and the keys, the
// return to the caller and the end of the program. The row controls come
// from the window's row layout; the reading and review families give the
// current place and what a reveal shows.
#include <memory>

#include "player/row_layout.h"
#include "player/rules/viewer_geometry.h"
#include "toolkit/controls.h"
#include "toolkit/inputs.h"
#include "toolkit/timer.h"
#include "windows/screens.h"

namespace lx::player {

class ViewerFrame : public SentenceViewer {
  Q_OBJECT
 public:
  ViewerFrame(bool review, std::unique_ptr<RowLayout> rows);
  ~ViewerFrame() override;

  RowLayout& rows() const { return *rows_; }
  bool isReview() const { return review_; }

  void ComNext_Click();
  void ComBack_Click();
  void ComStop_Click();
  // A click on revealed row r; `focusNext` gives an enabled Next the focus.
  void Row_Click(int r, bool focusNext);
  void VScroll1_Change(int value);
  void KeyDown(int& keyCode, int shift) override;
  bool QueryUnload() override;
  void Resized() override;
  void Placing() override;

  tk::PictureBox* Background;
  tk::Label* FileNameBox;
  tk::PictureBox* Picture1;
  tk::Image* Image1;
  tk::PictureBox* TextFrame;
  tk::PictureBox* Picture2;
  tk::VScrollBar* VScroll1;
  tk::CommandButton* ComBack;
  tk::CommandButton* ComNext;
  tk::CommandButton* ComStop;
  tk::Label* HiddenLabel;
  tk::Timer TimerEnd;

 protected:
  // The family's part of the set-up, after the steps every viewer shares.
  virtual void beginSetUp() {}
  virtual void finishSetUp() = 0;
  // Reveals the current row.
  virtual void ShowSentence() = 0;
  // The current place, its first and last value, and its row.
  virtual int place() const = 0;
  virtual void setPlace(int p) = 0;
  virtual int firstPlace() const = 0;
  virtual int lastPlace() const = 0;
  virtual int rowOf(int place) const = 0;
  // What a click on row r shows.
  virtual void showClickedRow(int r) = 0;
  // Reading windows hand the focus to Close at the last sentence.
  virtual bool focusCloseAtLast() const = 0;
  virtual void stopTimers() {}

  const viewer::ViewerConstants& constants() const { return constants_; }
  // Sizes and places the frame for a page `pageHeight` high whose rows want
  // `width`; `unscaledRows` is rows x row height.
  void fitFrame(int pageHeight, int width, int unscaledRows);
  // Draws the row of the current place red and every other one black.
  void recolour();
  // Puts the picture of question p in the frame; false, after telling the
  // learner once, when it cannot be loaded.
  bool showPicture(int p, bool stretch);
  // Plays the sentence sound of question q when it has one.
  void playSentenceSound(int q);
  void focusNextButton();
  // Next on or off; turned off, it never passes its focus on to Close.
  void setNextEnabled(bool on);

 private:
  void setUp();
  void setTitle();
  void returnToCaller();

  bool review_;
  std::unique_ptr<RowLayout> rows_;
  const viewer::ViewerConstants& constants_;
};

}  // namespace lx::player
