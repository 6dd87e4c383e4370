// Timing, loops and the Action table, driven tick by tick through a host
// that records what the control would do with its timers.
#include <gtest/gtest.h>

#include "anigif/playback.h"

using lx::anigif::Playback;

namespace {

// Stands in for the timers: nothing fires by itself, and a test calls the timer procedures where a
// real timer would.
struct FakeHost : Playback::Host {
  int armed = -1;  // frame timer interval, -1 off
  int loadArmed = -1;
  int frameChanges = 0, ended = 0, decodes = 0;
  Playback* p = nullptr;
  void armFrameTimer(int ms) override { armed = ms; }
  void killFrameTimer() override { armed = -1; }
  void armLoadTimer(int ms) override { loadArmed = ms; }
  void frameChanged() override { ++frameChanges; }
  void loopsEnded() override { ++ended; }
  void decodeNow() override {
    ++decodes;
    // Decoding now replaces the delayed load, so its timer counts as off before the playback is
    // told, from inside this call, that the load is done.
    loadArmed = -1;
    p->DelayedLoadDone(true);
  }
};

// `host` is declared before `play` because `play` is constructed with it; the pointer back can
// only be set once both exist.
class PlaybackTest : public ::testing::Test {
 protected:
  void SetUp() override { host.p = &play; }
  // Takes one delay in milliseconds per frame. Mode 1 plays at once; tests of the delayed load
  // call SetAnimationTimer(2) themselves.
  void load(std::vector<int> delays, int loops = 0) {
    play.Loaded(std::move(delays), loops);
    play.SetAnimationTimer(1);
  }
  FakeHost host;
  Playback play{host};
};

TEST_F(PlaybackTest, EachFrameStaysItsDelayButNoLessThanTheMinimum) {
  load({20, 70, 0});
  EXPECT_EQ(play.Action(), Playback::Playing);
  EXPECT_EQ(host.armed, 50);  // frame 1: 20 ms plays at the default 50
  play.FrameTimerProc();
  EXPECT_EQ(play.CurrentFrame(), 2);
  EXPECT_EQ(host.armed, 70);
  play.FrameTimerProc();
  EXPECT_EQ(host.armed, 50);
  play.SetMinFrameDelay(5);
  EXPECT_EQ(play.MinFrameDelay(), 10);
  play.SetMinFrameDelay(40000);
  EXPECT_EQ(play.MinFrameDelay(), 32700);
  play.SetMinFrameDelay(0);
  // Frame 3 has a delay of 0 in its list, so the 10 comes from the floor and not from the file.
  EXPECT_EQ(play.FrameDelay(3), 10) << "a timer never runs at 0 ms";
}

TEST_F(PlaybackTest, LoopCountPlaysThatManyTimesAndEndsOnFrameOne) {
  load({10, 10, 10}, 2);
  int ticks = 0;
  // The limit on ticks turns a playback that never ends into a failed check instead of a hang.
  while (play.Action() == Playback::Playing && ticks < 100) {
    play.FrameTimerProc();
    ++ticks;
  }
  // Three frames twice: ticks 1 and 2 reach frames 2 and 3, tick 3 starts round two, and tick 6
  // returns to frame 1 and ends it.
  EXPECT_EQ(ticks, 6);
  EXPECT_EQ(host.ended, 1);
  EXPECT_EQ(play.CurrentFrame(), 1);
  EXPECT_EQ(host.armed, -1);
  // The counter is filled up again at the end, ready for another play.
  EXPECT_EQ(play.LoopsRemaining(), 2);
}

TEST_F(PlaybackTest, LoopCountsUpTo65535) {
  // The largest count a GIF's 16-bit field can hold. Two frames take 131070 ticks, below the limit
  // of 200000.
  load({10, 10}, 65535);
  long ticks = 0;
  while (play.Action() == Playback::Playing && ticks < 200000) {
    play.FrameTimerProc();
    ++ticks;
  }
  EXPECT_EQ(ticks, 2L * 65535);
  EXPECT_EQ(host.ended, 1);
}

TEST_F(PlaybackTest, EndlessWithoutLoopCount) {
  load({10, 10}, 0);
  for (int i = 0; i < 1000; ++i) play.FrameTimerProc();
  EXPECT_EQ(play.Action(), Playback::Playing);
  // 0 stands for endless here, unlike the -1 reported when nothing is loaded.
  EXPECT_EQ(play.LoopsRemaining(), 0);
  EXPECT_EQ(host.ended, 0);
}

TEST_F(PlaybackTest, LoopsSetterTakesTheMagnitude) {
  EXPECT_EQ(play.LoopsRemaining(), -1) << "nothing loaded";
  // The magnitude of INT32_MIN is one more than an int can hold, so it is capped at INT32_MAX; the
  // pairs carry 64-bit inputs.
  for (auto [in, out] : {std::pair<std::int64_t, int>{-3, 3}, {7, 7}, {INT32_MIN, INT32_MAX}}) {
    play.SetLoops(in);
    EXPECT_EQ(play.Loops(), out);
  }
}

TEST_F(PlaybackTest, ActionTable) {
  struct Case {
    const char* name;
    int startAction;  // 0 stopped, 1 playing, 2 paused, reached from frame `startFrame`
    int startFrame, act;
    int action, frame;
    bool timer;
  };
  const Case cases[] = {
      {"stop rewinds", 1, 2, 0, Playback::Stopped, 1, false},
      {"play from the current frame", 2, 2, 1, Playback::Playing, 2, true},
      {"pause keeps the frame", 1, 2, 2, Playback::Paused, 2, false},
      {"pause on a stopped control leaves it stopped", 0, 2, 2, Playback::Stopped, 2, false},
      {"step on the last frame shows frame 1, paused", 1, 3, 3, Playback::Paused, 1, false},
      {"step", 0, 1, 3, Playback::Paused, 2, false},
      {"rewind and play", 2, 3, 4, Playback::Playing, 1, true},
      {"unknown act", 1, 2, 9, Playback::Playing, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loading afresh gives each case a playing, endless animation, so ticking reaches any of the
    // three start frames. Start action 1 therefore needs no further step.
    load({10, 20, 30});
    while (play.CurrentFrame() != c.startFrame) play.FrameTimerProc();
    // Stops without moving the frame. SetAction(0) would rewind to frame 1 and lose the start
    // frame.
    if (c.startAction == 0) play.SetAnimationTimer(0);
    if (c.startAction == 2) play.SetAction(2);
    play.SetAction(c.act);
    EXPECT_EQ(play.Action(), c.action);
    EXPECT_EQ(play.CurrentFrame(), c.frame);
    EXPECT_EQ(host.armed != -1, c.timer);
  }
}

TEST_F(PlaybackTest, HideAndShowResumeFromTheSameFrame) {
  load({10, 20, 30});
  play.FrameTimerProc();
  play.Hide();
  EXPECT_EQ(play.Action(), Playback::Paused);
  EXPECT_EQ(host.armed, -1);
  play.Show();
  EXPECT_EQ(play.Action(), Playback::Playing);
  EXPECT_EQ(play.CurrentFrame(), 2);
  // Frame 2 has 20 ms, raised to the default minimum of 50.
  EXPECT_EQ(host.armed, 50);
  play.SetAnimationTimer(0);
  play.Show();
  EXPECT_EQ(play.Action(), Playback::Stopped) << "show does not start a stopped control";
}

TEST_F(PlaybackTest, SingleFrameNeverPlays) {
  play.Loaded({100}, 0);
  EXPECT_FALSE(play.SetAnimationTimer(1));
  EXPECT_EQ(play.Action(), Playback::Stopped);
  EXPECT_EQ(host.armed, -1);
}

TEST_F(PlaybackTest, PauseDuringTheDelayedLoadKeepsTheLoad) {
  play.Loaded({10, 10}, 0);
  ASSERT_TRUE(play.SetAnimationTimer(2));
  EXPECT_EQ(host.loadArmed, Playback::kLoadDelayMs);
  // The state already reads as playing while the load is pending, though no frame timer runs yet.
  EXPECT_EQ(play.Action(), Playback::Playing);
  play.Hide();
  EXPECT_TRUE(play.LoadPending());
  // Even with playing allowed, the end of the load must not start the timer of a hidden control;
  // Show does that afterwards.
  play.DelayedLoadDone(true);  // the load timer fires while hidden
  EXPECT_EQ(play.Action(), Playback::Paused);
  EXPECT_EQ(host.armed, -1);
  play.Show();
  EXPECT_EQ(host.armed, 50);
}

TEST_F(PlaybackTest, PlayingWaitsForTheDelayedLoad) {
  struct Case {
    const char* name;
    bool hideShow, autoPlay;
    int action;
  };
  // In the last case the load's end does not ask for playing, yet it plays: having been shown
  // again is enough.
  const Case cases[] = {
      {"load then play", false, true, Playback::Playing},
      {"load without playing", false, false, Playback::Stopped},
      {"shown again before the load ends", true, false, Playback::Playing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Wipes the timers and counters of the case before. `play` still refers to this same object,
    // but the pointer back is lost and has to be set again.
    host = FakeHost{};
    host.p = &play;
    play.Loaded({10, 10}, 0);
    play.SetAnimationTimer(2);
    if (c.hideShow) {
      play.Hide();
      play.Show();
    }
    EXPECT_EQ(host.armed, -1) << "no frame tick before frames 2..n are there";
    play.DelayedLoadDone(c.autoPlay);
    EXPECT_EQ(play.Action(), c.action);
    EXPECT_EQ(host.armed != -1, c.action == Playback::Playing);
  }
}

TEST_F(PlaybackTest, StepDuringTheDelayedLoadDecodesFirst) {
  play.Loaded({10, 10}, 0);
  play.SetAnimationTimer(2);
  // Frame 2 is not decoded yet, so the step makes the host decode, and DelayedLoadDone(true) runs
  // inside this call. The step must still end paused, with no timer left over.
  play.SetAction(3);
  EXPECT_EQ(host.decodes, 1);
  EXPECT_FALSE(play.LoadPending());
  EXPECT_EQ(play.CurrentFrame(), 2);
  EXPECT_EQ(play.Action(), Playback::Paused);
  EXPECT_EQ(host.armed, -1);
}

}  // namespace
