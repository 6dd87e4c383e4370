#include "shell/forms.h"

#include <memory>

#include "shell/menu.h"
#include "shell/startup_form.h"

namespace lx::forms {
namespace {

struct Registry {
  std::unique_ptr<StartUp> startUp;
  std::unique_ptr<Menu> menu;
};

Registry& reg() {
  static Registry r;
  return r;
}

template <class T>
T& load(std::unique_ptr<T>& slot) {
  if (!slot) slot = std::make_unique<T>();
  return *slot;
}

}  // namespace

StartUp& startUp() { return load(reg().startUp); }
bool startUpLoaded() { return reg().startUp != nullptr; }
void unloadStartUp() {
  if (reg().startUp) reg().startUp.release()->deleteLater();
}

Menu& menu() { return load(reg().menu); }
bool menuLoaded() { return reg().menu != nullptr; }

void loadPlayerWindows() {
  // Exercise1..Exercise8, ShowText1..ShowText3, ShowWrongAnswers1..3 and
  // Explanation are created here, in this order, when they exist.
}

void unloadAll() {
  reg().menu.reset();
  reg().startUp.reset();
}

}  // namespace lx::forms
