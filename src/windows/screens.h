#pragma once
// The windows other windows drive through their timers: the exercise
// screens, the reading and review screens and the note window. Each is
// loaded hidden while the splash is up and kept; its own class derives from
// the family here.
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"

namespace lx {

// A window laid out by its 20 ms set-up timer once it is on screen: the
// caller enables Timer1, then shows the window.
class DeferredForm : public tk::Form {
  Q_OBJECT
 public:
  explicit DeferredForm(QWidget* owner = nullptr) : tk::Form(owner) {}
  tk::Timer Timer1{this, 20};
};

// Exercise1..Exercise8.
class ExerciseScreen : public DeferredForm {
  Q_OBJECT
 public:
  explicit ExerciseScreen(int number) : number_(number) {}
  // 1 for Exercise1 ... 8 for Exercise8: the screen's ReturnTo code.
  int number() const { return number_; }
  tk::Timer Timer2{this, 20};       // the mascot back to idle after the score dialog
  tk::Timer TimerReport{this, 20};  // the score dialog and what it chooses

 private:
  int number_;
};

// ShowText1..3 (reading) and ShowWrongAnswers1..3 (review).
class SentenceViewer : public DeferredForm {
  Q_OBJECT
};

// The main menu as the windows it hands over to see it: its report button,
// the two timers they drive and the topic labels. The menu itself is the
// program's top (app/menu.h).
class MenuWindow : public tk::Form {
  Q_OBJECT
 public:
  MenuWindow() : Timer2(this, 20), TimerTobbinStop(this, 2000) {}
  tk::CommandButton* Command1 = nullptr;   // Report
  tk::ControlArray<tk::Label> TopicLabel;  // the 150 topic numbers
  tk::Timer Timer2;           // the choose-task dialog again (a reading screen came back)
  tk::Timer TimerTobbinStop;  // the mascot's idle animation
};

// The caption of the menu's topic label t ("" for a number without one):
// how the printouts and listings name a topic.
QString MenuTopicCaption(int t);

// The place of every full-size window but the menu: in the normal state
// 14085 x 10515 at the menu's place with `background` at (1400, 1170); when
// maximised `background` moves by the menu's place, so that the page keeps
// its place on the screen. A minimised window is left as it is. Call it from
// the window's Resized and when it is loaded.
void KeepFullSizePlace(tk::Form& window, QWidget* background);

// The exercise screen that plays an exercise type: 0 Exercise1; 1..4
// Exercise2; 5 Exercise3; 6 Exercise4; 7 and 12 Exercise5; 8 Exercise6;
// 9 Exercise7; 10 and 11 Exercise8; 0 for a type without a screen.
inline int ScreenOfType(int type) {
  static constexpr int kScreen[13] = {1, 2, 2, 2, 2, 3, 4, 5, 6, 7, 8, 8, 5};
  return type >= 0 && type <= 12 ? kScreen[type] : 0;
}

// The row layout of the reading and review screens for a type: 2 for 8 and
// 12, 3 for 9, else 1.
inline int LayoutOfType(int type) { return type == 8 || type == 12 ? 2 : type == 9 ? 3 : 1; }

}  // namespace lx
