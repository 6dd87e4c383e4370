#pragma once
// Every random draw and every reading of the clock goes through here, so that
// tests can make them deterministic.
#include <QDateTime>
#include <cstdint>
#include <random>
#include <vector>

namespace lx::tk {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [0, 1).
  virtual double next() = 0;
  virtual QDateTime now() = 0;
};

// The program's own source: a Mersenne twister seeded once, at the start,
// from the clock and the system's random device.
class SystemRandom : public RandomSource {
 public:
  SystemRandom();
  double next() override;
  QDateTime now() override;

 private:
  std::mt19937_64 engine_;
};

// A test source: fixed seed, fixed clock unless set.
class FixedRandom : public RandomSource {
 public:
  explicit FixedRandom(std::uint64_t seed = 1, QDateTime clock = QDateTime(QDate(2027, 1, 1), QTime(9, 0)));
  double next() override;
  QDateTime now() override { return clock_; }
  void setNow(const QDateTime& t) { clock_ = t; }
  // Values handed out before the engine's own, in order.
  void queue(std::initializer_list<double> values);

 private:
  std::mt19937_64 engine_;
  QDateTime clock_;
  std::vector<double> queued_;
};

// Shorthands over the installed source.
double Rnd();
QDateTime Now();

// 0..n-1 in a random order, each place drawn with Rnd() and drawn again
// while it repeats an earlier one; the solved order is not avoided. The
// labels of the drag screens and the worksheet's lines take their order
// from it.
std::vector<int> RandomArrangement(int n);

}  // namespace lx::tk
