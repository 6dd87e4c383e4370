// The one shuffle of the drag screens and the worksheet.
#include <algorithm>

#include "test_support.h"
#include "toolkit/random_source.h"

namespace lx::tk {
namespace {

class RandomArrangementTest : public test::AppTest {};

TEST_F(RandomArrangementTest, EveryPlaceOnceDrawnAgainOnARepeat) {
  random.queue({0.5, 0.5, 0.1, 0.9});
  EXPECT_EQ(RandomArrangement(3), (std::vector<int>{1, 0, 2}));
  std::vector<int> order = RandomArrangement(15);
  std::sort(order.begin(), order.end());
  for (int k = 0; k < 15; ++k) EXPECT_EQ(order[k], k);
  EXPECT_TRUE(RandomArrangement(0).empty());
}

}  // namespace
}  // namespace lx::tk
