#include "toolkit/drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include "toolkit/program.h"
#include "toolkit/twips.h"

namespace lx::tk {
namespace {

class Outline : public QWidget {
 public:
  explicit Outline(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QPen pen(Qt::black, 1, Qt::DotLine);
    p.setPen(pen);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
  }
};

class DragController : public QObject, private LiveCount {
 public:
  void begin(QWidget* source, QPoint grab) {
    end();
    source_ = source;
    grab_ = grab;
    QWidget* win = source->window();
    outline_ = new Outline(win);
    outline_->resize(source->size());
    outline_->move(source->mapTo(win, QPoint(0, 0)));
    outline_->show();
    outline_->raise();
    qApp->installEventFilter(this);
    installed_ = true;
  }

  void end() {
    if (outline_) delete outline_.data();
    outline_ = nullptr;
    if (installed_) qApp->removeEventFilter(this);
    installed_ = false;
    source_ = nullptr;
  }

  bool active() const { return source_ != nullptr; }
  QPoint outlinePos() const { return outline_ ? outline_->pos() : QPoint(); }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (!source_) return false;
    if (e->type() == QEvent::MouseMove) {
      auto* m = static_cast<QMouseEvent*>(e);
      if (outline_) {
        QWidget* win = outline_->parentWidget();
        outline_->move(win->mapFromGlobal(m->globalPosition().toPoint()) - grab_);
      }
      return false;
    }
    if (e->type() == QEvent::MouseButtonRelease) {
      auto* m = static_cast<QMouseEvent*>(e);
      deliver(m->globalPosition().toPoint());
      return true;
    }
    return false;
  }

 private:
  void deliver(QPoint global) {
    QPointer<QWidget> source = source_;
    QWidget* win = source_->window();
    end();
    if (!source) return;
    QWidget* target = win->childAt(win->mapFromGlobal(global));
    if (!target) target = win;
    for (QWidget* w = target; w; w = w->parentWidget()) {
      DropEvent d(source, w->mapFromGlobal(global));
      QCoreApplication::sendEvent(w, &d);
      if (d.isAccepted() || w == win) break;
    }
  }

  QPointer<QWidget> source_;
  QPointer<QWidget> outline_;
  QPoint grab_;
  bool installed_ = false;
};

DragController& controller() {
  static DragController* c = nullptr;
  if (!c) {
    c = new DragController;
    ReleaseAtEnd([] {
      delete c;
      c = nullptr;
    });
  }
  return *c;
}

}  // namespace

QEvent::Type DropEvent::type() {
  static const auto t = static_cast<QEvent::Type>(QEvent::registerEventType());
  return t;
}

void BeginDrag(QWidget* source, QPoint grab) { controller().begin(source, grab); }
void BeginDragAt(QWidget* source, int grabX, int grabY) { BeginDrag(source, QPoint(px(grabX), px(grabY))); }
void CancelDrag() { controller().end(); }
bool IsDragging() { return controller().active(); }
QPoint DragOutlinePos() { return controller().outlinePos(); }

}  // namespace lx::tk
