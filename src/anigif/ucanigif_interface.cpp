// The control's public interface beyond loading and playing: properties
// and their marks, palettes, stored properties, the mouse, remote loading
// and the current frame as a picture.
#include <QBuffer>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <cstdlib>

#include "anigif/lzw.h"
#include "anigif/remote_loader.h"
#include "anigif/ucanigif.h"
#include "toolkit/controls.h"
#include "toolkit/twips.h"

namespace lx {

using anigif::Picture;
using anigif::Playback;

Picture ucAniGIF::AnimatedGIF() const {
  if (playback_.CurrentFrame() == 0) return {};
  return FrameToPicture(playback_.CurrentFrame());
}

void ucAniGIF::setAnimatedGIF(const Picture& aGif) {
  if (!designTime_) return;
  if (LoadGIFBytes(aGif.GIFBytes()) > 0) {
    // The control takes the GIF's own size.
    resizeOwn(QSize(strip_.CanvasWidth(), strip_.CanvasHeight()));
    xScale_ = yScale_ = 1;
  }
  update();
  emit PropertyChanged(QStringLiteral("AnimatedGIF"));
}

int ucAniGIF::ActualWidth() const { return tk::twips(strip_.CanvasWidth()); }
int ucAniGIF::ActualHeight() const { return tk::twips(strip_.CanvasHeight()); }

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
  emit PropertyChanged(QStringLiteral("Stretch"));
}

void ucAniGIF::setMinFrameDelay(int Delay) {
  const int was = playback_.MinFrameDelay();
  playback_.SetMinFrameDelay(Delay);
  if (playback_.MinFrameDelay() != was) emit PropertyChanged(QStringLiteral("Delay"));
}

void ucAniGIF::setLoops(int Count) {
  const int was = playback_.Loops();
  playback_.SetLoops(Count);
  if (playback_.Loops() != was) emit PropertyChanged(QStringLiteral("Loops"));
}

void ucAniGIF::setMirrored(int MirrorStyle) {
  if (MirrorStyle < 0 || MirrorStyle > 3 || MirrorStyle == mirrored_) return;
  // Frames are kept upright and turned over as they are drawn.
  mirrored_ = MirrorStyle;
  update();
  emit PropertyChanged(QStringLiteral("Mirrored"));
}

void ucAniGIF::setAction(int Act) {
  if (!designTime_) playback_.SetAction(Act);
}

void ucAniGIF::setDelayAnimation(int Mode) {
  if (Mode < 0 || Mode > 3 || Mode == delayAnimation_) return;
  delayAnimation_ = Mode;
  emit PropertyChanged(QStringLiteral("DelayAnimation"));
}

void ucAniGIF::setMouseIcon(const Picture& MousePic) {
  mouseIcon_ = MousePic;
  if (MousePic.isNull()) mousePointer_ = 0;
  applyPointer();
  emit PropertyChanged(QStringLiteral("MouseIcon"));
}

void ucAniGIF::setMousePointer(int Pointer) {
  mousePointer_ = Pointer;
  applyPointer();
}

void ucAniGIF::applyPointer() {
  static const Qt::CursorShape kShapes[] = {
      Qt::ArrowCursor,     Qt::ArrowCursor,   Qt::CrossCursor,   Qt::IBeamCursor,    Qt::ArrowCursor,
      Qt::SizeAllCursor,   Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor, Qt::SizeHorCursor,
      Qt::UpArrowCursor,   Qt::WaitCursor,    Qt::ForbiddenCursor, Qt::BusyCursor,     Qt::WhatsThisCursor,
      Qt::SizeAllCursor};
  if (mousePointer_ == 99 && !mouseIcon_.isNull())
    setCursor(QCursor(QPixmap::fromImage(mouseIcon_.image())));
  else if (mousePointer_ > 0 && mousePointer_ < int(std::size(kShapes)))
    setCursor(kShapes[mousePointer_]);
  else
    unsetCursor();  // the default, and values it does not know
}

void ucAniGIF::setOffsetX(int NewOffset) {
  offsetX_ = NewOffset;
  if (playback_.Action() != Playback::Playing || designTime_) update();
}

void ucAniGIF::setOffsetY(int NewOffset) {
  offsetY_ = NewOffset;
  if (playback_.Action() != Playback::Playing || designTime_) update();
}

// ---- Palettes

int ucAniGIF::paletteTable(int FrameIndex) const {
  if (playback_.CurrentFrame() == 0 || FrameIndex < 0 || FrameIndex > FrameCount()) return -1;
  const int index = FrameIndex == 0 ? 0 : strip_.frame(FrameIndex).ColorTable;
  if ((FrameIndex == 0 && !strip_.hasGlobalTable()) || (FrameIndex > 0 && index == 0)) return -1;
  return index;
}

bool ucAniGIF::GetPalette(int FrameIndex, std::vector<std::uint32_t>& paletteEntries) {
  const int index = paletteTable(FrameIndex);
  if (index < 0) return false;
  const anigif::ColorTable& t = strip_.table(index);
  paletteEntries.assign(t.entries.begin(), t.entries.begin() + t.count);
  return true;
}

bool ucAniGIF::SetPalette(int FrameIndex, const std::vector<std::uint32_t>& paletteEntries) {
  const int index = paletteTable(FrameIndex);
  if (index < 0) return false;
  anigif::ColorTable& t = strip_.ColorTables()[std::size_t(index)];
  if (paletteEntries.size() < std::size_t(t.count)) return false;
  for (int i = 0; i < t.count; ++i) t.entries[std::size_t(i)] = paletteEntries[std::size_t(i)] & 0xFFFFFFu;
  recompose();
  return true;
}

