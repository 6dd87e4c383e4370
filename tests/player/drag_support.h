#pragma once
// Dragging with the mouse as a learner does: press on the label, move the
// pointer over the target, release there; the toolkit's drag delivers the
// drop to the control under the pointer.
#include <QTest>
#include <QWidget>

#include "player_fixture.h"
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

// The screens answered by dragging, started as the menu starts them.
class DragScreenTest : public PlayerTest {
 protected:
  struct Score {
    QString line;         // the result line
    bool review = false;  // " See which ones were wrong" offered
  };
  // Presses Check and, on the score dialog, notes the result, queues the
  // random draws `next` (a new shuffle after it), and chooses " Try again".
  Score checkAndTryAgain(QWidget* check, std::initializer_list<double> next = {}) {
    Score s;
    auto seen = onScoreDialog([&](ScoreDialog& d) {
      s.line = d.Label1->text();
      s.review = d.Option2->isEnabled();
      random.queue(next);
      d.Option1->setChecked(true);
      QTest::mouseClick(d.Command1, Qt::LeftButton);
    });
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return *seen; }));
    return s;
  }
  using PlayerTest::played;
  bool played(const QString& name) const { return sound.played.contains(G.SoundPath + name); }
};

}  // namespace lx::test
