#include "toolkit/inputs.h"

#include <QKeyEvent>
#include <algorithm>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>

#include "toolkit/dialogs.h"
#include "toolkit/form.h"
#include "toolkit/twips.h"

namespace lx::tk {

namespace {

int shiftOf(const QKeyEvent* e) {
  int s = 0;
  if (e->modifiers() & Qt::ShiftModifier) s |= 1;
  if (e->modifiers() & Qt::ControlModifier) s |= 2;
  if (e->modifiers() & Qt::AltModifier) s |= 4;
  return s;
}

// Runs the window's hooks on a key. Returns true when the key was dealt with
// (swallowed or replaced through `insert`); false lets the box handle it.
bool runHooks(const TextBoxHooks& h, QKeyEvent* e, const std::function<void(QChar)>& insert) {
  if (h.onKeyDown) {
    int code = e->key();
    h.onKeyDown(code, shiftOf(e));
    if (code == 0) return true;
  }
  if (!h.onKeyPress) return false;
  const int ascii = Form::asciiOf(e);
  if (ascii == 0) return false;
  int changed = ascii;
  h.onKeyPress(changed);
  if (changed == ascii) return false;
  if (changed != 0) insert(QChar(char16_t(changed)));
  return true;
}

}  // namespace

// ---- TextBox

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  setFont(makeFont("Arial", 8.25));
  connect(this, &QLineEdit::textChanged, this, [this] {
    fitLimit(text().size());
    emit Change();
  });
}

void TextBox::setTypingLimit(int n) {
  typingLimit_ = n;
  fitLimit(text().size());
}

// The box's own limit cuts what is put in as well as what is typed; it is
// kept at the typing limit or at the text's length when that is longer.
void TextBox::fitLimit(qsizetype length) {
  if (typingLimit_ > 0) setMaxLength(std::max<int>(typingLimit_, static_cast<int>(length)));
}

void TextBox::setText(const QString& t) {
  fitLimit(t.size());
  QLineEdit::setText(t);
}

void TextBox::setFontSpec(const QString& name, double points, bool bold, bool underline) {
  setFont(makeFont(name, points, bold, underline));
}

void TextBox::setFontSize(double points) { tk::setFontSize(this, points); }

void TextBox::setColors(quint32 fore, quint32 back) { tk::setColors(this, fore, back); }
void TextBox::setForeColor(quint32 fore) { tk::setForeColor(this, fore); }
void TextBox::setBackColor(quint32 back) { tk::setBackColor(this, back); }

void TextBox::setPasswordBox(bool on) {
  setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
  setStyleSheet(on ? QStringLiteral("QLineEdit { lineedit-password-character: 42; }") : QString());
}

void TextBox::setBorder(bool on) { setFrame(on); }
void TextBox::setCentred(bool on) { setAlignment(on ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter); }

int TextBox::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
void TextBox::setSelStart(int pos) { setCursorPosition(std::clamp(pos, 0, int(text().size()))); }
int TextBox::SelLength() const { return hasSelectedText() ? int(selectedText().size()) : 0; }
void TextBox::setSelLength(int n) {
  const int start = SelStart();
  setSelection(start, std::clamp(n, 0, int(text().size()) - start));
}
void TextBox::setSelText(const QString& t) { insert(t); }

void TextBox::keyPressEvent(QKeyEvent* e) {
  if (runHooks(*this, e, [this](QChar c) {
        if (c.unicode() >= 32) insert(QString(c));
      }))
    return;
  QLineEdit::keyPressEvent(e);
}

void TextBox::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  emit GotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  emit LostFocus();
}

// ---- TextArea

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent) {
  setFont(makeFont("Arial", 8.25));
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::textChanged, this, [this] { emit Change(); });
}

QString TextArea::Text() const { return toPlainText(); }

void TextArea::setText(const QString& t) {
  if (t != toPlainText()) setPlainText(t);
}

void TextArea::setFontSpec(const QString& name, double points, bool bold, bool underline) {
  setFont(makeFont(name, points, bold, underline));
}

void TextArea::setFontSize(double points) { tk::setFontSize(this, points); }

