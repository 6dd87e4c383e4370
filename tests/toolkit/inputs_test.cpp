#include "toolkit/inputs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "toolkit/twips.h"

namespace lx::tk {
namespace {

TEST(TextBoxTest, HooksDiscardAndReplaceTypedCharacters) {
  QWidget w;
  TextBox box(&w);
  int enters = 0;
  box.onKeyPress = [&](int& a) {
    if (a == 13) {
      ++enters;
      a = 0;
    }
    if (a == 'q') a = 'Q';
  };
  int changes = 0;
  QObject::connect(&box, &TextBox::Change, [&] { ++changes; });
  w.show();
  box.setFocus();
  QTest::keyClicks(&box, "aqb");
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_EQ(box.Text(), "aQb");
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(changes, 3);
  box.setText("set");
  EXPECT_EQ(changes, 4);
}

TEST(TextBoxTest, PasswordBoxShowsStarsAndKeepsTextOffTheClipboard) {
  QWidget w;
  TextBox box(&w);
  box.setPasswordBox(true);
  w.show();
  box.setFocus();
  QTest::keyClicks(&box, "s3cret");
  EXPECT_EQ(box.Text(), "s3cret");
  EXPECT_EQ(box.displayText(), "******");
  QApplication::clipboard()->setText("before");
  box.selectAll();
  box.copy();
  EXPECT_EQ(QApplication::clipboard()->text(), "before");
}

TEST(TextBoxTest, SelectionReplacesAtTheCaret) {
  QWidget w;
  TextArea area(&w);
  area.setText("one two");
  area.setSelStart(4);
  area.setSelLength(3);
  area.setSelText("ten");
  EXPECT_EQ(area.Text(), "one ten");
  TextBox box(&w);
  box.setText("caf");
  box.setSelStart(3);
  box.setSelText(QString(QChar(0xE9)));
  EXPECT_EQ(box.Text(), QString("caf") + QChar(0xE9));
  EXPECT_EQ(box.SelStart(), 4);
}

// The limit holds for typing only: a longer text put in by the program (a
// sentence read from a file) is never cut.
TEST(TextBoxTest, ATypingLimitNeverCutsATextPutIn) {
  QWidget w;
  TextBox box(&w);
  box.setTypingLimit(5);
  box.setText("abcdefgh");
  EXPECT_EQ(box.Text(), "abcdefgh");
  box.setFocus();
  box.setCursorPosition(8);
  QTest::keyClicks(&box, "x");
  EXPECT_EQ(box.Text(), "abcdefgh") << "not lengthened";
  for (int i = 0; i < 4; ++i) QTest::keyClick(&box, Qt::Key_Backspace);
  QTest::keyClicks(&box, "xyz");
  EXPECT_EQ(box.Text(), "abcdx") << "typed up to the limit";
  box.setText("");
  QTest::keyClicks(&box, "1234567");
  EXPECT_EQ(box.Text(), "12345");
}

TEST(ScrollBarTest, NothingToScrollHidesTheBarAndStepsAreNeverZero) {
  QWidget w;
  w.show();
  VScrollBar bar(&w);
  struct Case {
    int max, small, large;
    bool visible;
    int smallStep, largeStep;
  };
  const Case cases[] = {{0, 0, 0, false, 0, 0}, {-300, 10, 10, false, 0, 0}, {60, 0, 0, true, 1, 1},
                        {3000, 20, 300, true, 20, 300}};
  for (const Case& c : cases) {
    bar.setValue(bar.maximum());
    bar.configure(c.max, c.small, c.large);
    EXPECT_EQ(bar.isVisible(), c.visible) << c.max;
    if (c.visible) {
      EXPECT_EQ(bar.maximum(), c.max);
      EXPECT_EQ(bar.singleStep(), c.smallStep);
      EXPECT_EQ(bar.pageStep(), c.largeStep);
    } else {
      EXPECT_EQ(bar.Value(), 0);
    }
  }
}

TEST(ImageTest, UnstretchedImageTakesThePictureSize) {
  QWidget w;
  Image img(&w);
  place(&img, 0, 0, 3000, 3000);
  QImage pic(40, 30, QImage::Format_RGB32);
  pic.fill(Qt::red);
  img.setPicture(pic);
  EXPECT_EQ(img.size(), QSize(40, 30));
  img.setStretch(true);
  place(&img, 0, 0, 3000, 3000);
  img.setPicture(pic);
  EXPECT_EQ(width(&img), 3000);
}

TEST(FitFontSizeTest, ShrinksUntilTheTextFitsButNeverBelowTheFloor) {
  QWidget w;
  Label ruler(&w);
  ruler.hide();
  const double fitted = FitFontSize(ruler, "A sentence of some length", "Comic Sans MS", 17, false, 2500);
  EXPECT_LT(fitted, 17);
  EXPECT_LE(width(&ruler), 2500);
  const QString endless(4000, QChar('W'));
  EXPECT_EQ(FitFontSize(ruler, endless, "Comic Sans MS", 17, false, 2500), 6);
  EXPECT_EQ(FitFontSize(ruler, "Hi", "Arial", 12, true, 2500), 12);
}

}  // namespace
}  // namespace lx::tk
