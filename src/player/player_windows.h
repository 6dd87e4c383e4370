#pragma once
// The player's windows, made once at start-up in this order: Exercise1..8,
// ShowText1..3, ShowWrongAnswers1..3, Explanation.
#include <array>
#include <memory>

#include "shell/screens.h"

namespace lx::player {

struct PlayerWindows {
  std::array<std::unique_ptr<ExerciseScreen>, 9> exercise;  // 1..8
  std::array<std::unique_ptr<SentenceViewer>, 4> reading;   // 1..3
  std::array<std::unique_ptr<SentenceViewer>, 4> review;    // 1..3
  std::unique_ptr<DeferredForm> explanation;
};

// Fills `w` with every window the program has.
void makePlayerWindows(PlayerWindows& w);

}  // namespace lx::player
