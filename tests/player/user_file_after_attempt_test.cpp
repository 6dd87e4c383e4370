// The learner's file after an attempt on the gap-sentence screen.
#include <QTest>

#include "player/exercise1.h"
#include "player_fixture.h"
#include "state/user_file.h"

namespace lx::player {
namespace {

class UserFileAfterAttempt : public test::PlayerTest {};

TEST_F(UserFileAfterAttempt, HoldsTheResult) {
  G.UserName = "Anna";
  G.UserPassword = "secret";
  G.CheckImmediately = 0;
  typed(1, "I", "am", "here.", true);
  typed(2, "You", "are", "there.");
  auto& e = start<Exercise1>(1);
  e.Text1(0)->setFocus();
  QTest::keyClicks(e.Text1(0), "am");
  e.Text1(1)->setFocus();
  QTest::keyClicks(e.Text1(1), "is");
  auto seen = chooseOnScoreDialog(1);
  QTest::mouseClick(e.ComCheck, Qt::LeftButton);
  ASSERT_TRUE(test::waitUntil([&] { return *seen; }));

  const QByteArray bytes = readFile(G.UsersPath + "Anna.txt");
  ASSERT_FALSE(bytes.isEmpty());
  Shared back;
  ReadUserRecords(bytes.mid(bytes.indexOf("\r\n") + 2), back);
  EXPECT_EQ(back.Attempted[2], -1);
  EXPECT_EQ(back.RecordBest[2], 1);
  EXPECT_EQ(back.RecordMax[2], 2);
  EXPECT_EQ(back.WrongQuestions[2][2], -1);
  EXPECT_EQ(back.WrongQuestions[1][2], 0);
}

}  // namespace
}  // namespace lx::player
