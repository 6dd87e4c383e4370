#include "toolkit/controls.h"

#include <QMouseEvent>
#include <algorithm>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "toolkit/drag.h"
#include "toolkit/twips.h"

namespace lx::tk {

Mouse mouseOf(const QMouseEvent* e) {
  int b = 0;
  const auto bs = e->type() == QEvent::MouseMove ? e->buttons() : Qt::MouseButtons(e->button());
  if (bs & Qt::LeftButton) b |= 1;
  if (bs & Qt::RightButton) b |= 2;
  if (bs & Qt::MiddleButton) b |= 4;
  int s = 0;
  if (e->modifiers() & Qt::ShiftModifier) s |= 1;
  if (e->modifiers() & Qt::ControlModifier) s |= 2;
  if (e->modifiers() & Qt::AltModifier) s |= 4;
  const QPoint p = e->position().toPoint();
  return Mouse{b, s, twips(p.x()), twips(p.y())};
}

bool takeDrop(QEvent* e, const std::function<void(Drop)>& deliver) {
  if (e->type() != DropEvent::type()) return false;
  auto* d = static_cast<DropEvent*>(e);
  d->setAccepted(true);
  deliver(Drop{d->source, twips(d->pos.x()), twips(d->pos.y())});
  return true;
}

void setPointer(QWidget* w, Pointer p) {
  switch (p) {
    case Pointer::Default: w->unsetCursor(); break;
    case Pointer::Hourglass: w->setCursor(Qt::WaitCursor); break;
    case Pointer::Hand: w->setCursor(Qt::PointingHandCursor); break;
  }
}

// ---- Label

Label::Label(QWidget* parent, const QString& caption) : QLabel(caption, parent) {
  setMouseTracking(true);
  // A bordered label's text starts at its border, as the auto size assumes.
  setIndent(0);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFont(makeFont("Arial", 8.25));
}

void Label::setCaption(const QString& c) {
  setText(c);
  fit();
}

void Label::setAutoSize(bool on) {
  autoSize_ = on;
  fit();
}

void Label::fit() {
  if (!autoSize_) return;
  const QFontMetrics fm(font());
  if (wordWrap()) {
    const QRect r = fm.boundingRect(QRect(0, 0, width(), 100000), Qt::TextWordWrap, text());
    resize(width(), r.height());
  } else {
    // Blanks count: the ruler measures them as the system's labels do. A
    // text of several lines is as wide as its widest line.
    const QStringList lines = text().split('\n');
    int w = 0;
    for (const QString& l : lines) w = std::max(w, fm.horizontalAdvance(l));
    const int border = 2 * frameWidth();
    resize(w + border, fm.height() + int(lines.size() - 1) * fm.lineSpacing() + border);
  }
}

void Label::setTransparent(bool on) {
  setAutoFillBackground(!on);
  setAttribute(Qt::WA_TranslucentBackground, on);
}

void Label::setFontSpec(const QString& name, double points, bool bold, bool underline) {
  setFont(makeFont(name, points, bold, underline));
  fit();
}

void Label::setFontSize(double points) {
  if (tk::setFontSize(this, points)) fit();
}

void Label::setColors(quint32 fore, quint32 back) { tk::setColors(this, fore, back); }
void Label::setForeColor(quint32 fore) { tk::setForeColor(this, fore); }
void Label::setBackColor(quint32 back) { tk::setBackColor(this, back); }
void Label::setBorder(bool on) {
  setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
  fit();
}

bool Label::event(QEvent* e) {
  if (takeDrop(e, [this](Drop d) { emit dropped(d); })) return true;
  return QLabel::event(e);
}

void Label::mousePressEvent(QMouseEvent* e) {
  pressed_ = e->button() == Qt::LeftButton;
  emit mouseDown(mouseOf(e));
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
  const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  emit mouseUp(mouseOf(e));
  if (click) emit clicked();
}

void Label::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit doubleClicked();
}

void Label::mouseMoveEvent(QMouseEvent* e) { emit mouseMoved(mouseOf(e)); }

void Label::changeEvent(QEvent* e) {
  QLabel::changeEvent(e);
  if (e->type() == QEvent::FontChange) fit();
}

// ---- CommandButton

CommandButton::CommandButton(QWidget* parent, const QString& caption) : QPushButton(caption, parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAutoDefault(false);
}

void CommandButton::setFontSpec(const QString& name, double points, bool bold) {
  setFont(makeFont(name, points, bold));
}

void CommandButton::setFontSize(double points) { tk::setFontSize(this, points); }

void CommandButton::setGraphical(quint32 back) {
  const QColor c = vbColor(back);
  setStyleSheet(QString("QPushButton { background-color: %1; border: 2px outset %1; }"
                        "QPushButton:pressed { border-style: inset; }"
                        "QPushButton:disabled { color: #808080; }")
                    .arg(c.name()));
}

void CommandButton::mouseMoveEvent(QMouseEvent* e) {
  emit mouseMoved(mouseOf(e));
  QPushButton::mouseMoveEvent(e);
}

// ---- OptionButton

OptionButton::OptionButton(QWidget* parent, const QString& caption) : QRadioButton(parent) { setCaption(caption); }

void OptionButton::setFontSpec(const QString& name, double points, bool bold) { setFont(makeFont(name, points, bold)); }

void OptionButton::setFontSize(double points) { tk::setFontSize(this, points); }

void OptionButton::setCaption(const QString& c) {
  caption_ = c;
  setText(c);
  update();
}

