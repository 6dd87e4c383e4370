// The question form: edit marking, the completeness test behind OK, the
// duplicate test, Add and Remove, and the keys of the fields.
#include <QDir>
#include <memory>

#include "editor/rules/exercise_writer.h"
#include "editor/setup_dialog.h"
#include "editor_support.h"

namespace lx {
namespace {

class EditorFormTest : public test::EditorTest {
 protected:
  // Opens an exercise of `n` questions of `kind` in `type` made by `fill`.
  void openExercise(int type, int kind, int n, const std::function<void(Shared&, int)>& fill = {}) {
    auto s = std::make_unique<Shared>();
    s->ExerciseType = static_cast<i16>(type);
    s->QuestionCount = static_cast<i16>(n);
    for (int q = 1; q <= n; ++q) {
      s->QuestionKind[q] = static_cast<i16>(kind);
      s->ChoiceCount[q] = 2;
      s->TextBefore[q] = QString("before %1").arg(q);
      s->TextAfter[q] = QString("after %1").arg(q);
      s->Sentence[q] = QString("answer %1").arg(q);
      s->WrongChoice1[q] = QString("wrong %1").arg(q);
      if (fill) fill(*s, q);
    }
    QDir().mkpath(path("d"));
    writeFile(path("d/Form.eal"), editor::ExerciseBytes(*s));
    dialogs.openAnswers.push_back(path("d/Form.eal"));
    ed().mnuOpen->trigger();
    ASSERT_EQ(G.FileValid, -1);
  }
  // A new exercise, kind button `i` (and choice mode `mode`) picked for
  // question 1; set-up dialogs answered with their first option.
  void startNew(int i, int mode = 0) {
    QDir().mkpath(path("d"));
    dialogs.saveAnswers.push_back(path("d/New.eal"));
    dialogs.questionAnswers = {tk::Answer::Yes};  // over the file of a case before
    ed().mnuNew->trigger();
    if (i == 2 || i == 3 || i == 4 || i == 7)
      whenModal([](QWidget* m) {
        auto* d = qobject_cast<SetupDialog*>(m);
        click(d->options()(0));
        click(d->Command1);
      });
    click(ed().Option1(i));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ed()));
    if (mode) click(ed().Option2(mode));
  }
};

TEST_F(EditorFormTest, ShowingAQuestionIsNoEditButTheFirstKeystrokeIs) {
  openExercise(9, 8, 3);
  Editor& e = ed();
  e.mnuNext->trigger();
  EXPECT_FALSE(e.ComOK->isEnabled());
  EXPECT_TRUE(e.mnuClose->Enabled());
  EXPECT_TRUE(e.ComNext->isEnabled());
  EXPECT_EQ(e.StartBox->Text(), "before 2");
  EXPECT_EQ(e.QuestionNumber->Caption(), " Sentence 2 of 3");
  type(e.EndBox, "!");
  EXPECT_TRUE(e.ComOK->isEnabled());
  for (QWidget* w : {static_cast<QWidget*>(e.ComNext), static_cast<QWidget*>(e.ComPrevious),
                     static_cast<QWidget*>(e.ComFirst), static_cast<QWidget*>(e.ComLast)})
    EXPECT_FALSE(w->isEnabled());
  EXPECT_FALSE(e.mnuClose->Enabled());
  EXPECT_FALSE(e.mnuSaveAs->Enabled());
  EXPECT_EQ(G.FileChanged, 0) << "typing alone changes no file";
  click(e.ComOK);
  EXPECT_EQ(G.TextAfter[2], "after 2!");
  EXPECT_EQ(G.QuestionCount, 3) << "an existing question is not counted again";
  EXPECT_EQ(G.FileChanged, -1);
  EXPECT_TRUE(e.ComNext->isEnabled());
  EXPECT_TRUE(e.ComPrevious->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), e.ComNew);
}

TEST_F(EditorFormTest, AQuestionThatContinuesThePageShowsNoPictureAndNoInstruction) {
  openExercise(9, 8, 2, [](Shared& s, int q) {
    if (q == 1) s.JoinNext[1] = -1;
  });
  Editor& e = ed();
  EXPECT_TRUE(e.InstructionsText->isEnabled());
  EXPECT_TRUE(e.Check3->isChecked()) << "selecting shows its join on the third box";
  e.mnuNext->trigger();
  EXPECT_FALSE(e.InstructionsText->isEnabled());
  EXPECT_FALSE(e.ComLoadPicture->isVisible());
  EXPECT_FALSE(e.ComPaste->isVisible());
}

