#pragma once
// The animated picture control: loads a GIF file and plays its frames.
// The work lies in plain classes (scanner, strip, compositor, playback);
// this widget wires them to a screen, its timers, its show and hide, its
// stored properties and its remote loading.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "anigif/compositor.h"
#include "anigif/frame_strip.h"
#include "anigif/picture.h"
#include "anigif/playback.h"
#include "anigif/property_bag.h"
#include "anigif/scale.h"

class QPainter;

namespace lx {

namespace anigif {
class RemoteLoader;
}

class ucAniGIF : public QWidget, private anigif::Playback::Host {
  Q_OBJECT
 public:
  explicit ucAniGIF(QWidget* parent = nullptr);
  ~ucAniGIF() override;

  // Design time: nothing plays, a load decodes frame 1 alone and keeps the
  // file's bytes for storing, AnimatedGIF can be set, and a dotted frame
  // marks the control. Takes effect with the next load.
  bool DesignTime() const { return designTime_; }
  void setDesignTime(bool on);

  // Returns/sets a graphic to be displayed in a control.
  // Get: the current frame as a one-frame GIF picture, null with nothing
  // loaded. Set (design time only): a picture from a GIF file loads that GIF
  // at its own size; a null picture drops it.
  anigif::Picture AnimatedGIF() const;
  void setAnimatedGIF(const anigif::Picture& aGif);
  // Returns/sets a value that determines whether an object can respond to
  // user-generated events. Set through QWidget::setEnabled.
  bool Enabled() const { return isEnabled(); }
  // Returns the number of frames within the GIF.
  int FrameCount() const { return strip_.FrameCount(); }
  // Original width of the overall GIF image, in twips.
  int ActualWidth() const;
  // Original height of the overall GIF image, in twips.
  int ActualHeight() const;
  // Returns/sets a value that determines whether a graphic resizes to fit the
  // size of an Image control. 0 none, 1 fit keeping proportions, 2 fill,
  // 3 fit but never enlarge, 4 the GIF's size.
  int Stretch() const { return stretch_; }
  void setStretch(int newScale);
  // The minimum number of milliseconds a frame will remain before it is
  // replaced. 10 to 32700.
  int MinFrameDelay() const { return playback_.MinFrameDelay(); }
  void setMinFrameDelay(int Delay);
  // The number of loops that will occur before animation stops. Zero will
  // loop infinitely. A load takes the file's count.
  int Loops() const { return playback_.Loops(); }
  void setLoops(int Count);
  // Returns remaining number of loops before animation terminates: -1 with
  // nothing loaded, 0 when endless.
  qint64 LoopsRemaining() const { return playback_.LoopsRemaining(); }
  // Mirrors images either horizontally or vertically: bit 0 flips left to
  // right, bit 1 top to bottom.
  int Mirrored() const { return mirrored_; }
  void setMirrored(int MirrorStyle);
  // Start, Stop and Pause animation. Get: 0 stopped, 1 playing, 2 paused.
  // Set: 0 stop, 1 play, 2 pause, 3 step, 4 rewind and play.
  int Action() const { return playback_.Action(); }
  void setAction(int Act);
  // During runtime, animation is paused until the first frame is loaded and
  // displayed. Non-zero: frames 2..n are decoded 20 ms after frame 1; the
  // bit of value 2: a load does not play.
  int DelayAnimation() const { return delayAnimation_; }
  void setDelayAnimation(int Mode);
  // Sets a custom mouse icon.
  anigif::Picture MouseIcon() const { return mouseIcon_; }
  void setMouseIcon(const anigif::Picture& MousePic);
  // Returns/sets the type of mouse pointer displayed when over part of an
  // object: 0 default, 1 arrow, 2 cross, 3 I-beam, 5 to 9 sizing, 10 up
  // arrow, 11 hourglass, 12 no drop, 13 arrow and hourglass, 14 arrow and
  // question mark, 15 size all, 99 the mouse icon.
  int MousePointer() const { return mousePointer_; }
  void setMousePointer(int Pointer);
  // Adjusts left edge of rendered frame by n pixels.
  int OffsetX() const { return offsetX_; }
  void setOffsetX(int NewOffset);
  // Adjusts top edge of rendered frame by n pixels.
  int OffsetY() const { return offsetY_; }
  void setOffsetY(int NewOffset);

