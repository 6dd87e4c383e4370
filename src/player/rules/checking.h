#pragma once
// The bookkeeping of the Check button: marking all questions at the end,
// marking one page at an immediate check, and the mascot's reaction to it.
// Screens give the marking rule of a question; this code keeps the flags.
#include <QString>
#include <array>
#include <functional>

#include "state/shared_state.h"

namespace lx::player {

// How a screen's rule marks question q (1..20). A question it cannot mark
// (a kind the screen does not play) is never right, and at an immediate
// check not counted as wrong either.
enum class Mark { Wrong, Right, Unmarked };
using MarkRule = std::function<Mark(int q)>;
// Whether question q has an answer.
using QuestionTest = std::function<bool(int q)>;

// The checking state of one screen. Rows are 0..19 (row r is question r + 1),
// questions 1..20.
struct CheckState {
  std::array<i16, 20> ChosenOption{};   // choice picked in a row, 0..3, or -1
  std::array<i16, 20> CheckedOnce{};    // the question had an answer at an immediate check
  std::array<i16, 21> RightAtCheck{};   // right at the latest immediate check
  i16 AllRight = 0;                     // nothing marked at the latest check was wrong
  i16 PageRight = 0;                    // nothing on the page shown was wrong
  i16 AllChecked = 0;                   // every question has CheckedOnce
  i16 WrongTries = 0;                   // wrong checks of the page shown
  i16 WrongReactionPlayed = 0;          // in this attempt
  i16 LastCorrectReaction = 0;          // kept for the program's life

  // The set-up's clearing: everything but LastCorrectReaction.
  void clear();
};

// The questions first..last are the page shown.
struct PageSpan {
  int first = 1;
  int last = 1;
  bool contains(int q) const { return q >= first && q <= last; }
};

// The page that begins at question `first`: each following question while
// the one before it has JoinNext, never past question 20 or QuestionCount.
PageSpan PageFrom(const Shared& s, int first);

// End-mode marking: ItemCorrect(1..QuestionCount) and Score from scratch;
// a question counts once.
void MarkAll(Shared& s, const MarkRule& rule);

// One immediate check. Marks the page's questions, or every question once
// every row has an answer; a question scores only when it is right at the
// first check at which it had an answer (`hasAnswer`).
void MarkPage(Shared& s, CheckState& c, PageSpan page, const MarkRule& rule, const QuestionTest& hasAnswer);

// Some question of the page was right at the latest check.
bool PageHasRight(const CheckState& c, PageSpan page);

// The mascot's answer to a check: the animation and sound to play (none when
// `animation` is empty) and whether the attempt ends with it.
struct Reaction {
  QString animation;
  QString sound;
  bool endsAttempt = false;
  bool allRight = false;  // one of the two rows where nothing marked was wrong
};

// Chooses the reaction after MarkPage (PageCorrect already set) and keeps
// the wrong-try count, the cycling wrong reaction and the last correct one.
Reaction ChooseReaction(Shared& s, CheckState& c);

// Check is enabled in the end mode when every question has an answer; in the
// immediate mode when every row of the page does.
bool AllAnswered(const Shared& s);
bool PageAnswered(const Shared& s, PageSpan page);

}  // namespace lx::player
