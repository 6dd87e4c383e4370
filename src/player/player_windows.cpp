#include "player/player_windows.h"

#include "player/exercise1.h"

namespace lx::player {

void makePlayerWindows(PlayerWindows& w) {
  w.exercise[1] = std::make_unique<Exercise1>();
  for (int i = 0; i < 4; ++i) w.score[i] = std::make_unique<ScoreDialog>(i);
}

}  // namespace lx::player