  // Optional method to assign a GIF. Drops what it showed, loads the file,
  // shows frame 1, fits itself within its present size and starts playing
  // about 20 ms later. True when at least one frame was loaded.
  bool LoadAnimatedGIF_File(const QString& FileName);
  // Downloads the GIF at a URL (http, https, file) or path; RemoteLoadComplete
  // comes before it is loaded, RemoteLoadFailure when it cannot be had.
  void LoadAnimatedGIF_Remote(const QString& RemotePath);
  // The same as the file load for a GIF held in memory.
  bool LoadAnimatedGIF_Array(const QByteArray& Bytes);
  // Returns palette entries for a selected frame: 0 the global table, 1..n
  // the frame's local table. Entries are R * 65536 + G * 256 + B.
  bool GetPalette(int FrameIndex, std::vector<std::uint32_t>& paletteEntries);
  // Sets palette entries for a selected frame; they show at once.
  bool SetPalette(int FrameIndex, const std::vector<std::uint32_t>& paletteEntries);
  // Forces a complete repaint of a object.
  void Refresh() { repaint(); }
  // Keeps a copy of the colour tables; false when one is kept already.
  bool CacheColorTables();
  // Puts the copy back; false without one.
  bool RestoreColorTables(bool bReleaseCache);

  // Stored properties, as the form is loaded and saved.
  void ReadProperties(const anigif::PropertyBag& bag);
  void WriteProperties(anigif::PropertyBag& bag) const;

  // Frame n as a one-frame GIF picture, mirrored as shown; null for a frame
  // that is not there or has no pixels.
  anigif::Picture FrameToPicture(int n) const;

  int CurrentFrame() const { return playback_.CurrentFrame(); }
  // The timer callbacks, also callable to run one at once.
  void FrameTimerProc();
  void DelayedLoadProc();

 signals:
  // Occurs when the user presses and then releases a mouse button over an object.
  void Click();
  // Occurs when the user presses the mouse button while an object has the focus.
  void MouseDown(int Button, int Shift, int X, int Y);
  // Occurs when the user releases the mouse button while an object has the focus.
  void MouseUp(int Button, int Shift, int X, int Y);
  // Occurs when the user moves the mouse.
  void MouseMove(int Button, int Shift, int X, int Y);
  // With every paint of a frame.
  void FrameChanged(int frame);
  // After the last of the file's loops.
  void LoopsEnded();
  // Event that occurs when a remotely loaded GIF has been validated; the
  // size is in twips. A handler that sets Cancel keeps it from being loaded.
  void RemoteLoadComplete(int gifWidth, int gifHeight, bool& Cancel);
  // Event that occurs when a remotely loaded GIF failed to be read.
  void RemoteLoadFailure();
  // A stored property changed ("AnimatedGIF", "Enabled", "Stretch", ...).
  void PropertyChanged(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  int LoadGIFBytes(QByteArray bytes);
  bool finishLoad(int frames);
  void ClearGIF();
  bool PaintFrame(int n, QPainter& painter);
  void BlitFrame(QPainter& painter, const QRect& extent, const QRect& source, const QRect& dest, bool stretched);
  void remoteFinished(const QByteArray& bytes);
  // The colour table GetPalette and SetPalette reach for a frame index
  // (0 the global one); -1 when there is none.
  int paletteTable(int FrameIndex) const;
  // Shows the current frame again with the colours as they are now.
  void recompose();
  void applyPointer();
  // The scales for the present size and the picture.
  anigif::Scale rescale();
  // The Resize handler: fits the control to the picture.
  void fitToSize();
  // A resize of our own, which the Resize handler lets pass.
  void resizeOwn(QSize size);

  void armFrameTimer(int ms) override;
  void killFrameTimer() override;
  void armLoadTimer(int ms) override { loadTimer_.start(ms); }
  void frameChanged() override;
  void loopsEnded() override { emit LoopsEnded(); }
  void decodeNow() override { DelayedLoadProc(); }

  anigif::FrameStrip strip_;
  anigif::Compositor compositor_;
  anigif::Playback playback_;
  QImage picture_;  // a view of the compositor's pixels
  QTimer frameTimer_, loadTimer_;
  anigif::RemoteLoader* remote_ = nullptr;
  std::optional<std::vector<anigif::ColorTable>> colorCache_;
  anigif::Picture mouseIcon_;
  float xScale_ = 0, yScale_ = 0;
  int stretch_ = 1, mirrored_ = 0, delayAnimation_ = 1, offsetX_ = 0, offsetY_ = 0;
  int mousePointer_ = 0;
  bool designTime_ = false;
  bool enabledSeen_ = true;
  bool pressed_ = false;
  bool ticking_ = false;
  int armAfterTick_ = -1;  // what a tick left the frame timer at: ms, or -1 off
  bool resizing_ = false;
  QSize fitted_;
};

}  // namespace lx
