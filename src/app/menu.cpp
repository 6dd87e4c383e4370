#include "app/menu.h"

#include <algorithm>
#include <QIcon>
#include <QPixmap>

#include "anigif/ucanigif.h"
#include "app/forms.h"
#include "app/help_form.h"
#include "app/options_form.h"
#include "editor/editor_entry.h"
#include "state/helpers.h"
#include "state/menu_tables.h"
#include "state/settings.h"
#include "state/shared_state.h"
#include "toolkit/ansi.h"
#include "toolkit/picture.h"
#include "toolkit/program.h"
#include "toolkit/twips.h"
#include "windows/work_record.h"

namespace lx {
namespace {

constexpr int kMenuWidth = 14025;
constexpr int kMenuHeight = 10510;
// Wider than any box, so that a highlighted line always spans its box.
constexpr int kLineWidth = 4200;

void setLine(tk::Label* l, bool highlighted) {
  if (highlighted)
    l->setColors(menu::kHighlightFore, menu::kHighlightBack);
  else
    l->setColors(menu::kNormalFore, menu::kNormalBack);
}

}  // namespace

void SetTopicOrder() {
  G.TopicOrder.fill(0);
  int pos = 0;
  for (const menu::Topic& t : menu::Topics()) G.TopicOrder[pos++] = static_cast<i16>(t.number);
}

Menu::Menu()
    : Timer1(this, 500),
      TimerShowTobbin(this, 7000),
      TimerHideTobbin(this, 0),
      TimerEnd(this, 2000) {
  makeMainWindow("Lexavo", false);
  setKeyPreview(true);
  Move(0, 0, kMenuWidth, kMenuHeight);

  auto* bg = new tk::PictureBox(this);
  Background.set(0, bg);
  tk::place(bg, 0, 0, kMenuWidth, kMenuHeight);
  bg->setFocusPolicy(Qt::ClickFocus);
  bg->setPicture(tk::LoadPicture(G.ImagesPath + "MenuBackground.bmp"));
  connect(bg, &tk::PictureBox::clicked, this, [this] { Background_Click(); });

  buildBoxes();
  buildButtons();

  TobbinBox = new ucAniGIF(bg);
  tk::place(TobbinBox, 9720, 6525, 1050, 1740);
  TobbinBox->setVisible(false);

  CentreOnScreen();
  for (int b = 5; b < menu::kBoxCount; ++b) BoxLines[b] = menu::BoxLinesOf(b);
  for (const auto& [n, label] : TopicLabel) label->setFontSpec("Arial", label->font().pointSizeF(), true);
  SetTopicOrder();
  ArrangeMenu();
  G.FirstChoice = -1;
  G.MenuLeft = static_cast<i16>(Left());
  G.MenuTop = static_cast<i16>(Top());

  Timer1.onTimer = [this] { Timer1_Timer(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
  TimerShowTobbin.onTimer = [this] { TimerShowTobbin_Timer(); };
  TimerTobbinStop.onTimer = [this] { TimerTobbinStop_Timer(); };
  TimerHideTobbin.onTimer = [this] { TimerHideTobbin_Timer(); };
  TimerEnd.onTimer = [this] { TimerEnd_Timer(); };
  wireOpening();
  loaded_ = true;
}

void Menu::buildBoxes() {
  tk::PictureBox* bg = Background(0);
  for (int b = 0; b < menu::kBoxCount; ++b) {
    auto* box = new tk::PictureBox(bg);
    box->setBackColor(menu::kNormalBack);
    box->setBorder(true);
    if (b <= 4) tk::place(box, menu::kMasterLeft, menu::MasterTop(b), 2685, 430);
    box->setVisible(b <= 4);
    ChoicesBox.set(b, box);
  }

  for (int k = 1; k <= menu::kHeadingCount; ++k) {
    auto* h = new tk::Label(ChoicesBox(menu::HeadingBox(k)), menu::HeadingCaption(k));
    h->setFontSpec("Arial", 13, true);
    setLine(h, false);
    if (k == 1) h->setForeColor(menu::kLevel1Fore);
    tk::place(h, k <= 5 ? 60 : 0, menu::FirstHeadingTop(k), kLineWidth, 330);
    connect(h, &tk::Label::mouseMoved, this, [this, k](tk::Mouse) { ChoicesHeading_MouseMove(k); });
    ChoicesHeading.set(k, h);
  }

  const QImage masterPicture = tk::LoadPicture(G.ImagesPath + "MasterButton.bmp");
  for (int k = 0; k <= 4; ++k) {
    auto* c = new tk::CommandButton(ChoicesBox(k));
    tk::place(c, 2280, 60, 270, 270);
    if (!masterPicture.isNull()) {
      c->setIcon(QIcon(QPixmap::fromImage(masterPicture)));
      c->setIconSize(masterPicture.size());
    }
    c->setStyleSheet("QPushButton { padding: 0px; }");
    c->setVisible(k != 0);
    connect(c, &tk::CommandButton::mouseMoved, this, [this, k](tk::Mouse) { ComMaster_MouseMove(k); });
    connect(c, &QPushButton::clicked, this, [this, k] { ComMaster_Click(k); });
    ComMaster.set(k, c);
  }

  for (int k = menu::kFirstPointer; k <= menu::kHeadingCount; ++k) {
    auto* p = new tk::Label(ChoicesBox(menu::HeadingBox(k)), QString(tk::ansiChar(155)));
    p->setFontSpec("Arial", 14, true);
    setLine(p, false);
    tk::place(p, 2370, 0, 255, 405);
    connect(p, &tk::Label::mouseMoved, this, [this, k](tk::Mouse) { Pointer_MouseMove(k); });
    Pointer.set(k, p);
  }

  for (const menu::Topic& t : menu::Topics()) {
    auto* l = new tk::Label(ChoicesBox(t.box), " " + QString::fromLatin1(t.title));
    setLine(l, false);
    tk::place(l, 0, 0, kLineWidth, 330);
    const int n = t.number;
    connect(l, &tk::Label::mouseMoved, this, [this, n](tk::Mouse) { TopicLabel_MouseMove(n); });
    TopicLabel.set(n, l);
  }

  // The lines start at a box's own edge: its border stays above them.
  for (const auto& [b, box] : ChoicesBox) box->setBorderOnTop(true, 0x00404040);
}

void Menu::buildButtons() {
  struct Button {
    tk::CommandButton** slot;
    const char* caption;
    int left;
    void (Menu::*click)();
  };
  const Button row[] = {
      {&Command2, "Exit", 360, &Menu::Command2_Click},     {&Command1, "Report", 2700, &Menu::Command1_Click},
      {&Command4, "Editor", 5025, &Menu::Command4_Click},  {&Command3, "User", 7365, &Menu::Command3_Click},
      {&Command5, "Options", 9690, &Menu::Command5_Click}, {&Command6, "Help", 12030, &Menu::Command6_Click},
  };
  for (const Button& s : row) {
    auto* c = new tk::CommandButton(Background(0), s.caption);
    c->setFontSpec("Arial", 13, true);
    tk::place(c, s.left, 9120, 1695, 615);
    connect(c, &QPushButton::clicked, this, s.click);
    *s.slot = c;
  }
  Command1->setEnabled(false);
  Command4->setEnabled(false);
}

void Menu::ArrangeMenu() {
  const int size = G.TextSize;
  const int lineFont = menu::HeadingFontSize(size);
  for (tk::CommandButton* c : {Command1, Command2, Command3, Command4, Command5, Command6}) c->setFontSize(size - 1);
  for (const auto& [k, h] : ChoicesHeading) h->setFontSize(lineFont);
  for (const auto& [n, l] : TopicLabel) l->setFontSize(lineFont);
  for (const auto& [k, p] : Pointer) p->setFontSize(size);

  const int col = menu::SizeColumn(size);
  if (col < 0) return;  // only the four text sizes have a layout
  const int lh = menu::LineHeight(col);

  for (int k = 1; k <= menu::kHeadingCount; ++k) {
    tk::Label* h = ChoicesHeading(k);
    tk::setHeight(h, lh);
    if (!menu::FirstInBox(k)) tk::setTop(h, tk::top(ChoicesHeading(k - 1)) + lh);
  }
  for (const auto& [k, p] : Pointer) {
    tk::setTop(p, tk::top(ChoicesHeading(k)));
    tk::setLeft(p, menu::PointerLeft(k, col));
  }

  int previousBox = -1;
  tk::Label* previous = nullptr;
  for (int pos = 0; pos < menu::kTopicCount; ++pos) {
    tk::Label* l = TopicLabel(G.TopicOrder[pos]);
    const int box = menu::Topics()[pos].box;
    tk::setHeight(l, lh);
    if (box != previousBox)
      tk::setTop(l, pos == 0 ? 480 : 0);
    else
      tk::setTop(l, tk::top(previous) + lh);
    previousBox = box;
    previous = l;
  }

  for (int b = 0; b <= 4; ++b) {
    tk::setWidth(ChoicesBox(b), menu::MasterWidth(col));
    tk::setHeight(ChoicesBox(b), menu::MasterHeight(col));
    tk::setLeft(ComMaster(b), menu::ComMasterLeft(col));
    tk::setTop(ComMaster(b), menu::ComMasterTop(col));
    if (b >= 1) ExpandedHeight[b] = menu::ExpandedHeightOf(b, col);
  }

  for (int b = 5; b < menu::kBoxCount; ++b)
    tk::place(ChoicesBox(b), 0, menu::BoxTop(b, col), menu::BoxWidth(b, col), BoxLines[b] * lh);
  for (int b = 5; b < menu::kBoxCount; ++b) {
    const tk::PictureBox* parent = ChoicesBox(menu::FlyoutParent(b));
    tk::setLeft(ChoicesBox(b), tk::left(parent) + tk::width(parent) - 60);
  }
}

void Menu::setAllNormal() {
  for (int k = 6; k <= menu::kHeadingCount; ++k) {
    setLine(ChoicesHeading(k), false);
    setLine(Pointer(k), false);
  }
  HighlightTopic(-1);
}

void Menu::ShowSubMenus() {
  const menu::Path path = menu::PathOf(HoverHeading);
  auto onPath = [&](int k) { return std::find(path.headings.begin(), path.headings.end(), k) != path.headings.end(); };
  for (int k = 6; k <= menu::kHeadingCount; ++k) {
    setLine(ChoicesHeading(k), onPath(k));
    setLine(Pointer(k), onPath(k));
  }
  for (int b = 5; b < menu::kBoxCount; ++b) ChoicesBox(b)->setVisible(false);
  for (int b : path.boxes) ChoicesBox(b)->setVisible(true);
}

void Menu::HighlightTopic(int n) {
  for (const auto& [m, l] : TopicLabel) setLine(l, m == n);
}

void Menu::ChoicesHeading_MouseMove(int k) {
  if (k == HoverHeading) return;
  HoverHeading = k;
  HoverTopic = -1;
  HighlightTopic(-1);
  ShowSubMenus();
}

void Menu::Pointer_MouseMove(int k) {
  if (k == HoverHeading) return;
  HoverHeading = k;
  ShowSubMenus();
}

void Menu::TopicLabel_MouseMove(int n) {
  if (n == HoverTopic) return;
  HoverTopic = n;
  HighlightTopic(n);
}

void Menu::ComMaster_MouseMove(int) {
  setAllNormal();
  // Every flyout goes, topic boxes too: with no path left, a topic box whose
  // category box is hidden would stand there alone.
  for (int b = 5; b < menu::kBoxCount; ++b) ChoicesBox(b)->setVisible(false);
  HoverHeading = HoverTopic = -1;
}

void Menu::ComMaster_Click(int k) {
  if (k < 1 || k > 4) return;  // "Browse" has no box to open
  HoverHeading = HoverTopic = -1;
  for (int b = 0; b < menu::kBoxCount; ++b)
    if (b != k) ChoicesBox(b)->setVisible(false);
  const int oneLine = menu::OneLineHeight(G.TextSize);
  if (tk::height(ChoicesBox(k)) > 600) {
    if (oneLine > 0) tk::setHeight(ChoicesBox(k), oneLine);
    for (int b = 0; b <= 4; ++b) ChoicesBox(b)->setVisible(true);
  } else {
    if (oneLine > 0)
      for (int b = 0; b <= 4; ++b)
        if (b != k) tk::setHeight(ChoicesBox(b), oneLine);
    tk::setHeight(ChoicesBox(k), ExpandedHeight[k]);
  }
  Background(0)->setFocus();
}

void Menu::Background_Click() { CloseMenus(); }

void Menu::CloseMenus() {
  HoverHeading = HoverTopic = -1;
  for (int b = 5; b < menu::kBoxCount; ++b) ChoicesBox(b)->setVisible(false);
  const int oneLine = menu::OneLineHeight(G.TextSize);
  for (int b = 0; b <= 4; ++b) {
    if (oneLine > 0) tk::setHeight(ChoicesBox(b), oneLine);
    ChoicesBox(b)->setVisible(true);
  }
  setAllNormal();
}

void Menu::Command1_Click() {
  CloseMenus();
  PrintWorkRecord();
}

// Editor and Help get their work with the windows they open.
void Menu::Command4_Click() {
  TimerShowTobbin.setEnabled(false);
  PlayWave("blank.wav");
  TobbinBox->setVisible(false);
  CloseMenus();
  if (ShowEditor(*this)) Hide();
}

void Menu::Command2_Click() {
  CloseMenus();
  closing();
}

void Menu::Command6_Click() {
  CloseMenus();
  ShowHelp(0, this);
}

void Menu::Command5_Click() {
  CloseMenus();
  const i16 checkedBefore = G.CheckImmediately;
  Options& o = forms::options();
  o.Timer1.setEnabled(true);
  o.ShowModal();
  ArrangeMenu();
  if (G.CheckImmediately == 0) {
    TobbinBox->setVisible(false);
    TimerShowTobbin.setEnabled(false);
    // A greeting that came while the dialog was up would bring the idle
    // mascot back in the mode without it.
    TimerTobbinStop.setEnabled(false);
  } else if (checkedBefore == 0) {
    greet("Hello1");
  }
  if (G.UserName.isEmpty()) {
    G.FileName = G.WinPath + G.SettingsFileName;
    SaveSettings();  // a failed write is passed over
  }
}

void Menu::KeyPress(int& ascii) {
  if (ascii == 13) {
    ascii = 0;
  } else if (ascii == 5) {
    Command4->setEnabled(!Command4->isEnabled());
    ascii = 0;
  }
}

bool Menu::closing() {
  if (TimerEnd.Enabled()) return false;  // the goodbye is under way
  if (!ReportPrompt(G.TextSize - 1)) return false;
  if (!G.UserName.isEmpty() && G.CheckImmediately == -1) {
    sayGoodbye(TimerEnd);
    return false;  // TimerEnd ends the program
  }
  PlayWave("blank.wav");
  tk::EndProgram();
  return true;
}

bool Menu::QueryUnload() { return closing(); }

void Menu::Resized() {
  if (!loaded_ || resizing_) return;
  resizing_ = true;
  switch (State()) {
    case tk::WindowState::Normal:
      Move(G.MenuLeft, G.MenuTop, kMenuWidth, kMenuHeight);
      tk::setLeft(Background(0), 0);
      tk::setTop(Background(0), 0);
      break;
    case tk::WindowState::Maximized:
      tk::setLeft(Background(0), G.MenuLeft);
      tk::setTop(Background(0), G.MenuTop);
      break;
    case tk::WindowState::Minimized: break;
  }
  resizing_ = false;
}

}  // namespace lx
