#include "app/startup.h"

#include <QTest>

#include "app/forms.h"
#include "app/menu.h"
#include "app/startup_form.h"
#include "state/shared_state.h"
#include "test_support.h"

namespace lx {
namespace {

class StartUpTest : public test::AppTest {};

TEST_F(StartUpTest, SplashHandsOverToTheMenuAfterTwoSeconds) {
  makeProgramFolder();
  Main(path("app"), path("win"));
  StartUp& s = forms::startUp();
  EXPECT_TRUE(s.isVisible());
  EXPECT_TRUE(s.Timer1.Enabled());
  EXPECT_EQ(s.Timer1.Interval(), 2000);
  EXPECT_EQ(s.Label1->text(), "Lexavo");
  EXPECT_EQ(s.cursor().shape(), Qt::WaitCursor);
  EXPECT_FALSE(forms::menuLoaded());
  EXPECT_TRUE(test::waitUntil([] { return forms::menuLoaded() && forms::menu().isVisible(); }, 4000));
  EXPECT_FALSE(forms::startUpLoaded());
  EXPECT_EQ(endCalls, 0);
}

TEST_F(StartUpTest, CtrlDEndsTheProgramBeforeTheMenu) {
  makeProgramFolder();
  Main(path("app"), path("win"));
  StartUp& s = forms::startUp();
  QTest::keyClick(&s, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(endCalls, 1);
  EXPECT_FALSE(forms::menuLoaded());
}

}  // namespace
}  // namespace lx
