#include "windows/screens.h"

#include "state/shared_state.h"
#include "toolkit/twips.h"
#include "windows/forms.h"

namespace lx {

QString MenuTopicCaption(int t) {
  const tk::Label* l = forms::menuWindow().TopicLabel(t);
  return l ? l->Caption() : QString();
}

void KeepFullSizePlace(tk::Form& window, QWidget* background) {
  // Moving the window resizes it, which comes back here.
  static bool placing = false;
  if (placing) return;
  placing = true;
  switch (window.State()) {
    case tk::WindowState::Normal:
      window.Move(G.MenuLeft, G.MenuTop, 14085, 10515);
      tk::place(background, 1400, 1170, tk::width(background), tk::height(background));
      break;
    case tk::WindowState::Maximized:
      tk::place(background, G.MenuLeft + 1400, G.MenuTop + 1170, tk::width(background), tk::height(background));
      break;
    case tk::WindowState::Minimized: break;
  }
  placing = false;
}

}  // namespace lx
