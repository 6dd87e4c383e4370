#pragma once
// Shared test scaffolding: recorded sound, scripted dialogs, a fixed random
// source, a recorded browser, a recorded end of program and a temporary
// program folder.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QWidget>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>
#include <functional>
#include <memory>
#include <optional>

#include "toolkit/browser.h"
#include "toolkit/dialogs.h"
#include "toolkit/printer.h"
#include "toolkit/random_source.h"
#include "toolkit/sound.h"

QT_BEGIN_NAMESPACE
// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '{';
  for (const QString& s : l) *os << " \"" << s.toStdString() << '"';
  *os << " }";
}
QT_END_NAMESPACE

namespace lx::test {

// Where a window stood when its native window was made, the moment that
// settles where a window manager frames it.
struct PlaceWhenMade : QObject {
  explicit PlaceWhenMade(QWidget* w) { w->installEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::WinIdChange && !made) made = static_cast<QWidget*>(o)->pos();
    return false;
  }
  std::optional<QPoint> made;
};

class Environment : public ::testing::Environment {
 public:
  void SetUp() override;
};

// Installs the recorders for the length of a test and resets the shared
// state and the windows.
class AppTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A fresh program folder with empty run-time folders; paths set from it.
  void makeProgramFolder();
  QString path(const QString& rel) const { return dir_->path() + "/" + rel; }
  static void writeFile(const QString& path, const QByteArray& bytes);
  static QByteArray readFile(const QString& path);

  tk::RecordingSound sound;
  tk::ScriptedDialogs dialogs;
  tk::FixedRandom random{12345};
  tk::RecordingPrintOutput printed;
  tk::RecordingBrowser browser;
  int endCalls = 0;
  std::unique_ptr<QTemporaryDir> dir_;
};

// Runs the event loop until `pred` holds or the time is up.
bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 3000);

// The bundled data folder of the source tree.
QString dataDir();

}  // namespace lx::test
