#include "toolkit/timer.h"

namespace lx::tk {

Timer::Timer(QObject* parent, int intervalMs) : QObject(parent), interval_(intervalMs) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  sync(true);
}

void Timer::setInterval(int ms) {
  interval_ = ms < 0 ? 0 : ms;
  sync(true);
}

void Timer::sync(bool restart) {
  if (!enabled_ || interval_ <= 0) {
    timer_.stop();
    return;
  }
  if (restart || !timer_.isActive()) timer_.start(interval_);
}

void Timer::tick() {
  if (!enabled_) return;
  if (onTimer) onTimer();
  emit fired();
}

}  // namespace lx::tk
