#pragma once
// The note window: the exercise's note read-only, marked as read after ten
// seconds on screen, and printed on request.
#include "toolkit/controls.h"
#include "toolkit/inputs.h"
#include "toolkit/timer.h"
#include "windows/screens.h"

namespace lx {

class Explanation : public DeferredForm {
  Q_OBJECT
 public:
  Explanation();

  tk::TextArea* Text1;
  tk::Shape* Shape1;
  tk::CommandButton* ComPrint;
  tk::CommandButton* ComClose;
  tk::PictureBox* Picture1;
  tk::Timer TimerRead{this, 10000};

  // The note as the menu read it: its lines joined by line feeds.
  void setNote(const QString& text);

  void Timer1_Timer();
  void TimerRead_Timer();
  void ComPrint_Click();
  void ComClose_Click();
  void KeyPress(int& ascii) override;
  bool QueryUnload() override { return false; }
  void Shown() override;
};

}  // namespace lx
