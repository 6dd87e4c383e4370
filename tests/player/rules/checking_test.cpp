#include "player/rules/checking.h"

#include <gtest/gtest.h>

#include "test_support.h"
#include "toolkit/services.h"

namespace lx::player {
namespace {

// Four questions, pages {1, 2} and {3, 4}; `right` and `answered` per question.
class Checking : public test::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    G.QuestionCount = 4;
    c.clear();
  }
  void answer(std::initializer_list<int> qs) {
    for (int q : qs) G.Answered[q - 1] = -1;
  }
  void check(PageSpan page) {
    // An unanswered row is wrong.
    MarkPage(G, c, page, [this](int q) { return right[q] && G.Answered[q - 1] ? Mark::Right : Mark::Wrong; },
             [](int q) { return G.Answered[q - 1] != 0; });
    G.PageCorrect = PageHasRight(c, page) ? -1 : 0;
  }
  CheckState c;
  bool right[5] = {};
};

TEST_F(Checking, ScoresOnlyAtTheFirstCheckWithAnAnswer) {
  answer({1, 2});
  right[1] = true;  // 2 wrong at its first check
  check({1, 2});
  EXPECT_EQ(G.Score, 1);
  EXPECT_FALSE(c.AllRight);
  EXPECT_FALSE(c.PageRight);
  right[2] = true;  // corrected later: right now, but scores nothing
  check({1, 2});
  EXPECT_EQ(G.Score, 1);
  EXPECT_TRUE(c.PageRight);
  EXPECT_TRUE(c.RightAtCheck[2]);
  EXPECT_FALSE(G.ItemCorrect[2]);
  EXPECT_FALSE(c.AllChecked);  // page 2 never had an answer
}

TEST_F(Checking, AQuestionUnansweredAtACheckCanStillScoreLater) {
  answer({1});
  right[1] = right[2] = true;
  check({1, 2});  // 2 has no answer: wrong now, not yet checked
  EXPECT_EQ(G.Score, 1);
  EXPECT_FALSE(c.PageRight);
  EXPECT_FALSE(c.CheckedOnce[1]);
  answer({2});
  check({1, 2});
  EXPECT_EQ(G.Score, 2);
  EXPECT_EQ(G.ItemCorrect[2], -1);
}

TEST_F(Checking, OnlyThePageIsMarkedUntilEveryRowHasAnAnswer) {
  answer({3, 4});
  right[3] = right[4] = true;
  check({3, 4});
  EXPECT_EQ(G.Score, 2);
  EXPECT_TRUE(c.AllRight);  // page 1 not marked
  EXPECT_FALSE(c.AllChecked);
  answer({1, 2});  // now every row: every question is marked
  check({3, 4});
  EXPECT_FALSE(c.AllRight);
  EXPECT_TRUE(c.PageRight);
  EXPECT_TRUE(c.AllChecked);
  EXPECT_EQ(G.Score, 2);
}

TEST_F(Checking, UnmarkedKindsAreNeitherRightNorWrong) {
  answer({1, 2});
  MarkPage(G, c, {1, 2}, [](int q) { return q == 1 ? Mark::Right : Mark::Unmarked; }, [](int) { return true; });
  EXPECT_TRUE(c.AllRight);
  EXPECT_TRUE(c.PageRight);
  MarkAll(G, [](int q) { return q == 1 ? Mark::Right : Mark::Unmarked; });
  EXPECT_EQ(G.Score, 1);
}

TEST_F(Checking, EndModeCountsEachQuestionOnce) {
  G.ItemCorrect[3] = -1;
  G.Score = 7;
  right[1] = right[4] = true;
  MarkAll(G, [this](int q) { return right[q] ? Mark::Right : Mark::Wrong; });
  EXPECT_EQ(G.Score, 2);
  EXPECT_EQ(G.ItemCorrect[1], -1);
  EXPECT_EQ(G.ItemCorrect[3], 0);
}

struct ReactionCase {
  i16 allRight, allChecked, pageRight, pageCorrect;
  int score;
  const char* animation;
  bool ends;
};

