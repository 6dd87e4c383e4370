#pragma once
// The main window: a cascading menu of the 150 topics drawn with the
// program's own boxes and labels, the six buttons and the mascot.
#include <array>

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"
#include "windows/screens.h"

namespace lx {

class ucAniGIF;

class Menu : public MenuWindow {
  Q_OBJECT
 public:
  Menu();

  // Lays the menu out for the current TextSize.
  void ArrangeMenu();
  // Closes every flyout and every opened master box.
  void CloseMenus();
  // Shows the path of HoverHeading and hides every other flyout.
  void ShowSubMenus();
  // Highlights topic label n and sets every other one normal (-1: none).
  void HighlightTopic(int n);

  // Mouse handlers.
  void ChoicesHeading_MouseMove(int k);
  void Pointer_MouseMove(int k);
  void TopicLabel_MouseMove(int n);
  void ComMaster_MouseMove(int k);
  void ComMaster_Click(int k);
  void Background_Click();

  // Opening a topic or a browsed file, and what the learner chooses to do
  // with it.
  void TopicLabel_Click(int n);
  void ChoicesHeading_Click(int k);
  void OpenTopic();

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();

  // The login, and the new-user dialog when asked for; greets a learner who
  // logged in.
  void AskForUser();

  void Timer1_Timer();
  void Timer2_Timer();
  void TimerShowTobbin_Timer();
  void TimerTobbinStop_Timer();
  void TimerHideTobbin_Timer();
  void TimerEnd_Timer();

  void KeyPress(int& ascii) override;
  bool QueryUnload() override;
  void Resized() override;

  tk::ControlArray<tk::PictureBox> Background;  // 0
  tk::ControlArray<tk::PictureBox> ChoicesBox;  // 0..36
  tk::ControlArray<tk::Label> ChoicesHeading;   // 1..37
  tk::ControlArray<tk::Label> Pointer;          // 6..37
  tk::ControlArray<tk::CommandButton> ComMaster;  // 0..4
  tk::CommandButton* Command2;  // Exit
  tk::CommandButton* Command3;  // User
  tk::CommandButton* Command4;  // Editor
  tk::CommandButton* Command5;  // Options
  tk::CommandButton* Command6;  // Help
  ucAniGIF* TobbinBox;
  tk::Timer Timer1;           // start of session, 500 ms after the splash
  tk::Timer TimerShowTobbin;  // the greeting
  tk::Timer TimerHideTobbin;  // hides the mascot after a log-out
  tk::Timer TimerEnd;         // ends the program after the goodbye

  int HoverHeading = -1;
  int HoverTopic = -1;
  std::array<int, 5> ExpandedHeight{};  // master boxes 1..4
  std::array<int, 37> BoxLines{};       // boxes 5..36

 private:
  void buildBoxes();
  void buildButtons();
  void setAllNormal();
  // The closing steps of the close box and "Exit"; false keeps the menu.
  bool closing();
  // The mascot shows "<name>.gif" and says "<name>.wav", then goes idle.
  void greet(const QString& name);
  // The mascot's goodbye; `after` fires when it is over.
  void sayGoodbye(tk::Timer& after);
  void showMascot(const QString& gif);
  void logOut();
  void Browse();
  // The exercise just read, under ExerciseNumber: its count for the work
  // record, no join after its last question, its note and the choices they
  // allow.
  void exerciseRead(const QString& notePath);
  // The note beside the exercise into the note window; true when there is one.
  bool readNote(const QString& path);
  // The choose-task and score dialogs' options for the exercise just read.
  void setTaskOptions(bool hasNote);
  // The screen takes over from the menu.
  void handOver(tk::Form& screen);
  void wireOpening();

  bool loaded_ = false;
  // A browsed file is being opened: a login on the way takes its slot anew.
  bool openingBrowsed_ = false;
  bool resizing_ = false;
};

// Fills G.TopicOrder with the topic numbers in menu order.
void SetTopicOrder();

}  // namespace lx
