#pragma once
// Dragging a label with the mouse: the program begins the drag, an outline of
// the label follows the pointer, and releasing the button delivers a drop to
// the control under the pointer (or its nearest parent that takes drops).
#include <QEvent>
#include <QPoint>

class QWidget;

namespace lx::tk {

class DropEvent : public QEvent {
 public:
  DropEvent(QWidget* source, QPoint pos) : QEvent(type()), source(source), pos(pos) { setAccepted(false); }
  static QEvent::Type type();
  QWidget* source;
  QPoint pos;  // pixels, in the receiving widget
};

// `grab` is the point of the source (pixels) where the pointer holds it.
void BeginDrag(QWidget* source, QPoint grab);
// The same with the grab point in twips, as the mouse handlers give it.
void BeginDragAt(QWidget* source, int grabX, int grabY);
void CancelDrag();
bool IsDragging();
// Where the outline stands now, in the source window's pixels (for tests).
QPoint DragOutlinePos();

}  // namespace lx::tk
