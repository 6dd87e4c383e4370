#pragma once
// The editor's save prompt: "Save file?" with Yes, No and Cancel, which
// leave SaveAnswer 1, 2 or 0.
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace lx {

class SaveBox : public tk::Form {
  Q_OBJECT
 public:
  SaveBox();

  tk::PictureBox* Picture1;
  tk::Label* Label1;
  tk::CommandButton* ComYes;
  tk::CommandButton* ComNo;
  tk::CommandButton* ComCancel;

  void ComYes_Click();
  void ComNo_Click();
  void ComCancel_Click();
  bool QueryUnload() override { return false; }
  void Shown() override;
};

}  // namespace lx
