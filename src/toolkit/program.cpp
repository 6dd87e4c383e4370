#include "toolkit/program.h"

#include <QCoreApplication>

namespace lx::tk {
namespace {
std::function<void()>& handler() {
  static std::function<void()> h;
  return h;
}
}  // namespace

void EndProgram() {
  if (handler()) {
    handler()();
    return;
  }
  // Leaves every running event loop, modal ones included.
  QCoreApplication::exit(0);
}

void setEndHandler(std::function<void()> h) { handler() = std::move(h); }

}  // namespace lx::tk
