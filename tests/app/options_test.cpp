#include "app/options_form.h"

#include <QTest>
#include <QTimer>

#include "anigif/ucanigif.h"
#include "app/forms.h"
#include "app/menu.h"
#include "state/shared_state.h"
#include "test_support.h"

namespace lx {
namespace {

class OptionsTest : public test::AppTest {
 protected:
  // Opens the dialog as its callers do and runs `act` once it is set up.
  void open(const std::function<void()>& act) {
    Options& o = forms::options();
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &o, [&o] { o.Hide(); });
    QTimer::singleShot(100, &o, act);
    guard.start(5000);
    o.Timer1.setEnabled(true);
    o.ShowModal();
    EXPECT_TRUE(guard.isActive()) << "the dialog did not close by itself";
  }
  static void choose(tk::OptionButton* b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
  }
};

TEST_F(OptionsTest, SetUpSelectsTheButtonsOfTheSharedState) {
  struct Case {
    int size, check;
    int sizeButton;  // -1: none
    int checkButton;
  };
  const Case cases[] = {{12, -1, 0, 0}, {14, 0, 1, 1}, {16, -1, 2, 0}, {17, 0, 3, 1}, {15, -1, -1, 0}, {14, 1, 1, 0}};
  Options& o = forms::options();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    G.TextSize = static_cast<i16>(c.size);
    G.CheckImmediately = static_cast<i16>(c.check);
    open([&] {
      for (int i = 0; i < 4; ++i) EXPECT_EQ(o.Option1(i)->isChecked(), i == c.sizeButton) << i;
      for (int i = 0; i < 2; ++i) EXPECT_EQ(o.Option2(i)->isChecked(), i == c.checkButton) << i;
      o.Command2->click();
    });
  }
}

TEST_F(OptionsTest, OkAndCancelLeaveTheirAnswer) {
  struct Case {
    const char* name;
    int size, check;
    int sizeButton, checkButton;  // -1: left as set up
    bool ok;
    int newSize, newCheck, cancelled;
  };
  const Case cases[] = {
      {"OK Big at the end", 14, -1, 2, 1, true, 16, 0, 0},
      {"Cancel keeps all", 14, -1, 0, 1, false, 14, -1, -1},
      {"OK unchanged at Huge", 17, 0, -1, -1, true, 17, 0, 0},
      {"OK Small immediately", 16, 0, 0, 0, true, 12, -1, 0},
      {"OK with no size selected", 15, -1, -1, -1, true, 17, -1, 0},
  };
  Options& o = forms::options();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    G.TextSize = static_cast<i16>(c.size);
    G.CheckImmediately = static_cast<i16>(c.check);
    G.Cancelled = 5;
    const double buttonFont = o.Command1->font().pointSizeF();
    open([&] {
      if (c.sizeButton >= 0) choose(o.Option1(c.sizeButton));
      if (c.checkButton >= 0) choose(o.Option2(c.checkButton));
      QTest::mouseClick(c.ok ? o.Command1 : o.Command2, Qt::LeftButton);
    });
    EXPECT_FALSE(o.isVisible());
    EXPECT_EQ(G.TextSize, c.newSize);
    EXPECT_EQ(G.CheckImmediately, c.newCheck);
    EXPECT_EQ(G.Cancelled, c.cancelled);
    for (tk::CommandButton* b : {o.Command1, o.Command2})
      EXPECT_EQ(b->font().pointSizeF(), c.ok ? c.newSize : buttonFont) << "the buttons take the new size";
  }
}

TEST_F(OptionsTest, EachTextSizeButtonIsDrawnInItsSize) {
  Options& o = forms::options();
  const char* captions[4] = {"Small", "Medium", "Big", "Huge"};
  const double points[4] = {12, 14.25, 15.75, 17.25};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(o.Option1(i)->text(), captions[i]);
    EXPECT_EQ(o.Option1(i)->font().family(), "Comic Sans MS");
    EXPECT_EQ(o.Option1(i)->font().pointSizeF(), points[i]);
  }
  EXPECT_EQ(o.Option2(0)->text(), "immediately (with Tobbin)");
  EXPECT_EQ(o.Option2(1)->text(), "at the end of     the exercise");
  EXPECT_EQ(o.Frame1->title(), "Text size");
  EXPECT_EQ(o.Frame2->title(), "Check your answers");
  EXPECT_FALSE(o.close()) << "no close box";
}

TEST_F(OptionsTest, ChoosingTheEndModeFromTheMenuSendsTheMascotAway) {
  Menu& m = forms::menu();
  m.ShowModeless();
  m.Timer1_Timer();
  QTimer::singleShot(0, &m, [&] {
    // The greeting comes while the dialog is up.
    m.TimerShowTobbin_Timer();
    Options& o = forms::options();
    choose(o.Option2(1));
    o.Command1->click();
  });
  m.Command5_Click();
  EXPECT_EQ(G.CheckImmediately, 0);
  EXPECT_FALSE(m.TobbinBox->isVisible());
  EXPECT_FALSE(m.TimerShowTobbin.Enabled());
  EXPECT_FALSE(m.TimerTobbinStop.Enabled()) << "the idle animation would bring the mascot back";
}

}  // namespace
}  // namespace lx
