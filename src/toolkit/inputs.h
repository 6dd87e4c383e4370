#pragma once
// The controls that take input: text boxes (one line, several lines with a
// vertical scroll bar, or a password box showing "*"), check boxes and
// vertical scroll bars; and the containers: frames and images.
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWidget>
#include <functional>

#include "toolkit/controls.h"

namespace lx::tk {

// What a text box tells its window, and the hooks a window sets.
struct TextBoxHooks {
  // A character typed in the box (Enter 13, Backspace 8, Ctrl+letter 1..26):
  // set it to 0 to discard it or to another code to put that in instead.
  std::function<void(int& ascii)> onKeyPress;
  // Key down with the Qt key and the shift state; set the key to 0 to
  // swallow it.
  std::function<void(int& keyCode, int shift)> onKeyDown;
};

// One-line text box. Change is emitted for every change of the text, also
// when the program sets it.
class TextBox : public QLineEdit, public TextBoxHooks {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);

  QString Text() const { return text(); }
  void setText(const QString& t);
  void setFontSpec(const QString& name, double points, bool bold = false, bool underline = false);
  void setFontSize(double points);
  void setColors(quint32 fore, quint32 back);
  void setForeColor(quint32 fore);
  void setBackColor(quint32 back);
  // Shows "*" for each character; the text never reaches the clipboard.
  void setPasswordBox(bool on);
  void setBorder(bool on);
  void setCentred(bool on);
  // At most `n` characters can be typed (0: no limit). A longer text the
  // program puts in stays whole: it can be shortened, not lengthened.
  void setTypingLimit(int n);

  int SelStart() const;
  void setSelStart(int pos);
  int SelLength() const;
  void setSelLength(int n);
  // Replaces the selection (or inserts at the caret) and leaves the caret
  // after the new text.
  void setSelText(const QString& t);

 signals:
  void Change();
  void GotFocus();
  void LostFocus();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void fitLimit(qsizetype length);
  int typingLimit_ = 0;
};

// Text box of several lines with a vertical scroll bar. Enter makes a new
// line unless the window's hook discards it.
class TextArea : public QPlainTextEdit, public TextBoxHooks {
  Q_OBJECT
 public:
  explicit TextArea(QWidget* parent = nullptr);

  QString Text() const;
  void setText(const QString& t);
  void setFontSpec(const QString& name, double points, bool bold = false, bool underline = false);
  void setFontSize(double points);
  void setColors(quint32 fore, quint32 back);
  void setBorder(bool on);

  int SelStart() const;
  void setSelStart(int pos);
  int SelLength() const;
  void setSelLength(int n);
  void setSelText(const QString& t);

 signals:
  void Change();
  void GotFocus();
  void LostFocus();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
};

// Check box: Value 0 (clear) or 1 (ticked). Click is emitted when the user
// or the program changes the value.
class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit CheckBox(QWidget* parent = nullptr, const QString& caption = {});
  int Value() const { return isChecked() ? 1 : 0; }
  void setValue(int v) { setChecked(v != 0); }
  void setFontSpec(const QString& name, double points, bool bold = false);
  void setColors(quint32 fore, quint32 back);

 signals:
  void Click();
};

// Vertical scroll bar. Its values are the program's own units (twips of the
// page it scrolls).
class VScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  explicit VScrollBar(QWidget* parent = nullptr);

  int Value() const { return value(); }
  void setValue(int v) { QScrollBar::setValue(v); }
  // Sets the range 0..max and the steps. A bar with nothing to scroll
  // (max <= 0) is hidden and left at 0; steps are at least 1.
  void configure(int max, int smallChange, int largeChange);

 signals:
  // The value changed, by the user or the program.
  void Change(int value);
};

// A frame: a box with a caption that holds other controls.
class Frame : public QGroupBox {
  Q_OBJECT
 public:
  explicit Frame(QWidget* parent = nullptr, const QString& caption = {});
  void setCaption(const QString& c) { setTitle(c); }
  void setFontSpec(const QString& name, double points, bool bold = false);
  void setColors(quint32 fore, quint32 back);
  void setBorder(bool on);
};

// An image: a picture box without a background of its own that shows a
// picture stretched to its box, or at the picture's own size (the box then
// takes that size).
class Image : public PictureBox {
  Q_OBJECT
 public:
  explicit Image(QWidget* parent = nullptr);

  void setPicture(const QImage& img);
  void clearPicture() { setPicture(QImage()); }
  void setStretch(bool on);

 private:
  void fitToPicture();
};

// Enter typed in a box of a form that is filled in box by box: the key is
// discarded, then a beep while the box is empty, else `next` (the next box,
// or the form's OK). Other keys are left alone.
void EnterMovesOn(const TextBox& box, int& ascii, const std::function<void()>& next);

// The measuring rule for texts that must fit a width: the hidden ruler label
// takes the font and the text, and the size drops one point at a time while
// the ruler is wider than `maxWidth` (twips). The size never drops below
// `floorPoints`: a text too long even then is accepted as it overflows.
// Returns the size chosen; the ruler is left at it.
double FitFontSize(Label& ruler, const QString& text, const QString& face, double points, bool bold,
                   int maxWidth, double floorPoints = 6);

}  // namespace lx::tk
