#include "app/user_info.h"

#include <algorithm>

#include "anigif/ucanigif.h"
#include "app/forms.h"
#include "app/menu.h"
#include "app/user_dialog.h"
#include "state/helpers.h"
#include "state/passwords.h"
#include "state/session.h"
#include "state/shared_state.h"
#include "state/user_file.h"
#include "state/user_listings.h"
#include "state/user_printouts.h"
#include "toolkit/dialogs.h"
#include "toolkit/picture.h"
#include "toolkit/program.h"
#include "toolkit/random_source.h"
#include "toolkit/twips.h"
#include "windows/goodbye.h"
#include "windows/work_record.h"

namespace lx {
namespace {

constexpr quint32 kButtonColour = 0x00C0C000;
constexpr quint32 kBoxColour = 0x00E0E0E0;
constexpr int kButtonTop = 7560;
constexpr int kPasswordBoxTop = 1320;
constexpr int kPasswordBoxWidth = 5400;

}  // namespace

UserInfo::UserInfo() : TimerEnd(this, 2000), TimerReturn(this, 0) {
  makeMainWindow("Lexavo", false);
  setKeyPreview(true);
  tk::setBackColor(this, 0x00808080);
  setPicture(tk::LoadPicture(G.ImagesPath + "PageBackground.bmp"));

  Background = new tk::PictureBox(this);
  tk::place(Background, 1400, 1170, 11220, 8220);
  Background->setBackColor(0x00808080);
  Background->setPicture(tk::LoadPicture(G.ImagesPath + "PictureBackground.bmp"));
  Background->setMouseTracking(true);
  connect(Background, &tk::PictureBox::mouseMoved, this, [this](tk::Mouse) { Background_MouseMove(); });

  struct Link {
    tk::Label** slot;
    const char* caption;
    void (UserInfo::*click)();
  };
  const Link stack[] = {
      {&Label2, "Show all exercises attempted", &UserInfo::Label2_Click},
      {&Label8, "Show exercises with full marks", &UserInfo::Label8_Click},
      {&Label7, "Show exercises with errors", &UserInfo::Label7_Click},
      {&Label5, "Suggest further work", &UserInfo::Label5_Click},
      {&Label1, "Change password", &UserInfo::Label1_Click},
      {&Label6, "Log out", &UserInfo::Label6_Click},
  };
  int top = 1560;
  for (const Link& k : stack) {
    auto* l = new tk::Label(Background, k.caption);
    l->setFontSpec("Arial", G.TextSize, true);
    l->setTransparent(true);
    l->setAutoSize(true);
    l->setCursor(Qt::PointingHandCursor);
    tk::setLeft(l, k.slot == &Label6 ? 3870 : 3840);
    tk::setTop(l, top);
    top += 720;
    connect(l, &tk::Label::clicked, this, k.click);
    connect(l, &tk::Label::mouseMoved, this, [this, l](tk::Mouse) { Link_MouseMove(l); });
    *k.slot = l;
  }

  TextFrame = new tk::PictureBox(Background);
  TextFrame->setBackColor(0x00FFFFFF);
  TextFrame->setVisible(false);
  auto* text = new tk::Label(TextFrame);
  text->setFontSpec("Comic Sans MS", G.TextSize);
  text->setWordWrap(true);
  text->setBackColor(0x00FFFFFF);
  tk::place(text, 150, 0, 8340, 15);
  TextLabel.set(0, text);
  VScroll1 = new tk::VScrollBar(Background);
  VScroll1->setVisible(false);
  connect(VScroll1, &tk::VScrollBar::Change, this, &UserInfo::VScroll1_Change);

  struct Button {
    tk::CommandButton** slot;
    const char* caption;
    int left;
    void (UserInfo::*click)();
  };
  const Button row[] = {
      {&ComStop, "Close", 480, &UserInfo::ComStop_Click},
      {&ComBack, "Back", 3480, &UserInfo::ComBack_Click},
      {&ComNext, "Next", 5400, &UserInfo::ComNext_Click},
      {&ComPrint, "Print", 7320, &UserInfo::ComPrint_Click},
      {&ComPrint2, "Print", 7320, &UserInfo::ComPrint2_Click},
  };
  for (const Button& b : row) {
    auto* c = new tk::CommandButton(Background, b.caption);
    c->setFontSpec("Arial", G.TextSize - 1, true);
    c->setGraphical(kButtonColour);
    tk::place(c, b.left, kButtonTop, 1695, 615);
    c->setVisible(b.slot == &ComStop);
    connect(c, &QPushButton::clicked, this, b.click);
    *b.slot = c;
  }

  PassWordBox = new tk::PictureBox(Background);
  tk::place(PassWordBox, 2910, kPasswordBoxTop, kPasswordBoxWidth, 4320);
  PassWordBox->setBackColor(kBoxColour);
  PassWordBox->setBorder(true);
  PassWordBox->setVisible(false);
  Label3 = new tk::Label(PassWordBox, "New password:");
  Label4 = new tk::Label(PassWordBox, "Re-enter password:");
  Text2 = new tk::TextBox(PassWordBox);
  Text3 = new tk::TextBox(PassWordBox);
  int rowTop = 240;
  for (auto [label, box] : {std::pair{Label3, Text2}, std::pair{Label4, Text3}}) {
    label->setFontSpec("Arial", G.TextSize, true);
    label->setTransparent(true);
    label->setAutoSize(true);
    tk::setLeft(label, 240);
    tk::setTop(label, rowTop);
    box->setFontSpec("Comic Sans MS", 14);
    box->setPasswordBox(true);
    tk::place(box, 240, rowTop + 480, kPasswordBoxWidth - 480, 495);
    connect(box, &tk::TextBox::Change, this, &UserInfo::PasswordText_Change);
    rowTop += 1320;
  }
  Text2->onKeyPress = [this](int& ascii) { Text2_KeyPress(ascii); };
  Text3->onKeyPress = [this](int& ascii) { Text3_KeyPress(ascii); };
  Command1 = new tk::CommandButton(PassWordBox, "OK");
  Command2 = new tk::CommandButton(PassWordBox, "Cancel");
  for (auto [c, left] : {std::pair{Command1, 240}, std::pair{Command2, 3465}}) {
    c->setFontSpec("Arial", G.TextSize - 1, true);
    c->setGraphical(0x00C0C0C0);
    tk::place(c, left, 3420, 1695, 615);
  }
  Command1->setEnabled(false);
  connect(Command1, &QPushButton::clicked, this, &UserInfo::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &UserInfo::Command2_Click);

  TobbinBox = new ucAniGIF(this);
  tk::place(TobbinBox, 12600, 840, 1095, 1620);
  TobbinBox->setVisible(false);

  Timer1.onTimer = [this] { Timer1_Timer(); };
  TimerEnd.onTimer = [this] { TimerEnd_Timer(); };
  TimerReturn.onTimer = [this] { TimerReturn_Timer(); };

  setState(tk::WindowState::Normal);
  loaded_ = true;
  Resized();
}

std::vector<tk::Label*> UserInfo::links() const { return {Label2, Label8, Label7, Label5, Label1, Label6}; }

void UserInfo::Resized() {
  if (loaded_) KeepFullSizePlace(*this, Background);
}

void UserInfo::showIdleMascot() { showMascot()("TobbinBlink.gif"); }

void UserInfo::Timer1_Timer() {
  Timer1.setEnabled(false);
  for (tk::Label* l : links()) l->setFontSpec("Arial", G.TextSize, true);
  Label3->setFontSize(G.TextSize);
  Label4->setFontSize(G.TextSize);
  for (tk::CommandButton* c : {ComStop, ComBack, ComNext, ComPrint, ComPrint2, Command1, Command2})
    c->setFontSize(G.TextSize - 1);
  TextLabel(0)->setCaption("");
  TobbinBox->setVisible(false);
  if (G.CheckImmediately) showIdleMascot();
}

void UserInfo::Link_MouseMove(tk::Label* link) {
  for (tk::Label* l : links()) l->setFontSpec("Arial", G.TextSize, true, l == link);
}

void UserInfo::Background_MouseMove() { Link_MouseMove(nullptr); }

void UserInfo::Label2_Click() { showListing(kListAttempted); }
void UserInfo::Label8_Click() { showListing(kListFullMarks); }
void UserInfo::Label7_Click() { showListing(kListErrors); }

void UserInfo::showListing(int mode) {
  ListMode = mode;
  TobbinBox->setVisible(false);
  tk::Label* text = TextLabel(0);
  tk::setHeight(text, 15);

  const ListingLayout l = ListingLayoutFor(G.TextSize);
  text->setFontSpec("Comic Sans MS", l.fontSize);
  const int frameWidth = l.textWidth + 300;
  tk::place(TextFrame, (11400 - frameWidth) / 2, l.frameTop, frameWidth, l.frameHeight);
  tk::place(text, 150, 0, l.textWidth, l.frameHeight);

  // Built afresh every time, from page 1.
  Pages = ListingPages(ListingLines(mode, G, MenuTopicCaption), LinesPerPage(G.TextSize));
  showPage(1);
  TextFrame->setVisible(true);
  TextFrame->raise();
  const bool paged = Pages.size() > 1 && !Pages[1].isEmpty();
  ComBack->setVisible(paged);
  ComNext->setVisible(paged);
  ComBack->setEnabled(false);
  ComNext->setEnabled(true);
  ComPrint->setVisible(true);
}

void UserInfo::showPage(int n) {
  PageNumber = std::clamp(n, 1, static_cast<int>(Pages.size()));
  TextLabel(0)->setCaption(Pages.value(PageNumber - 1));
}

void UserInfo::ComNext_Click() {
  showPage(PageNumber + 1);
  ComBack->setEnabled(true);
  ComNext->setEnabled(PageNumber < Pages.size() && !Pages[PageNumber].isEmpty());
}

void UserInfo::ComBack_Click() {
  showPage(PageNumber - 1);
  ComNext->setEnabled(true);
  ComBack->setEnabled(PageNumber > 1);
}

void UserInfo::Label5_Click() {
  TobbinBox->setVisible(false);
  tk::Label* text = TextLabel(0);
  text->setFontSpec("Comic Sans MS", G.TextSize);
  tk::setHeight(text, 15);
  text->setCaption("");

  const SuggestionText s = SuggestionsOnScreen(Suggest(G), G, MenuTopicCaption);
  const SuggestionLayout l = SuggestionLayoutFor(G.TextSize, s.lines);
  const int frameWidth = l.textWidth + 300;
  tk::place(TextFrame, (11280 - frameWidth) / 2, l.frameTop, frameWidth, l.frameHeight);
  tk::place(text, 150, 0, l.textWidth, l.textHeight);
  text->setCaption(s.text);
  TextFrame->setVisible(true);
  TextFrame->raise();

  const SuggestionScroll sc = SuggestionScrollFor(l.textHeight, l.frameHeight);
  if (sc.shown) {
    tk::setLeft(TextFrame, tk::left(TextFrame) - 120);
    tk::place(VScroll1, tk::left(TextFrame) + frameWidth + 90, l.frameTop, 255, l.frameHeight);
    VScroll1->configure(sc.max, sc.smallChange, sc.largeChange);
    VScroll1->setValue(0);
    VScroll1->setVisible(true);
    VScroll1->raise();
  }
  ComPrint2->setVisible(true);
}

void UserInfo::VScroll1_Change(int value) { tk::setTop(TextLabel(0), -value); }

void UserInfo::ComPrint_Click() {
  setHourglass(true);
  PrintListing(ListMode, MenuTopicCaption);
  setHourglass(false);
}

void UserInfo::ComPrint2_Click() {
  setHourglass(true);
  PrintSuggestions(MenuTopicCaption);
  setHourglass(false);
}

void UserInfo::KeyPress(int& ascii) {
  if (ascii != 16) return;  // Ctrl+P
  ascii = 0;
  if (!ComPrint->isHidden())
    ComPrint_Click();
  else if (!ComPrint2->isHidden())
    ComPrint2_Click();
}

void UserInfo::placePasswordBox() {
  // Over the links, however wide the text size makes them.
  int widest = 0;
  for (const tk::Label* l : links()) widest = std::max(widest, tk::width(l));
  const int width = std::max(kPasswordBoxWidth, widest + 720);
  tk::place(PassWordBox, tk::left(Label2) + widest / 2 - width / 2, kPasswordBoxTop, width, tk::height(PassWordBox));
  tk::setWidth(Text2, width - 480);
  tk::setWidth(Text3, width - 480);
  tk::setLeft(Command2, width - 240 - tk::width(Command2));
}

void UserInfo::Label1_Click() {
  placePasswordBox();
  PassWordBox->setVisible(true);
  PassWordBox->raise();
  Text2->setFocus();
}

void UserInfo::PasswordText_Change() { Command1->setEnabled(!Text2->Text().isEmpty() && !Text3->Text().isEmpty()); }

void UserInfo::Text2_KeyPress(int& ascii) {
  tk::EnterMovesOn(*Text2, ascii, [this] { Text3->setFocus(); });
}

void UserInfo::Text3_KeyPress(int& ascii) {
  tk::EnterMovesOn(*Text3, ascii, [this] { Command1_Click(); });
}

void UserInfo::Command1_Click() {
  const QString stored = NewPasswordHash(Text2->Text(), Text3->Text(), this, "The password could not be changed");
  if (stored.isEmpty()) return;
  G.UserPassword = stored;
  if (G.UserName == "Teacher") G.TeacherPassword = G.UserPassword;
  SaveUserFile();
  closePasswordBox();
}

void UserInfo::Command2_Click() { closePasswordBox(); }

void UserInfo::closePasswordBox() {
  // A typed password never waits in a hidden box for the next learner.
  Text2->setText("");
  Text3->setText("");
  Command1->setEnabled(false);
  PassWordBox->setVisible(false);
}

void UserInfo::ComStop_Click() {
  if (!TextFrame->isHidden()) {
    TextFrame->setVisible(false);
    VScroll1->setVisible(false);
    TextLabel(0)->setCaption("");
    for (tk::CommandButton* c : {ComBack, ComNext, ComPrint, ComPrint2}) c->setVisible(false);
    if (G.CheckImmediately) showIdleMascot();
    return;
  }
  closePasswordBox();
  Menu& m = forms::menu();
  m.takeStateFrom(*this);
  if (G.CheckImmediately) {
    m.TimerTobbinStop.setInterval(20);
    m.TimerTobbinStop.setEnabled(true);
  }
  TobbinBox->setVisible(false);
  m.ShowModeless();
  Hide();
}

void UserInfo::Label6_Click() {
  if (!ReportPrompt(G.TextSize)) return;
  LogOutUser();
  closePasswordBox();
  if (!G.CheckImmediately) {
    forms::menu().ShowModeless();
    Hide();
    return;
  }
  sayGoodbye(TimerReturn);
}

void UserInfo::sayGoodbye(tk::Timer& after) { SayGoodbye(showMascot(), "a", after, kMascotGoodbyeMs); }

std::function<void(const QString&)> UserInfo::showMascot() {
  return [this](const QString& gif) {
    TobbinBox->setVisible(false);
    TobbinBox->LoadAnimatedGIF_File(G.AnimationsPath + gif);
    TobbinBox->setVisible(true);
  };
}

void UserInfo::TimerReturn_Timer() {
  TimerReturn.setEnabled(false);
  Menu& m = forms::menu();
  m.TobbinBox->setVisible(false);
  m.ShowModeless();
  Hide();
}

bool UserInfo::QueryUnload() { return CloseWithGoodbye(TimerEnd, showMascot(), "a", kMascotGoodbyeMs); }

void UserInfo::TimerEnd_Timer() {
  TimerEnd.setEnabled(false);
  tk::EndProgram();
}

}  // namespace lx
