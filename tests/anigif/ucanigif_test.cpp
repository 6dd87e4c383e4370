// The control as the windows use it: loading, fitting and drawing.
#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "anigif_widget_support.h"
#include "test_support.h"
#include "toolkit/twips.h"

using lx::ucAniGIF;
using namespace lx::test::gif;

namespace {

// Counts the paints a widget gets.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    // False passes the event on, so the box still paints while it is being counted.
    return false;
  }
};

TEST(ucAniGIF, DefaultsBeforeAnyLoad) {
  ucAniGIF box;
  EXPECT_EQ(box.Stretch(), 1);
  EXPECT_EQ(box.MinFrameDelay(), 50);
  EXPECT_EQ(box.DelayAnimation(), 1);
  EXPECT_EQ(box.Mirrored(), 0);
  EXPECT_EQ(box.FrameCount(), 0);
  EXPECT_EQ(box.LoopsRemaining(), -1);
  EXPECT_EQ(box.Action(), 0);
}

TEST(ucAniGIF, FileLoadsAndAMissingOneLeavesTheBoxBlank) {
  QTemporaryDir dir;
  Window win;
  auto* box = new ucAniGIF(&win);
  // In pixels, 10 from the left and top and 40 by 40 in size, at 15 twips each.
  lx::tk::place(box, 150, 150, 600, 600);
  win.show();
  // Latin-1 has no Cyrillic letter, so a path narrowed to it on the way would not find this file.
  const QString good = writeGif(dir, QString::fromUtf8("Tobbin\u0416\u00e9.gif"), solidFrames({2, 3}, 10, 3));
  EXPECT_TRUE(box->LoadAnimatedGIF_File(good));
  EXPECT_EQ(box->FrameCount(), 2);
  EXPECT_EQ(box->CurrentFrame(), 1);
  EXPECT_EQ(box->Loops(), 3);
  EXPECT_EQ(win.at(box, 5, 5), paletteColour(2));
  const QString empty = writeGif(dir, "empty.gif", {});
  PaintCounter counter;
  box->installEventFilter(&counter);
  // Four ways to fail: no such file, a file of zero bytes, a folder, and content that is no GIF.
  for (const QString& bad : {dir.filePath("missing.gif"), empty, dir.path(), writeGif(dir, "text.gif", "hello")}) {
    SCOPED_TRACE(bad.toStdString());
    // Each round needs a picture to lose, since the bad load before it left the box blank.
    ASSERT_TRUE(box->LoadAnimatedGIF_File(good));
    // Uses up the paints of the good load, so those counted after the reset belong to the failed
    // one.
    QCoreApplication::processEvents();
    counter.paints = 0;
    EXPECT_FALSE(box->LoadAnimatedGIF_File(bad));
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, 0) << "the screen is told the picture went";
    EXPECT_EQ(box->FrameCount(), 0);
    EXPECT_EQ(box->CurrentFrame(), 0);
    EXPECT_EQ(box->Action(), 0);
    EXPECT_EQ(win.at(box, 5, 5), QColor(1, 2, 3)) << "the previous animation is gone";
  }
}

TEST(ucAniGIF, FitsWithinItsPresentSize) {
  Window win;
  auto* box = new ucAniGIF(&win);
  box->resize(100, 100);
  win.show();
  Builder tall(30, 35, palette(2));
  tall.image(0, 0, 30, 35, std::vector<std::uint8_t>(30 * 35, 1));
  ASSERT_TRUE(box->LoadAnimatedGIF_Array(tall.bytes()));
  // The height limits the scale: 100 / 35 = 2.857, and 30 * 2.857 rounds to 86.
  EXPECT_EQ(box->size(), QSize(86, 100));
  // The next load fits within what the first one left.
  Builder wide(35, 30, palette(2));
  wide.image(0, 0, 35, 30, std::vector<std::uint8_t>(35 * 30, 1));
  ASSERT_TRUE(box->LoadAnimatedGIF_Array(wide.bytes()));
  // Now the width limits it: 86 / 35 = 2.457, and 30 * 2.457 rounds to 74.
  EXPECT_EQ(box->size(), QSize(86, 74));
  // Unscaled, a larger box still takes the picture's size when resized.
  box->setStretch(0);
  box->resize(200, 200);
  EXPECT_EQ(box->size(), QSize(35, 30));
}

TEST(ucAniGIF, TopMovesTheBoxInTwips) {
  Window win;
  auto* box = new ucAniGIF(&win);
  box->move(7, 0);
  lx::tk::setTop(box, 300);
  // 300 twips / 15 = 20 pixels down; the x of 7 must survive.
  EXPECT_EQ(box->pos(), QPoint(7, 20));
}

