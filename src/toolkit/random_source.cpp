#include "toolkit/random_source.h"

#include <algorithm>
#include <chrono>

#include "toolkit/services.h"

namespace lx::tk {

namespace {
double toUnit(std::uint64_t v) { return double(v >> 11) * (1.0 / 9007199254740992.0); }
}  // namespace

SystemRandom::SystemRandom() {
  const auto t = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::seed_seq seq{std::uint64_t(t), std::uint64_t(t) >> 32, std::uint64_t(std::random_device{}())};
  engine_.seed(seq);
}

double SystemRandom::next() { return toUnit(engine_()); }

QDateTime SystemRandom::now() { return QDateTime::currentDateTime(); }

FixedRandom::FixedRandom(std::uint64_t seed, QDateTime clock) : engine_(seed), clock_(std::move(clock)) {}

double FixedRandom::next() {
  if (!queued_.empty()) {
    const double v = queued_.front();
    queued_.erase(queued_.begin());
    return v;
  }
  return toUnit(engine_());
}

void FixedRandom::queue(std::initializer_list<double> values) { queued_.insert(queued_.end(), values); }

double Rnd() { return services().random().next(); }
QDateTime Now() { return services().random().now(); }

std::vector<int> RandomArrangement(int n) {
  std::vector<int> order;
  std::vector<bool> used(std::max(n, 0), false);
  order.reserve(used.size());
  for (int k = 0; k < n; ++k) {
    int r;
    do {
      r = std::min(n - 1, static_cast<int>(Rnd() * n));
    } while (used[r]);
    used[r] = true;
    order.push_back(r);
  }
  return order;
}

}  // namespace lx::tk
