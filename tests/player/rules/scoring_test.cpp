#include "player/rules/scoring.h"

#include <gtest/gtest.h>

#include <vector>

#include "test_support.h"

namespace lx::player {
namespace {

class Scoring : public test::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    G.ExerciseNumber = 7;
  }
  // An attempt of `count` questions with `score` right (questions 1..score).
  void attempt(int count, int score) {
    G.QuestionCount = static_cast<i16>(count);
    G.Score = static_cast<i16>(score);
    for (int q = 1; q <= 20; ++q) G.ItemCorrect[q] = q <= score ? -1 : 0;
    RecordAttempt(G);
  }
};

TEST_F(Scoring, RecordsTable) {
  struct Row {
    int count, score;
    int attempts, first, best, recordBest, recordMax;
  };
  const Row rows[] = {
      {10, 6, 1, 6, 6, 6, 10},
      {10, 4, 2, 6, 6, 6, 10},   // a lower score changes no best
      {10, 9, 3, 6, 9, 9, 10},
      {8, 5, 4, 6, 9, 8, 8},     // the file was cut to 8: the best is capped at 8
      {8, 7, 5, 6, 9, 8, 8},
      {12, 3, 6, 6, 9, 9, 12},   // longer again: this session's best, 9 of 12
  };
  for (const Row& r : rows) {
    attempt(r.count, r.score);
    SCOPED_TRACE(r.count * 100 + r.score);
    EXPECT_EQ(G.Attempts[7], r.attempts);
    EXPECT_EQ(G.FirstScore[7], r.first);
    EXPECT_EQ(G.BestScore[7], r.best);
    EXPECT_EQ(G.RecordBest[7], r.recordBest);
    EXPECT_EQ(G.RecordMax[7], r.recordMax);
    EXPECT_EQ(G.Attempted[7], -1);
    EXPECT_EQ(G.HasWorkToReport, -1);
  }
}

TEST_F(Scoring, ABestFromTheOldLengthNeverOutranksTheNewOne) {
  // On record: 18 of 20 from a longer version of the file.
  G.RecordBest[7] = 18;
  G.RecordMax[7] = 20;
  G.FullMarksUnseen[7] = -1;
  attempt(10, 4);
  EXPECT_EQ(G.RecordBest[7], 4);
  EXPECT_EQ(G.RecordMax[7], 10);
  EXPECT_EQ(G.FullMarksUnseen[7], 0);
  attempt(10, 10);
  EXPECT_EQ(G.RecordBest[7], 10);
  EXPECT_EQ(G.FullMarksUnseen[7], -1);  // full marks, sentences not read
}

TEST_F(Scoring, FullMarksUnseen) {
  struct Row {
    i16 readText, before;
    int score;
    i16 after;
  };
  const Row rows[] = {
      {-1, 0, 10, 0},   // full marks after reading the sentences
      {0, 0, 10, -1},   // without reading
      {0, -1, 10, -1},
      {-1, -1, 10, -1},  // once set it stays
  };
  for (const Row& r : rows) {
    resetShared();
    G.ExerciseNumber = 7;
    G.ReadText[7] = r.readText;
    G.FullMarksUnseen[7] = r.before;
    G.RecordMax[7] = 10;
    attempt(10, r.score);
    EXPECT_EQ(G.FullMarksUnseen[7], r.after);
  }
  // Full marks on record: the rule runs at every attempt, whatever it scored.
  resetShared();
  G.ExerciseNumber = 7;
  G.ReadText[7] = -1;
  attempt(10, 10);
  EXPECT_EQ(G.FullMarksUnseen[7], 0);
  G.ReadText[7] = 0;  // a later login, the sentences not read
  attempt(10, 3);
  EXPECT_EQ(G.FullMarksUnseen[7], -1);
}

TEST_F(Scoring, WrongQuestionsUpToTheCountOnly) {
  for (int q = 1; q <= 20; ++q) G.WrongQuestions[q][7] = -1;
  G.RecordMax[7] = 10;
  attempt(10, 6);
  for (int q = 1; q <= 10; ++q) EXPECT_EQ(G.WrongQuestions[q][7], q <= 6 ? 0 : -1) << q;
  for (int q = 11; q <= 20; ++q) EXPECT_EQ(G.WrongQuestions[q][7], -1) << q;
}

