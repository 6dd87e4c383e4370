#pragma once
// The controls the windows are made of, with the events the program handles
// (click, double click, mouse move, drop) and their places in twips.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <map>

namespace lx::tk {

// A label dropped on a control: the dragged control and the drop point in
// twips of the receiving control.
struct Drop {
  QWidget* source;
  int x;
  int y;
};

// Mouse state passed to MouseMove/MouseDown handlers: button (1 left, 2 right,
// 4 middle), shift (1 shift, 2 ctrl, 4 alt) and the point in twips.
struct Mouse {
  int button;
  int shift;
  int x;
  int y;
};

class Label : public QLabel {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent = nullptr, const QString& caption = {});

  void setCaption(const QString& c);
  QString Caption() const { return text(); }
  // A label that sizes itself to its caption and font; used hidden as a ruler.
  void setAutoSize(bool on);
  bool AutoSize() const { return autoSize_; }
  void setTransparent(bool on);
  void setFontSpec(const QString& name, double points, bool bold = false, bool underline = false);
  void setFontSize(double points);
  void setColors(quint32 fore, quint32 back);
  void setForeColor(quint32 fore);
  void setBackColor(quint32 back);
  void setBorder(bool on);
  void setWordWrap(bool on) { QLabel::setWordWrap(on); fit(); }

 signals:
  void clicked();
  void doubleClicked();
  void mouseMoved(lx::tk::Mouse m);
  void mouseDown(lx::tk::Mouse m);
  void mouseUp(lx::tk::Mouse m);
  void dropped(lx::tk::Drop d);

 protected:
  bool event(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void fit();
  bool autoSize_ = false;
  bool pressed_ = false;
};

class CommandButton : public QPushButton {
  Q_OBJECT
 public:
  explicit CommandButton(QWidget* parent = nullptr, const QString& caption = {});
  void setFontSpec(const QString& name, double points, bool bold = true);
  void setFontSize(double points);
  // A graphical button takes a back colour.
  void setGraphical(quint32 back);

 signals:
  void mouseMoved(lx::tk::Mouse m);

 protected:
  void mouseMoveEvent(QMouseEvent* e) override;
};

class OptionButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit OptionButton(QWidget* parent = nullptr, const QString& caption = {});
  void setFontSpec(const QString& name, double points, bool bold = false);
  void setFontSize(double points);
  // Captions wrap in their box, as the system's option buttons do.
  void setCaption(const QString& c);

 signals:
  void doubleClicked();
  void GotFocus();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  // The whole box takes the click: the indicator and caption are drawn
  // centred on its height, not where the style would put them.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  QSize sizeHint() const override;

 private:
  QString caption_;
};

// Clears every button of a group, which a click alone cannot do.
void ClearOptionButtons(std::initializer_list<OptionButton*> group);

// A picture box: a picture (optionally stretched), a border, text printed
// into it line by line from a current position, and the drawing kept when
// covered.
class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);

  void setPicture(const QImage& img);
  const QImage& Picture() const { return picture_; }
  void setStretch(bool on) { stretch_ = on; update(); }
  bool Stretch() const { return stretch_; }
  void setBorder(bool on);
  bool Border() const { return border_; }
  // The border drawn above the controls the box holds, as the system draws
  // it outside the box's inside: a page moved about in the box never covers
  // it.
  void setBorderOnTop(bool on, quint32 colour = 0);
  void setBackColor(quint32 back);
  void setFontSpec(const QString& name, double points, bool bold = false, bool underline = false);

  // Text drawing: Cls clears what was printed; Print draws a line at the
  // current position in the box's font and moves to the next line.
  void Cls();
  void Print(const QString& line);
  int CurrentX = 0;  // twips
  int CurrentY = 0;  // twips
  QStringList printedLines() const { return printed_; }

 signals:
  void clicked();
  void mouseMoved(lx::tk::Mouse m);
  void mouseDown(lx::tk::Mouse m);
  void dropped(lx::tk::Drop d);

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void ensureLayer();
  QImage picture_;
  QImage layer_;  // printed text, kept between paints
  QStringList printed_;
  QWidget* topBorder_ = nullptr;
  bool stretch_ = false;
  bool border_ = false;
  bool pressed_ = false;
};

// A rectangle outline.
class Shape : public QWidget {
 public:
  explicit Shape(QWidget* parent = nullptr, quint32 color = 0);
  // The outline's width in pixels (1 unless set).
  void setBorderWidth(int pixels);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  quint32 color_;
  int width_ = 1;
};

// Controls addressed by index, as the windows' control arrays are.
template <class T>
class ControlArray {
 public:
  T* operator()(int i) const {
    auto it = items_.find(i);
    return it == items_.end() ? nullptr : it->second;
  }
  void set(int i, T* c) { items_[i] = c; }
  bool has(int i) const { return items_.count(i) != 0; }
  // The index of control `c`, -1 when it is not in the array.
  int indexOf(const QObject* c) const {
    for (const auto& [i, item] : items_)
      if (item == c) return i;
    return -1;
  }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
  int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
  std::size_t size() const { return items_.size(); }

 private:
  std::map<int, T*> items_;
};

Mouse mouseOf(const class QMouseEvent* e);

// Hands a label drop arriving at a control to `deliver`; false for any other
// event.
bool takeDrop(QEvent* e, const std::function<void(Drop)>& deliver);

// The mouse pointer over a control.
enum class Pointer { Default, Hourglass, Hand };
void setPointer(QWidget* w, Pointer p);

}  // namespace lx::tk
