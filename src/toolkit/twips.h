#pragma once
// Layout values are twips everywhere else; only the toolkit turns them into
// pixels (15 twips a pixel at 96 dpi).
#include <QColor>
#include <QFont>
#include <QRect>

class QWidget;

namespace lx::tk {

constexpr int kTwipsPerPixel = 15;

int px(int twips);
int twips(int pixels);

// Places and sizes of a widget in twips, relative to its parent.
void place(QWidget* w, int left, int top, int width, int height);
void setLeft(QWidget* w, int left);
void setTop(QWidget* w, int top);
void setWidth(QWidget* w, int width);
void setHeight(QWidget* w, int height);
int left(const QWidget* w);
int top(const QWidget* w);
int width(const QWidget* w);
int height(const QWidget* w);

// Screen size in twips.
int screenWidth();
int screenHeight();

// Colours written as &H00BBGGRR&.
QColor vbColor(quint32 bgr);
quint32 toVb(const QColor& c);

// A font by face, size in points, bold and underline.
QFont makeFont(const QString& name, double points, bool bold = false, bool underline = false);
// The same font with its glyphs fitted to whole pixels, as the system draws
// its own text; lines written to fill a box keep within it.
QFont fittedToPixels(QFont f);
// Gives the control's font another size; false when it had that size.
bool setFontSize(QWidget* w, double points);
// Width in twips of `text` in `font` at `points`, as a label sized to it.
int textWidth(const QFont& font, double points, const QString& text);

// Background and text colour of a control.
void setColors(QWidget* w, quint32 foreBgr, quint32 backBgr);
void setBackColor(QWidget* w, quint32 backBgr);
void setForeColor(QWidget* w, quint32 foreBgr);

}  // namespace lx::tk
