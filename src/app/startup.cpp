#include "app/startup.h"

#include "app/forms.h"
#include "app/startup_form.h"
#include "state/settings.h"

namespace lx {

void Main(const QString& appFolder, const QString& winFolder) {
  forms::InstallTopWindows();
  StartProgram(appFolder, winFolder);
  StartUp& s = forms::startUp();
  s.Timer1.setEnabled(true);
  s.ShowModeless();
}

}  // namespace lx
