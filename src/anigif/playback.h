#pragma once
// Timing, loops and actions: advances the current frame after its delay,
// counts loops and stops after the file's loop count; `Action` starts,
// pauses, steps, stops and rewinds. It owns no timer: its host arms one
// single-shot frame timer and one delayed-load timer per control.
#include <cstdint>
#include <vector>

namespace lx::anigif {

class Playback {
 public:
  class Host {
   public:
    virtual ~Host() = default;
    virtual void armFrameTimer(int ms) = 0;
    virtual void killFrameTimer() = 0;
    virtual void armLoadTimer(int ms) = 0;
    // CurrentFrame changed, or it must be drawn again.
    virtual void frameChanged() = 0;
    virtual void loopsEnded() = 0;
    // Decode frames 2..n now; ends with DelayedLoadDone.
    virtual void decodeNow() = 0;
  };

  enum { Stopped = 0, Playing = 1, Paused = 2 };
  static constexpr int kLoadDelayMs = 20;

  explicit Playback(Host& host) : host_(host) {}

  // A new GIF: frame 1 of `delays.size()` frames, stopped.
  void Loaded(std::vector<int> delays, int loops);
  // Nothing loaded.
  void Clear();

  // 0 stops the frame timer, 1 starts it, 2 starts the delayed load.
  bool SetAnimationTimer(int mode);
  // The end of the delayed load; `autoPlay` unless loading must not play.
  void DelayedLoadDone(bool autoPlay);
  void FrameTimerProc();

  int Action() const { return action_; }
  void SetAction(int act);
  void Hide() { SetAction(Paused); }
  void Show();

  int CurrentFrame() const { return current_; }
  int FrameCount() const { return int(delays_.size()); }
  bool LoadPending() const { return loadPending_; }
  std::int64_t LoopsDone() const { return loopsDone_; }
  int Loops() const { return loops_; }
  void SetLoops(std::int64_t count);
  std::int64_t LoopsRemaining() const;
  int MinFrameDelay() const { return minFrameDelay_; }
  // Clamped to 10..32700 unless `clamp` is false (a stored value is taken as it is).
  void SetMinFrameDelay(int delay, bool clamp = true);
  // How long frame n stays: its delay, never below MinFrameDelay.
  int FrameDelay(int n) const;

 private:
  // Timer off, back to frame 1 with no loops played, and shown.
  void rewind();

  Host& host_;
  std::vector<int> delays_;
  int action_ = Stopped;
  int current_ = 0;
  std::int64_t loopsDone_ = 0;
  int loops_ = 0;
  int minFrameDelay_ = 50;
  bool loadPending_ = false;
  bool playRequested_ = false;  // asked to play while frames were still loading
};

}  // namespace lx::anigif
