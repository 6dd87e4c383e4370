/*
 * The widget ties the parts together: loading fills the frame strip, the compositor builds the
 * shown picture from it, and playback chooses the frame. Playback calls back into the widget to
 * arm timers and show frames, and those callbacks only compose and request a repaint; drawing
 * happens in the paint event. Loading starts by clearing the previous GIF, so a failed load leaves
 * the control empty.
 */
#include "anigif/ucanigif.h"

#include <QFile>
#include <QPainter>
#include <QResizeEvent>

#include "anigif/remote_loader.h"
#include "anigif/scale.h"

namespace lx {

using anigif::Playback;

ucAniGIF::ucAniGIF(QWidget* parent) : QWidget(parent), playback_(*this) {
  setMouseTracking(true);
  frameTimer_.setTimerType(Qt::PreciseTimer);
  loadTimer_.setTimerType(Qt::PreciseTimer);
  loadTimer_.setSingleShot(true);
  connect(&frameTimer_, &QTimer::timeout, this, [this] { FrameTimerProc(); });
  connect(&loadTimer_, &QTimer::timeout, this, [this] { DelayedLoadProc(); });
}

ucAniGIF::~ucAniGIF() { ClearGIF(); }

bool ucAniGIF::LoadAnimatedGIF_File(const QString& FileName) {
  QByteArray bytes;
  QFile file(FileName);
  if (file.open(QIODevice::ReadOnly)) {
    const qint64 size = file.size();
    // Too large a file is refused before it is read.
    if (size > 0 && size <= anigif::MemoryCap()) {
      bytes = file.readAll();
      if (bytes.size() != size) bytes.clear();  // a short read loads nothing
    }
  }
  return finishLoad(LoadGIFBytes(std::move(bytes)));
}

bool ucAniGIF::LoadAnimatedGIF_Array(const QByteArray& Bytes) { return finishLoad(LoadGIFBytes(Bytes)); }

bool ucAniGIF::finishLoad(int frames) {
  if (frames == 0) return false;
  // In these modes the control takes its size from the picture at once; in modes 0 and 2 loading
  // leaves the size alone.
  if (stretch_ == 1 || stretch_ == 3 || stretch_ == 4) fitToSize();
  return true;
}

int ucAniGIF::LoadGIFBytes(QByteArray bytes) {
  ClearGIF();
  if (bytes.isEmpty()) return 0;
  int n = strip_.Load(std::move(bytes), {delayAnimation_, designTime_});
  if (n > 0 && !compositor_.Create(strip_)) n = 0;
  if (n == 0) {
    ClearGIF();
    return 0;
  }
  // The image wraps the compositor's pixels without copying them, so newly composed frames show
  // through it, and it must not outlive that buffer.
  picture_ = QImage(reinterpret_cast<const uchar*>(compositor_.pixels()), compositor_.width(), compositor_.height(),
                    qsizetype(compositor_.width()) * 4, QImage::Format_ARGB32_Premultiplied);
  std::vector<int> delays;
  delays.reserve(std::size_t(n));
  for (int k = 1; k <= n; ++k) delays.push_back(strip_.frame(k).Delay);
  // Has to precede starting a timer, since playback refuses to start while its current frame is 0.
  playback_.Loaded(std::move(delays), strip_.Loops());
  compositor_.ShowFrame(strip_, 1);
  rescale();
  if (designTime_) {
    // Nothing plays at design time.
  } else if (strip_.RestPending()) {
    // Only the remaining frames are delayed; frame 1 is already composed above. Whether to play is
    // decided when that load ends, by the same bit 1 of delayAnimation_ tested below.
    playback_.SetAnimationTimer(2);
  } else if (!(delayAnimation_ & 2)) {
    playback_.SetAnimationTimer(1);
  }
  update();
  return n;
}

void ucAniGIF::ClearGIF() {
  loadTimer_.stop();
  playback_.Clear();
  // Dropped before the compositor is cleared, because it points into the compositor's pixels.
  picture_ = QImage();
  strip_.Clear();
  compositor_.Clear();
  colorCache_.reset();
  xScale_ = yScale_ = 0;
  // An invalid size matches no resize event, so the next resize is not mistaken for our own fit.
  fitted_ = QSize();
  update();  // what was shown is gone
}

void ucAniGIF::setDesignTime(bool on) {
  designTime_ = on;
  update();
}

void ucAniGIF::DelayedLoadProc() {
  loadTimer_.stop();
  if (!strip_.RestPending()) return;
  strip_.DecodeRest();
  playback_.DelayedLoadDone(!(delayAnimation_ & 2));
}

// Playback kills the timer and usually arms it again within one tick. While ticking_ is set those
// calls only record the wanted delay, -1 meaning stop, and the outermost tick applies the result.
// Going from a 100 ms frame to another of 100 ms leaves the timer alone; going to 50 ms restarts
// it.
void ucAniGIF::FrameTimerProc() {
  const bool outer = !ticking_;
  ticking_ = true;
  armAfterTick_ = -1;
  playback_.FrameTimerProc();
  if (!outer) return;
  ticking_ = false;
  // A tick that re-arms with the same delay leaves the repeating timer
  // running: nothing is registered anew with the event loop each frame.
  if (armAfterTick_ < 0)
    frameTimer_.stop();
  else if (!frameTimer_.isActive() || frameTimer_.interval() != armAfterTick_)
    frameTimer_.start(armAfterTick_);
}

void ucAniGIF::armFrameTimer(int ms) {
  if (ticking_)
    armAfterTick_ = ms;
  else
    frameTimer_.start(ms);
}

void ucAniGIF::killFrameTimer() {
  if (ticking_)
    armAfterTick_ = -1;
  else
    frameTimer_.stop();
}

void ucAniGIF::frameChanged() {
  compositor_.ShowFrame(strip_, playback_.CurrentFrame());
  update();
}

void ucAniGIF::recompose() {
  if (playback_.CurrentFrame() == 0) return;
  compositor_.Recompose(strip_, playback_.CurrentFrame());
  update();
}

anigif::Scale ucAniGIF::rescale() {
  const anigif::Scale s = anigif::CalcScale(stretch_, width(), height(), strip_.CanvasWidth(), strip_.CanvasHeight());
  xScale_ = s.x;
  yScale_ = s.y;
  return s;
}

// With stretch 1, a 300x200 control and a 100x100 canvas, the scale is 2 and the control shrinks
// to 200x200.
void ucAniGIF::fitToSize() {
  if (playback_.CurrentFrame() == 0) return;
  const anigif::Scale s = rescale();
  resizeOwn(QSize(s.width, s.height));
  update();
}

void ucAniGIF::resizeOwn(QSize size) {
  // Both fields are set before resize(), which can deliver the resize event within the call;
  // otherwise that event would start another fit.
  fitted_ = size;
  resizing_ = true;
  resize(fitted_);
  resizing_ = false;
}

void ucAniGIF::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Our own fit, now or sent late to a hidden control, changes nothing.
  if (resizing_ || event->size() == fitted_) return;
  fitToSize();
}

