#include "anigif/ucanigif.h"

#include <QFile>
#include <QPainter>
#include <QResizeEvent>

#include "anigif/scale.h"

namespace lx {

using anigif::Playback;

ucAniGIF::ucAniGIF(QWidget* parent) : QWidget(parent), playback_(*this) {
  frameTimer_.setTimerType(Qt::PreciseTimer);
  loadTimer_.setTimerType(Qt::PreciseTimer);
  loadTimer_.setSingleShot(true);
  connect(&frameTimer_, &QTimer::timeout, this, [this] { FrameTimerProc(); });
  connect(&loadTimer_, &QTimer::timeout, this, [this] { DelayedLoadProc(); });
}

ucAniGIF::~ucAniGIF() { ClearGIF(); }

bool ucAniGIF::LoadAnimatedGIF_File(const QString& fileName) {
  QByteArray bytes;
  QFile file(fileName);
  if (file.open(QIODevice::ReadOnly)) {
    const qint64 size = file.size();
    if (size > 0) {
      bytes = file.readAll();
      if (bytes.size() != size) bytes.clear();  // a short read loads nothing
    }
  }
  return finishLoad(LoadGIFBytes(std::move(bytes)));
}

bool ucAniGIF::LoadAnimatedGIF_Array(const QByteArray& bytes) { return finishLoad(LoadGIFBytes(bytes)); }

bool ucAniGIF::finishLoad(int frames) {
  if (frames == 0) return false;
  if (stretch_ == 1 || stretch_ == 3 || stretch_ == 4) fitToSize();
  return true;
}

int ucAniGIF::LoadGIFBytes(QByteArray bytes) {
  ClearGIF();
  if (bytes.isEmpty()) return 0;
  int n = strip_.Load(std::move(bytes), {delayAnimation_, mirrored_}, decoder_);
  if (n > 0 && !compositor_.Create(strip_)) n = 0;
  if (n == 0) {
    ClearGIF();
    return 0;
  }
  picture_ = QImage(reinterpret_cast<const uchar*>(compositor_.pixels()), compositor_.width(), compositor_.height(),
                    qsizetype(compositor_.width()) * 4, QImage::Format_ARGB32_Premultiplied);
  std::vector<int> delays;
  delays.reserve(std::size_t(n));
  for (int k = 1; k <= n; ++k) delays.push_back(strip_.frame(k).Delay);
  playback_.Loaded(std::move(delays), strip_.Loops());
  compositor_.ShowFrame(strip_, 1);
  rescale();
  if (strip_.RestPending())
    playback_.SetAnimationTimer(2);
  else if (!(delayAnimation_ & 2))
    playback_.SetAnimationTimer(1);
  update();
  return n;
}

void ucAniGIF::ClearGIF() {
  loadTimer_.stop();
  playback_.Clear();
  picture_ = QImage();
  strip_.Clear();
  compositor_.Clear();
  xScale_ = yScale_ = 0;
  fitted_ = QSize();
  update();  // what was shown is gone
}

void ucAniGIF::DelayedLoadProc() {
  loadTimer_.stop();
  if (!strip_.RestPending()) return;
  strip_.DecodeRest(decoder_, mirrored_);
  playback_.DelayedLoadDone(!(delayAnimation_ & 2));
}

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

void ucAniGIF::setStretch(int newScale) {
  if (newScale < 0 || newScale > 4 || newScale == stretch_) return;
  const int was = playback_.Action();
  playback_.SetAction(Playback::Paused);
  stretch_ = newScale;
  fitToSize();
  if (was == Playback::Playing)
    playback_.SetAnimationTimer(1);
  else if (was == Playback::Stopped)
    playback_.SetAction(0);  // stop and rewind
  update();
}

void ucAniGIF::setMirrored(int style) {
  if (style < 0 || style > 3 || style == mirrored_) return;
  if (playback_.CurrentFrame() == 0) {
    mirrored_ = style;
    return;
  }
  // Every frame must be there to be flipped with the others.
  if (strip_.RestPending()) DelayedLoadProc();
  const int was = playback_.Action();
  playback_.SetAction(Playback::Paused);
  strip_.MirrorFrames(style, mirrored_, false);
  compositor_.Mirror(strip_, ((style ^ mirrored_) & 1) != 0, ((style ^ mirrored_) & 2) != 0);
  mirrored_ = style;
  if (was == Playback::Playing) playback_.SetAnimationTimer(1);
  update();
}

void ucAniGIF::setDelayAnimation(int mode) {
  if (mode >= 0 && mode <= 3) delayAnimation_ = mode;
}

void ucAniGIF::setOffsetX(int offset) {
  offsetX_ = offset;
  if (playback_.Action() != Playback::Playing) update();
}

void ucAniGIF::setOffsetY(int offset) {
  offsetY_ = offset;
  if (playback_.Action() != Playback::Playing) update();
}

anigif::Scale ucAniGIF::rescale() {
  const anigif::Scale s = anigif::CalcScale(stretch_, width(), height(), strip_.CanvasWidth(), strip_.CanvasHeight());
  xScale_ = s.x;
  yScale_ = s.y;
  return s;
}

void ucAniGIF::fitToSize() {
  if (playback_.CurrentFrame() == 0) return;
  const anigif::Scale s = rescale();
  fitted_ = QSize(s.width, s.height);
  resizing_ = true;
  resize(fitted_);
  resizing_ = false;
  update();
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
  playback_.Hide();
}

void ucAniGIF::paintEvent(QPaintEvent*) {
  const int n = playback_.CurrentFrame();
  if (n == 0 || picture_.isNull()) return;
  QPainter painter(this);
  if (PaintFrame(n, painter)) emit FrameChanged(n);
}

bool ucAniGIF::PaintFrame(int n, QPainter& painter) {
  if (n == 0) return false;
  if (compositor_.shownFrame() != n) compositor_.ShowFrame(strip_, n);
  const bool stretched = xScale_ != 1.0f || yScale_ != 1.0f;
  if (compositor_.hasCanvas()) {
    const QRect dest(offsetX_, offsetY_, width(), height());
    BlitFrame(painter, stretched ? picture_.rect() : QRect(0, 0, width(), height()), dest, stretched);
  } else {
    // Offsets and the frame's place scale with the picture here.
    const anigif::FrameInfo& f = strip_.frame(n);
    using anigif::RoundEven;
    const QRect dest(RoundEven((f.Left + offsetX_) * double(xScale_)), RoundEven((f.Top + offsetY_) * double(yScale_)),
                     RoundEven(f.Width * double(xScale_)), RoundEven(f.Height * double(yScale_)));
    BlitFrame(painter, QRect(0, 0, f.Width, f.Height), dest, stretched);
  }
  return true;
}

void ucAniGIF::BlitFrame(QPainter& painter, const QRect& source, const QRect& dest, bool stretched) {
  if (dest.width() <= 0 || dest.height() <= 0 || source.width() <= 0 || source.height() <= 0) return;
  if (stretched) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(dest, picture_, source);
  } else {
    painter.drawImage(dest.topLeft(), picture_, QRect(source.topLeft(), dest.size()));
  }
}

}  // namespace lx
