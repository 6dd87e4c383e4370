#pragma once
// Dragging with the mouse as a learner does: press on the label, move the
// pointer over the target, release there; the toolkit's drag delivers the
// drop to the control under the pointer.
#include <QTest>
#include <QWidget>

#include "toolkit/drag.h"
#include "toolkit/twips.h"

namespace lx::test {

// `grab` and `at` are pixels in the label and in the target.
inline void dragTo(QWidget* label, QWidget* target, QPoint at, QPoint grab = QPoint(3, 3)) {
  QTest::mousePress(label, Qt::LeftButton, {}, grab);
  QTest::mouseMove(target, at);
  QTest::mouseRelease(target, Qt::LeftButton, {}, at);
}

// Onto the middle of another control.
inline void dragOnto(QWidget* label, QWidget* target, QPoint grab = QPoint(3, 3)) {
  dragTo(label, target, QPoint(target->width() / 2, target->height() / 2), grab);
}

// A point given in twips of `w`, in its pixels.
inline QPoint pixels(int x, int y) { return QPoint(tk::px(x), tk::px(y)); }

}  // namespace lx::test
