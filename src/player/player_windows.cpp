#include "player/player_windows.h"

namespace lx::player {

void makePlayerWindows(PlayerWindows& w) {
  (void)w;
}

}  // namespace lx::player
