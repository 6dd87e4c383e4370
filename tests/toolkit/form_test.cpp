#include "toolkit/form.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <QTest>
#include <vector>
#include <QTimer>
#include <cmath>
#include <functional>

#include "toolkit/controls.h"
#include "toolkit/drag.h"
#include "toolkit/twips.h"

namespace lx::tk {
namespace {

TEST(TwipsTest, FifteenTwipsAPixel) {
  EXPECT_EQ(px(1440), 96);
  EXPECT_EQ(px(14025), 935);
  EXPECT_EQ(twips(96), 1440);
  QWidget parent;
  QWidget child(&parent);
  place(&child, 60, 480, 2505, 430);
  EXPECT_EQ(child.geometry(), QRect(4, 32, 167, 29));
  EXPECT_EQ(left(&child), 60);
  EXPECT_EQ(top(&child), 480);
}

TEST(TwipsTest, ColoursAreBlueGreenRed) {
  EXPECT_EQ(vbColor(0x000000FF), QColor(255, 0, 0));
  EXPECT_EQ(vbColor(0x00800000), QColor(0, 0, 128));
  EXPECT_EQ(toVb(QColor(224, 224, 224)), 0x00E0E0E0u);
}

// Changes "a" to "b" and discards "x".
class PreviewForm : public Form {
 public:
  PreviewForm() {
    setKeyPreview(true);
    edit = new QLineEdit(this);
    edit->setGeometry(0, 0, 100, 20);
  }
  void KeyPress(int& ascii) override {
    seen.push_back(ascii);
    if (ascii == 'a') ascii = 'b';
    if (ascii == 'x') ascii = 0;
  }
  QLineEdit* edit;
  std::vector<int> seen;
};

TEST(FormTest, KeyPreviewSeesChangesAndDiscardsKeysBeforeTheControl) {
  PreviewForm f;
  f.resize(200, 100);
  f.ShowModeless();
  f.edit->setFocus();
  QTest::keyClicks(f.edit, "axc");
  EXPECT_EQ(f.edit->text(), "bc");
  EXPECT_EQ(f.seen, (std::vector<int>{'a', 'x', 'c'}));
  QTest::keyClick(f.edit, Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(f.seen.back(), 5);
  QTest::keyClick(f.edit, Qt::Key_Return);
  EXPECT_EQ(f.seen.back(), 13);
}

TEST(FormTest, ModalShowReturnsAfterTheWindowHidesItself) {
  Form owner;
  owner.resize(300, 300);
  owner.ShowModeless();
  Form dialog(&owner);
  dialog.makeFixedDialog();
  dialog.resize(100, 50);
  int step = 0;
  QTimer::singleShot(30, [&] {
    step = 1;
    EXPECT_TRUE(dialog.isVisible());
    dialog.Hide();
  });
  dialog.ShowModal();
  EXPECT_EQ(step, 1);
  EXPECT_FALSE(dialog.isModalShowing());
}

TEST(FormTest, HandOverCopiesNormalAndMaximisedButNotMinimised) {
  Form a, b;
  a.setState(WindowState::Maximized);
  b.takeStateFrom(a);
  EXPECT_EQ(b.State(), WindowState::Maximized);
  a.setState(WindowState::Minimized);
  b.takeStateFrom(a);
  EXPECT_EQ(b.State(), WindowState::Maximized);
  a.setState(WindowState::Normal);
  b.takeStateFrom(a);
  EXPECT_EQ(b.State(), WindowState::Normal);
}

TEST(FormTest, ItsPictureStandsAtTheTopLeftOverTheBackColour) {
  Form f;
  f.resize(60, 40);
  setBackColor(&f, 0x00808080);
  QImage picture(20, 10, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  f.setPicture(picture);
  QImage shot = f.grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(Qt::blue));
  EXPECT_EQ(QColor(shot.pixel(40, 30)), QColor(0x80, 0x80, 0x80));
  f.setPicture(QImage());  // a missing file: the plain colour
  shot = f.grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(0x80, 0x80, 0x80));
}

// Where a window stands is settled before it goes on screen, each time: a
// window manager frames a window placed only once it is showing one frame
// off on its first show.
TEST(FormTest, AWindowIsPlacedBeforeItIsMadeOnScreen) {
  struct Placed : Form {
    void Placing() override {
      calls.push_back({testAttribute(Qt::WA_WState_Created), isVisible()});
      MoveTo(3000, 1500);
    }
    std::vector<std::pair<bool, bool>> calls;  // made on screen, visible
  } w;
  w.ShowModeless();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ASSERT_EQ(w.calls.size(), 1u);
  EXPECT_EQ(w.calls[0], std::make_pair(false, false));
  EXPECT_EQ(w.Left(), 3000);
  w.ShowModeless();
  EXPECT_EQ(w.calls.size(), 1u) << "a window on screen stays where it is";
  w.Hide();
  w.ShowModeless();
  EXPECT_EQ(w.calls.size(), 2u);
  w.Hide();
}

TEST(FormTest, CloseRequestCanBeRefused) {
  struct Stubborn : Form {
    bool QueryUnload() override { return false; }
  } f;
  f.resize(50, 50);
  f.ShowModeless();
  f.close();
  EXPECT_TRUE(f.isVisible());
}

TEST(DragTest, ReleaseDeliversTheDropToTheControlUnderThePointer) {
  Form f;
  f.resize(400, 300);
  auto* word = new Label(&f, "word");
  word->setGeometry(10, 10, 60, 20);
  auto* slot = new Label(&f, "");
  slot->setGeometry(200, 100, 100, 40);
  std::vector<Drop> drops;
  QObject::connect(slot, &Label::dropped, [&](Drop d) { drops.push_back(d); });
  QObject::connect(word, &Label::mouseDown, [&](Mouse m) { BeginDrag(word, QPoint(m.x / 15, m.y / 15)); });
  f.ShowModeless();

  QTest::mousePress(word, Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_TRUE(IsDragging());
  QTest::mouseMove(slot, QPoint(20, 10));
  EXPECT_EQ(DragOutlinePos(), QPoint(215, 105));
  QTest::mouseRelease(slot, Qt::LeftButton, {}, QPoint(20, 10));
  EXPECT_FALSE(IsDragging());
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].source, word);
  EXPECT_EQ(drops[0].x, 20 * 15);
  EXPECT_EQ(drops[0].y, 10 * 15);
}

TEST(LabelTest, AutoSizeMeasuresTheCaption) {
  Label ruler;
  ruler.setFontSpec("Comic Sans MS", 14);
  ruler.setAutoSize(true);
  ruler.setCaption("short");
  const int shortWidth = ruler.width();
  ruler.setCaption("a much longer caption");
  EXPECT_GT(ruler.width(), shortWidth);
  ruler.setFontSize(10);
  EXPECT_LT(ruler.width(), QFontMetrics(makeFont("Comic Sans MS", 14)).horizontalAdvance("a much longer caption"));
}

TEST(LabelTest, ALabelOfTwoLinesIsAsWideAsItsWiderLine) {
  Label ruler;
  ruler.setAutoSize(true);
  ruler.setFontSpec("Comic Sans MS", 14);
  ruler.setCaption("What is the capital city of Wales?");
  const int question = ruler.width();
  const int oneLine = ruler.height();
  ruler.setCaption("(Cardiff)");
  const int answer = ruler.width();
  ruler.setCaption("What is the capital city of Wales?\n(Cardiff)");
  EXPECT_EQ(ruler.width(), question);
  EXPECT_GT(ruler.height(), oneLine);
  ruler.setCaption("(Cardiff)\nWhat is the capital city of Wales?");
  EXPECT_EQ(ruler.width(), question);
  EXPECT_LT(answer, question);
}

TEST(LabelTest, ABorderedLabelSizesItselfAroundItsBorder) {
  Label plain, framed;
  for (Label* l : {&plain, &framed}) {
    l->setAutoSize(true);
    l->setFontSpec("Arial", 11, true);
    l->setCaption("  Present simple 1  ");
  }
  framed.setBorder(true);
  EXPECT_EQ(framed.width(), plain.width() + 2 * framed.frameWidth());
  EXPECT_EQ(framed.height(), plain.height() + 2 * framed.frameWidth());
  EXPECT_EQ(framed.contentsRect().height(), plain.height());
}

}  // namespace
}  // namespace lx::tk

