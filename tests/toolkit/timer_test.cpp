#include "toolkit/timer.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <QTest>

#include "test_support.h"
#include "toolkit/form.h"

namespace lx::tk {
namespace {

TEST(TimerTest, AHandlerThatSwitchesItselfOffFiresOnce) {
  Timer t(nullptr, 20);
  int calls = 0;
  t.onTimer = [&] {
    t.setEnabled(false);
    ++calls;
  };
  t.setEnabled(true);
  ASSERT_TRUE(test::waitUntil([&] { return calls > 0; }));
  QTest::qWait(80);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(t.Enabled());
}

TEST(TimerTest, KeepsFiringWhileEnabled) {
  Timer t(nullptr, 10);
  int calls = 0;
  t.onTimer = [&] {
    if (++calls == 3) t.setEnabled(false);
  };
  t.setEnabled(true);
  EXPECT_TRUE(test::waitUntil([&] { return calls == 3; }));
  QTest::qWait(50);
  EXPECT_EQ(calls, 3);
}

TEST(TimerTest, DisabledOrZeroIntervalNeverFires) {
  Timer off(nullptr, 10);
  Timer zero(nullptr, 0);
  int calls = 0;
  off.onTimer = zero.onTimer = [&] { ++calls; };
  zero.setEnabled(true);
  QTest::qWait(60);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(zero.Enabled());
}

TEST(TimerTest, NewIntervalRestartsTheCount) {
  Timer t(nullptr, 40);
  QElapsedTimer clock;
  qint64 firedAt = -1;
  t.onTimer = [&] {
    t.setEnabled(false);
    firedAt = clock.elapsed();
  };
  clock.start();
  t.setEnabled(true);
  QTest::qWait(25);
  t.setInterval(100);  // restarts: fires about 125 ms after the start
  ASSERT_TRUE(test::waitUntil([&] { return firedAt >= 0; }));
  EXPECT_GE(firedAt, 115);
}

TEST(TimerTest, FiresInsideAModalWindowsLoop) {
  Form dialog;
  dialog.resize(100, 100);
  Timer t(nullptr, 20);
  bool firedWhileModal = false;
  t.onTimer = [&] {
    t.setEnabled(false);
    firedWhileModal = dialog.isModalShowing();
    dialog.Hide();
  };
  t.setEnabled(true);
  dialog.ShowModal();  // returns once the timer has hidden it
  EXPECT_TRUE(firedWhileModal);
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace lx::tk
