/*
 * Runs playback as a small state machine over the 1-based current frame, the action and the loop
 * count, and asks its host for timers and redraws. A tick moves the frame on, has it shown, then
 * either arms the next delay or reports the end of the loops. Frame 0 means nothing is loaded, and
 * starting, stepping or rewinding then does nothing, so Loaded has to come first.
 */
#include "anigif/playback.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace lx::anigif {

void Playback::Loaded(std::vector<int> delays, int loops) {
  Clear();
  delays_ = std::move(delays);
  loops_ = loops;
  current_ = delays_.empty() ? 0 : 1;
}

void Playback::Clear() {
  SetAnimationTimer(0);
  delays_.clear();
  current_ = 0;
  loopsDone_ = 0;
  loadPending_ = playRequested_ = false;
}

// An n out of range counts as delay 0. With the minimum at 50, a delay of 20 gives 50; the 1 keeps
// the timer above zero even if a stored minimum is 0 or negative.
int Playback::FrameDelay(int n) const {
  const int d = (n >= 1 && n <= FrameCount()) ? delays_[std::size_t(n - 1)] : 0;
  return std::max({d, minFrameDelay_, 1});
}

bool Playback::SetAnimationTimer(int mode) {
  if (mode == 0) {
    host_.killFrameTimer();
    action_ = Stopped;
    return false;
  }
  if (action_ == Playing || (mode != 1 && mode != 2)) return false;
  // A paused control falls back to Stopped here, and stays so if the checks below refuse to start.
  action_ = Stopped;
  if (current_ == 0) return false;
  if (mode == 2) {
    loadPending_ = true;
    playRequested_ = false;
    host_.armLoadTimer(kLoadDelayMs);
    action_ = Playing;
    return true;
  }
  if (FrameCount() < 2) return false;
  // Playing starts when the frames are there; a pause meanwhile must not
  // lose them.
  if (loadPending_) {
    playRequested_ = true;
  } else {
    host_.armFrameTimer(FrameDelay(current_));
  }
  action_ = Playing;
  return true;
}

void Playback::DelayedLoadDone(bool autoPlay) {
  if (!loadPending_) return;
  loadPending_ = false;
  // A pause during the load leaves the frame timer off; the pending flag is already cleared, so a
  // later start arms it directly.
  if (action_ != Playing) return;
  if (autoPlay || playRequested_) {
    host_.armFrameTimer(FrameDelay(current_));
  } else {
    action_ = Stopped;
  }
}

void Playback::FrameTimerProc() {
  host_.killFrameTimer();
  if (current_ == 0 || action_ != Playing || loadPending_) return;
  bool stop = false;
  const bool wrap = ++current_ > FrameCount();
  if (wrap) current_ = 1;
  if (FrameCount() == 1) {
    loopsDone_ = 1;
    action_ = Stopped;
    // A loop count of 0 runs without end. With 3 frames and 2 loops, the second step past frame 3
    // stops on frame 1, and the count returns to 0 so that a new start plays both loops again.
    stop = true;
  } else if (wrap && loops_ != 0 && ++loopsDone_ >= loops_) {
    action_ = Stopped;
    loopsDone_ = 0;
    stop = true;
  }
  host_.frameChanged();
  if (stop)
    host_.loopsEnded();
  else
    host_.armFrameTimer(FrameDelay(current_));
}

void Playback::SetAction(int act) {
  if (current_ == 0) return;
  switch (act) {
    case 0:
      rewind();
      break;
    case 1:
      SetAnimationTimer(1);
      break;
    case 2:
      if (action_ != Stopped) {
        host_.killFrameTimer();
        action_ = Paused;
      }
      break;
    case 3:
      // Ending the load may arm the frame timer, so the decode has to come before the timer is
      // stopped.
      if (loadPending_) host_.decodeNow();
      SetAnimationTimer(0);
      current_ = current_ >= FrameCount() ? 1 : current_ + 1;
      action_ = Paused;
      host_.frameChanged();
      break;
    case 4:
      rewind();
      SetAnimationTimer(1);
      break;
    default:
      break;
  }
}

void Playback::rewind() {
  SetAnimationTimer(0);
  loopsDone_ = 0;
  current_ = 1;
  host_.frameChanged();
}

void Playback::Show() {
  if (action_ == Paused) SetAnimationTimer(1);
}

void Playback::SetLoops(std::int64_t count) {
  // The sign is dropped and large counts are capped: -3 becomes 3.
  const std::int64_t v = std::min<std::int64_t>(count < 0 ? -count : count, INT_MAX);
  loops_ = int(v);
}

std::int64_t Playback::LoopsRemaining() const {
  // -1 stands for nothing loaded and 0 for endless; otherwise 5 loops with 2 done leave 3.
  if (current_ == 0) return -1;
  if (loops_ == 0) return 0;
  return std::max<std::int64_t>(0, loops_ - loopsDone_);
}

void Playback::SetMinFrameDelay(int delay, bool clamp) { minFrameDelay_ = clamp ? std::clamp(delay, 10, 32700) : delay; }

}  // namespace lx::anigif