void ucAniGIF::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  playback_.Show();
}

void ucAniGIF::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Hiding pauses only what is not stopped, so a stopped GIF does not start when shown again.
  playback_.Hide();
}

void ucAniGIF::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int n = playback_.CurrentFrame();
  const bool painted = n != 0 && !picture_.isNull() && PaintFrame(n, painter);
  if (designTime_) {
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so the
    // rectangle is made smaller to stay inside.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  // Sent from painting: a repaint of the same frame sends it again, and a control that is not
  // painted sends nothing.
  if (painted) emit FrameChanged(n);
}

bool ucAniGIF::PaintFrame(int n, QPainter& painter) {
  if (n == 0) return false;
  if (compositor_.shownFrame() != n) compositor_.ShowFrame(strip_, n);
  const bool stretched = xScale_ != 1.0f || yScale_ != 1.0f;
  if (compositor_.hasCanvas()) {
    // Here the picture covers the full canvas, so the offsets are plain control pixels and the
    // target is the control's size.
    const QRect dest(offsetX_, offsetY_, width(), height());
    BlitFrame(painter, picture_.rect(), stretched ? picture_.rect() : QRect(0, 0, width(), height()), dest, stretched);
  } else {
    // Offsets and the frame's place scale with the picture here.
    const anigif::FrameInfo& f = strip_.frame(n);
    // Mirroring moves the frame's place as well as its pixels: on a canvas 100 wide, a frame 30
    // wide at 10 lands at 100 - 30 - 10 = 60.
    const int left = (mirrored_ & 1) ? strip_.CanvasWidth() - f.Width - f.Left : f.Left;
    const int top = (mirrored_ & 2) ? strip_.CanvasHeight() - f.Height - f.Top : f.Top;
    using anigif::RoundEven;
    const QRect dest(RoundEven((left + offsetX_) * double(xScale_)), RoundEven((top + offsetY_) * double(yScale_)),
                     RoundEven(f.Width * double(xScale_)), RoundEven(f.Height * double(yScale_)));
    const QRect frame(0, 0, f.Width, f.Height);
    BlitFrame(painter, frame, frame, dest, stretched);
  }
  return true;
}

// Draws `source` of the picture as shown, that is `extent` of the stored
// picture mirrored as `Mirrored` says, onto `dest`.
void ucAniGIF::BlitFrame(QPainter& painter, const QRect& extent, const QRect& source, const QRect& dest,
                         bool stretched) {
  // Sizes can round to 0 at small scales; nothing is drawn then.
  if (dest.width() <= 0 || dest.height() <= 0 || source.width() <= 0 || source.height() <= 0) return;
  QRect from = source, to = dest;
  if (!stretched) {
    // A plain copy of the destination's size from the source's corner.
    from = QRect(source.topLeft(), dest.size()) & QRect(QPoint(0, 0), extent.size());
    if (from.isEmpty()) return;
    // Source and target now have equal size, so nothing is scaled: a 200-pixel target over a
    // 100-pixel picture gets 100 pixels.
    to.setSize(from.size());
  }
  const bool h = mirrored_ & 1, v = mirrored_ & 2;
  // Turns a position as shown into one in the stored picture: with an extent 100 wide, the 40
  // columns shown from 0 are stored from 60.
  if (h) from.moveLeft(extent.width() - from.x() - from.width());
  if (v) from.moveTop(extent.height() - from.y() - from.height());
  from.translate(extent.topLeft());
  painter.save();
  if (h || v) {
    // Maps `to` onto itself, turned over.
    painter.translate(h ? to.left() * 2 + to.width() : 0, v ? to.top() * 2 + to.height() : 0);
    // With the shift above, x becomes 2 * left + width - x: for left 10 and width 40, 10 and 50
    // change places, so the target stays where it is.
    painter.scale(h ? -1 : 1, v ? -1 : 1);
  }
  if (stretched) painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.drawImage(QRectF(to), picture_, QRectF(from));
  painter.restore();
}

}  // namespace lx
