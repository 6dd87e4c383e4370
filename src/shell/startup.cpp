#include "shell/startup.h"

#include "shell/forms.h"
#include "shell/settings.h"
#include "shell/startup_form.h"

namespace lx {

void Main(const QString& appFolder, const QString& winFolder) {
  StartProgram(appFolder, winFolder);
  StartUp& s = forms::startUp();
  s.Timer1.setEnabled(true);
  s.ShowModeless();
}

}  // namespace lx
