#pragma once
// A small exercise in the shared state, with the pictures and sentence
// sounds its questions name, and the viewers opened on it as their callers
// open them.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QTest>

#include "app/forms.h"
#include "player/player_windows.h"
#include "player/reading_screen.h"
#include "player/review_screen.h"
#include "state/shared_state.h"
#include "test_support.h"
#include "toolkit/picture.h"
#include "toolkit/twips.h"

namespace lx::test {

class ViewerTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    makeProgramFolder();
    G.ExerciseNumber = 2;
    G.ExerciseTitle = "Fixture";
    G.ExerciseName = "Fixture";
    G.ExerciseFolder = path("app/Exercises/Fixture/");
    QDir().mkpath(G.ExerciseFolder);
    G.CheckImmediately = 0;
    forms::loadPlayerWindows();
  }

  // Question q of kind 2 (a typed gap).
  void gap(int q, const QString& before, const QString& answer, const QString& after, bool join = false) {
    G.QuestionKind[q] = 2;
    G.TextBefore[q] = before;
    G.Sentence[q] = answer;
    G.TextAfter[q] = after;
    G.JoinNext[q] = join ? -1 : 0;
    G.QuestionCount = std::max<i16>(G.QuestionCount, static_cast<i16>(q));
  }
  // `count` gap sentences "Sentence n is here." of type 0.
  void sentences(int count) {
    G.ExerciseType = 0;
    for (int q = 1; q <= count; ++q) gap(q, "Sentence", QString::number(q), "is here.");
  }
  // A picture of `pixels` in one colour; without a file when `onDisk` is false.
  void picture(int q, QColor colour, QSize pixels = {40, 30}, bool stretch = false, bool onDisk = true) {
    G.HasPicture[q] = -1;
    G.StretchPicture[q] = stretch ? -1 : 0;
    if (!onDisk) return;
    QImage img(pixels, QImage::Format_RGB32);
    img.fill(colour);
    ASSERT_TRUE(tk::SavePicture(img, G.ExerciseFolder + QString("Fixture Picture %1.bmp").arg(q)));
  }
  void soundFile(int q) { writeFile(soundOf(q), "RIFF"); }
  static QString soundOf(int q) { return G.ExerciseFolder + QString("Fixture %1.wav").arg(q); }

  template <class W>
  W& open(SentenceViewer* v) {
    EXPECT_NE(v, nullptr);
    auto* w = dynamic_cast<W*>(v);
    EXPECT_NE(w, nullptr);
    w->Timer1.setEnabled(true);
    w->ShowModeless();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_TRUE(waitUntil([w] { return !w->Timer1.Enabled(); }));
    return *w;
  }
  player::ReadingScreen& reading(int layout) { return open<player::ReadingScreen>(forms::readingScreen(layout)); }
  player::ReviewScreen& review(int layout) { return open<player::ReviewScreen>(forms::reviewScreen(layout)); }

  static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4)); }

  // The rows shown, the red one, and the picture's colour (invalid: none).
  static QList<int> shownRows(player::ViewerFrame& v) {
    QList<int> rows;
    for (int r = 0; r < player::kViewerRows; ++r)
      if (!v.rows().row(r)->isHidden()) rows << r;
    return rows;
  }
  static QColor pictureColour(player::ViewerFrame& v) {
    const QImage& img = v.Image1->Picture();
    return img.isNull() ? QColor() : img.pixelColor(0, 0);
  }
};

}  // namespace lx::test

namespace lx::test {

// A place in twips as it comes back from the screen's pixels.
inline int snapped(int t) { return tk::twips(tk::px(t)); }

// Row r's label, or the first of its parts.
inline tk::Label* rowLabel(player::ViewerFrame& v, int r) {
  QWidget* row = v.rows().row(r);
  auto* label = qobject_cast<tk::Label*>(row);
  return label ? label : row->findChild<tk::Label*>();
}
// The text of a row of labels.
inline QString rowText(player::ViewerFrame& v, int r) { return v.rows().row(r)->property("text").toString(); }
// The colour a row is drawn in (its first label's text colour).
inline QColor rowColour(player::ViewerFrame& v, int r) { return rowLabel(v, r)->palette().color(QPalette::WindowText); }
inline QList<int> redRows(player::ViewerFrame& v) {
  QList<int> red;
  for (int r = 0; r < player::kViewerRows; ++r)
    if (rowColour(v, r) == QColor(Qt::red)) red << r;
  return red;
}

}  // namespace lx::test
