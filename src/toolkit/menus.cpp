#include "toolkit/menus.h"

#include <QEvent>

#include "toolkit/twips.h"

namespace lx::tk {

MenuItem::MenuItem(const QString& caption, QObject* parent) : QAction(caption, parent) {
  connect(this, &QAction::triggered, this, [this] { emit Click(); });
}

void MenuItem::setChecked(bool on) {
  setCheckable(true);
  QAction::setChecked(on);
}

Menu::Menu(const QString& caption, QWidget* parent) : QMenu(caption, parent) {}

MenuItem* Menu::addItem(const QString& caption, const QString& shortcut) {
  auto* item = new MenuItem(caption, this);
  if (!shortcut.isEmpty()) {
    item->setShortcut(QKeySequence(shortcut));
    item->setShortcutContext(Qt::WindowShortcut);
  }
  addAction(item);
  return item;
}

MenuBar::MenuBar(QWidget* window) : QMenuBar(window) {
  setNativeMenuBar(false);
  window->installEventFilter(this);
  setGeometry(0, 0, window->width(), sizeHint().height());
}

Menu* MenuBar::addMenu(const QString& caption) {
  auto* m = new Menu(caption, this);
  QMenuBar::addMenu(m);
  setGeometry(0, 0, parentWidget()->width(), sizeHint().height());
  return m;
}

int MenuBar::clientTop() const { return twips(sizeHint().height()); }

bool MenuBar::eventFilter(QObject* watched, QEvent* e) {
  if (watched == parentWidget() && e->type() == QEvent::Resize)
    setGeometry(0, 0, parentWidget()->width(), sizeHint().height());
  return QMenuBar::eventFilter(watched, e);
}

}  // namespace lx::tk
