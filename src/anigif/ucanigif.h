#pragma once
// The animated picture control: loads a GIF file and plays its frames.
// The work lies in plain classes (scanner, strip, compositor, playback);
// this widget wires them to a screen, its timers and its show and hide.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "anigif/compositor.h"
#include "anigif/frame_decoder.h"
#include "anigif/frame_strip.h"
#include "anigif/playback.h"
#include "anigif/scale.h"

class QPainter;

namespace lx {

class ucAniGIF : public QWidget, private anigif::Playback::Host {
  Q_OBJECT
 public:
  explicit ucAniGIF(QWidget* parent = nullptr);
  ~ucAniGIF() override;

  // Drops what it showed, loads the file, shows frame 1, fits itself within
  // its present size and starts playing about 20 ms later. True when at
  // least one frame was loaded.
  bool LoadAnimatedGIF_File(const QString& fileName);
  // The same for a GIF held in memory.
  bool LoadAnimatedGIF_Array(const QByteArray& bytes);

  // 0 stopped, 1 playing, 2 paused. Set: 0 stop, 1 play, 2 pause, 3 step,
  // 4 rewind and play.
  int Action() const { return playback_.Action(); }
  void setAction(int act) { playback_.SetAction(act); }

  int FrameCount() const { return strip_.FrameCount(); }
  int CurrentFrame() const { return playback_.CurrentFrame(); }
  // 0 = endless; a load takes the file's count.
  int Loops() const { return playback_.Loops(); }
  void setLoops(int count) { playback_.SetLoops(count); }
  // -1 with nothing loaded, 0 when endless.
  qint64 LoopsRemaining() const { return playback_.LoopsRemaining(); }
  // Milliseconds, 10 to 32700.
  int MinFrameDelay() const { return playback_.MinFrameDelay(); }
  void setMinFrameDelay(int delay) { playback_.SetMinFrameDelay(delay); }
  // 0 none, 1 fit keeping proportions, 2 fill, 3 fit but never enlarge, 4 the GIF's size.
  int Stretch() const { return stretch_; }
  void setStretch(int newScale);
  // Bit 0 flips left to right, bit 1 top to bottom.
  int Mirrored() const { return mirrored_; }
  void setMirrored(int style);
  // Non-zero: frames 2..n are decoded 20 ms after frame 1; bit 2: a load does not play.
  int DelayAnimation() const { return delayAnimation_; }
  void setDelayAnimation(int mode);
  // Pixels added to the left and top edges of the drawn frame.
  int OffsetX() const { return offsetX_; }
  void setOffsetX(int offset);
  int OffsetY() const { return offsetY_; }
  void setOffsetY(int offset);

  // A complete repaint.
  void Refresh() { repaint(); }

  // The timer callbacks, also callable to run one at once.
  void FrameTimerProc();
  void DelayedLoadProc();

 signals:
  // With every paint of a frame.
  void FrameChanged(int frame);
  // After the last of the file's loops.
  void LoopsEnded();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  int LoadGIFBytes(QByteArray bytes);
  bool finishLoad(int frames);
  void ClearGIF();
  bool PaintFrame(int n, QPainter& painter);
  void BlitFrame(QPainter& painter, const QRect& source, const QRect& dest, bool stretched);
  // The scales for the present size and the picture.
  anigif::Scale rescale();
  // The Resize handler: fits the control to the picture.
  void fitToSize();

  void armFrameTimer(int ms) override;
  void killFrameTimer() override;
  void armLoadTimer(int ms) override { loadTimer_.start(ms); }
  void frameChanged() override;
  void loopsEnded() override { emit LoopsEnded(); }
  void decodeNow() override { DelayedLoadProc(); }

  anigif::QtFrameDecoder decoder_;
  anigif::FrameStrip strip_;
  anigif::Compositor compositor_;
  anigif::Playback playback_;
  QImage picture_;  // a view of the compositor's pixels
  QTimer frameTimer_, loadTimer_;
  float xScale_ = 0, yScale_ = 0;
  int stretch_ = 1, mirrored_ = 0, delayAnimation_ = 1, offsetX_ = 0, offsetY_ = 0;
  bool ticking_ = false;
  int armAfterTick_ = -1;  // what a tick left the frame timer at: ms, or -1 off
  bool resizing_ = false;
  QSize fitted_;
};

}  // namespace lx
