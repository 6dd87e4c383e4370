#include "toolkit/program.h"

#include <QCoreApplication>
#include <vector>

namespace lx::tk {
namespace {
std::function<void()>& handler() {
  static std::function<void()> h;
  return h;
}

std::vector<std::function<void()>>& releases() {
  static std::vector<std::function<void()>> r;
  return r;
}

int& alive() {
  static int n = 0;
  return n;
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

void ReleaseAtEnd(std::function<void()> release) { releases().push_back(std::move(release)); }

void ReleaseAll() {
  // A release may ask for another one; it is taken too.
  while (!releases().empty()) {
    std::function<void()> last = std::move(releases().back());
    releases().pop_back();
    last();
  }
}

int LiveQtObjects() { return alive(); }

LiveCount::LiveCount() { ++alive(); }
LiveCount::LiveCount(const LiveCount&) { ++alive(); }
LiveCount::~LiveCount() { --alive(); }

}  // namespace lx::tk
