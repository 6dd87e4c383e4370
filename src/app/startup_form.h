#pragma once
// The splash window shown for two seconds at start-up.
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"

namespace lx {

class StartUp : public tk::Form {
  Q_OBJECT
 public:
  StartUp();

  void KeyPress(int& ascii) override;

  tk::Shape* Shape1;
  tk::Label* Label1;
  tk::PictureBox* Picture1;
  tk::Label* Label3;
  tk::Timer Timer1;

 private:
  void Timer1_Timer();
};

}  // namespace lx
