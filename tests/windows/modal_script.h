#pragma once
// Drives modal windows from a test: each step waits until its window is on
// screen with its set-up done, then acts on it. Windows still up when the
// script runs out of time are hidden, so a test never hangs.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

#include "windows/screens.h"

namespace lx::test {

class ModalScript {
 public:
  ModalScript() {
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this] { step(); });
    poll_.start();
  }
  ~ModalScript() { poll_.stop(); }

  // When `w` is up, run `act`.
  ModalScript& then(QWidget& w, std::function<void()> act) {
    steps_.push_back({&w, std::move(act)});
    return *this;
  }
  bool done() const { return steps_.empty(); }

 private:
  struct Step {
    QWidget* window;
    std::function<void()> act;
  };
  static bool ready(QWidget* w) {
    if (!w->isVisible()) return false;
    auto* d = qobject_cast<DeferredForm*>(w);
    return !d || !d->Timer1.Enabled();
  }
  void step() {
    if (++ticks_ > 1000) {  // five seconds
      steps_.clear();
      if (QWidget* m = QApplication::activeModalWidget()) m->hide();
      return;
    }
    // An act may open the next window modal; its step runs inside.
    if (steps_.empty() || !ready(steps_.front().window)) return;
    Step s = std::move(steps_.front());
    steps_.pop_front();
    s.act();
  }

  QTimer poll_;
  std::deque<Step> steps_;
  int ticks_ = 0;
};

}  // namespace lx::test