namespace lx::tk {
namespace {

TEST(PictureBoxTest, PrintsLineByLineAndClears) {
  PictureBox box;
  box.resize(300, 200);
  box.setFontSpec("Arial", 12, true);
  box.Print("How to use the exercises:");
  const int afterOne = box.CurrentY;
  EXPECT_GT(afterOne, 0);
  box.Print("one\ntwo");
  EXPECT_EQ(box.printedLines(), (QStringList{"How to use the exercises:", "one", "two"}));
  EXPECT_EQ(box.CurrentY, 3 * afterOne);
  // The text is kept in the box's own drawing.
  const QImage shot = box.grab().toImage();
  bool inked = false;
  for (int y = 0; y < afterOne / 15 && !inked; ++y)
    for (int x = 0; x < 100 && !inked; ++x) inked = QColor(shot.pixel(x, y)).lightness() < 100;
  EXPECT_TRUE(inked);
  box.Cls();
  EXPECT_TRUE(box.printedLines().isEmpty());
  EXPECT_EQ(box.CurrentY, 0);
}

TEST(PictureBoxTest, ABorderOnTopStaysAboveWhatTheBoxHolds) {
  PictureBox box;
  box.resize(100, 80);
  box.setBackColor(0x00FFFFFF);
  box.setBorderOnTop(true);
  auto* page = new PictureBox(&box);  // added after the border, and covering it
  page->setBackColor(0x00FFFFFF);
  page->setGeometry(-5, -5, 110, 90);
  const QImage shot = box.grab().toImage();
  for (const QPoint p : {QPoint(0, 40), QPoint(50, 0), QPoint(99, 40), QPoint(50, 79)})
    EXPECT_EQ(QColor(shot.pixel(p)), QColor(Qt::black)) << p.x() << "," << p.y();
  EXPECT_EQ(QColor(shot.pixel(50, 40)), QColor(Qt::white));
}

// One-pixel borders on a fractional scale (a laptop at 1.5): the top and
// left lines of a box at an odd place fell outside the box and were lost.
TEST(BorderTest, EverySideShowsAtEveryScale) {
  struct Kind {
    const char* name;
    std::function<QWidget*(QWidget*)> make;
    QColor colour;
    int width;
  };
  const Kind kinds[] = {
      {"bordered box",
       [](QWidget* parent) {
         auto* b = new PictureBox(parent);
         b->setBackColor(0x00FFFFFF);
         b->setBorder(true);
         return b;
       },
       Qt::black, 1},
      {"border on top",
       [](QWidget* parent) {
         auto* b = new PictureBox(parent);
         b->setBackColor(0x00FFFFC0);
         b->setBorderOnTop(true, 0x00404040);
         auto* page = new PictureBox(b);  // what the box holds covers it
         page->setBackColor(0x00FFFFC0);
         page->setGeometry(0, 0, 200, 200);
         return b;
       },
       QColor(0x40, 0x40, 0x40), 1},
      {"shape", [](QWidget* parent) { return new Shape(parent, 0x00000000); }, Qt::black, 1},
      {"wide shape",
       [](QWidget* parent) {
         auto* s = new Shape(parent, 0x00000000);
         s->setBorderWidth(2);
         return s;
       },
       Qt::black, 2},
  };
  for (const Kind& k : kinds) {
    for (double scale : {1.0, 1.5, 2.0}) {
      for (const QPoint at : {QPoint(3, 3), QPoint(4, 5)}) {
        SCOPED_TRACE(testing::Message() << k.name << " at " << scale << ", " << at.x() << "," << at.y());
        QWidget parent;
        parent.resize(80, 60);
        QWidget* box = k.make(&parent);
        box->setGeometry(QRect(at, QSize(41, 31)));
        QImage shot(QSize(80, 60) * scale, QImage::Format_RGB32);
        shot.setDevicePixelRatio(scale);
        shot.fill(Qt::red);
        parent.render(&shot);
        shot.setDevicePixelRatio(1);
        // Each side: some device pixel in its band, half way along it.
        const QRectF d(QPointF(at) * scale, QSizeF(41, 31) * scale);
        const double band = k.width * scale;
        auto side = [&](bool vertical, double from, double along) {
          for (int i = int(std::floor(from)); i < int(std::ceil(from + band)); ++i) {
            const QPoint p = vertical ? QPoint(i, int(along)) : QPoint(int(along), i);
            if (QColor(shot.pixel(p)) == k.colour) return true;
          }
          return false;
        };
        EXPECT_TRUE(side(false, d.top(), d.center().x())) << "top";
        EXPECT_TRUE(side(false, d.bottom() - band, d.center().x())) << "bottom";
        EXPECT_TRUE(side(true, d.left(), d.center().y())) << "left";
        EXPECT_TRUE(side(true, d.right() - band, d.center().y())) << "right";
        EXPECT_NE(QColor(shot.pixel(d.center().toPoint())), k.colour) << "inside";
      }
    }
  }
}

}  // namespace
}  // namespace lx::tk