// The wrong questions on record are always those of the attempt that set
// the best: a weaker attempt leaves them, and a new count starts them again.
TEST_F(Scoring, TheWrongQuestionsAreThoseOfTheAttemptThatSetTheBest) {
  auto attemptWrong = [](int count, std::initializer_list<int> wrong) {
    G.QuestionCount = static_cast<i16>(count);
    G.Score = static_cast<i16>(count - int(wrong.size()));
    for (int q = 1; q <= 20; ++q) G.ItemCorrect[q] = q <= count ? -1 : 0;
    for (int q : wrong) G.ItemCorrect[q] = 0;
    RecordAttempt(G);
  };
  auto wrongOnRecord = [] {
    std::vector<int> out;
    for (int q = 1; q <= 20; ++q)
      if (G.WrongQuestions[q][7] != 0) out.push_back(q);
    return out;
  };
  attemptWrong(8, {2, 8});
  EXPECT_EQ(wrongOnRecord(), (std::vector<int>{2, 8}));
  attemptWrong(8, {1, 2, 3, 4, 5});  // 3 of 8: the best stays 6 of 8, with its own questions
  EXPECT_EQ(G.RecordBest[7], 6);
  EXPECT_EQ(wrongOnRecord(), (std::vector<int>{2, 8}));
  attemptWrong(8, {4, 5});  // as good as the best: the latest attempt's questions
  EXPECT_EQ(wrongOnRecord(), (std::vector<int>{4, 5}));
  attemptWrong(8, {7});
  EXPECT_EQ(G.RecordBest[7], 7);
  EXPECT_EQ(wrongOnRecord(), (std::vector<int>{7}));
  attemptWrong(10, {1, 2, 3, 4, 5, 6});  // the file grew: the record starts again
  EXPECT_EQ(G.RecordMax[7], 10);
  EXPECT_EQ(wrongOnRecord(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(Scoring, NoRecordsWithoutAnExercise) {
  G.ExerciseNumber = -1;
  attempt(5, 5);
  EXPECT_EQ(G.HasWorkToReport, -1);
  EXPECT_EQ(G.Attempts[0], 0);
}

TEST(ScoreLine, Texts) {
  EXPECT_EQ(ScoreLine(7, 10), "You got 7 correct out of 10");
  EXPECT_EQ(ScoreLine(0, 1), "You got 0 correct out of 1");
  EXPECT_EQ(ScoreLine(10, 10), "Well done! All correct.");
}

TEST_F(Scoring, ScoreShow) {
  G.QuestionCount = 10;
  G.Score = 10;
  G.CheckImmediately = 0;
  EXPECT_EQ(ChooseScoreShow(G, false).sound, "success1.wav");
  EXPECT_EQ(ChooseScoreShow(G, false).happyMs, 0);
  G.CheckImmediately = -1;
  random.queue({0.0, 0.5, 0.9});
  const int ms[] = {4000, 8000, 6000};
  for (int m = 1; m <= 3; ++m) {
    const ScoreShow s = ChooseScoreShow(G, false);
    EXPECT_EQ(s.sound, QString("success%1.wav").arg(m));
    EXPECT_EQ(s.happyMs, ms[m - 1]);
  }
  G.Score = 7;
  G.PageCorrect = 0;
  EXPECT_EQ(ChooseScoreShow(G, false).sound, "uhu.wav");
  EXPECT_EQ(ChooseScoreShow(G, true).sound, "");
  G.PageCorrect = -1;
  EXPECT_EQ(ChooseScoreShow(G, false).sound, "");
  G.CheckImmediately = 0;
  EXPECT_EQ(ChooseScoreShow(G, true).sound, "uhu.wav");
}

TEST_F(Scoring, HappyAnimationsCycleOneToSeven) {
  QStringList seen;
  for (int i = 0; i < 8; ++i) seen << NextHappyAnimation(G);
  EXPECT_EQ(seen, (QStringList{"Happy1.gif", "Happy2.gif", "Happy3.gif", "Happy4.gif", "Happy5.gif", "Happy6.gif",
                               "Happy7.gif", "Happy1.gif"}));
}

}  // namespace
}  // namespace lx::player
