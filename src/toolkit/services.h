#pragma once
// The platform services the program talks to: sound, dialogs, printing, the
// random source and the browser. The program installs the real ones; tests
// install recorders and answer the dialogs themselves.
#include <memory>

namespace lx::tk {

class SoundOut;
class Dialogs;
class RandomSource;
class PrintOutput;
class Browser;

class Services {
 public:
  SoundOut& sound();
  Dialogs& dialogs();
  RandomSource& random();
  PrintOutput& printOutput();
  Browser& browser();

  // Installs a service; the registry does not own it. nullptr restores the
  // program's own.
  void setSound(SoundOut* s) { sound_ = s; }
  void setDialogs(Dialogs* d) { dialogs_ = d; }
  void setRandom(RandomSource* r) { random_ = r; }
  void setPrintOutput(PrintOutput* p) { print_ = p; }
  void setBrowser(Browser* b) { browser_ = b; }

 private:
  SoundOut* sound_ = nullptr;
  Dialogs* dialogs_ = nullptr;
  RandomSource* random_ = nullptr;
  PrintOutput* print_ = nullptr;
  Browser* browser_ = nullptr;
  std::unique_ptr<SoundOut> ownSound_;
  std::unique_ptr<Dialogs> ownDialogs_;
  std::unique_ptr<RandomSource> ownRandom_;
  std::unique_ptr<PrintOutput> ownPrint_;
  std::unique_ptr<Browser> ownBrowser_;
};

Services& services();

// Factories of the program's own services, defined beside each service.
std::unique_ptr<SoundOut> makeSystemSound();
std::unique_ptr<Dialogs> makeSystemDialogs();
std::unique_ptr<PrintOutput> makeSystemPrintOutput();
std::unique_ptr<Browser> makeSystemBrowser();

}  // namespace lx::tk
