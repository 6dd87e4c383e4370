#include "player/rules/answer_rules.h"

#include <gtest/gtest.h>

namespace lx::player {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// ---- Choosing

TEST(ChoiceRule, TheSlotOfTheAnswerIsRight) {
  struct Case {
    int chosen, correct;
    bool right;
  };
  for (const Case& c : {Case{0, 0, true}, Case{3, 3, true}, Case{1, 0, false}, Case{0, 2, false},
                        Case{-1, -1, false}, Case{-1, 0, false}})
    EXPECT_EQ(ChoiceRight(c.chosen, c.correct), c.right) << c.chosen << " for " << c.correct;
}

// ---- The highlighted part

struct TypedCase {
  const char* typed;
  const char* key;
  const char* alternatives;
  bool right;
};

class HighlightedAnswer : public ::testing::TestWithParam<TypedCase> {};

TEST_P(HighlightedAnswer, IsMarkedByTheRule) {
  const TypedCase& c = GetParam();
  EXPECT_EQ(HighlightedAnswerRight(u(c.typed), u(c.key), u(c.alternatives)), c.right)
      << "typed \"" << c.typed << "\" key \"" << c.key << "\" alternatives \"" << c.alternatives << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Table, HighlightedAnswer,
    ::testing::Values(
        // The gap rule: trimmed, one final mark dropped, case from the key.
        TypedCase{" large ", "large", "", true}, TypedCase{"LARGE.", "large", "", true},
        TypedCase{"She", "She", "", true}, TypedCase{"she", "She", "", true}, TypedCase{"large!", "large", "", false},
        TypedCase{"", "large", "", false}, TypedCase{"   ", "large", "", false},
        // "Whom" reads as "Who" at the start of the answer.
        TypedCase{"Whom did you see", "Who did you see", "", true},
        TypedCase{"whomever", "Whoever", "", true}, TypedCase{"Whom", "Who", "", true},
        TypedCase{"Whom?", "Who", "", true}, TypedCase{"to whom", "to who", "", false},
        // ... on the key's side as well: a model beginning with "Whom" typed
        // exactly is right, and so is "Who" for it.
        TypedCase{"Whom", "Whom", "", true}, TypedCase{"whom did you see?", "Whom did you see", "", true},
        TypedCase{"Who did you see", "Whom did you see", "", true},
        // The letters after "Whom" take the key's case in line.
        TypedCase{"Whom is Tom", "Who is Tom", "", true},
        TypedCase{"whom did you see in London?", "Who did you see in London", "", true},
        // ... and on an alternative's: case from the alternative, one final
        // mark of the answer dropped as for the key.
        TypedCase{"pleased", "happy", "pleased*delighted", true}, TypedCase{"Delighted", "happy", "pleased*delighted", true},
        TypedCase{"pleased.", "happy", "pleased", true}, TypedCase{"pleased!", "happy", "pleased", false}, TypedCase{"Whom", "him", "x*Whom", true},
        TypedCase{"Who", "him", "Whom", true}, TypedCase{"whomsoever", "him", "Whosoever", true},
        TypedCase{"glad", "happy", "pleased*delighted", false}));

TEST(HighlightedRow, TextAfterFollowsWithoutAGapOnlyAfterAMarkOrAComma) {
  for (const auto& [after, joined] : {std::pair{".", true}, {"!", true}, {"?", true}, {", she said.", true},
                                      {",", true}, {"the door.", false}, {"..", false}, {"", false}, {" .", false}})
    EXPECT_EQ(FollowsWithoutGap(u(after)), joined) << '"' << after << '"';
}

TEST(HighlightedRow, AskingTextEndsInAQuestionMark) {
  for (const auto& [after, shown] : {std::pair{"apple.", "apple?"}, {"hour.", "hour?"}, {".", "?"}, {"x", "?"},
                                     {"", "?"}})
    EXPECT_EQ(AskingTextAfter(u(after)), u(shown)) << '"' << after << '"';
}

// ---- The rewritten sentence, step by step

TEST(SentenceSteps, BlanksCountOnceAndNeverStandBeforeTheFinalMark) {
  for (const auto& [typed, collapsed] : {
           std::pair{"I am here.", "I am here."},
           {"I  am   here.", "I am here."},
           {"I am here .", "I am here."},
           {"I am here  .", "I am here."},
           {"  I am here. ", "I am here."},  // blanks at the ends, one after the mark
           {"I am here ?", "I am here?"},
           {"I am here !", "I am here!"},
           {"I am here ,", "I am here ,"},  // only a final mark takes the blank's place
           {"Wait . Stop.", "Wait . Stop."},
           {"a", "a"},
           {" .", "."},
           {"", ""},
           {"    ", ""},
       })
    EXPECT_EQ(CollapseBlanks(u(typed)), u(collapsed)) << '"' << typed << '"';
}

TEST(SentenceSteps, TheModelsFinalMarkIsAppendedWhenTheAnswerEndsOtherwise) {
  struct Case {
    const char* answer;
    const char* model;
    const char* result;
  };
  for (const Case& c : {Case{"I am here", "I am here.", "I am here."}, Case{"I am here.", "I am here.", "I am here."},
                        Case{"I am here!", "I am here.", "I am here!."}, Case{"Are you", "Are you?", "Are you?"},
                        Case{"Stop", "Stop!", "Stop!"}, Case{"I am here", "I am here", "I am here"},
                        Case{"I am here.", "I am here", "I am here."}, Case{"", "Go.", "."}})
    EXPECT_EQ(AppendFinalMark(u(c.answer), u(c.model)), u(c.result)) << c.answer << " / " << c.model;
}

TEST(SentenceSteps, OnlyTitlesBeginningWithCapitalKeepTheLetterCase) {
  for (const auto& [title, keeps] : {std::pair{"Capital letters", true}, {"Capitals", true}, {"Capital", true},
                                     {"capital letters", false}, {"Capita", false}, {"Simple past negative 1", false},
                                     {"", false}})
    EXPECT_EQ(KeepsLetterCase(u(title)), keeps) << title;
}

TEST(SentenceSteps, NormalisingRunsTheStepsInOrder) {
  struct Case {
    const char* answer;
    const char* model;
    bool keepCase;
    const char* normalised;
  };
  for (const Case& c : {
           Case{"i  DIDN'T go to school yesterday", "I didn't go to school yesterday.", false,
                "I didn't go to school yesterday."},
           Case{"i  DIDN'T go to school yesterday", "I didn't go to school yesterday.", true,
                "i DIDN'T go to school yesterday."},
           Case{"whom did you see ?", "Who did you see?", false, "Who did you see?"},
           Case{"Whom did you see", "Whom did you see?", false, "Who did you see?"},
           // "Whom" goes first, so that the case is copied in line.
           Case{"whom is TOM", "Who is Tom?", false, "Who is Tom?"},
           // Case is copied position by position, so a longer answer keeps
           // its own case past the model's end.
           Case{"SHE LIKED IT A LOT", "She liked it.", false, "She liked it A LOT."},
       })
    EXPECT_EQ(NormaliseAnswer(u(c.answer), u(c.model), c.keepCase), u(c.normalised)) << c.answer;
}

// ---- The rewritten sentence, marked

struct SentenceCase {
  const char* answer;
  const char* model;
  const char* alternatives;
  bool keepCase;
  bool right;
};

class SentenceAnswer : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(SentenceAnswer, IsMarkedByTheRule) {
  const SentenceCase& c = GetParam();
  EXPECT_EQ(SentenceAnswerRight(u(c.answer), u(c.model), u(c.alternatives), c.keepCase), c.right)
      << "answer \"" << c.answer << "\" model \"" << c.model << "\" alternatives \"" << c.alternatives << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Table, SentenceAnswer,
    ::testing::Values(
        SentenceCase{"She didn't like the film.", "She didn't like the film.", "", false, true},
        // Blanks inside, before the mark and at the ends do not count.
        SentenceCase{" She  didn't like   the film . ", "She didn't like the film.", "", false, true},
        // A missing final mark is supplied; another mark is wrong.
        SentenceCase{"She didn't like the film", "She didn't like the film.", "", false, true},
        SentenceCase{"She didn't like the film!", "She didn't like the film.", "", false, false},
        SentenceCase{"She didn't like the film?", "She didn't like the film.", "", false, false},
        // Letter case counts only in the "Capital" topics.
        SentenceCase{"she DIDN'T like the film.", "She didn't like the film.", "", false, true},
        SentenceCase{"my brother lives in london.", "My brother lives in London.", "", true, false},
        SentenceCase{"My brother lives in London.", "My brother lives in London.", "", true, true},
        SentenceCase{"My brother lives in London", "My brother lives in London.", "", true, true},
        SentenceCase{"She like the film.", "She didn't like the film.", "", false, false},
        // "Whom" as "Who", on both sides.
        SentenceCase{"Whom did you see?", "Who did you see?", "", false, true},
        SentenceCase{"Whom did you see?", "Whom did you see?", "", false, true},
        SentenceCase{"Who did you see", "Whom did you see?", "", false, true},
        SentenceCase{"To whom did you write?", "To who did you write?", "", false, false},
        // ... before the case is copied, so that the letters after it stand in
        // line with the model's.
        SentenceCase{"Whom is Tom?", "Who is Tom?", "", false, true},
        SentenceCase{"Whom did you see in London?", "Who did you see in London?", "", false, true},
        SentenceCase{"who is Tom", "Whom is Tom?", "", false, true},
        SentenceCase{"Who is Tom?", "I saw Tom.", "Whom is Tom?", false, true},
        // Alternatives, each on its own terms.
        SentenceCase{"She did not like the film.", "She didn't like the film.", "She did not like the film.", false,
                     true},
        SentenceCase{"she did not like the film", "She didn't like the film.", "She did not like the film.", false,
                     true},
        SentenceCase{"Here I am.", "I am here.", "Here I am.", false, true},
        SentenceCase{"Here I am!", "I am here.", "Here I am!", false, true},
        SentenceCase{"Here I am", "I am here.", "Here I am", false, true},
        SentenceCase{"Here I am.", "I am here.", "x * Here I am. * y", false, true},
        SentenceCase{"Here I am?", "I am here.", "Here I am.", false, false},
        SentenceCase{"here i am.", "I am here.", "Here I am.", true, false},
        SentenceCase{"Whom did you see?", "I saw her.", "Whom did you see?", false, true},
        SentenceCase{"Here I am.", "I am here.", "*", false, false},
        // A blank answer is never right.
        SentenceCase{"", "", "", false, false}, SentenceCase{"   ", "I am here.", "", false, false}));

// ---- The clicked word

TEST(ClickRule, TheSentenceJoinsItsPartsWithBlanks) {
  struct Case {
    const char* before;
    const char* target;
    const char* after;
    const char* sentence;
  };
  for (const Case& c : {
           Case{"I am going", "to", "the shops", "I am going to the shops."},
           Case{"Elephants are", "heavy", ".", "Elephants are heavy."},
           Case{"Are you", "ready", "?", "Are you ready?"},
           Case{"", "Tall", "trees grow in parks.", "Tall trees grow in parks."},
           Case{"Yes", "please", ", thank you!", "Yes please , thank you!"},
           Case{"I looked", "up", "", "I looked up."},
           Case{"It was late.", "Then", "we left.", "It was late. Then we left."},
       })
    EXPECT_EQ(ClickSentence(u(c.before), u(c.target), u(c.after)), u(c.sentence)) << c.sentence;
}

TEST(ClickRule, WordsAndTarget) {
  struct Case {
    const char* sentence;
    const char* before;
    QStringList words;
    int target;
  };
  for (const Case& c : {
           Case{"I am going to the shops.", "I am going", {"I", "am", "going", "to", "the", "shops."}, 4},
           Case{"Tall trees grow.", "", {"Tall", "trees", "grow."}, 1},
           Case{"Are you ready?", "Are you", {"Are", "you", "ready?"}, 3},
           Case{"Yes please , thank you!", "Yes", {"Yes", "please", ",", "thank", "you!"}, 2},
           Case{"It was late. Then we left.", "It was late.", {"It", "was", "late.", "Then", "we", "left."}, 4},
           Case{"\"Stop,\" he said.", "\"Stop,\"", {"\"Stop,\"", "he", "said."}, 2},
           Case{"Wow!! Look.", "Wow!!", {"Wow!", "!", "Look."}, 0},
           // Letter case counts; a text before that is no run of the leading
           // words leaves no word right.
           Case{"I am going to the shops.", "i am going", {"I", "am", "going", "to", "the", "shops."}, 0},
           Case{"I am going to the shops.", "I am  going", {"I", "am", "going", "to", "the", "shops."}, 0},
           Case{"I am going to the shops.", "I am go", {"I", "am", "going", "to", "the", "shops."}, 0},
       })
    EXPECT_EQ(SplitClickWords(u(c.sentence), u(c.before)).words, c.words) << c.sentence;
  for (const Case& c : {
           Case{"I am going to the shops.", "I am going", {}, 4}, Case{"Tall trees grow.", "", {}, 1},
           Case{"It was late. Then we left.", "It was late.", {}, 4}, Case{"Wow!! Look.", "Wow!!", {}, 0},
           Case{"I am going to the shops.", "i am going", {}, 0}, Case{"I am going to the shops.", "I am go", {}, 0},
       })
    EXPECT_EQ(SplitClickWords(u(c.sentence), u(c.before)).target, c.target) << c.sentence << " / " << c.before;
}

TEST(ClickRule, ALongSentenceShowsItsFirstSixteenWords) {
  QStringList all;
  for (int i = 1; i <= 20; ++i) all << QString("w%1").arg(i);
  const QString sentence = all.join(' ') + ".";
  const ClickWords early = SplitClickWords(sentence, "w1 w2");
  EXPECT_EQ(early.words.size(), kMaxClickWords);
  EXPECT_EQ(early.words.back(), "w16");
  EXPECT_EQ(early.target, 3);
  // A target past the words shown can never be clicked.
  EXPECT_EQ(SplitClickWords(sentence, all.mid(0, 17).join(' ')).target, 18);
}

TEST(ClickRule, MarkingAndTheFindThePrepositionTopic) {
  struct Case {
    int topic, question, chosen, marked;
  };
  for (const Case& c : {Case{10, 2, 5, 7}, Case{10, 2, 4, 4}, Case{10, 3, 5, 5}, Case{11, 2, 5, 5},
                        Case{210, 2, 5, 5}, Case{10, 2, -1, -1}})
    EXPECT_EQ(MarkedClickWord(c.topic, c.question, c.chosen), c.marked) << c.topic << "/" << c.question;
  struct Right {
    int chosen, target;
    bool right;
  };
  for (const Right& c : {Right{4, 4, true}, Right{1, 1, true}, Right{3, 4, false}, Right{-1, 4, false},
                         Right{0, 0, false}, Right{-1, 0, false}})
    EXPECT_EQ(ClickRight(c.chosen, c.target), c.right) << c.chosen << " for " << c.target;
}

}  // namespace
}  // namespace lx::player
