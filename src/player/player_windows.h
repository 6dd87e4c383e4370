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

namespace lx::forms {

// The exercise screens, the reading and review screens and the note window,
// loaded hidden while the splash is up.
void loadPlayerWindows();
void unloadPlayerWindows();

// Exercise1..Exercise8 (n 1..8); nullptr for a screen the program lacks.
ExerciseScreen* exerciseScreen(int n);
// ShowText1..3 and ShowWrongAnswers1..3 by row layout (1..3); nullptr when
// missing.
SentenceViewer* readingScreen(int layout);
SentenceViewer* reviewScreen(int layout);
// The note window Explanation; nullptr when missing.
DeferredForm* explanation();
// ScoreForm12, 14, 16 and 18 for the text sizes 12, 14, 16 and 17; nullptr
// for any other size or before the player's windows are loaded.
ScoreDialog* scoreForm(int textSize);
// Every player window as made (tests fill empty slots with stand-ins).
player::PlayerWindows& playerWindows();

}  // namespace lx::forms
