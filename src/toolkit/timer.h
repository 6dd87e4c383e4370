#pragma once
// A window timer: while enabled it fires every Interval milliseconds. Every
// handler of the program switches its timer off first, so one start gives
// one call. An interval of 0 never fires.
#include <QObject>
#include <QTimer>
#include <functional>

#include "toolkit/program.h"

namespace lx::tk {

class Timer : public QObject, private LiveCount {
  Q_OBJECT
 public:
  explicit Timer(QObject* parent = nullptr, int intervalMs = 0);

  bool Enabled() const { return enabled_; }
  // Enabling a stopped timer starts its count from now; enabling a running
  // one changes nothing.
  void setEnabled(bool on);
  int Interval() const { return interval_; }
  // A new interval restarts the count of a running timer.
  void setInterval(int ms);

  // The handler, called on each tick.
  std::function<void()> onTimer;

 signals:
  void fired();

 private:
  void tick();
  void sync(bool restart);

  QTimer timer_;
  bool enabled_ = false;
  int interval_ = 0;
};

}  // namespace lx::tk
