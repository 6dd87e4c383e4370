#pragma once
// The help window: nine fixed pages of instructions with Back, Next and
// Close. The page shown is the shared ExerciseNumber.
#include <QPointer>

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"

namespace lx {

class Help : public tk::Form {
  Q_OBJECT
 public:
  Help();

  tk::PictureBox* Picture1;  // holds the page and everything below
  tk::CommandButton* ComBack;
  tk::CommandButton* ComNext;
  tk::CommandButton* ComClose;
  tk::Label* HyperLabel;  // the About page's link
  tk::Timer Timer1;       // set-up
  tk::Timer Timer2;       // opening the link

  // Draws page ExerciseNumber and sets Back and Next for it.
  void ShowHelpPage();

  void Timer1_Timer();
  void Timer2_Timer();
  void ComBack_Click();
  void ComNext_Click();
  void ComClose_Click();
  void HyperLabel_Click();

  // The window it is centred on when shown.
  void setOwner(QWidget* owner) { owner_ = owner; }

  // No close box: Close hides it.
  bool QueryUnload() override { return false; }
  void Shown() override;

 private:
  QPointer<QWidget> owner_;
};

// Opens the help window modal at `page` (0 to 8), centred on `caller`, and
// returns once it is closed; the caller then has the focus again.
// ExerciseNumber keeps the last page shown.
void ShowHelp(int page, tk::Form* caller);

}  // namespace lx
