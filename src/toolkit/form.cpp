#include "toolkit/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <memory>

#include "toolkit/twips.h"

namespace lx::tk {

Form::Form(QWidget* owner) : QWidget(owner, Qt::Window) {
  setAttribute(Qt::WA_QuitOnClose, false);
}

Form::~Form() {
  if (loop_) loop_->quit();
}

void Form::ShowModeless() {
  setWindowModality(Qt::NonModal);
  if (!isVisible()) Placing();
  show();
  raise();
  activateWindow();
}

void Form::ShowModal() {
  if (loop_) return;  // already up
  setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  loop_ = &loop;
  QPointer<Form> self(this);
  // The window that was active gets the keys back afterwards.
  QPointer<QWidget> caller = QApplication::activeWindow();
  if (!isVisible()) Placing();
  show();
  raise();
  activateWindow();
  if (isVisible()) loop.exec(QEventLoop::DialogExec);
  if (caller && caller != this && caller->isVisible()) caller->activateWindow();
  if (!self) return;
  loop_ = nullptr;
  setWindowModality(Qt::NonModal);
}

void Form::Hide() { hide(); }

WindowState Form::State() const {
  if (windowState() & Qt::WindowMinimized) return WindowState::Minimized;
  if (windowState() & Qt::WindowMaximized) return WindowState::Maximized;
  return WindowState::Normal;
}

void Form::setState(WindowState s) {
  switch (s) {
    case WindowState::Normal: setWindowState(Qt::WindowNoState); break;
    case WindowState::Minimized: setWindowState(Qt::WindowMinimized); break;
    case WindowState::Maximized:
      // A fixed size would keep the window from filling the screen.
      if (fixedBorder_) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      }
      setWindowState(Qt::WindowMaximized);
      break;
  }
  holdSize();
}

void Form::holdSize() {
  if (!fixedBorder_ || !normalSize_.isValid() || State() != WindowState::Normal) return;
  setFixedSize(normalSize_);
}

void Form::takeStateFrom(const Form& other) {
  const WindowState s = other.State();
  if (s != WindowState::Minimized) setState(s);
}

void Form::Move(int l, int t, int w, int h) {
  move(px(l), px(t));
  const QSize size(std::max(1, px(w)), std::max(1, px(h)));
  if (State() == WindowState::Normal) normalSize_ = size;
  if (fixedBorder_ && State() == WindowState::Normal)
    setFixedSize(size);
  else
    resize(size);
}
void Form::MoveTo(int l, int t) { move(px(l), px(t)); }
int Form::Left() const { return twips(x()); }
int Form::Top() const { return twips(y()); }

void Form::CentreOnScreen() {
  MoveTo((screenWidth() - twips(width())) / 2, (screenHeight() - twips(height())) / 2);
}

void Form::CentreOn(const QWidget* owner) {
  if (!owner || owner == this || !owner->isVisible()) {
    CentreOnScreen();
    return;
  }
  const QRect g = owner->frameGeometry();
  move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
}

void Form::CentreOnOwner() { CentreOn(parentWidget() ? parentWidget()->window() : nullptr); }

void Form::makeFixedDialog(bool inTaskBar) {
  Qt::WindowFlags f = Qt::Dialog | Qt::FramelessWindowHint;
  if (!inTaskBar) f |= Qt::Tool;
  setWindowFlags(f);
  setWindowTitle("Lexavo");
  fixedBorder_ = true;
  holdSize();
}

void Form::makeMainWindow(const QString& caption, bool maximise, bool sizable) {
  Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  if (maximise) f |= Qt::WindowMaximizeButtonHint;
  setWindowFlags(f);
  setWindowTitle(caption);
  fixedBorder_ = !sizable;
  holdSize();
}

void Form::setPicture(const QImage& img) {
  picture_ = img;
  update();
}

void Form::paintEvent(QPaintEvent* e) {
  QWidget::paintEvent(e);
  if (picture_.isNull()) return;
  QPainter p(this);
  p.drawImage(0, 0, picture_);
}

namespace {

// One application filter for every window that previews keys: each event of
// the program passes every application filter, so one per window would tax
// all of them; this one looks at key presses only and hands them to the
// window they are bound for.
class KeyPreviewFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    auto* form = qobject_cast<Form*>(w->window());
    return form && form != w && form->previewsKeys() && form->filterKey(w, static_cast<QKeyEvent*>(event));
  }
};

void useKeyPreviewFilter() {
  static KeyPreviewFilter* filter = nullptr;
  if (filter || !qApp) return;
  filter = new KeyPreviewFilter;
  filter->setParent(qApp);
  qApp->installEventFilter(filter);
}

}  // namespace

void Form::setKeyPreview(bool on) {
  keyPreview_ = on;
  if (on) useKeyPreviewFilter();
}

void Form::setHourglass(bool on) {
  if (on)
    setCursor(Qt::WaitCursor);
  else
    unsetCursor();
}

void Form::setScreenHourglass(bool on) {
  if (on)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

int Form::asciiOf(const QKeyEvent* e) {
  const int k = e->key();
  if ((e->modifiers() & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z) return k - Qt::Key_A + 1;
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 9;
    default: break;
  }
  const QString t = e->text();
  if (t.isEmpty()) return 0;
  const QChar c = t.at(0);
  if (c.unicode() < 32) return c.unicode();
  return c.unicode();
}

bool Form::previewKey(QObject* receiver, QKeyEvent* e) {
  int shift = 0;
  if (e->modifiers() & Qt::ShiftModifier) shift |= 1;
  if (e->modifiers() & Qt::ControlModifier) shift |= 2;
  if (e->modifiers() & Qt::AltModifier) shift |= 4;
  int code = e->key();
  KeyDown(code, shift);
  if (code == 0) return true;
  const int ascii = asciiOf(e);
  if (ascii == 0) return false;
  int changed = ascii;
  KeyPress(changed);
  if (changed == ascii) return false;
  if (changed == 0) return true;
  // Deliver the replacement character to the control instead.
  QKeyEvent replacement(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(char16_t(changed))));
  replaying_ = true;
  QCoreApplication::sendEvent(receiver, &replacement);
  replaying_ = false;
  return true;
}

// A key bound for a control of this window; the filter sees each event once,
// at the widget it was sent to.
bool Form::filterKey(QWidget* receiver, QKeyEvent* key) {
  if (replaying_) return false;
  if (previewKey(receiver, key)) return true;
  // Pass it on as a copy, so that its way up through the parents does not
  // come through here again.
  std::unique_ptr<QKeyEvent> copy(key->clone());
  replaying_ = true;
  QCoreApplication::sendEvent(receiver, copy.get());
  replaying_ = false;
  return true;
}

void Form::keyPressEvent(QKeyEvent* e) {
  if (!replaying_ && previewKey(this, e)) return;
  QWidget::keyPressEvent(e);
}

void Form::closeEvent(QCloseEvent* e) {
  if (QueryUnload())
    e->accept();
  else
    e->ignore();
}

void Form::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  if (e->spontaneous()) return;
  if (loop_) loop_->quit();
  emit hidden();
}

void Form::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!e->spontaneous()) Shown();
}

void Form::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Resized();
}

void Form::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange) {
    holdSize();
    Resized();
  }
}

}  // namespace lx::tk
