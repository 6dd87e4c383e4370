// The question model without windows: completeness, duplicate answers, and
// the commit's way from the form's fields into the tables and back.
#include "editor/rules/question_rules.h"

#include <memory>

#include "test_support.h"

namespace lx::editor {
namespace {

// Fields built from "name=value" pairs, for compact tables.
QuestionFields fields(std::initializer_list<std::pair<const char*, const char*>> values) {
  QuestionFields f;
  for (const auto& [name, value] : values) {
    const QString v = QString::fromUtf8(value);
    const QString n = name;
    if (n == "Start") f.StartText = v;
    else if (n == "End") f.EndText = v;
    else if (n == "C0") f.Choice[0] = v;
    else if (n == "C1") f.Choice[1] = v;
    else if (n == "C2") f.Choice[2] = v;
    else if (n == "C3") f.Choice[3] = v;
    else if (n == "Sentence") f.SentenceText = v;
    else if (n == "New") f.NewText = v;
    else if (n == "Question") f.SentenceText2 = v;
    else if (n == "A0") f.AnswerText[0] = v;
    else if (n == "A1") f.AnswerText[1] = v;
    else if (n == "A2") f.AnswerText[2] = v;
    else if (n == "StartBox") f.StartBox = v;
    else if (n == "Select") f.SelectBox = v;
    else if (n == "EndBox") f.EndBox = v;
    else ADD_FAILURE() << "no field " << name;
  }
  return f;
}

TEST(QuestionRulesTest, CompletenessPerKind) {
  struct Case {
    int kind;
    QuestionFields f;
    bool strict, content;
  };
  const Case cases[] = {
      {1, fields({{"Start", "The cat"}}), true, true},  // the missing word may stay empty
      {1, fields({{"End", "sat."}}), true, true},
      {1, fields({{"C0", "sat"}, {"C1", "sit"}}), false, false},
      {2, fields({{"Start", "x"}}), true, true},
      {3, fields({{"End", "x"}}), true, true},
      {4, fields({}), false, false},
      {5, fields({{"Sentence", "A line."}}), true, true},
      {5, fields({{"New", "x"}}), false, false},
      {6, fields({{"Sentence", "given"}, {"New", "model"}}), true, true},
      {6, fields({{"Sentence", "given"}}), false, false},
      {7, fields({{"Question", "Why?"}, {"A0", "yes"}, {"A1", "no"}}), true, true},
      {7, fields({{"Question", "Why?"}, {"A0", "yes"}}), false, true},  // shown, not committable
      {7, fields({{"A0", "yes"}, {"A1", "no"}}), false, false},
      {8, fields({{"Start", "ignored"}, {"StartBox", "Anna wears"}, {"Select", "red"}}), true, true},
      {8, fields({{"Select", "red"}, {"EndBox", "shoes."}}), true, false},
      {8, fields({{"Select", "red"}}), false, false},  // a selected word alone
      {8, fields({{"StartBox", "Anna"}}), false, true},
      {9, fields({{"Sentence", "tooth"}, {"New", "brush"}}), true, true},
      {9, fields({{"Sentence", "tooth"}}), false, true},
      {0, fields({{"Start", "x"}}), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " " << c.f.StartText.toStdString()
                                    << c.f.SentenceText.toStdString() << c.f.SelectBox.toStdString());
    EXPECT_EQ(StrictComplete(c.kind, c.f), c.strict);
    EXPECT_EQ(ContentComplete(c.kind, c.f), c.content);
  }
}

TEST(QuestionRulesTest, DuplicateAnswersAmongTheBoxesShown) {
  struct Case {
    int kind;
    QuestionFields f;
    int choices;
    bool duplicate;
  };
  const Case cases[] = {
      {1, fields({{"C0", "sat"}, {"C1", "sat"}}), 2, true},
      {1, fields({{"C0", "Cat"}, {"C1", "cat"}}), 2, false},  // letter case counts
      {1, fields({{"C0", "cat"}, {"C1", "cat "}}), 2, false},  // blanks count
      {1, fields({{"C0", "a"}, {"C1", "b"}, {"C2", "a"}}), 2, false},  // box 2 hidden
      {1, fields({{"C0", "a"}, {"C1", "b"}, {"C2", "a"}}), 3, true},
      {3, fields({{"C0", "a"}, {"C1", "b"}, {"C2", "c"}, {"C3", "b"}}), 4, true},
      {3, fields({{"C0", "a"}, {"C1", "b"}, {"C2", "c"}, {"C3", "d"}}), 4, false},
      {7, fields({{"A0", "yes"}, {"A1", "no"}, {"A2", "no"}}), 3, true},
      {7, fields({{"C0", "x"}, {"C1", "x"}, {"A0", "y"}, {"A1", "z"}}), 2, false},  // kind 7 looks at its own boxes
      {2, fields({{"C0", "x"}, {"C1", "x"}}), 2, false},  // typed answers have no choices
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " choices " << c.choices);
    EXPECT_EQ(HasDuplicateAnswers(c.kind, c.f, c.choices), c.duplicate);
  }
}

TEST(QuestionRulesTest, CommitStoresTheKindsFieldsAndShowingGivesThemBack) {
  struct Case {
    int kind, type, choices;
    QuestionFields f;
  };
  QuestionFields gap = fields({{"Start", "The cat"}, {"End", "on the mat."}, {"C0", "sat"}, {"C1", "sit"}});
  gap.CheckContinue = true;
  QuestionFields gap4 = gap;
  gap4.Choice[2] = "sits";
  gap4.Choice[3] = "seat";
  QuestionFields typed = fields({{"Start", "I"}, {"End", "tea."}, {"C0", "like"}});
  typed.AlternativesText = "love*adore";
  typed.BracketText = "like";
  QuestionFields subst = typed;
  subst.ReplaceBox = "enjoy";
  QuestionFields words = fields({{"Sentence", "the dog barked"}});
  QuestionFields wordsAlt = words;
  wordsAlt.Alternatives2 = "the dog did bark";
  QuestionFields amend = fields({{"Sentence", "my name is ann."}, {"New", "My name is Ann."}});
  amend.Alternatives2 = "My name's Ann.";
  amend.Check2 = true;
  QuestionFields rewrite = amend;
  rewrite.GivenStart = "My";
  QuestionFields question = fields({{"Question", "Where?"}, {"A0", "Leeds"}, {"A1", "York"}, {"A2", "Hull"}});
  question.Check3 = true;
  QuestionFields select = fields({{"StartBox", "Anna wears"}, {"Select", "red"}, {"EndBox", "shoes."}});
  QuestionFields match = fields({{"Sentence", "tooth"}, {"New", "brush"}});
  const Case cases[] = {
      {1, 0, 2, gap},       {1, 0, 4, gap4},    {2, 0, 2, typed},    {3, 2, 2, gap},   {4, 3, 2, subst},
      {5, 5, 2, words},     {5, 6, 2, wordsAlt}, {6, 7, 2, amend},   {6, 12, 2, rewrite},
      {7, 8, 3, question},  {8, 9, 2, select},  {9, 10, 2, match},   {9, 11, 2, match},
  };
  for (Case c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " type " << c.type);
    auto s = std::make_unique<Shared>();
    s->ExerciseType = static_cast<i16>(c.type);
    s->QuestionKind[4] = static_cast<i16>(c.kind);
    s->ChoiceCount[4] = static_cast<i16>(c.choices);
    c.f.InstructionsText = "Do it.";
    StoreQuestion(c.f, c.kind, *s, 4);
    EXPECT_EQ(s->Instruction[4], "Do it.");
    EXPECT_EQ(FieldsOf(*s, 4), c.f);
  }
}