bool ucAniGIF::CacheColorTables() {
  if (colorCache_) return false;
  colorCache_ = strip_.ColorTables();
  return true;
}

bool ucAniGIF::RestoreColorTables(bool bReleaseCache) {
  if (!colorCache_) return false;
  strip_.ColorTables() = *colorCache_;
  if (bReleaseCache) colorCache_.reset();
  recompose();
  return true;
}

// ---- Stored properties

void ucAniGIF::ReadProperties(const anigif::PropertyBag& bag) {
  const QByteArray gif = bag.ReadProperty("GIF").toByteArray();
  playback_.SetMinFrameDelay(bag.ReadProperty("Delay", 50).toInt(), false);
  const int stretch = bag.ReadProperty("Stretch", 1).toInt();
  if (stretch >= 0 && stretch <= 4) stretch_ = stretch;
  int delayLoad = bag.ReadProperty("DelayLoad", 1).toInt();
  if (delayLoad == -1) delayLoad = 1;
  if (delayLoad >= 0 && delayLoad <= 3) delayAnimation_ = delayLoad;
  const int mirror = bag.ReadProperty("Mirror", 0).toInt();
  if (mirror >= 0 && mirror <= 3) mirrored_ = mirror;
  setEnabled(bag.ReadProperty("Enabled", true).toBool());
  enabledSeen_ = isEnabled();
  mouseIcon_ = Picture::FromBytes(bag.ReadProperty("MouseIcon").toByteArray());
  mousePointer_ = bag.ReadProperty("MousePointer", 0).toInt();
  applyPointer();
  offsetX_ = bag.ReadProperty("OffsetX", 0).toInt();
  offsetY_ = bag.ReadProperty("OffsetY", 0).toInt();
  // A Loops of 0 is not stored, so it reads back as the file's own count.
  if (LoadGIFBytes(gif) > 0) playback_.SetLoops(bag.ReadProperty("Loops", strip_.Loops()).toInt());
}

void ucAniGIF::WriteProperties(anigif::PropertyBag& bag) const {
  bag.WriteProperty("GIF", strip_.GIFBytes());
  bag.WriteProperty("Delay", MinFrameDelay(), 50);
  bag.WriteProperty("Stretch", stretch_, 1);
  bag.WriteProperty("Loops", Loops(), 0);
  bag.WriteProperty("DelayLoad", delayAnimation_, 1);
  bag.WriteProperty("Mirror", mirrored_, 0);
  QByteArray icon;
  if (!mouseIcon_.isNull()) {
    QBuffer out(&icon);
    out.open(QIODevice::WriteOnly);
    mouseIcon_.image().save(&out, "PNG");
  }
  bag.WriteProperty("MouseIcon", icon);
  bag.WriteProperty("MousePointer", mousePointer_, 0);
  bag.WriteProperty("Enabled", isEnabled(), true);
  bag.WriteProperty("OffsetX", offsetX_, 0);
  bag.WriteProperty("OffsetY", offsetY_, 0);
}

// ---- The mouse

void ucAniGIF::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::EnabledChange) return;
  const bool own = !testAttribute(Qt::WA_Disabled);
  if (own == enabledSeen_) return;  // the container's, not ours
  enabledSeen_ = own;
  emit PropertyChanged(QStringLiteral("Enabled"));
}

void ucAniGIF::mousePressEvent(QMouseEvent* event) {
  const tk::Mouse m = tk::mouseOf(event);
  if (event->button() == Qt::LeftButton) pressed_ = true;
  emit MouseDown(m.button, m.shift, m.x, m.y);
}

void ucAniGIF::mouseReleaseEvent(QMouseEvent* event) {
  const tk::Mouse m = tk::mouseOf(event);
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) pressed_ = false;
  emit MouseUp(m.button, m.shift, m.x, m.y);
  if (click) emit Click();
}

void ucAniGIF::mouseMoveEvent(QMouseEvent* event) {
  const tk::Mouse m = tk::mouseOf(event);
  emit MouseMove(m.button, m.shift, m.x, m.y);
}

// ---- Remote loading

void ucAniGIF::LoadAnimatedGIF_Remote(const QString& RemotePath) {
  if (RemotePath.isEmpty()) return;
  if (!remote_) {
    remote_ = new anigif::RemoteLoader(this);
    connect(remote_, &anigif::RemoteLoader::Finished, this, &ucAniGIF::remoteFinished);
    connect(remote_, &anigif::RemoteLoader::Failed, this, &ucAniGIF::RemoteLoadFailure);
  }
  if (!remote_->Start(RemotePath)) emit RemoteLoadFailure();
}

void ucAniGIF::remoteFinished(const QByteArray& bytes) {
  if (bytes.size() <= 14 || !anigif::HasGifSignature(bytes)) {
    emit RemoteLoadFailure();
    return;
  }
  const auto word = [&](int at) { return int(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8); };
  bool Cancel = false;
  emit RemoteLoadComplete(tk::twips(word(6)), tk::twips(word(8)), Cancel);
  if (Cancel) return;
  finishLoad(LoadGIFBytes(bytes));
}

// ---- The current frame as a picture

Picture ucAniGIF::FrameToPicture(int n) const {
  if (!strip_.holds(n)) return {};
  const anigif::FrameInfo& f = strip_.frame(n);
  if (f.Width <= 0 || f.Height <= 0) return {};
  const std::vector<std::uint8_t> gif =
      anigif::EncodeGIF(strip_.pixels(n), mirrored_, strip_.table(f.ColorTable), f.Transparent != 0, f.TransIndex);
  return Picture::FromBytes(QByteArray(reinterpret_cast<const char*>(gif.data()), qsizetype(gif.size())));
}

}  // namespace lx
