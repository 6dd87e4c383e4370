#include "toolkit/twips.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace lx::tk {

int px(int t) { return static_cast<int>(std::lround(t / double(kTwipsPerPixel))); }
int twips(int p) { return p * kTwipsPerPixel; }

void place(QWidget* w, int l, int t, int wd, int ht) {
  w->setGeometry(px(l), px(t), std::max(0, px(wd)), std::max(0, px(ht)));
}
void setLeft(QWidget* w, int l) { w->move(px(l), w->y()); }
void setTop(QWidget* w, int t) { w->move(w->x(), px(t)); }
void setWidth(QWidget* w, int wd) { w->resize(std::max(0, px(wd)), w->height()); }
void setHeight(QWidget* w, int ht) { w->resize(w->width(), std::max(0, px(ht))); }
int left(const QWidget* w) { return twips(w->x()); }
int top(const QWidget* w) { return twips(w->y()); }
int width(const QWidget* w) { return twips(w->width()); }
int height(const QWidget* w) { return twips(w->height()); }

int screenWidth() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? twips(s->geometry().width()) : twips(1024);
}
int screenHeight() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? twips(s->geometry().height()) : twips(768);
}

QColor vbColor(quint32 bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
quint32 toVb(const QColor& c) { return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16); }

QFont makeFont(const QString& name, double points, bool bold, bool underline) {
  QFont f(name);
  f.setPointSizeF(points);
  f.setBold(bold);
  f.setUnderline(underline);
  return f;
}

QFont fittedToPixels(QFont f) {
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

bool setFontSize(QWidget* w, double points) {
  if (w->font().pointSizeF() == points) return false;
  QFont f = w->font();
  f.setPointSizeF(points);
  w->setFont(f);
  return true;
}

int textWidth(const QFont& font, double points, const QString& text) {
  QFont f = font;
  f.setPointSizeF(points);
  return twips(QFontMetrics(f).horizontalAdvance(text));
}

namespace {
void putFore(QPalette& p, quint32 fore) {
  p.setColor(QPalette::WindowText, vbColor(fore));
  p.setColor(QPalette::ButtonText, vbColor(fore));
  p.setColor(QPalette::Text, vbColor(fore));
}
void putBack(QPalette& p, quint32 back) {
  p.setColor(QPalette::Window, vbColor(back));
  p.setColor(QPalette::Button, vbColor(back));
  p.setColor(QPalette::Base, vbColor(back));
}
}  // namespace

// One palette change for both colours, and none when they are already set:
// the menu recolours every topic label on each hover change and each close,
// and a palette change travels through every child.
void setColors(QWidget* w, quint32 fore, quint32 back) {
  if (w->autoFillBackground() && w->testAttribute(Qt::WA_SetPalette)) {
    const QPalette& cur = w->palette();
    const QColor f = vbColor(fore), b = vbColor(back);
    if (cur.color(QPalette::WindowText) == f && cur.color(QPalette::ButtonText) == f &&
        cur.color(QPalette::Text) == f && cur.color(QPalette::Window) == b && cur.color(QPalette::Button) == b &&
        cur.color(QPalette::Base) == b)
      return;
  }
  QPalette p = w->palette();
  putFore(p, fore);
  putBack(p, back);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}
void setBackColor(QWidget* w, quint32 back) {
  QPalette p = w->palette();
  putBack(p, back);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}
void setForeColor(QWidget* w, quint32 fore) {
  QPalette p = w->palette();
  putFore(p, fore);
  w->setPalette(p);
}

}  // namespace lx::tk
