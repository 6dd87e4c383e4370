#include "toolkit/browser.h"

#include <QDesktopServices>
#include <memory>

#include "toolkit/services.h"

namespace lx::tk {
namespace {

class DesktopBrowser : public Browser {
 public:
  bool open(QWidget*, const QUrl& address) override { return QDesktopServices::openUrl(address); }
};

}  // namespace

std::unique_ptr<Browser> makeSystemBrowser() { return std::make_unique<DesktopBrowser>(); }

}  // namespace lx::tk
