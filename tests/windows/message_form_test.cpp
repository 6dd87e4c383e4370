#include "windows/message_form.h"

#include <QTest>
#include <QTimer>

#include "app/forms.h"
#include "app/menu.h"
#include "state/shared_state.h"
#include "test_support.h"
#include "toolkit/twips.h"

namespace lx {
namespace {

class MessageFormTest : public test::AppTest {};

// Shows `f` modal and runs `act` once it is up; a guard hides it if `act`
// does not.
void whileModal(tk::Form& f, const std::function<void()>& act) {
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, &f, [&f] { f.Hide(); });
  QTimer::singleShot(50, &f, act);
  guard.start(5000);
  f.ShowModal();
  EXPECT_TRUE(guard.isActive()) << "the dialog did not close by itself";
}

TEST_F(MessageFormTest, EachButtonSetsItsFlagsAndHidesTheDialog) {
  MessageForm& f = forms::messageForm();
  struct Case {
    const char* name;
    tk::CommandButton* button;
    int cancelledBefore, pressedBefore;
    int cancelled, pressed;
  };
  const Case cases[] = {
      {"Yes", f.ComYes, -1, -1, 0, 0},
      {"No", f.ComNo, 0, -1, -1, 0},
      {"Cancel", f.ComCancel, -1, 0, 0, -1},
      {"OK leaves both", f.ComOK, -1, -1, -1, -1},
      {"OK leaves both", f.ComOK, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    G.Cancelled = static_cast<i16>(c.cancelledBefore);
    G.CancelPressed = static_cast<i16>(c.pressedBefore);
    // The caller chooses the buttons.
    f.ComNo->setVisible(c.button != f.ComOK);
    f.ComOK->setVisible(c.button == f.ComOK);
    f.Label1->setCaption("Do you want to print a report?");
    whileModal(f, [&] { QTest::mouseClick(c.button, Qt::LeftButton); });
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(G.Cancelled, c.cancelled);
    EXPECT_EQ(G.CancelPressed, c.pressed);
  }
}

TEST_F(MessageFormTest, OnlyItsButtonsCloseIt) {
  MessageForm& f = forms::messageForm();
  f.ShowModeless();
  EXPECT_FALSE(f.close());
  EXPECT_TRUE(f.isVisible());
}

TEST_F(MessageFormTest, StandsCentredOnTheMenuWithItsButtonsInARow) {
  Menu& m = forms::menu();
  m.ShowModeless();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  MessageForm& f = forms::messageForm();
  QPoint centre;
  whileModal(f, [&] {
    centre = f.frameGeometry().center();
    f.ComYes->click();
  });
  EXPECT_LE((centre - m.frameGeometry().center()).manhattanLength(), 2);
  EXPECT_EQ(f.size(), QSize(tk::px(4530), tk::px(2250)));
  EXPECT_EQ(f.ComOK->geometry(), f.ComNo->geometry()) << "OK stands in the place of No";
  for (tk::CommandButton* b : {f.ComYes, f.ComNo, f.ComCancel}) {
    EXPECT_EQ(tk::top(b), 1440);
    EXPECT_EQ(b->font(), tk::makeFont("Arial", 12, true));
  }
  EXPECT_TRUE(f.Label1->wordWrap());
  EXPECT_TRUE(f.Label1->alignment() & Qt::AlignHCenter);
}

}  // namespace
}  // namespace lx
