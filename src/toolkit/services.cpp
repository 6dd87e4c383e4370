#include "toolkit/services.h"

#include <type_traits>

#include "toolkit/browser.h"
#include "toolkit/dialogs.h"
#include "toolkit/printer.h"
#include "toolkit/program.h"
#include "toolkit/random_source.h"
#include "toolkit/sound.h"

namespace lx::tk {
namespace {

// The program's own services may hold Qt objects: they go at the
// program's end, before the application object.
template <class T>
void own(std::unique_ptr<T>& slot, std::type_identity_t<std::unique_ptr<T>> made) {
  slot = std::move(made);
  ReleaseAtEnd([&slot] { slot.reset(); });
}

}  // namespace

SoundOut& Services::sound() {
  if (sound_) return *sound_;
  if (!ownSound_) own(ownSound_, makeSystemSound());
  return *ownSound_;
}

Dialogs& Services::dialogs() {
  if (dialogs_) return *dialogs_;
  if (!ownDialogs_) own(ownDialogs_, makeSystemDialogs());
  return *ownDialogs_;
}

RandomSource& Services::random() {
  if (random_) return *random_;
  if (!ownRandom_) own(ownRandom_, std::make_unique<SystemRandom>());
  return *ownRandom_;
}

PrintOutput& Services::printOutput() {
  if (print_) return *print_;
  if (!ownPrint_) own(ownPrint_, makeSystemPrintOutput());
  return *ownPrint_;
}

Browser& Services::browser() {
  if (browser_) return *browser_;
  if (!ownBrowser_) own(ownBrowser_, makeSystemBrowser());
  return *ownBrowser_;
}

Services& services() {
  static Services s;
  return s;
}

}  // namespace lx::tk
