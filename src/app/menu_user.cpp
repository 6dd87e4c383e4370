// The menu's part in logging in and out, its mascot timers and greetings.
#include "anigif/ucanigif.h"
#include "app/forms.h"
#include "app/get_name.h"
#include "app/menu.h"
#include "app/new_user_form.h"
#include "app/user_box.h"
#include "app/user_info.h"
#include "state/helpers.h"
#include "state/session.h"
#include "state/shared_state.h"
#include "state/user_file.h"
#include "toolkit/program.h"
#include "windows/goodbye.h"
#include "windows/work_record.h"

namespace lx {

void Menu::AskForUser() {
  GetName& login = forms::getName();
  login.Timer1.setEnabled(true);
  login.ShowModal();
  if (G.NewUser == -1) {
    NewUserForm& newUser = forms::newUserForm();
    newUser.Timer1.setEnabled(true);
    newUser.ShowModal();
    SaveUserFile();
  }
  if (G.UserName.isEmpty()) return;
  Command5->setEnabled(true);
  G.CorrectReaction = 0;
  G.WrongReaction = 0;
  ArrangeMenu();
  TimerShowTobbin.setEnabled(false);
  if (G.CheckImmediately == -1) {
    greet("Hello2");
  } else {
    // A start-up greeting still to come would bring the mascot into the end
    // mode.
    TimerTobbinStop.setEnabled(false);
    TobbinBox->setVisible(false);
  }
}

void Menu::Command3_Click() {
  CloseMenus();
  if (G.UserName.isEmpty()) {
    AskForUser();
    return;
  }
  UserBox& box = forms::userBox();
  box.Timer1.setEnabled(true);
  box.ShowModal();
  if (G.Cancelled == -1) return;
  if (box.Option1->isChecked()) {
    UserInfo& info = forms::userInfo();
    info.takeStateFrom(*this);
    info.Timer1.setEnabled(true);
    info.ShowModeless();
    Hide();
  } else if (box.Option2->isChecked()) {
    logOut();
  }
}

void Menu::logOut() {
  if (!ReportPrompt(G.TextSize - 1)) return;
  LogOutUser();
  if (G.CheckImmediately == -1) sayGoodbye(TimerHideTobbin);
}

void Menu::greet(const QString& name) {
  // A log-out goodbye still under way would hide the new greeting.
  TimerHideTobbin.setEnabled(false);
  showMascot(name + ".gif");
  PlayWave(name + ".wav");
  TimerTobbinStop.setInterval(2000);
  TimerTobbinStop.setEnabled(true);
}

void Menu::sayGoodbye(tk::Timer& after) {
  TimerTobbinStop.setEnabled(false);
  SayGoodbye([this](const QString& gif) { showMascot(gif); }, "", after, kMascotGoodbyeMs);
}

void Menu::showMascot(const QString& gif) {
  TobbinBox->setVisible(false);
  TobbinBox->LoadAnimatedGIF_File(G.AnimationsPath + gif);
  TobbinBox->setVisible(true);
}

void Menu::Timer1_Timer() {
  Timer1.setEnabled(false);
  G.ReturnTo = 0;
  Command1->setEnabled(G.HasWorkToReport == -1);
  if (G.CheckImmediately == -1) {
    PlayWave("music.wav");
    TimerShowTobbin.setEnabled(true);
  }
}

void Menu::TimerShowTobbin_Timer() {
  TimerShowTobbin.setEnabled(false);
  greet("Hello1");
}

void Menu::TimerTobbinStop_Timer() {
  TimerTobbinStop.setEnabled(false);
  showMascot("TobbinBlink3.gif");
}

void Menu::TimerHideTobbin_Timer() {
  TimerHideTobbin.setEnabled(false);
  TobbinBox->setVisible(false);
}

void Menu::TimerEnd_Timer() {
  TimerEnd.setEnabled(false);
  tk::EndProgram();
}

}  // namespace lx