void OptionButton::mouseDoubleClickEvent(QMouseEvent* e) {
  QRadioButton::mouseDoubleClickEvent(e);
  if (e->button() != Qt::LeftButton) return;
  // The double click chooses the option first, whatever came before it.
  if (!isChecked()) click();
  emit doubleClicked();
}

void OptionButton::focusInEvent(QFocusEvent* e) {
  QRadioButton::focusInEvent(e);
  emit GotFocus();
}

void ClearOptionButtons(std::initializer_list<OptionButton*> group) {
  for (OptionButton* o : group) {
    const bool exclusive = o->autoExclusive();
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(exclusive);
  }
}

QSize OptionButton::sizeHint() const { return QRadioButton::sizeHint(); }

void OptionButton::paintEvent(QPaintEvent*) {
  // The indicator at the left, the caption wrapped in the rest of the box and
  // centred on its height.
  QStylePainter p(this);
  QStyleOptionButton opt;
  initStyleOption(&opt);
  opt.text.clear();
  const QRect ind = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
  QStyleOptionButton io = opt;
  io.rect = QRect(ind.x(), (height() - ind.height()) / 2, ind.width(), ind.height());
  p.drawPrimitive(QStyle::PE_IndicatorRadioButton, io);
  const int tx = ind.right() + 5;
  const QRect tr(tx, 0, width() - tx, height());
  const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
  if (isEnabled()) {
    p.setPen(palette().color(QPalette::Active, QPalette::WindowText));
  } else {
    // Etched, as the system greys a caption: the style's own disabled grey
    // vanishes on the dialogs' grey backgrounds.
    p.setPen(vbColor(0x00FFFFFF));
    p.drawText(tr.translated(1, 1), flags, caption_);
    p.setPen(vbColor(0x00808080));
  }
  p.drawText(tr, flags, caption_);
  if (hasFocus()) {
    QStyleOptionFocusRect fr;
    fr.initFrom(this);
    fr.rect = p.boundingRect(tr, flags, caption_).adjusted(-1, 0, 1, 0);
    p.drawPrimitive(QStyle::PE_FrameFocusRect, fr);
  }
}

// ---- PictureBox

namespace {

// A border `width` logical pixels wide inside `r`, drawn as four filled
// sides. A pen line on the edge falls half outside the widget, and on a
// fractional scale (1.5) that half is all there is of the top and left
// lines, so they were clipped away.
void drawBorder(QPainter& p, const QRect& r, const QColor& colour, int width = 1) {
  p.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
  p.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
  p.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
  p.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
}

// A box's border above everything the box holds; mouse events pass through.
class BorderOnTop : public QWidget {
 public:
  BorderOnTop(QWidget* box, quint32 colour) : QWidget(box), colour_(vbColor(colour)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    box->installEventFilter(this);
    setGeometry(box->rect());
    raise();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == parent() && (e->type() == QEvent::Resize || e->type() == QEvent::ChildAdded)) {
      setGeometry(parentWidget()->rect());
      raise();
    }
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    drawBorder(p, rect(), colour_);
  }

 private:
  QColor colour_;
};

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAutoFillBackground(true);
}

void PictureBox::setPicture(const QImage& img) {
  picture_ = img;
  update();
}

void PictureBox::setBorder(bool on) {
  border_ = on;
  update();
}

void PictureBox::setBorderOnTop(bool on, quint32 colour) {
  if (on && !topBorder_) topBorder_ = new BorderOnTop(this, colour);
  if (topBorder_) topBorder_->setVisible(on);
}

void PictureBox::setBackColor(quint32 back) { tk::setBackColor(this, back); }

void PictureBox::setFontSpec(const QString& name, double points, bool bold, bool underline) {
  setFont(makeFont(name, points, bold, underline));
}

void PictureBox::ensureLayer() {
  if (layer_.size() != size()) {
    QImage n(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    n.fill(Qt::transparent);
    if (!layer_.isNull()) {
      QPainter p(&n);
      p.drawImage(0, 0, layer_);
    }
    layer_ = n;
  }
}

void PictureBox::Cls() {
  layer_ = QImage();
  printed_.clear();
  CurrentX = CurrentY = 0;
  update();
}

void PictureBox::Print(const QString& line) {
  ensureLayer();
  QPainter p(&layer_);
  p.setFont(font());
  p.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics fm(font());
  const QStringList parts = line.split('\n');
  for (const QString& part : parts) {
    p.drawText(px(CurrentX), px(CurrentY) + fm.ascent(), part);
    printed_.append(part);
    CurrentX = 0;
    CurrentY += twips(fm.height());
  }
  update();
}

bool PictureBox::event(QEvent* e) {
  if (takeDrop(e, [this](Drop d) { emit dropped(d); })) return true;
  return QWidget::event(e);
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!picture_.isNull()) {
    if (stretch_) {
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.drawImage(rect(), picture_);
    } else
      p.drawImage(0, 0, picture_);
  }
  if (!layer_.isNull()) p.drawImage(0, 0, layer_);
  if (border_) drawBorder(p, rect(), Qt::black);
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
  pressed_ = e->button() == Qt::LeftButton;
  emit mouseDown(mouseOf(e));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
  const bool click = pressed_ && rect().contains(e->position().toPoint());
  pressed_ = false;
  if (click) emit clicked();
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) { emit mouseMoved(mouseOf(e)); }

void PictureBox::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (!layer_.isNull()) ensureLayer();
}

// ---- Shape

Shape::Shape(QWidget* parent, quint32 color) : QWidget(parent), color_(color) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setBorderWidth(int pixels) {
  width_ = std::max(1, pixels);
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  drawBorder(p, rect(), vbColor(color_), width_);
}

}  // namespace lx::tk
