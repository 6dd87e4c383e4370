// The program's end after a login: the goodbye's sound has been played by the
// real sound channel, and every Qt object of the program goes before the
// application object, so the process ends with status 0.
#include <QProcess>
#include <QTemporaryDir>

#include "test_support.h"

namespace lx {
namespace {

TEST(ProgramEnd, AfterALoginTheGoodbyeEndsWithNothingOutlivingTheApplication) {
  QTemporaryDir config;  // the Windows folder, away from the user's own
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_CONFIG_HOME", config.path());
  child.setProcessEnvironment(env);
  child.start(QStringLiteral(LEXAVO_ENDING_CHILD), {});
  ASSERT_TRUE(child.waitForFinished(60000));
  const QByteArray out = child.readAllStandardOutput() + child.readAllStandardError();
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out.constData();
  EXPECT_EQ(child.exitCode(), 0) << out.constData();
  EXPECT_TRUE(out.contains("status 0, alive after the application: 0")) << out.constData();
}

}  // namespace
}  // namespace lx
