#pragma once
// The user's default browser, behind one interface so that tests can see
// what would have been opened.
#include <QList>
#include <QUrl>

class QWidget;

namespace lx::tk {

class Browser {
 public:
  virtual ~Browser() = default;
  // Opens `address` with the program the user has chosen for it; false when
  // the system could not start one.
  virtual bool open(QWidget* owner, const QUrl& address) = 0;
};

// Records the addresses instead of opening them.
class RecordingBrowser : public Browser {
 public:
  bool open(QWidget*, const QUrl& address) override {
    opened.append(address);
    return succeeds;
  }
  QList<QUrl> opened;
  bool succeeds = true;
};

}  // namespace lx::tk
