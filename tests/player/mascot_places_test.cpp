// Where each exercise screen keeps its two mascot boxes, and what its set-up
// does with the mascot in either check mode.
#include "anigif/ucanigif.h"
#include "screens_fixture.h"
#include "toolkit/twips.h"

namespace lx::player {
namespace {

class MascotPlacesTest : public test::ScreensTest {
 protected:
  // A small exercise of the kind screen n plays.
  static void exerciseFor(int n) {
    G.QuestionCount = 0;
    switch (n) {
      case 1: G.ExerciseType = 0; typed(1, "We", "are", "here."); break;
      case 2: G.ExerciseType = 1; highlighted(1, "We live in a", "big", "house.", {"large", "little"}, 0); break;
      case 3:
      case 4:
        G.ExerciseType = n == 3 ? 5 : 6;
        G.QuestionCount = 2;
        G.QuestionKind[1] = G.QuestionKind[2] = 5;
        G.Sentence[1] = "First I get up.";
        G.Sentence[2] = "Then I eat.";
        break;
      case 5: G.ExerciseType = 7; change(1, "i am here", "I am here."); break;
      case 6: G.ExerciseType = 8; ask(1, "Is the sun hot?", {"Yes", "No"}, 0); break;
      case 7: G.ExerciseType = 9; pick(1, "We", "are", "here."); break;
      case 8:
        G.ExerciseType = 10;
        G.QuestionCount = 2;
        G.QuestionKind[1] = G.QuestionKind[2] = 9;
        G.TextBefore[1] = "sun";
        G.TextAfter[1] = "shine";
        G.TextBefore[2] = "rain";
        G.TextAfter[2] = "bow";
        break;
    }
  }
};

TEST_F(MascotPlacesTest, EachScreenPlacesItsBoxesAndSetsUpTheMascotByTheMode) {
  struct Case {
    int screen;
    int tobbinTop, happyTop;  // as loaded
    bool endModeKeepsIt;      // the end-mode set-up leaves the mascot as it was
  };
  const Case cases[] = {{1, 840, 360, false}, {2, 360, 840, true}, {3, 840, 360, false}, {4, 840, 360, true},
                        {5, 840, 360, true},  {6, 840, 360, true}, {7, 840, 360, true},  {8, 840, 360, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    auto& e = *static_cast<ExerciseFrame*>(forms::exerciseScreen(c.screen));
    EXPECT_EQ(QRect(tk::left(e.TobbinBox), tk::top(e.TobbinBox), tk::width(e.TobbinBox), tk::height(e.TobbinBox)),
              QRect(12600, c.tobbinTop, 1095, 1620));
    EXPECT_EQ(QRect(tk::left(e.HappyBox), tk::top(e.HappyBox), tk::width(e.HappyBox), tk::height(e.HappyBox)),
              QRect(12600, c.happyTop, 1095, 2100));
    EXPECT_TRUE(e.HappyBox->isHidden());

    // Immediate mode: the idle mascot, 720 below the counter's top where the
    // screen moves it there.
    G.CheckImmediately = -1;
    exerciseFor(c.screen);
    start<ExerciseFrame>(c.screen);
    EXPECT_TRUE(e.TobbinBox->isVisible());
    EXPECT_EQ(e.tobbinAnimation(), "TobbinBlink.gif");
    EXPECT_EQ(tk::left(e.TobbinBox), 12600);
    EXPECT_EQ(tk::top(e.TobbinBox), 840);
    EXPECT_FALSE(e.HappyBox->isVisible());
    e.Hide();

    G.CheckImmediately = 0;
    exerciseFor(c.screen);
    start<ExerciseFrame>(c.screen);
    EXPECT_EQ(e.TobbinBox->isVisible(), c.endModeKeepsIt);
    EXPECT_EQ(e.tobbinAnimation(), "TobbinBlink.gif") << "nothing new is loaded in the end mode";
    e.Hide();
  }
}

}  // namespace
}  // namespace lx::player
