#include "app/startup.h"

#include "app/forms.h"
#include "state/settings.h"
#include "app/startup_form.h"

namespace lx {

void Main(const QString& appFolder, const QString& winFolder) {
  StartProgram(appFolder, winFolder);
  StartUp& s = forms::startUp();
  s.Timer1.setEnabled(true);
  s.ShowModeless();
}

}  // namespace lx
