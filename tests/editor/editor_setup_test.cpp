// The set-up dialogs as the kind buttons and the Options item open them,
// and the print items with their instruction dialog.
#include <QDir>
#include <memory>

#include "editor/instruction_form.h"
#include "editor/rules/exercise_writer.h"
#include "editor/save_box.h"
#include "editor/setup_dialog.h"
#include "editor_support.h"

namespace lx {
namespace {

class EditorSetupTest : public test::EditorTest {
 protected:
  void startNew() {
    QDir().mkpath(path("d"));
    dialogs.saveAnswers.push_back(path("d/New.eal"));
    dialogs.questionAnswers = {tk::Answer::Yes};
    if (G.FileChanged != 0) whenModal([](QWidget* m) { click(qobject_cast<SaveBox*>(m)->ComNo); });
    ed().mnuNew->trigger();
    settle();
  }
  // Answers the next set-up dialog: checks it came up clear, then picks
  // option `j` (or cancels for -1).
  void answerSetup(int number, int j, bool expectClear = true) {
    whenModal([=](QWidget* m) {
      auto* d = qobject_cast<SetupDialog*>(m);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->number(), number);
      if (expectClear) {
        EXPECT_FALSE(d->Command1->isEnabled());
        for (const auto& [k, o] : d->options()) EXPECT_FALSE(o->isChecked()) << k;
        EXPECT_EQ(G.ExerciseType, 0) << "the type is open until OK";
      }
      if (j < 0) {
        click(d->Command2);
        return;
      }
      click(d->options()(j));
      click(d->Command1);
    });
  }
};

TEST_F(EditorSetupTest, EachKindThatServesSeveralTypesAsksWhichOne) {
  struct Case {
    int button, setup, option, type;
  };
  const Case cases[] = {{2, 1, 0, 1}, {2, 1, 3, 4}, {3, 2, 1, 6}, {3, 2, 0, 5},
                        {4, 4, 0, 7}, {4, 4, 1, 12}, {7, 3, 0, 10}, {7, 3, 1, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "button " << c.button << " option " << c.option);
    startNew();
    answerSetup(c.setup, c.option);
    click(ed().Option1(c.button));
    settle();
    EXPECT_EQ(G.ExerciseType, c.type);
    EXPECT_EQ(G.FileChanged, -1) << "a choice marks the exercise changed";
    EXPECT_TRUE(ed().Option1(c.button)->isChecked());
  }
  // The kinds with one type ask nothing.
  for (const auto& [button, type] : {std::pair{1, 0}, {5, 8}, {6, 9}}) {
    startNew();
    click(ed().Option1(button));
    EXPECT_EQ(G.ExerciseType, type);
  }
}

TEST_F(EditorSetupTest, MatchingAfterRewritingAsksAgainAndCancelDeselects) {
  startNew();
  answerSetup(4, 1);
  click(ed().Option1(4));
  settle();
  EXPECT_EQ(G.ExerciseType, 12);
  answerSetup(3, -1);
  click(ed().Option1(7));
  settle();
  EXPECT_FALSE(ed().Option1(7)->isChecked());
  EXPECT_EQ(G.ExerciseType, 0) << "left open by the cancelled dialog";
  answerSetup(4, -1);
  click(ed().Option1(4));
  settle();
  EXPECT_FALSE(ed().Option1(4)->isChecked());
  EXPECT_EQ(G.ExerciseType, 0);
}

TEST_F(EditorSetupTest, OptionsChangesTheHighlightStyleOfASubstitutionExercise) {
  auto s = std::make_unique<Shared>();
  s->ExerciseType = 3;
  s->QuestionCount = 1;
  s->QuestionKind[1] = 3;
  s->ChoiceCount[1] = 2;
  s->TextBefore[1] = "My sister";
  s->HighlightText[1] = "Anna";
  s->Sentence[1] = "She";
  s->WrongChoice1[1] = "Her";
  QDir().mkpath(path("d"));
  writeFile(path("d/Red.eal"), editor::ExerciseBytes(*s));
  dialogs.openAnswers.push_back(path("d/Red.eal"));
  ed().mnuOpen->trigger();
  ASSERT_TRUE(ed().mnuOptions->isVisible());
  whenModal([](QWidget* m) {
    auto* d = qobject_cast<SetupDialog*>(m);
    EXPECT_TRUE(d->Option1(2)->isChecked()) << "Red";
    EXPECT_TRUE(d->Command1->isEnabled());
    click(d->Command1);
  });
  ed().mnuOptions->trigger();
  settle();
  EXPECT_EQ(G.ExerciseType, 3);
  EXPECT_EQ(G.FileChanged, 0) << "OK alone confirms the style";
  whenModal([](QWidget* m) {
    auto* d = qobject_cast<SetupDialog*>(m);
    click(d->Option1(3));
    click(d->Command1);
  });
  ed().mnuOptions->trigger();
  settle();
  EXPECT_EQ(G.ExerciseType, 4);
  EXPECT_EQ(G.FileChanged, -1);
  EXPECT_TRUE(ed().mnuSave->Enabled());

  // Not offered for other kinds.
  startNew();
  click(ed().Option1(6));
  EXPECT_FALSE(ed().mnuOptions->isVisible());
}

TEST_F(EditorSetupTest, PrintingAsksForTheInstructionAndUsesWhatIsTyped) {
  startNew();
  click(ed().Option1(6));
  type(ed().InstructionsText, "Click on the verb.");
  type(ed().StartBox, "Birds");
  type(ed().SelectBox, "fly");
  click(ed().ComOK);
  ASSERT_TRUE(ed().mnuPrintWorksheet->Enabled());
  whenModal([](QWidget* m) {
    auto* f = qobject_cast<InstructionForm*>(m);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Text1->Text(), "Click on the verb.");
    EXPECT_EQ(QApplication::focusWidget(), f->Text1);
    click(f->Command2);
  });
  settle();
  QTest::keyClick(&ed(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(printed.documents.empty()) << "Cancel prints nothing";
  whenModal([](QWidget* m) {
    auto* f = qobject_cast<InstructionForm*>(m);
    QTest::keyClick(f->Text1, Qt::Key_End, Qt::ControlModifier);
    type(f->Text1, " Then copy.");
    enter(f->Text1);  // OK, and no line break
  });
  ed().mnuPrintWorksheet->trigger();
  ASSERT_EQ(printed.documents.size(), 1u);
  const QStringList lines = printed.documents[0].pages.at(0).lines();
  EXPECT_EQ(lines.at(3), "Exercise:  New");
  EXPECT_EQ(lines.at(6), "Click on the verb. Then copy.");
  ed().mnuPrintAnswers->trigger();
  ASSERT_EQ(printed.documents.size(), 2u);
  EXPECT_EQ(printed.documents[1].pages.at(0).lines().at(6), "  1  Birds fly ");
}

}  // namespace
}  // namespace lx
