// The control's interface beyond playing: its properties and their marks,
// stored properties, design time, palettes, the mouse, the frame as a
// picture, and the container showing where frame 1 leaves the canvas bare.
#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "anigif/frame_strip.h"
#include "anigif_widget_support.h"
#include "test_support.h"

using lx::ucAniGIF;
using lx::anigif::Picture;
using lx::anigif::PropertyBag;
using namespace lx::test::gif;

namespace {

// The first argument of each recorded signal is the property's name; the list keeps the order of
// emission, so a comparison also catches extra or repeated marks.
QStringList marks(const QSignalSpy& spy) {
  QStringList names;
  for (const auto& args : spy) names << args.at(0).toString();
  return names;
}

TEST(ucAniGIFInterface, EdgeCasesBeforeAnyLoad) {
  ucAniGIF box;
  EXPECT_EQ(box.FrameCount(), 0);
  EXPECT_EQ(box.LoopsRemaining(), -1);
  EXPECT_EQ(box.ActualWidth(), 0);
  EXPECT_TRUE(box.AnimatedGIF().isNull());
  std::vector<std::uint32_t> entries;
  EXPECT_FALSE(box.GetPalette(0, entries));
  // A full 256 entries, so the refusal comes from the missing animation and not from a short list.
  EXPECT_FALSE(box.SetPalette(0, std::vector<std::uint32_t>(256)));
  EXPECT_FALSE(box.RestoreColorTables(true));
  box.setAction(1);
  EXPECT_EQ(box.Action(), 0);
}

TEST(ucAniGIFInterface, SettersMarkWhatChangedAndIgnoreWhatIsOutOfRange) {
  ucAniGIF box;
  ASSERT_TRUE(box.LoadAnimatedGIF_Array(solidFrames({1, 2}, 10, 3)));
  // Attached after the load, so marks made by loading are not counted.
  QSignalSpy spy(&box, &ucAniGIF::PropertyChanged);
  struct Case {
    const char* what;
    std::function<void()> set;
    QStringList marked;
    std::function<bool()> holds;
  };
  // The cases share one control and depend on their order: a repeated value is silent because the
  // case before set it. -3 is silent too, as its magnitude equals the file's 3. MinFrameDelay is
  // marked as Delay, the name it is stored under. Taking the icon away also sets the pointer back
  // to 0.
  const Case cases[] = {
      {"Stretch 5", [&] { box.setStretch(5); }, {}, [&] { return box.Stretch() == 1; }},
      {"Stretch 2", [&] { box.setStretch(2); }, {"Stretch"}, [&] { return box.Stretch() == 2; }},
      {"Stretch 2 again", [&] { box.setStretch(2); }, {}, [&] { return box.Stretch() == 2; }},
      {"Mirrored 4", [&] { box.setMirrored(4); }, {}, [&] { return box.Mirrored() == 0; }},
      {"Mirrored 3", [&] { box.setMirrored(3); }, {"Mirrored"}, [&] { return box.Mirrored() == 3; }},
      {"DelayAnimation 4", [&] { box.setDelayAnimation(4); }, {}, [&] { return box.DelayAnimation() == 1; }},
      {"DelayAnimation 2", [&] { box.setDelayAnimation(2); }, {"DelayAnimation"}, [&] { return box.DelayAnimation() == 2; }},
      {"MinFrameDelay 5", [&] { box.setMinFrameDelay(5); }, {"Delay"}, [&] { return box.MinFrameDelay() == 10; }},
      {"MinFrameDelay 5 again", [&] { box.setMinFrameDelay(5); }, {}, [&] { return box.MinFrameDelay() == 10; }},
      {"Loops -3 after the file's 3", [&] { box.setLoops(-3); }, {}, [&] { return box.Loops() == 3; }},
      {"Loops 0", [&] { box.setLoops(0); }, {"Loops"}, [&] { return box.Loops() == 0; }},
      {"Enabled off", [&] { box.setEnabled(false); }, {"Enabled"}, [&] { return !box.Enabled(); }},
      {"MousePointer 2", [&] { box.setMousePointer(2); }, {}, [&] { return box.cursor().shape() == Qt::CrossCursor; }},
      {"no MouseIcon", [&] { box.setMouseIcon({}); }, {"MouseIcon"}, [&] { return box.MousePointer() == 0; }},
      {"Action 7", [&] { box.setAction(7); }, {}, [&] { return box.CurrentFrame() == 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    spy.clear();
    c.set();
    EXPECT_EQ(marks(spy), c.marked);
    EXPECT_TRUE(c.holds());
  }
}

TEST(ucAniGIFInterface, SizesInTwipsAndStretchKeepsThePlayingState) {
  ucAniGIF box;
  ASSERT_TRUE(box.LoadAnimatedGIF_Array(solidFrames({1, 2, 3}, 10, 0, 30, 35)));
  // 15 twips to the pixel: 30 x 35 pixels are 450 x 525.
  EXPECT_EQ(box.ActualWidth(), 450);
  EXPECT_EQ(box.ActualHeight(), 525);
  // A step pauses on frame 2, so a reload or rewind caused by the new stretch would show in the
  // frame number.
  box.setAction(3);
  ASSERT_EQ(box.CurrentFrame(), 2);
  box.setStretch(2);
  EXPECT_EQ(box.CurrentFrame(), 2);
  EXPECT_EQ(box.Action(), 2) << "a paused control stays paused";
  box.setAction(1);
  box.setStretch(3);
  EXPECT_EQ(box.Action(), 1);
  EXPECT_EQ(box.CurrentFrame(), 2);
}

}  // namespace

namespace {

// A control on a window, showing `gif` at its own size.
struct Shown {
  // The window owns the control as its parent, hence the plain pointer. The load check is an
  // EXPECT because a fatal assertion cannot be used in a constructor.
  explicit Shown(const QByteArray& gif, int delay = 1) {
    box = new ucAniGIF(&win);
    box->setStretch(4);
    box->setDelayAnimation(delay);
    win.show();
    EXPECT_TRUE(box->LoadAnimatedGIF_Array(gif));
  }
  // Reads from the window rather than from the control, so whatever shows through the control is
  // part of the result; x and y count from the control's corner.
  QColor at(int x, int y) { return win.at(box, x, y); }
  Window win;
  ucAniGIF* box;
};

TEST(ucAniGIFInterface, ContainerShowsWhereFrameOneLeavesTheCanvasBare) {
  // No frame is transparent, and frame 1 covers only the top-left corner.
  Shown s(Builder(4, 4, palette(6)).image(0, 0, 2, 2, std::vector<std::uint8_t>(4, 2)).image(2, 2, 2, 2, std::vector<std::uint8_t>(4, 3)).bytes());
  EXPECT_EQ(s.at(0, 0), paletteColour(2));
  // The window's own colour, which is not in the palette, so it cannot be mistaken for a pixel of
  // either frame.
  EXPECT_EQ(s.at(3, 3), QColor(1, 2, 3)) << "not black";
  // Steps to frame 2, which covers the bottom-right corner and leaves frame 1's pixels standing in
  // the top-left.
  s.box->setAction(3);
  EXPECT_EQ(s.at(0, 0), paletteColour(2));
  EXPECT_EQ(s.at(3, 3), paletteColour(3));
}

TEST(ucAniGIFInterface, OffsetAndMirrorShowAtOnceOnAPausedControl) {
  Shown s(Builder(3, 2, palette(6)).image(0, 0, 3, 2, {1, 2, 3, 4, 5, 0}).image(0, 0, 3, 2, {1, 1, 1, 1, 1, 1}).bytes());
  // Paused, so no tick can repaint: the changes seen below come from the setters alone.
  s.box->setAction(2);
  s.box->setOffsetX(1);
  // The picture moves one pixel right, baring column 0 and putting index 1 at column 1.
  EXPECT_EQ(s.at(0, 0), QColor(1, 2, 3));
  EXPECT_EQ(s.at(1, 0), paletteColour(1));
  EXPECT_EQ(s.box->OffsetX(), 1);
  s.box->setOffsetX(0);
  struct Case {
    int style;
    int topLeft, bottomRight;
  };
  // Frame 1 is 1 2 3 over 4 5 0; from 1 to 2 both flips apply at once.
  for (const Case& c : {Case{1, 3, 4}, Case{2, 4, 3}, Case{3, 0, 1}, Case{0, 1, 0}}) {
    SCOPED_TRACE(c.style);
    // Style 1 swaps left and right, 2 swaps top and bottom, 3 does both: with 3 the last pixel,
    // index 0, comes to the top left and index 1 to the bottom right.
    s.box->setMirrored(c.style);
    EXPECT_EQ(s.at(0, 0), paletteColour(c.topLeft));
    EXPECT_EQ(s.at(2, 1), paletteColour(c.bottomRight));
  }
}

TEST(ucAniGIFInterface, PalettesGetSetCacheAndRestore) {
  Builder b(2, 1, palette(4));
  b.image(0, 0, 2, 1, {1, 2}).image(0, 0, 2, 1, {1, 0}, palette(2));
  // With delay 0 all frames are ready when the load returns, so frame 2's table can be asked for
  // right away.
  Shown s(b.bytes(), 0);
  s.box->setAction(2);
  std::vector<std::uint32_t> global, local;
  // Palette 0 is the global table and n is the local table of frame n; the call fails if that
  // frame has none or does not exist.
  ASSERT_TRUE(s.box->GetPalette(0, global));
  ASSERT_EQ(global.size(), 4u);
  const Rgb c1 = palette(4)[1];
  // Entries are packed as 0xRRGGBB: 50, 170, 65 is 0x32AA41.
  EXPECT_EQ(global[1], std::uint32_t(c1.r << 16 | c1.g << 8 | c1.b));
  EXPECT_FALSE(s.box->GetPalette(1, local)) << "frame 1 has no table of its own";
  ASSERT_TRUE(s.box->GetPalette(2, local));
  EXPECT_EQ(local.size(), 2u);
  EXPECT_FALSE(s.box->GetPalette(3, local));
  EXPECT_FALSE(s.box->GetPalette(-1, local));

  ASSERT_TRUE(s.box->CacheColorTables());
  EXPECT_FALSE(s.box->CacheColorTables()) << "one copy at a time";
  std::vector<std::uint32_t> red = global;
  // Only entry 1 changes. The left pixel uses it and turns red; the right one uses entry 2 and has
  // to keep its colour.
  red[1] = 0xFF0000;
  EXPECT_FALSE(s.box->SetPalette(0, {0xFF0000})) << "fewer entries than the table";
  ASSERT_TRUE(s.box->SetPalette(0, red));
  EXPECT_EQ(s.at(0, 0), QColor(255, 0, 0)) << "new colours show at once on a paused control";
  EXPECT_EQ(s.at(1, 0), paletteColour(2));
  // False puts the colours back and keeps the copy, which is why a second restore works after the
  // next change. True also drops the copy, so the last call of the test finds none.
  ASSERT_TRUE(s.box->RestoreColorTables(false));
  EXPECT_EQ(s.at(0, 0), paletteColour(1));
  ASSERT_TRUE(s.box->SetPalette(0, red));
  ASSERT_TRUE(s.box->RestoreColorTables(true));
  EXPECT_EQ(s.at(0, 0), paletteColour(1));
  EXPECT_FALSE(s.box->RestoreColorTables(true));
}

TEST(ucAniGIFInterface, MouseEventsInTwips) {
  Shown s(solidFrames({1, 2}, 10, 0, 40, 40));
  std::vector<QString> events;
  QObject::connect(s.box, &ucAniGIF::MouseDown, s.box, [&](int b, int sh, int x, int y) {
    events.push_back(QString("down %1 %2 %3 %4").arg(b).arg(sh).arg(x).arg(y));
  });
  QObject::connect(s.box, &ucAniGIF::MouseUp, s.box, [&](int b, int sh, int x, int y) {
    events.push_back(QString("up %1 %2 %3 %4").arg(b).arg(sh).arg(x).arg(y));
  });
  QObject::connect(s.box, &ucAniGIF::Click, s.box, [&] { events.push_back("click"); });
  // Pixel 10, 5 arrives as 150, 75 at 15 twips each. Button 1 is left, 2 is right, and the second
  // number is 1 with Shift held.
  QTest::mouseClick(s.box, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 5));
  EXPECT_EQ(events, (std::vector<QString>{"down 1 1 150 75", "up 1 1 150 75", "click"}));
  events.clear();
  QTest::mouseClick(s.box, Qt::RightButton, Qt::NoModifier, QPoint(1, 2));
  // The right button gives down and up but no click.
  EXPECT_EQ(events, (std::vector<QString>{"down 2 0 15 30", "up 2 0 15 30"}));
}

TEST(ucAniGIFInterface, DesignTimeShowsFrameOneAndPlaysNothing) {
  const QByteArray gif = solidFrames({2, 3, 4}, 10, 0, 6, 5);
  Window win;
  auto* box = new ucAniGIF(&win);
  // Has to be set before the load, which decodes only frame 1 at design time.
  box->setDesignTime(true);
  box->resize(50, 50);
  win.show();
  ASSERT_TRUE(box->LoadAnimatedGIF_Array(gif));
  EXPECT_EQ(box->FrameCount(), 3);
  EXPECT_EQ(box->Action(), 0);
  box->setAction(1);
  box->setAction(3);
  // Runs the event loop, without which no timer could fire and the checks below would prove
  // nothing.
  QTest::qWait(60);
  EXPECT_EQ(box->CurrentFrame(), 1);
  EXPECT_EQ(box->Action(), 0);
  EXPECT_TRUE(box->FrameToPicture(2).isNull()) << "only frame 1 is decoded";
  // Counts the pixels of the top row in the text colour: more than a quarter but not all means
  // dotted, without tying the test to the exact pattern.
  int dots = 0;
  for (int x = 0; x < box->width(); ++x) dots += win.at(box, x, 0) == box->palette().color(QPalette::WindowText);
  EXPECT_GT(dots, box->width() / 4) << "the dotted frame";
  EXPECT_LT(dots, box->width());
  // One pixel in from the corner, past the dotted line, the picture itself begins.
  EXPECT_EQ(win.at(box, 1, 1), paletteColour(2));

  // A picture from a GIF file loads that GIF at its own size.
  box->resize(40, 40);
  QSignalSpy spy(box, &ucAniGIF::PropertyChanged);
  box->setAnimatedGIF(Picture::FromBytes(solidFrames({5, 1}, 10, 0, 7, 3)));
  EXPECT_EQ(box->size(), QSize(7, 3));
  EXPECT_EQ(box->FrameCount(), 2);
  EXPECT_EQ(marks(spy), QStringList{"AnimatedGIF"});
  EXPECT_EQ(win.at(box, 3, 1), paletteColour(5));
  // An empty picture unloads the animation.
  box->setAnimatedGIF({});
  EXPECT_EQ(box->FrameCount(), 0);

  // At run time the property cannot be set, and everything plays.
  ucAniGIF run;
  run.setAnimatedGIF(Picture::FromBytes(gif));
  EXPECT_EQ(run.FrameCount(), 0);
  ASSERT_TRUE(run.LoadAnimatedGIF_Array(gif));
  // Already playing, although frames 2 and up wait for the delayed load.
  EXPECT_EQ(run.Action(), 1);
  // Ends the delayed load by hand instead of waiting for its timer; the bytes are dropped after
  // this step.
  run.DelayedLoadProc();
  PropertyBag bag;
  run.WriteProperties(bag);
  EXPECT_FALSE(bag.contains("GIF")) << "the bytes go once decoded at run time";
}

TEST(ucAniGIFInterface, StoredPropertiesRoundTrip) {
  ucAniGIF fresh;
  PropertyBag none;
  fresh.WriteProperties(none);
  EXPECT_EQ(none.size(), 0) << "defaults are not stored";

  const QByteArray gif = solidFrames({1, 2}, 10, 3, 6, 4);
  ucAniGIF design;
  // At design time the control keeps the GIF's bytes, so they can be stored with the other
  // properties.
  design.setDesignTime(true);
  ASSERT_TRUE(design.LoadAnimatedGIF_Array(gif));
  design.setMinFrameDelay(70);
  design.setStretch(2);
  // Differs from the 3 in the file, so reading back shows that the stored count wins.
  design.setLoops(5);
  design.setDelayAnimation(3);
  design.setMirrored(2);
  QImage icon(4, 4, QImage::Format_ARGB32);
  icon.fill(Qt::red);
  design.setMouseIcon(Picture::FromImage(icon));
  design.setMousePointer(99);
  design.setEnabled(false);
  design.setOffsetX(3);
  design.setOffsetY(-2);
  PropertyBag out;
  design.WriteProperties(out);
  // Ten changed properties and the GIF itself. Each value differs from its default, as a default
  // would not be stored.
  EXPECT_EQ(out.size(), 11);
  QTemporaryDir dir;
  const QString file = dir.filePath("Form.frx");
  ASSERT_TRUE(out.Save(file, "TobbinBox"));
  // Saves a second group to the same file, which must leave the first one readable.
  PropertyBag other;
  // The last argument is the default; 4 differs from it and so is stored.
  other.WriteProperty("Stretch", 4, 1);
  ASSERT_TRUE(other.Save(file, "HappyBox"));

  PropertyBag in;
  ASSERT_TRUE(in.Load(file, "TobbinBox"));
  ucAniGIF read;
  // This control is not at design time, so the GIF read here goes through the delayed load, ended
  // by hand further down.
  read.ReadProperties(in);
  EXPECT_EQ(read.FrameCount(), 2);
  EXPECT_EQ(read.MinFrameDelay(), 70);
  EXPECT_EQ(read.Stretch(), 2);
  EXPECT_EQ(read.Loops(), 5);
  EXPECT_EQ(read.DelayAnimation(), 3);
  EXPECT_EQ(read.Mirrored(), 2);
  EXPECT_EQ(read.MouseIcon().image().pixelColor(1, 1), QColor(Qt::red));
  EXPECT_EQ(read.MousePointer(), 99);
  EXPECT_FALSE(read.Enabled());
  EXPECT_EQ(read.OffsetX(), 3);
  EXPECT_EQ(read.OffsetY(), -2);
  read.DelayedLoadProc();
  EXPECT_EQ(read.Action(), 0) << "DelayLoad 3: a load does not play";
  PropertyBag happy;
  ASSERT_TRUE(happy.Load(file, "HappyBox"));
  EXPECT_EQ(happy.ReadProperty("Stretch").toInt(), 4) << "other groups of the file are kept";
}

TEST(ucAniGIFInterface, StoredValuesReadAsTheyStand) {
  PropertyBag bag;
  bag.WriteProperty("GIF", solidFrames({1, 2}, 10, 3));
  bag.WriteProperty("Delay", 5);
  // Stored under the name DelayLoad but read through DelayAnimation, and -1 comes back as 1.
  bag.WriteProperty("DelayLoad", -1);
  ucAniGIF box;
  box.ReadProperties(bag);
  EXPECT_EQ(box.MinFrameDelay(), 5) << "read without clamping";
  EXPECT_EQ(box.DelayAnimation(), 1);
  EXPECT_EQ(box.Loops(), 3) << "no stored Loops: the file's count";
  // Reading into the same control again: the stored 7 now takes the place of the count in the GIF.
  bag.WriteProperty("Loops", 7);
  box.ReadProperties(bag);
  EXPECT_EQ(box.Loops(), 7);
}

// Frame n of `gif` as its decoded colour indices turned into colours.
QColor expected(const lx::anigif::FrameStrip& strip, int n, int x, int y) {
  const auto& f = strip.frame(n);
  const std::uint8_t i = strip.index(n, x, y);
  if (f.Transparent && i == f.TransIndex) return QColor(0, 0, 0, 0);
  const std::uint32_t c = strip.table(f.ColorTable).entries[i];
  return QColor(int(c >> 16), int(c >> 8 & 0xFF), int(c & 0xFF));
}

TEST(ucAniGIFInterface, FrameToPictureRoundTripsTheBundledAnimations) {
  const QString folder = lx::test::dataDir() + "/Animations/";
  const QStringList files = QDir(folder).entryList({"*.gif"}, QDir::Files);
  if (files.isEmpty()) GTEST_SKIP() << "no bundled animations";
  ucAniGIF box;
  // Lets every frame be asked for straight after the load, with no timer in between.
  box.setDelayAnimation(0);
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    QFile file(folder + name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A second decoding of the same bytes that stays unmirrored and serves as the reference for
    // all four styles.
    lx::anigif::FrameStrip strip;
    ASSERT_GT(strip.Load(bytes, {0, false}), 0);
    ASSERT_TRUE(box.LoadAnimatedGIF_Array(bytes));
    for (int style = 0; style < 4; ++style) {
      box.setMirrored(style);
      for (int n = 1; n <= box.FrameCount(); ++n) {
        const QImage img = box.FrameToPicture(n).image().convertToFormat(QImage::Format_ARGB32);
        const auto& f = strip.frame(n);
        // Checked before the pixels, since the loops below run over the strip's size and read the
        // image at those places.
        ASSERT_EQ(img.size(), QSize(f.Width, f.Height));
        for (int y = 0; y < f.Height; ++y)
          for (int x = 0; x < f.Width; ++x) {
            // The flip is applied to the place looked up, not to the reference: in a row of 5 with
            // style 1, x = 0 compares with column 4. Bit 0 flips columns, bit 1 rows.
            const QColor want = expected(strip, n, style & 1 ? f.Width - 1 - x : x, style & 2 ? f.Height - 1 - y : y);
            const QColor got = img.pixelColor(x, y);
            if (want.alpha() == 0)
              ASSERT_EQ(got.alpha(), 0) << style << " frame " << n << " at " << x << "," << y;
            else
              ASSERT_EQ(got, want) << style << " frame " << n << " at " << x << "," << y;
          }
      }
    }
    // The control is used again for the next file, which has to start unmirrored.
    box.setMirrored(0);
  }
  // The last file is still loaded, so these are the numbers just outside its frames.
  EXPECT_TRUE(box.FrameToPicture(0).isNull());
  EXPECT_TRUE(box.FrameToPicture(box.FrameCount() + 1).isNull());
  // A frame of width 0 has no picture.
  ASSERT_TRUE(box.LoadAnimatedGIF_Array(Builder(2, 2, palette(2)).image(0, 0, 2, 2, {1, 1, 1, 1}).image(0, 0, 0, 2, {}).bytes()));
  // An empty pixel list still encodes as a clear and an end code, so frame 2 has a proper data
  // block and it is the width of 0 that leaves it without a picture.
  EXPECT_FALSE(box.FrameToPicture(1).isNull());
  EXPECT_TRUE(box.FrameToPicture(2).isNull());
}

TEST(ucAniGIFInterface, AFileAboveTheCapIsRefusedBeforeItIsRead) {
  QTemporaryDir dir;
  const QByteArray gif = solidFrames({1, 2});
  const QString file = writeGif(dir, "big.gif", gif);
  ucAniGIF box;
  // Loads under the default cap first, so the later refusal can only come from the lowered cap.
  ASSERT_TRUE(box.LoadAnimatedGIF_File(file));
  // One byte below the size of the file, the closest value that must refuse it.
  lx::anigif::SetMemoryCap(gif.size() - 1);
  // Not a fatal check: the cap is shared beyond this control and has to be put back below even if
  // this fails.
  EXPECT_FALSE(box.LoadAnimatedGIF_File(file));
  lx::anigif::SetMemoryCap(lx::anigif::kDefaultMemoryCap);
  // The refused load also unloads the two frames that were there before.
  EXPECT_EQ(box.FrameCount(), 0);
}

}  // namespace