TEST(QuestionRulesTest, KindsWithoutAContinueBoxKeepTheirPageJoin) {
  for (int kind : {5, 8, 9}) {
    auto s = std::make_unique<Shared>();
    s->JoinNext[2] = -1;
    StoreQuestion(fields({{"Sentence", "a"}, {"New", "b"}, {"Select", "c"}, {"StartBox", "d"}}), kind, *s, 2);
    EXPECT_EQ(s->JoinNext[2], -1) << kind;
  }
  auto s = std::make_unique<Shared>();
  s->JoinNext[2] = -1;
  StoreQuestion(fields({{"Start", "a"}}), 1, *s, 2);  // the box was cleared
  EXPECT_EQ(s->JoinNext[2], 0);
}

TEST(QuestionRulesTest, LineBreaksNeverReachTheTables) {
  auto s = std::make_unique<Shared>();
  s->QuestionKind[1] = 2;
  QuestionFields f = fields({{"Start", "one\r\ntwo"}, {"End", "three\nfour\rfive"}, {"C0", "six"}});
  f.AlternativesText = "seven\neight\r\nnine";
  f.BracketText = "ten\u2029eleven";
  f.InstructionsText = "Fill\nin.";
  StoreQuestion(f, 2, *s, 1);
  EXPECT_EQ(s->TextBefore[1], "one two");
  EXPECT_EQ(s->TextAfter[1], "three four five");
  EXPECT_EQ(s->Alternatives[1], "seven*eight*nine");
  EXPECT_EQ(s->HintText[1], "ten eleven");
  EXPECT_EQ(s->Instruction[1], "Fill in.");
}

TEST(QuestionRulesTest, CounterCaptionAndEmptyFirstQuestion) {
  EXPECT_EQ(CounterCaption(3, 2, 10), " Question 2 of 10");
  EXPECT_EQ(CounterCaption(9, 11, 11), " Sentence 11 of 11");
  auto s = std::make_unique<Shared>();
  s->QuestionKind[1] = 9;
  s->Sentence[1] = "ignored";
  EXPECT_TRUE(QuestionEmpty(*s, 1));
  s->TextAfter[1] = "half";
  EXPECT_FALSE(QuestionEmpty(*s, 1));
  s->QuestionKind[1] = 6;
  EXPECT_FALSE(QuestionEmpty(*s, 1));
  s->Sentence[1].clear();
  EXPECT_TRUE(QuestionEmpty(*s, 1));
}

}  // namespace
}  // namespace lx::editor
