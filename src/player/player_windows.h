#pragma once
// The player's windows, made once at start-up in this order: Exercise1..8,
// the score dialogs, ShowText1..3, ShowWrongAnswers1..3, Explanation.
#include <array>
#include <memory>

#include "player/score_dialog.h"
#include "windows/screens.h"

namespace lx::player {

struct PlayerWindows {
  std::array<std::unique_ptr<ExerciseScreen>, 9> exercise;  // 1..8
  std::array<std::unique_ptr<SentenceViewer>, 4> reading;   // 1..3
  std::array<std::unique_ptr<SentenceViewer>, 4> review;    // 1..3
  std::unique_ptr<DeferredForm> explanation;
  std::array<std::unique_ptr<ScoreDialog>, 4> score;  // ScoreForm12, 14, 16, 18
};

// Fills `w` with every window the program has.
void makePlayerWindows(PlayerWindows& w);

}  // namespace lx::player
