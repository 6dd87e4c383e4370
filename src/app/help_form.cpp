#include "app/help_form.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPalette>

#include "app/forms.h"
#include "app/menu.h"
#include "state/help_pages.h"
#include "state/helpers.h"
#include "state/shared_state.h"
#include "toolkit/browser.h"
#include "toolkit/dialogs.h"
#include "toolkit/services.h"
#include "toolkit/twips.h"

namespace lx {
namespace {

constexpr quint32 kLinkColour = 0x00FF0000;
constexpr quint32 kLinkClickedColour = 0x00008080;

}  // namespace

Help::Help() : Timer1(this, 20), Timer2(this, 20) {
  makeFixedDialog();
  Move(0, 0, 7650, 5280);
  tk::setBackColor(this, 0x00FFFFFF);

  Picture1 = new tk::PictureBox(this);
  tk::place(Picture1, 120, 120, 7485, 5175);
  Picture1->setBackColor(tk::toVb(QApplication::palette().color(QPalette::Base)));
  // Hinted as the system draws it, the longest given line just fits.
  Picture1->setFont(tk::fittedToPixels(tk::makeFont("Arial", 12, true)));
  tk::setForeColor(Picture1, 0x00000000);

  auto button = [this](const char* caption, int left, void (Help::*click)()) {
    auto* b = new tk::CommandButton(Picture1, caption);
    b->setFontSpec("Arial", 12, true);
    b->setGraphical(0x00C0C000);
    tk::place(b, left, 4320, 1695, 615);
    connect(b, &QPushButton::clicked, this, click);
    return b;
  };
  ComBack = button("Back", 600, &Help::ComBack_Click);
  ComNext = button("Next", 2880, &Help::ComNext_Click);
  ComClose = button("Close", 5160, &Help::ComClose_Click);

  HyperLabel = new tk::Label(Picture1, help::DocumentFileName());
  tk::place(HyperLabel, 120, 3360, 4815, 255);
  HyperLabel->setFontSpec("Arial", 12, true, true);
  HyperLabel->setTransparent(true);
  HyperLabel->setForeColor(kLinkColour);
  tk::setPointer(HyperLabel, tk::Pointer::Hand);
  HyperLabel->setVisible(false);
  connect(HyperLabel, &tk::Label::clicked, this, &Help::HyperLabel_Click);

  // The single border: the window itself is drawn without a frame.
  auto* border = new tk::Shape(this, 0x00404040);
  tk::place(border, 0, 0, 7650, 5280);

  Timer1.onTimer = [this] { Timer1_Timer(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
}

void Help::Shown() {
  const QWidget* owner = owner_ ? owner_.data() : nullptr;
  if (!owner && forms::menuLoaded()) owner = &forms::menu();
  CentreOn(owner);
}

void Help::Timer1_Timer() {
  Timer1.setEnabled(false);
  for (tk::CommandButton* b : {ComBack, ComNext, ComClose}) b->setFontSize(G.TextSize - 1);
  ComBack->setEnabled(G.ExerciseNumber != 0);
  ComNext->setEnabled(G.ExerciseNumber != 6);
  if (ComNext->isEnabled()) ComNext->setFocus();
  ShowHelpPage();
}

void Help::ShowHelpPage() {
  Picture1->Cls();
  HyperLabel->setVisible(false);
  const help::Buttons b = help::ButtonsOf(G.ExerciseNumber);
  ComBack->setEnabled(b.back);
  ComNext->setEnabled(b.next);
  Picture1->Print(help::PageLines(G.ExerciseNumber).join('\n'));
  if (G.ExerciseNumber == help::kAboutPage) HyperLabel->setVisible(true);
}

void Help::ComNext_Click() {
  G.ExerciseNumber = static_cast<i16>(help::NextPage(G.ExerciseNumber));
  ShowHelpPage();
}

void Help::ComBack_Click() {
  G.ExerciseNumber = static_cast<i16>(help::BackPage(G.ExerciseNumber));
  ShowHelpPage();
}

void Help::ComClose_Click() { Hide(); }

void Help::HyperLabel_Click() {
  HyperLabel->setForeColor(kLinkClickedColour);
  setHourglass(true);
  tk::setPointer(HyperLabel, tk::Pointer::Hourglass);
  Timer2.setEnabled(true);
}

void Help::Timer2_Timer() {
  Timer2.setEnabled(false);
  const QString path = G.AppPath + help::DocumentFileName();
  const bool there = QFileInfo::exists(path);
  const bool opened = there && tk::services().browser().open(this, help::LinkAddress(G.AppPath));
  setHourglass(false);
  tk::setPointer(HyperLabel, tk::Pointer::Hand);
  if (opened) return;
  // Say which step failed and where the file is, so that it can still be read.
  const QString where = QDir::toNativeSeparators(path);
  MistakeBox(there ? "No program is set up to open the README file.\nYou can open it yourself; it lies here:\n" + where
                   : "The README file is missing. It belongs here:\n" + where,
             this);
}

void ShowHelp(int page, tk::Form* caller) {
  G.ExerciseNumber = static_cast<i16>(page);
  Help& h = forms::help();
  h.setOwner(caller);
  h.Timer1.setEnabled(true);
  h.ShowModal();
  if (caller && caller->isVisible()) caller->activateWindow();
}

}  // namespace lx