TEST(ucAniGIF, TransparentPixelsShowTheContainerAndOthersCopyExactly) {
  // One frame alone and two frames on a canvas with a mask.
  Builder single(4, 1, palette(6));
  // Index 0 is the see-through one, so pixels 0 and 2 show the window and pixels 1 and 3 show
  // colours 2 and 3.
  single.gce(0, 0, 0).image(0, 0, 4, 1, {0, 2, 0, 3});
  Builder canvas(4, 1, palette(6));
  // The second frame is wholly see-through; the checks below look at frame 1, drawn here from a
  // file of two frames.
  canvas.gce(1, 1, 0).image(0, 0, 4, 1, {0, 2, 0, 3}).gce(1, 1, 0).image(0, 0, 4, 1, {0, 0, 0, 0});
  for (const QByteArray& gif : {single.bytes(), canvas.bytes()}) {
    // A background other than the usual 1, 2, 3 tells the real container colour from a fixed fill.
    Window win(QColor(200, 100, 50));
    auto* box = new ucAniGIF(&win);
    box->setStretch(4);
    win.show();
    ASSERT_TRUE(box->LoadAnimatedGIF_Array(gif));
    EXPECT_EQ(box->size(), QSize(4, 1));
    const QImage img = win.grab().toImage();
    const QPoint o = box->pos();
    EXPECT_EQ(img.pixelColor(o + QPoint(0, 0)), QColor(200, 100, 50));
    EXPECT_EQ(img.pixelColor(o + QPoint(1, 0)), paletteColour(2));
    EXPECT_EQ(img.pixelColor(o + QPoint(2, 0)), QColor(200, 100, 50));
    EXPECT_EQ(img.pixelColor(o + QPoint(3, 0)), paletteColour(3));
  }
}

TEST(ucAniGIF, ScaledAndOffsetDrawing) {
  // 2 x 1 picture scaled by 2; OffsetX 1 moves a lone frame by 2 pixels,
  // the canvas by 1.
  Builder single(2, 1, palette(6));
  single.image(0, 0, 2, 1, {2, 3});
  Builder canvas(2, 1, palette(6));
  canvas.image(0, 0, 2, 1, {2, 3}).image(0, 0, 2, 1, {2, 3});
  struct Case {
    QByteArray gif;
    int shift;
  };
  for (const Case& c : {Case{single.bytes(), 2}, Case{canvas.bytes(), 1}}) {
    SCOPED_TRACE(c.shift);
    Window win;
    auto* box = new ucAniGIF(&win);
    // Exactly twice the picture, so the fit on load gives a scale of 2.
    box->resize(4, 2);
    win.show();
    ASSERT_TRUE(box->LoadAnimatedGIF_Array(c.gif));
    ASSERT_EQ(box->size(), QSize(4, 2));
    EXPECT_EQ(win.at(box, 0, 0), paletteColour(2));
    EXPECT_EQ(win.at(box, 3, 1), paletteColour(3));
    box->setOffsetX(1);
    // The last column the move uncovers shows the window again, and the picture's left edge stands
    // right beside it: columns 1 and 2 for the lone frame, 0 and 1 for the canvas.
    EXPECT_EQ(win.at(box, c.shift - 1, 0), QColor(1, 2, 3));
    EXPECT_EQ(win.at(box, c.shift, 0), paletteColour(2));
  }
}

TEST(ucAniGIF, MirroredFlipsThePicture) {
  Builder b(2, 1, palette(6));
  b.image(0, 0, 2, 1, {2, 3}).image(0, 0, 2, 1, {4, 5});
  Window win;
  auto* box = new ucAniGIF(&win);
  box->setStretch(4);
  win.show();
  ASSERT_TRUE(box->LoadAnimatedGIF_Array(b.bytes()));
  box->setMirrored(1);
  // {2, 3} reads 3, 2 when flipped, so the left pixel takes colour 3.
  EXPECT_EQ(win.at(box, 0, 0), paletteColour(3));
  box->setAction(3);
  EXPECT_EQ(win.at(box, 0, 0), paletteColour(5)) << "frame 2 is flipped with frame 1";
  box->setMirrored(0);
  // Still on frame 2, whose unflipped left pixel is 4: switching back works on the frame shown,
  // not just on the first.
  EXPECT_EQ(win.at(box, 0, 0), paletteColour(4));
}

TEST(ucAniGIF, FrameChangedComesWithEveryPaint) {
  Window win;
  auto* box = new ucAniGIF(&win);
  win.show();
  // A window not yet exposed may get no paints, and the spy would then stay empty.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
  ASSERT_TRUE(box->LoadAnimatedGIF_Array(solidFrames({1, 2, 3})));
  QSignalSpy spy(box, &ucAniGIF::FrameChanged);
  box->Refresh();
  box->Refresh();
  box->setAction(3);
  box->Refresh();
  // At least, not exactly, 3, since the window system may ask for paints of its own. ASSERT guards
  // first() and last(), which must not be called on an empty list.
  ASSERT_GE(spy.size(), 3);
  EXPECT_EQ(spy.first().at(0).toInt(), 1);
  // Action 3 stepped from frame 1 to 2, and the Refresh after it reports the new number.
  EXPECT_EQ(spy.last().at(0).toInt(), 2);
}

TEST(ucAniGIF, BundledAnimationsLoadAndPlayThrough) {
  const QStringList files = QDir(lx::test::dataDir() + "/Animations").entryList({"*.gif"}, QDir::Files);
  if (files.isEmpty()) GTEST_SKIP() << "no bundled animations";
  ucAniGIF box;
  box.resize(70, 116);
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(box.LoadAnimatedGIF_File(lx::test::dataDir() + "/Animations/" + name));
    EXPECT_GT(box.FrameCount(), 1);
    // As many steps as frames make one full round: with 4 frames, 1 goes to 2, 3, 4 and back to 1.
    for (int k = 0; k < box.FrameCount(); ++k) box.setAction(3);
    EXPECT_EQ(box.CurrentFrame(), 1);
  }
}

}  // namespace
