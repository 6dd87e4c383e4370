#include "test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QTest>

#include "app/forms.h"
#include "state/passwords.h"
#include "state/settings.h"
#include "state/shared_state.h"
#include "toolkit/program.h"
#include "toolkit/services.h"

namespace lx::test {

void Environment::SetUp() { QStandardPaths::setTestModeEnabled(true); }

void AppTest::SetUp() {
  resetShared();
  tk::services().setSound(&sound);
  tk::services().setDialogs(&dialogs);
  tk::services().setRandom(&random);
  tk::services().setPrintOutput(&printed);
  tk::services().setBrowser(&browser);
  tk::printer() = tk::Printer{};
  tk::setEndHandler([this] { ++endCalls; });
  dir_ = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(dir_->isValid());
}

void AppTest::TearDown() {
  forms::unloadAll();
  tk::services().setSound(nullptr);
  tk::services().setDialogs(nullptr);
  tk::services().setRandom(nullptr);
  tk::services().setPrintOutput(nullptr);
  tk::services().setBrowser(nullptr);
  tk::setEndHandler(nullptr);
  SetPasswordHashingFails(false);
  resetShared();
}

void AppTest::makeProgramFolder() {
  QDir d(dir_->path());
  for (const char* f : {"app/Exercises", "app/Sound", "app/Animations", "app/Images", "app/Users", "win"}) d.mkpath(f);
  SetUpPaths(path("app"), path("win"));
}

void AppTest::writeFile(const QString& p, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(p).path());
  QFile f(p);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QByteArray AppTest::readFile(const QString& p) {
  QFile f(p);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

bool waitUntil(const std::function<bool()>& pred, int timeoutMs) {
  QDeadlineTimer deadline(timeoutMs);
  while (!pred()) {
    if (deadline.hasExpired()) return false;
    QTest::qWait(5);
  }
  return true;
}

QString dataDir() { return QStringLiteral(LEXAVO_DATA_DIR); }

}  // namespace lx::test
