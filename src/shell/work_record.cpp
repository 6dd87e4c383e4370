#include "shell/work_record.h"

namespace lx {

void PrintWorkRecord() {}

bool ReportPrompt(double labelPoints) {
  (void)labelPoints;
  return true;
}

}  // namespace lx
