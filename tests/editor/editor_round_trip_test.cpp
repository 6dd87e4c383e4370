// A question of every kind, for every exercise type it serves, built in the
// form with key clicks, committed, saved and read back by the reader.
#include <QDir>
#include <memory>

#include "editor/setup_dialog.h"
#include "editor_support.h"
#include "state/exercise_file.h"

namespace lx {
namespace {

using editor::QuestionFields;

class EditorRoundTripTest : public test::EditorTest {
 protected:
  // The text boxes of the form beside the fields they fill.
  std::vector<std::pair<QString*, QWidget*>> boxes(QuestionFields& f) {
    Editor& e = ed();
    std::vector<std::pair<QString*, QWidget*>> out = {
        {&f.InstructionsText, e.InstructionsText}, {&f.StartText, e.StartText},
        {&f.ReplaceBox, e.ReplaceBox},             {&f.EndText, e.EndText},
        {&f.AlternativesText, e.AlternativesText}, {&f.BracketText, e.BracketText},
        {&f.SentenceText, e.SentenceText},         {&f.NewText, e.NewText},
        {&f.Alternatives2, e.Alternatives2},       {&f.GivenStart, e.GivenStart},
        {&f.SentenceText2, e.SentenceText2},       {&f.StartBox, e.StartBox},
        {&f.SelectBox, e.SelectBox},               {&f.EndBox, e.EndBox}};
    for (int i = 0; i < 4; ++i) {
      out.emplace_back(&f.Choice[i], e.Choice(i));
      out.emplace_back(&f.AnswerText[i], e.AnswerText(i));
    }
    return out;
  }
};

struct Case {
  const char* name;
  int kindButton;  // Option1(1..7)
  int choiceMode;  // Option2(1..2) for gap-fill and substitution, else 0
  int setupOption;  // the option of the set-up dialog, -1 when none opens
  int type, kind;
  QuestionFields f;
  int extraAnswers = 0;  // Add pressed this many times
};

QuestionFields gapChoices() {
  QuestionFields f;
  f.InstructionsText = "Choose the right word.";
  f.StartText = "My sister";
  f.Choice[0] = "works";
  f.EndText = "in a \"big\" hospital.";
  f.Choice[1] = "work";
  f.Choice[2] = "working";
  f.CheckContinue = true;
  return f;
}

QuestionFields gapTyped(bool substitution) {
  QuestionFields f;
  f.InstructionsText = "Fill in the gap.";
  f.StartText = "I";
  if (substitution) f.ReplaceBox = "adore";
  f.Choice[0] = "like";
  f.EndText = "tea.";
  f.AlternativesText = "love*enjoy";
  f.BracketText = "like";
  return f;
}

std::vector<Case> cases() {
  std::vector<Case> out;
  out.push_back({"gap-fill, choices", 1, 1, -1, 0, 1, gapChoices(), 1});
  out.push_back({"gap-fill, typed", 1, 2, -1, 0, 2, gapTyped(false)});
  for (int style = 0; style < 4; ++style) {
    QuestionFields f = gapChoices();
    f.ReplaceBox = "is employed";
    f.Choice[2].clear();
    f.CheckContinue = false;
    out.push_back({"substitution, choices", 2, 1, style, 1 + style, 3, f});
    out.push_back({"substitution, typed", 2, 2, style, 1 + style, 4, gapTyped(true)});
  }
  QuestionFields lines;
  lines.InstructionsText = "Put the sentences in order.";
  lines.SentenceText = "Last Saturday Maria got up early.";
  out.push_back({"re-order sentences", 3, 0, 0, 5, 5, lines});
  QuestionFields words = lines;
  words.Alternatives2 = "Maria got up early last Saturday.";
  out.push_back({"re-order words", 3, 0, 1, 6, 5, words});
  QuestionFields amend;
  amend.InstructionsText = "Correct the capital letters.";
  amend.SentenceText = "my brother lives in london.";
  amend.NewText = "My brother lives in London.";
  amend.Alternatives2 = "My brother lives in London!";
  amend.Check2 = true;
  out.push_back({"amend", 4, 0, 0, 7, 6, amend});
  QuestionFields rewrite = amend;
  rewrite.GivenStart = "My";
  out.push_back({"re-write", 4, 0, 1, 12, 6, rewrite});
  QuestionFields question;
  question.InstructionsText = "Answer the question.";
  question.SentenceText2 = "Which is the capital of Wales?";
  question.AnswerText[0] = "Cardiff";
  question.AnswerText[1] = "Swansea";
  question.AnswerText[2] = "Newport";
  question.AnswerText[3] = "Bangor";
  question.Check3 = true;
  out.push_back({"questions", 5, 0, -1, 8, 7, question, 2});
  QuestionFields select;
  select.InstructionsText = "Click on the adjective.";
  select.StartBox = "Anna wears";
  select.SelectBox = "red";
  select.EndBox = "shoes.";
  out.push_back({"selecting", 6, 0, -1, 9, 8, select});
  QuestionFields halves;
  halves.InstructionsText = "Join the two parts.";
  halves.SentenceText = "tooth";
  halves.NewText = "brush";
  out.push_back({"join into one word", 7, 0, 0, 10, 9, halves});
  out.push_back({"leave a space", 7, 0, 1, 11, 9, halves});
  return out;
}

TEST_F(EditorRoundTripTest, EveryKindAndTypeSavesWhatWasTypedAndReadsBack) {
  QDir().mkpath(path("app/Exercises/Trip"));
  for (Case c : cases()) {
    SCOPED_TRACE(testing::Message() << c.name << " type " << c.type);
    Editor& e = ed();
    e.Reset();
    dialogs.saveAnswers.push_back(exercisePath("Trip"));
    dialogs.questionAnswers.push_back(tk::Answer::Yes);  // the file of the case before
    e.mnuNew->trigger();
    ASSERT_TRUE(e.Option1(c.kindButton)->isEnabled());
    if (c.setupOption >= 0) {
      whenModal([&](QWidget* m) {
        auto* d = qobject_cast<SetupDialog*>(m);
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->Command1->isEnabled()) << "a choice comes first";
        click(d->options()(c.setupOption));
        click(d->Command1);
      });
    }
    click(e.Option1(c.kindButton));
    if (c.choiceMode) click(e.Option2(c.choiceMode));
    EXPECT_EQ(G.ExerciseType, c.type);
    EXPECT_EQ(G.QuestionKind[1], c.kind);
    for (int i = 0; i < c.extraAnswers; ++i) {
      tk::ControlArray<tk::CommandButton>& more = c.kind == 7 ? e.ComMore1 : e.ComMore;
      click(more(2 + i));
    }
    QuestionFields typed = c.f;
    for (auto [value, box] : boxes(typed)) {
      if (value->isEmpty()) continue;
      ASSERT_TRUE(box->isVisible()) << value->toStdString();
      type(box, *value);
    }
    for (tk::CheckBox* b : {e.CheckContinue, e.Check2, e.Check3}) {
      const bool want = b == e.CheckContinue ? c.f.CheckContinue : b == e.Check2 ? c.f.Check2 : c.f.Check3;
      if (want) click(b);
    }
    ASSERT_TRUE(e.ComOK->isEnabled());
    click(e.ComOK);
    EXPECT_EQ(G.QuestionCount, 1);
    EXPECT_NE(G.FileChanged, 0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
    QTest::keyClick(&e, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(G.FileChanged, 0) << "Ctrl+S saves";

    auto back = std::make_unique<Shared>();
    ASSERT_TRUE(ParseExercise(readFile(exercisePath("Trip")), *back));
    EXPECT_EQ(back->QuestionCount, 1);
    EXPECT_EQ(back->ExerciseType, c.type);
    EXPECT_EQ(back->QuestionKind[1], c.kind);
    const QuestionFields read = editor::FieldsOf(*back, 1);
    EXPECT_EQ(read, c.f) << "instruction " << read.InstructionsText.toStdString() << " / start "
                         << read.StartText.toStdString() << " / sentence " << read.SentenceText.toStdString();
  }
}

}  // namespace
}  // namespace lx
