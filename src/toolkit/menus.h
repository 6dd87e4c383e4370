#pragma once
// A window's menu bar: menus of items with Ctrl shortcuts, separators, check
// marks, and items that are enabled, disabled, shown and hidden.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace lx::tk {

// One menu item; Click is emitted when the user chooses it or presses its
// shortcut while the window is active.
class MenuItem : public QAction {
  Q_OBJECT
 public:
  MenuItem(const QString& caption, QObject* parent);
  bool Enabled() const { return isEnabled(); }
  bool Checked() const { return isChecked(); }
  // A check mark in front of the caption.
  void setChecked(bool on);

 signals:
  void Click();
};

class Menu : public QMenu {
  Q_OBJECT
 public:
  Menu(const QString& caption, QWidget* parent);
  // An item with an optional shortcut such as "Ctrl+N".
  MenuItem* addItem(const QString& caption, const QString& shortcut = {});
  // A separator line that can be shown and hidden like an item.
  QAction* addSeparatorLine() { return addSeparator(); }
};

// The bar across the top of a window. It keeps the window's width; the
// window's own controls stand below it (clientTop).
class MenuBar : public QMenuBar {
  Q_OBJECT
 public:
  explicit MenuBar(QWidget* window);
  Menu* addMenu(const QString& caption);
  // The bar's height in twips: where the window's client area begins.
  int clientTop() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
};

}  // namespace lx::tk
