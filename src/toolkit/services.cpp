#include "toolkit/services.h"

#include "toolkit/browser.h"
#include "toolkit/dialogs.h"
#include "toolkit/printer.h"
#include "toolkit/random_source.h"
#include "toolkit/sound.h"

namespace lx::tk {

SoundOut& Services::sound() {
  if (sound_) return *sound_;
  if (!ownSound_) ownSound_ = makeSystemSound();
  return *ownSound_;
}

Dialogs& Services::dialogs() {
  if (dialogs_) return *dialogs_;
  if (!ownDialogs_) ownDialogs_ = makeSystemDialogs();
  return *ownDialogs_;
}

RandomSource& Services::random() {
  if (random_) return *random_;
  if (!ownRandom_) ownRandom_ = std::make_unique<SystemRandom>();
  return *ownRandom_;
}

PrintOutput& Services::printOutput() {
  if (print_) return *print_;
  if (!ownPrint_) ownPrint_ = makeSystemPrintOutput();
  return *ownPrint_;
}

Browser& Services::browser() {
  if (browser_) return *browser_;
  if (!ownBrowser_) ownBrowser_ = makeSystemBrowser();
  return *ownBrowser_;
}

Services& services() {
  static Services s;
  return s;
}

}  // namespace lx::tk
