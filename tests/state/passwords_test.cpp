// The hashes a file may hold: ours, or any standard Argon2id hash that costs
// no more than ours; one that names a higher cost is refused at once.
#include "state/passwords.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include "state/shared_state.h"
#include "state/user_file.h"
#include "test_support.h"

namespace lx {
namespace {

// `hash` with its memory (KiB) and pass count set to other values.
QString withCost(QString hash, const QString& memory, const QString& passes) {
  static const QRegularExpression cost(QStringLiteral("m=\\d+,t=\\d+"));
  return hash.replace(cost, QStringLiteral("m=%1,t=%2").arg(memory, passes));
}

class PasswordsTest : public test::AppTest {};

TEST_F(PasswordsTest, AHashNamingMoreMemoryOrPassesThanOursIsRefusedAtOnce) {
  const QString ours = HashPassword("chalk");
  ASSERT_TRUE(ours.contains("m=65536,t=2,"));
  struct Case {
    QString hash;
    bool accepted;
  } cases[] = {
      {ours, true},
      {withCost(ours, "65536", "1"), true},          // cheaper is no threat
      {withCost(ours, "1024", "2"), true},
      {withCost(ours, "65537", "2"), false},         // a KiB above ours
      {withCost(ours, "1048576", "2"), false},       // 1 GiB
      {withCost(ours, "4194304", "2"), false},       // 4 GiB
      {withCost(ours, "65536", "3"), false},
      {withCost(ours, "65536", "400"), false},
      {withCost(ours, "99999999999", "2"), false},   // beyond any number
      {QString(ours).replace("v=19", "v=16"), false},
      {"$argon2id$v=19$m=65536,t=2,p=1$", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hash.toStdString());
    EXPECT_EQ(IsPasswordHash(c.hash), c.accepted);
    if (c.accepted) continue;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(PasswordMatches(c.hash, "chalk"));
    EXPECT_LT(clock.elapsed(), 50) << "refused before any hashing";
  }
  EXPECT_TRUE(PasswordMatches(ours, "chalk"));
}

// A teacher's or a learner's file with such a hash is a damaged file: no
// password is taken from it, and a login finds no such user.
TEST_F(PasswordsTest, AFileWithACostlyHashIsADamagedFile) {
  makeProgramFolder();
  const QByteArray costly = withCost(HashPassword("chalk"), "1048576", "400").toLatin1();
  writeFile(G.UsersPath + "Teacher.txt", "abcdefghijkl" + costly + "mnopqrstuvwx\r\n -1 \r\n 14 \r\n");
  writeFile(G.UsersPath + "Bea.txt", "abcdefghijkl" + costly + "mnopqrstuvwx\r\n -1 \r\n 14 \r\n");
  QElapsedTimer clock;
  clock.start();
  ReadTeacherPassword();
  EXPECT_EQ(G.TeacherPassword, "");
  G.FileName = G.UsersPath + "Bea.txt";
  LoadUser("chalk");
  EXPECT_LT(clock.elapsed(), 100);
  EXPECT_EQ(G.Cancelled, -1);
  EXPECT_EQ(dialogs.messages, QStringList{"User doesn't exist"});
}

}  // namespace
}  // namespace lx
