#pragma once
// The end of an attempt: the learner's records, the score dialog's result
// line, and the sound (and the mascot's show) that greets the score.
#include <QString>

#include "state/shared_state.h"

namespace lx::player {

// Updates the records of exercise ExerciseNumber from Score, QuestionCount
// and ItemCorrect: attempts, first and best score since login; attempted,
// best and question count on record; the full-marks-unseen mark; the
// questions answered wrongly. A question count that differs from the one on
// record starts the record afresh from this session's best. Sets
// HasWorkToReport. Nothing is kept for an exercise number outside 0..220.
void RecordAttempt(Shared& s);

// "Well done! All correct." or "You got 7 correct out of 10".
QString ScoreLine(int score, int count);

// What plays when the score is shown: a sound, and at full marks in the
// immediate mode the happy mascot for `happyMs` milliseconds.
struct ScoreShow {
  QString sound;  // empty: none
  int happyMs = 0;
};

// `wrongReactionPlayed`: a wrong reaction was played in this attempt.
ScoreShow ChooseScoreShow(const Shared& s, bool wrongReactionPlayed);

// The success animation for the score dialog, "Happy1.gif" to "Happy7.gif"
// in turn; advances HappyNumber.
QString NextHappyAnimation(Shared& s);

}  // namespace lx::player
