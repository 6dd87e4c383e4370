#include "player/player_windows.h"

#include "player/exercise1.h"
#include "player/exercise2.h"
#include "player/exercise3.h"
#include "player/exercise4.h"
#include "player/exercise5.h"
#include "player/exercise6.h"
#include "player/exercise7.h"
#include "player/exercise8.h"
#include "player/explanation.h"
#include "player/reading_screen.h"
#include "player/review_screen.h"

namespace lx::player {

void makePlayerWindows(PlayerWindows& w) {
  w.exercise[1] = std::make_unique<Exercise1>();
  w.exercise[2] = std::make_unique<Exercise2>();
  w.exercise[3] = std::make_unique<Exercise3>();
  w.exercise[4] = std::make_unique<Exercise4>();
  w.exercise[5] = std::make_unique<Exercise5>();
  w.exercise[6] = std::make_unique<Exercise6>();
  w.exercise[7] = std::make_unique<Exercise7>();
  w.exercise[8] = std::make_unique<Exercise8>();
  for (int i = 0; i < 4; ++i) w.score[i] = std::make_unique<ScoreDialog>(i);
  w.reading[1] = std::make_unique<ShowText1>();
  w.reading[2] = std::make_unique<ShowText2>();
  w.reading[3] = std::make_unique<ShowText3>();
  w.review[1] = std::make_unique<ShowWrongAnswers1>();
  w.review[2] = std::make_unique<ShowWrongAnswers2>();
  w.review[3] = std::make_unique<ShowWrongAnswers3>();
  w.explanation = std::make_unique<Explanation>();
}

}  // namespace lx::player
