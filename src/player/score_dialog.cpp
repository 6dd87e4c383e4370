#include "player/score_dialog.h"

namespace lx {

void SetScoreNoteOption(bool enabled) { (void)enabled; }
void SelectTryAgain() {}

}  // namespace lx
