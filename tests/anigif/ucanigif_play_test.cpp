// The control playing on its own timers: delayed load, loops, hide and show,
// several boxes at once, and files cut at every length.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "anigif_widget_support.h"
#include "test_support.h"

using lx::ucAniGIF;
using lx::test::waitUntil;
using namespace lx::test::gif;

namespace {

// Colour index and frame number match in {1, 2, 3}, so frame n must show paletteColour(n) and a
// stale picture is told from a late one. Frame 1 is checked before any event is processed, frame 2
// comes from the timers, and frame 3 from a direct call to FrameTimerProc, which saves waiting out
// another delay of 500.
TEST(ucAniGIFPlay, FirstFrameAtOnceTheRestAfterTheDelayedLoad) {
  Window win;
  // The window is the Qt parent and deletes the box with itself, so the raw pointer needs no
  // delete.
  auto* box = new ucAniGIF(&win);
  box->setStretch(4);
  win.show();
  ASSERT_TRUE(box->LoadAnimatedGIF_Array(solidFrames({1, 2, 3}, 500)));
  EXPECT_EQ(box->Action(), 1);
  EXPECT_EQ(win.at(box, 0, 0), paletteColour(1));
  ASSERT_TRUE(waitUntil([&] { return box->CurrentFrame() == 2; }));
  EXPECT_EQ(win.at(box, 0, 0), paletteColour(2));
  box->FrameTimerProc();  // a tick at once
  EXPECT_EQ(box->CurrentFrame(), 3);
  EXPECT_EQ(win.at(box, 0, 0), paletteColour(3));
}

TEST(ucAniGIFPlay, LoopsEndOnceOnFrameOne) {
  Window win;
  auto* box = new ucAniGIF(&win);
  // The default floor is 50, so without this the frames of 10 would be held longer.
  box->setMinFrameDelay(10);
  win.show();
  ASSERT_TRUE(box->LoadAnimatedGIF_Array(solidFrames({1, 2}, 10, 2)));
  // Attaching the spy after the load misses nothing, since the timers only fire once waitUntil
  // runs the event loop.
  QSignalSpy ended(box, &ucAniGIF::LoopsEnded);
  ASSERT_TRUE(waitUntil([&] { return ended.size() == 1; }));
  // Six more delays of 10, in which a second LoopsEnded would show up.
  QTest::qWait(60);
  EXPECT_EQ(ended.size(), 1);
  EXPECT_EQ(box->CurrentFrame(), 1);
  EXPECT_EQ(box->Action(), 0);
  // The counter is back at the file's own 2 loops, not left at 0.
  EXPECT_EQ(box->LoopsRemaining(), 2);
}

TEST(ucAniGIFPlay, HidePausesAndShowResumesFromTheSameFrame) {
  Window win;
  auto* box = new ucAniGIF(&win);
  win.show();
  ASSERT_TRUE(box->LoadAnimatedGIF_Array(solidFrames({1, 2, 3}, 60)));
  // Calling both timer procedures by hand reaches frame 2 without running the event loop, so the
  // pause starts from a known frame.
  box->DelayedLoadProc();
  box->FrameTimerProc();
  ASSERT_EQ(box->CurrentFrame(), 2);
  box->hide();
  EXPECT_EQ(box->Action(), 2);
  // More than three delays of 60: a timer still running would have left frame 2.
  QTest::qWait(200);
  EXPECT_EQ(box->CurrentFrame(), 2);
  box->show();
  EXPECT_EQ(box->Action(), 1);
  EXPECT_EQ(box->CurrentFrame(), 2);
  ASSERT_TRUE(waitUntil([&] { return box->CurrentFrame() == 3; }));
  // Hiding the window pauses the box on it as well.
  win.hide();
  EXPECT_EQ(box->Action(), 2);
  win.show();
  EXPECT_EQ(box->Action(), 1);
}

TEST(ucAniGIFPlay, HidingDuringTheDelayedLoadDoesNotLoseFrames) {
  Window win;
  auto* box = new ucAniGIF(&win);
  box->setStretch(4);
  win.show();
  ASSERT_TRUE(box->LoadAnimatedGIF_Array(solidFrames({1, 2}, 50)));
  // No event has been processed since the load, so the delayed part is still pending when the box
  // hides.
  box->hide();
  QTest::qWait(100);  // the delayed load runs while hidden
  EXPECT_EQ(box->Action(), 2);
  EXPECT_EQ(box->CurrentFrame(), 1);
  box->show();
  ASSERT_TRUE(waitUntil([&] { return box->CurrentFrame() == 2; }));
  EXPECT_EQ(win.at(box, 0, 0), paletteColour(2));
}

TEST(ucAniGIFPlay, LoadingReplacesAtOnceAndStartsAtFrameOne) {
  Window win;
  auto* box = new ucAniGIF(&win);
  box->setStretch(4);
  win.show();
  ASSERT_TRUE(box->LoadAnimatedGIF_Array(solidFrames({1, 2, 3}, 60)));
  box->DelayedLoadProc();
  // Playback stands on frame 2, so a CurrentFrame of 1 after the next load cannot be a leftover.
  box->FrameTimerProc();
  // Still playing: a new file takes over.
  ASSERT_TRUE(box->LoadAnimatedGIF_Array(solidFrames({4, 5}, 60)));
  EXPECT_EQ(box->FrameCount(), 2);
  EXPECT_EQ(box->CurrentFrame(), 1);
  EXPECT_EQ(win.at(box, 0, 0), paletteColour(4));
  // Hidden, loaded and shown in one step.
  box->DelayedLoadProc();
  box->FrameTimerProc();
  box->hide();
  ASSERT_TRUE(box->LoadAnimatedGIF_Array(solidFrames({3, 1, 2}, 60)));
  box->show();
  EXPECT_EQ(box->CurrentFrame(), 1);
  EXPECT_EQ(box->FrameCount(), 3);
  EXPECT_EQ(box->Action(), 1);
  ASSERT_TRUE(waitUntil([&] { return box->CurrentFrame() == 2; }));
}

TEST(ucAniGIFPlay, TwoBoxesOnOneWindowPlayIndependently) {
  Window win;
  auto* fast = new ucAniGIF(&win);
  auto* slow = new ucAniGIF(&win);
  slow->move(100, 0);
  win.show();
  ASSERT_TRUE(fast->LoadAnimatedGIF_Array(solidFrames({1, 2, 3, 4}, 50)));
  ASSERT_TRUE(slow->LoadAnimatedGIF_Array(solidFrames({1, 2, 3, 4}, 5000)));
  ASSERT_TRUE(waitUntil([&] { return fast->CurrentFrame() == 4; }));
  EXPECT_EQ(slow->CurrentFrame(), 1);
  // Pausing one box and ticking the other by hand shows that neither call reaches its neighbour.
  fast->setAction(2);
  slow->FrameTimerProc();
  EXPECT_EQ(slow->CurrentFrame(), 2);
  EXPECT_EQ(fast->CurrentFrame(), 4);
  EXPECT_EQ(fast->Action(), 2);
  EXPECT_EQ(slow->Action(), 1);
}

TEST(ucAniGIFPlay, EveryTruncationLoadsWithoutFault) {
  // Each pixel list must hold width times height entries, such as 6 * 5 = 30. The last frame ends
  // exactly at the canvas edge: 5 + 7 = 12 and 5 + 5 = 10.
  Builder b(12, 10, palette(6));
  b.loops(2).gce(0, 1, 1).image(0, 0, 12, 10, std::vector<std::uint8_t>(120, 2));
  b.gce(2, 1, 0).image(3, 2, 6, 5, std::vector<std::uint8_t>(30, 3), palette(4));
  b.gce(3, 1).image(0, 4, 12, 6, std::vector<std::uint8_t>(72, 4), {}, true);
  b.gce(1, 1, 5).image(5, 5, 7, 5, std::vector<std::uint8_t>(35, 5));
  const QByteArray whole = b.bytes();
  Window win;
  auto* box = new ucAniGIF(&win);
  win.show();
  // The bound is inclusive: the last pass loads the whole file, which the final check for 4 frames
  // relies on.
  for (qsizetype n = 0; n <= whole.size(); ++n) {
    SCOPED_TRACE(n);
    // A load fits the box within its present size, so without this reset it could shrink from pass
    // to pass.
    box->resize(30, 30);
    box->setDelayAnimation(n % 2);
    const bool loaded = box->LoadAnimatedGIF_Array(whole.left(n));
    EXPECT_EQ(loaded, box->FrameCount() > 0);
    // One step more than there are frames, so playback goes past the last one, and a box with no
    // frames is still stepped and painted once.
    for (int k = 0; k <= box->FrameCount(); ++k) {
      box->setAction(3);
      box->Refresh();
    }
  }
  EXPECT_EQ(box->FrameCount(), 4);
}

}  // namespace