TEST_F(Checking, ReactionTable) {
  const ReactionCase cases[] = {
      {-1, -1, -1, -1, 3, "TobbinCorrect1.gif", true},  // all checked, not full marks
      {-1, -1, -1, -1, 4, "", true},                    // full marks: the score's show follows
      {-1, -1, -1, 0, 3, "", true},
      {0, -1, -1, -1, 2, "TobbinCorrect1.gif", true},   // this page right, another wrong
      {0, 0, -1, -1, 2, "TobbinCorrect1.gif", false},
  };
  for (const ReactionCase& k : cases) {
    c.AllRight = k.allRight;
    c.AllChecked = k.allChecked;
    c.PageRight = k.pageRight;
    G.PageCorrect = k.pageCorrect;
    G.Score = static_cast<i16>(k.score);
    const Reaction r = ChooseReaction(G, c);
    EXPECT_EQ(r.animation, k.animation);
    EXPECT_EQ(r.endsAttempt, k.ends);
    if (!r.animation.isEmpty()) {
      EXPECT_EQ(r.sound, "correct1.wav");
    }
  }
}

TEST_F(Checking, CorrectReactionsNeverRepeatTheLastOne) {
  c.AllRight = -1;
  c.AllChecked = 0;
  int last = 0;
  for (int i = 0; i < 50; ++i) {
    const Reaction r = ChooseReaction(G, c);
    EXPECT_FALSE(r.endsAttempt);
    EXPECT_NE(c.LastCorrectReaction, last);
    EXPECT_EQ(r.animation, QString("TobbinCorrect%1.gif").arg(c.LastCorrectReaction));
    EXPECT_EQ(r.sound, QString("correct%1.wav").arg(c.LastCorrectReaction));
    EXPECT_EQ(G.CorrectReaction, c.LastCorrectReaction);
    last = c.LastCorrectReaction;
  }
}

TEST_F(Checking, WrongTriesCycleUntilAllCheckedThenTheThirdEnds) {
  c.AllRight = c.PageRight = 0;
  c.AllChecked = 0;
  QStringList seen;
  for (int i = 0; i < 4; ++i) {
    const Reaction r = ChooseReaction(G, c);
    EXPECT_FALSE(r.endsAttempt);
    seen << r.animation + " " + r.sound;
  }
  EXPECT_EQ(seen, (QStringList{"TobbinWrong1.gif wrong1.wav", "TobbinWrong2.gif wrong2.wav",
                               "TobbinWrong3.gif wrong3.wav", "TobbinWrong1.gif wrong1.wav"}));
  EXPECT_TRUE(c.WrongReactionPlayed);

  c.WrongTries = 0;
  c.AllChecked = -1;
  seen.clear();
  bool ended = false;
  for (int i = 0; i < 3; ++i) {
    const Reaction r = ChooseReaction(G, c);
    seen << r.animation;
    ended = r.endsAttempt;
  }
  EXPECT_EQ(seen, (QStringList{"TobbinWrong2.gif", "TobbinWrong1.gif", "TobbinWrong2.gif"}));
  EXPECT_TRUE(ended);
  EXPECT_EQ(c.WrongTries, 0);
}

TEST_F(Checking, FirstWrongReactionAfterLoginIsOne) {
  G.WrongReaction = 0;
  c.AllChecked = -1;
  EXPECT_EQ(ChooseReaction(G, c).animation, "TobbinWrong1.gif");
}

TEST_F(Checking, APageRunsOverJoinedQuestionsUpToTheCount) {
  G.QuestionCount = 5;
  G.JoinNext[1] = G.JoinNext[2] = -1;  // 1..3 joined
  G.JoinNext[5] = -1;                  // left over past the count
  G.JoinNext[6] = -1;
  for (int i = 19; i <= 21; ++i) G.JoinNext[i] = -1;
  struct Case {
    int count, first, last;
  };
  for (const Case& k : {Case{5, 1, 3}, Case{5, 2, 3}, Case{5, 4, 4}, Case{5, 5, 5}, Case{7, 5, 7},
                        Case{20, 19, 20}}) {
    G.QuestionCount = static_cast<i16>(k.count);
    const PageSpan p = PageFrom(G, k.first);
    EXPECT_EQ(p.first, k.first) << k.first << " of " << k.count;
    EXPECT_EQ(p.last, k.last) << k.first << " of " << k.count;
  }
}

TEST_F(Checking, CheckButtonRules) {
  answer({1, 2});
  EXPECT_TRUE(PageAnswered(G, {1, 2}));
  EXPECT_FALSE(PageAnswered(G, {3, 4}));
  EXPECT_FALSE(AllAnswered(G));
  answer({3, 4});
  EXPECT_TRUE(AllAnswered(G));
}

}  // namespace
}  // namespace lx::player