TEST_F(EditorFormTest, OkFollowsTheStrictTestWhileEditing) {
  using Box = QWidget* (*)(Editor&);
  struct Case {
    int button, mode;
    std::vector<std::pair<Box, const char*>> typed;
    bool complete;
  };
  const Box start = [](Editor& e) -> QWidget* { return e.StartText; };
  const Box select = [](Editor& e) -> QWidget* { return e.SelectBox; };
  const Box end = [](Editor& e) -> QWidget* { return e.EndBox; };
  const Box question = [](Editor& e) -> QWidget* { return e.SentenceText2; };
  const Box instruction = [](Editor& e) -> QWidget* { return e.InstructionsText; };
  const Box first = [](Editor& e) -> QWidget* { return e.SentenceText; };
  const Case cases[] = {
      {1, 1, {{start, "The cat"}}, true},
      {6, 0, {{select, "red"}}, false},
      {6, 0, {{select, "red"}, {end, "shoes."}}, true},
      {5, 0, {{question, "Why?"}, {instruction, "Answer."}}, false},
      {7, 0, {{first, "tooth"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "button " << c.button);
    ed().Reset();
    startNew(c.button, c.mode);
    for (const auto& [box, text] : c.typed) type(box(ed()), text);
    EXPECT_EQ(ed().ComOK->isEnabled(), c.complete);
  }
}

TEST_F(EditorFormTest, EqualAnswersAreRefusedAndHiddenBoxesAreNotCompared) {
  startNew(1, 1);
  Editor& e = ed();
  type(e.StartText, "The");
  type(e.Choice(0), "Cat");
  type(e.Choice(1), "cat");
  click(e.ComMore(2));
  type(e.Choice(2), "Cat");
  click(e.ComOK);
  EXPECT_EQ(dialogs.messages, QStringList{" Two answers are the same! "});
  EXPECT_EQ(G.QuestionCount, 0) << "nothing stored";
  EXPECT_TRUE(e.ComOK->isEnabled());
  EXPECT_EQ(e.Choice(2)->Text(), "Cat") << "the form keeps what was typed";
  click(e.ComLess(2));
  EXPECT_FALSE(e.Choice(2)->isVisible());
  click(e.ComOK);
  EXPECT_EQ(dialogs.messages.size(), 1) << "Cat and cat differ";
  EXPECT_EQ(G.QuestionCount, 1);
  EXPECT_EQ(G.ChoiceCount[1], 2);
}

TEST_F(EditorFormTest, AddAndRemoveShowTheRowsTheyShould) {
  startNew(5);
  Editor& e = ed();
  EXPECT_EQ(G.ChoiceCount[1], 2);
  EXPECT_FALSE(e.AnswerText(2)->isVisible());
  EXPECT_TRUE(e.ComMore1(2)->isVisible());
  click(e.ComMore1(2));
  EXPECT_EQ(QApplication::focusWidget(), e.AnswerText(2));
  EXPECT_TRUE(e.ComMore1(3)->isVisible());
  EXPECT_TRUE(e.ComLess1(2)->isVisible());
  click(e.ComMore1(3));
  EXPECT_EQ(G.ChoiceCount[1], 4);
  EXPECT_FALSE(e.ComLess1(2)->isVisible());
  EXPECT_TRUE(e.ComLess1(3)->isVisible());
  G.WrongChoice3[1] = "stale";
  click(e.ComLess1(3));
  EXPECT_EQ(G.ChoiceCount[1], 3);
  EXPECT_EQ(G.WrongChoice3[1], "") << "the removed answer leaves the table";
  EXPECT_EQ(QApplication::focusWidget(), e.AnswerText(2));
}

TEST_F(EditorFormTest, SwitchingChoiceModesLeavesTwoAnswers) {
  startNew(1, 1);
  Editor& e = ed();
  click(e.ComMore(2));
  EXPECT_EQ(G.ChoiceCount[1], 3);
  click(e.Option2(2));
  EXPECT_EQ(G.QuestionKind[1], 2);
  EXPECT_TRUE(e.AlternativesText->isVisible());
  click(e.Option2(1));
  EXPECT_EQ(G.QuestionKind[1], 1);
  EXPECT_EQ(G.ChoiceCount[1], 2);
  EXPECT_FALSE(e.Choice(2)->isVisible());
  type(e.StartText, "He");
  type(e.Choice(0), "is");
  type(e.Choice(1), "are");
  click(e.ComOK);
  EXPECT_EQ(G.WrongChoice1[1], "are");
}

TEST_F(EditorFormTest, EnterMovesThroughTheFieldsAndCommits) {
  startNew(2, 1);  // substitution with choices
  Editor& e = ed();
  enter(e.InstructionsText);
  EXPECT_EQ(QApplication::focusWidget(), e.StartText);
  enter(e.StartText);
  EXPECT_EQ(QApplication::focusWidget(), e.ReplaceBox) << "the replace row is shown";
  enter(e.ReplaceBox);
  EXPECT_EQ(QApplication::focusWidget(), e.Choice(0));
  enter(e.Choice(0));
  EXPECT_EQ(QApplication::focusWidget(), e.EndText);
  type(e.EndText, "sat.");
  enter(e.EndText);
  EXPECT_EQ(QApplication::focusWidget(), e.Choice(1));
  EXPECT_EQ(G.QuestionCount, 0);
  type(e.Choice(1), "sit");
  enter(e.Choice(1));
  EXPECT_EQ(G.QuestionCount, 1) << "Enter commits once OK is enabled";
  EXPECT_EQ(e.EndText->Text(), "sat.") << "no line break typed";

  ed().Reset();
  startNew(5);
  enter(ed().InstructionsText);
  EXPECT_EQ(QApplication::focusWidget(), ed().SentenceText2);
}

TEST_F(EditorFormTest, ArrowsStepThroughTheGapFieldsInScreenOrder) {
  startNew(1, 1);
  Editor& e = ed();
  type(e.Choice(0), "sat");
  e.StartText->setFocus();
  const std::pair<int, QWidget*> steps[] = {{Qt::Key_Down, e.Choice(0)}, {Qt::Key_Down, e.EndText},
                                            {Qt::Key_Down, e.Choice(1)}, {Qt::Key_Down, e.Choice(1)},
                                            {Qt::Key_Up, e.EndText},     {Qt::Key_Up, e.Choice(0)}};
  for (const auto& [key, to] : steps) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    EXPECT_EQ(QApplication::focusWidget(), to);
  }
  EXPECT_EQ(e.Choice(0)->cursorPosition(), 3) << "the caret at the end";
  EXPECT_EQ(e.LastFocusedField, 0);
  e.EndText->setFocus();
  EXPECT_EQ(e.LastFocusedField, 5);
}

TEST_F(EditorFormTest, ALineBreakPastedIntoAlternativesIsStoredAsTheSeparator) {
  startNew(1, 2);
  Editor& e = ed();
  type(e.StartText, "I");
  type(e.Choice(0), "like");
  e.AlternativesText->setFocus();
  e.AlternativesText->insertPlainText("love\nadore");  // as a paste puts it
  e.BracketText->insert("like\nit");
  click(e.ComOK);
  EXPECT_EQ(G.Alternatives[1], "love*adore");
  EXPECT_FALSE(G.HintText[1].contains('\n'));
}

TEST_F(EditorFormTest, NewQuestionStaysOffOnceTheTypeIsFull) {
  for (int exerciseType : {5, 6}) {
    SCOPED_TRACE(exerciseType);
    ed().Reset();
    openExercise(exerciseType, 5, 15);
    Editor& e = ed();
    e.mnuLast->trigger();
    type(e.SentenceText, " more");
    click(e.ComOK);
    EXPECT_EQ(e.ComNew->isEnabled(), exerciseType == 6);
    EXPECT_EQ(e.mnuInsertFile->Enabled(), exerciseType == 6);
    e.mnuFirst->trigger();
    EXPECT_EQ(e.ComNew->isEnabled(), exerciseType == 6) << "nor after any navigation";
  }
}

TEST_F(EditorFormTest, NextRepeatsTheInstructionWhenAsked) {
  openExercise(9, 8, 3, [](Shared& s, int q) { s.Instruction[q] = q == 1 ? "Click on the verb." : ""; });
  Editor& e = ed();
  click(e.CheckRepeat);
  click(e.ComOK);  // the box counts as an edit; commit it
  click(e.ComNext);
  EXPECT_EQ(e.InstructionsText->Text(), "Click on the verb.");
  EXPECT_TRUE(e.ComOK->isEnabled()) << "the new instruction waits for OK";
  click(e.ComOK);
  G.Instruction[3] = "Click on the verb.";
  click(e.ComNext);
  EXPECT_FALSE(e.ComOK->isEnabled()) << "the same instruction changes nothing";
}

TEST_F(EditorFormTest, ANewQuestionOnTheSamePageKeepsTheStyleItem) {
  openExercise(2, 3, 1, [](Shared& s, int) {
    s.HighlightText[1] = "sat";
    s.JoinNext[1] = -1;
  });
  Editor& e = ed();
  ASSERT_TRUE(e.mnuOptions->isVisible());
  click(e.ComNew);  // the last question shown: appended, on its page
  EXPECT_FALSE(e.InstructionsText->isEnabled());
  EXPECT_TRUE(e.mnuOptions->isVisible()) << "still a substitution question";
}

TEST_F(EditorFormTest, ABoxThatIsOffLooksOffAndFieldsAreWhite) {
  Editor& e = ed();  // reset: the picture's check box is off
  ASSERT_FALSE(e.Check1->isEnabled());
  const QPalette& p = e.Check1->palette();
  EXPECT_NE(p.color(QPalette::Disabled, QPalette::WindowText), p.color(QPalette::Active, QPalette::WindowText));
  for (QWidget* w : e.findChildren<QWidget*>())
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
      EXPECT_EQ(w->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    }
}

}  // namespace
}  // namespace lx
