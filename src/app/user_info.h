#pragma once
// The user-information screen: the logged-in learner's stored record as
// listings and suggestions, their printouts, the password change and the
// log-out.
#include <QStringList>

#include "toolkit/controls.h"
#include "toolkit/inputs.h"
#include "toolkit/timer.h"
#include "windows/screens.h"

namespace lx {

class ucAniGIF;

class UserInfo : public DeferredForm {
  Q_OBJECT
 public:
  UserInfo();

  void Timer1_Timer();
  // The links.
  void Label2_Click();  // all exercises attempted
  void Label8_Click();  // full marks
  void Label7_Click();  // with errors
  void Label5_Click();  // suggestions
  void Label1_Click();  // change password
  void Label6_Click();  // log out
  void Link_MouseMove(tk::Label* link);
  void Background_MouseMove();

  void ComNext_Click();
  void ComBack_Click();
  void ComStop_Click();
  void ComPrint_Click();
  void ComPrint2_Click();
  void VScroll1_Change(int value);

  // The password box.
  void Text2_KeyPress(int& ascii);
  void Text3_KeyPress(int& ascii);
  void PasswordText_Change();
  void Command1_Click();
  void Command2_Click();

  void TimerEnd_Timer();
  void TimerReturn_Timer();

  void KeyPress(int& ascii) override;
  bool QueryUnload() override;
  void Resized() override;

  tk::PictureBox* Background;
  tk::Label* Label1;  // Change password
  tk::Label* Label2;  // Show all exercises attempted
  tk::Label* Label5;  // Suggest further work
  tk::Label* Label6;  // Log out
  tk::Label* Label7;  // Show exercises with errors
  tk::Label* Label8;  // Show exercises with full marks
  tk::PictureBox* TextFrame;
  tk::ControlArray<tk::Label> TextLabel;  // 0
  tk::VScrollBar* VScroll1;
  tk::CommandButton* ComStop;   // Close
  tk::CommandButton* ComBack;
  tk::CommandButton* ComNext;
  tk::CommandButton* ComPrint;   // the listing
  tk::CommandButton* ComPrint2;  // the suggestions
  tk::PictureBox* PassWordBox;
  tk::Label* Label3;  // New password:
  tk::TextBox* Text2;
  tk::Label* Label4;  // Re-enter password:
  tk::TextBox* Text3;
  tk::CommandButton* Command1;  // OK
  tk::CommandButton* Command2;  // Cancel
  ucAniGIF* TobbinBox;
  tk::Timer TimerEnd;     // the goodbye, then the end of the program
  tk::Timer TimerReturn;  // the log-out goodbye, then the menu

  int ListMode = 0;
  QStringList Pages;   // page 1 first
  int PageNumber = 0;  // the page shown, from 1

 private:
  void showListing(int mode);
  void showPage(int n);
  void placePasswordBox();
  void closePasswordBox();
  // The goodbye animation and sound; `after` fires when it is over.
  void sayGoodbye(tk::Timer& after);
  std::function<void(const QString&)> showMascot();
  void showIdleMascot();
  std::vector<tk::Label*> links() const;

  bool loaded_ = false;
};

}  // namespace lx