void TextArea::setColors(quint32 fore, quint32 back) { tk::setColors(this, fore, back); }
void TextArea::setBorder(bool on) { setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame); }

int TextArea::SelStart() const { return textCursor().selectionStart(); }
void TextArea::setSelStart(int pos) {
  QTextCursor c = textCursor();
  c.setPosition(std::clamp(pos, 0, int(toPlainText().size())));
  setTextCursor(c);
}
int TextArea::SelLength() const {
  const QTextCursor c = textCursor();
  return c.selectionEnd() - c.selectionStart();
}
void TextArea::setSelLength(int n) {
  QTextCursor c = textCursor();
  const int start = c.selectionStart();
  c.setPosition(start);
  c.setPosition(std::clamp(start + n, start, int(toPlainText().size())), QTextCursor::KeepAnchor);
  setTextCursor(c);
}
void TextArea::setSelText(const QString& t) { insertPlainText(t); }

void TextArea::keyPressEvent(QKeyEvent* e) {
  if (runHooks(*this, e, [this](QChar c) {
        if (c.unicode() == 13)
          insertPlainText(QStringLiteral("\n"));
        else if (c.unicode() >= 32)
          insertPlainText(QString(c));
      }))
    return;
  QPlainTextEdit::keyPressEvent(e);
}

void TextArea::focusInEvent(QFocusEvent* e) {
  QPlainTextEdit::focusInEvent(e);
  emit GotFocus();
}

void TextArea::focusOutEvent(QFocusEvent* e) {
  QPlainTextEdit::focusOutEvent(e);
  emit LostFocus();
}

// ---- CheckBox

CheckBox::CheckBox(QWidget* parent, const QString& caption) : QCheckBox(caption, parent) {
  setFont(makeFont("Arial", 8.25));
  connect(this, &QCheckBox::toggled, this, [this] { emit Click(); });
}

void CheckBox::setFontSpec(const QString& name, double points, bool bold) { setFont(makeFont(name, points, bold)); }
void CheckBox::setColors(quint32 fore, quint32 back) { tk::setColors(this, fore, back); }

// ---- VScrollBar

VScrollBar::VScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
  connect(this, &QScrollBar::valueChanged, this, [this](int v) { emit Change(v); });
}

void VScrollBar::configure(int max, int smallChange, int largeChange) {
  if (max <= 0) {
    setRange(0, 0);
    setValue(0);
    hide();
    return;
  }
  setRange(0, max);
  setSingleStep(std::max(1, smallChange));
  setPageStep(std::max(1, largeChange));
  show();
}

// ---- Frame

Frame::Frame(QWidget* parent, const QString& caption) : QGroupBox(caption, parent) {
  setFont(makeFont("Arial", 8.25));
}

void Frame::setFontSpec(const QString& name, double points, bool bold) { setFont(makeFont(name, points, bold)); }
void Frame::setColors(quint32 fore, quint32 back) { tk::setColors(this, fore, back); }
void Frame::setBorder(bool on) { setFlat(!on); }

// ---- Image

Image::Image(QWidget* parent) : PictureBox(parent) { setAutoFillBackground(false); }

void Image::setPicture(const QImage& img) {
  PictureBox::setPicture(img);
  fitToPicture();
}

void Image::setStretch(bool on) {
  PictureBox::setStretch(on);
  fitToPicture();
}

void Image::fitToPicture() {
  if (!Stretch() && !Picture().isNull()) resize(Picture().size());
}

// ---- Measuring

double FitFontSize(Label& ruler, const QString& text, const QString& face, double points, bool bold, int maxWidth,
                   double floorPoints) {
  ruler.setAutoSize(true);
  ruler.setFontSpec(face, points, bold);
  ruler.setCaption(text);
  while (width(&ruler) > maxWidth && points - 1 >= floorPoints) {
    points -= 1;
    ruler.setFontSize(points);
  }
  return points;
}

void EnterMovesOn(const TextBox& box, int& ascii, const std::function<void()>& next) {
  if (ascii != 13) return;
  ascii = 0;
  if (box.Text().isEmpty())
    Beep();
  else
    next();
}

}  // namespace lx::tk
