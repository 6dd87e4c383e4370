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
#include "state/shared_state.h"
#include "windows/forms.h"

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

namespace lx::forms {
namespace {

template <class T, std::size_t N>
T* slot(const std::array<std::unique_ptr<T>, N>& a, int i) {
  return i >= 1 && i < int(N) ? a[i].get() : nullptr;
}

}  // namespace

player::PlayerWindows& playerWindows() {
  static player::PlayerWindows w;
  return w;
}

void loadPlayerWindows() {
  UnloadAtQuit();
  player::makePlayerWindows(playerWindows());
}

void unloadPlayerWindows() { playerWindows() = player::PlayerWindows{}; }

ExerciseScreen* exerciseScreen(int n) { return slot(playerWindows().exercise, n); }
SentenceViewer* readingScreen(int layout) { return slot(playerWindows().reading, layout); }
SentenceViewer* reviewScreen(int layout) { return slot(playerWindows().review, layout); }
DeferredForm* explanation() { return playerWindows().explanation.get(); }
ScoreDialog* scoreForm(int textSize) {
  const int i = SizeVariant(textSize);
  return i < 0 ? nullptr : playerWindows().score[i].get();
}

}  // namespace lx::forms
