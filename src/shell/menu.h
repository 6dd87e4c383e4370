#pragma once
// The main window.
#include "toolkit/form.h"
#include "toolkit/timer.h"

namespace lx {

class Menu : public tk::Form {
  Q_OBJECT
 public:
  Menu();
  bool QueryUnload() override;

  tk::Timer Timer1;
};

}  // namespace lx
