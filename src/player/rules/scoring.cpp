#include "player/rules/scoring.h"

#include <algorithm>

#include "toolkit/random_source.h"

namespace lx::player {

void RecordAttempt(Shared& s) {
  s.HasWorkToReport = -1;
  const int t = s.ExerciseNumber;
  if (t < 0 || t > 220) return;
  const int count = HeldQuestionCount(s);
  if (++s.Attempts[t] == 1) s.FirstScore[t] = s.Score;
  if (s.Score > s.BestScore[t]) s.BestScore[t] = s.Score;

  s.Attempted[t] = -1;
  // A best out of another question count means nothing against this one.
  const i16 best = static_cast<i16>(std::min<int>(s.BestScore[t], count));
  const bool restart = s.RecordMax[t] != count;
  // The wrong questions on record are those of the attempt that set the best,
  // so that the listing names the questions of one attempt.
  const bool setsBest = restart || s.Score >= s.RecordBest[t];
  if (restart) {
    s.RecordBest[t] = best;
    s.FullMarksUnseen[t] = 0;
  } else if (best > s.RecordBest[t]) {
    s.RecordBest[t] = best;
  }
  s.RecordMax[t] = static_cast<i16>(count);

  if (s.RecordBest[t] == count)
    s.FullMarksUnseen[t] = (s.ReadText[t] != -1 || s.FullMarksUnseen[t] == -1) ? -1 : 0;

  if (setsBest)
    for (int q = 1; q <= count; ++q) s.WrongQuestions[q][t] = s.ItemCorrect[q] == 0 ? -1 : 0;
}

QString ScoreLine(int score, int count) {
  if (score == count) return QStringLiteral("Well done! All correct.");
  return QStringLiteral("You got %1 correct out of %2").arg(score).arg(count);
}

ScoreShow ChooseScoreShow(const Shared& s, bool wrongReactionPlayed) {
  if (s.Score == s.QuestionCount) {
    if (!s.CheckImmediately) return {QStringLiteral("success1.wav"), 0};
    static constexpr int kShowMs[3] = {4000, 8000, 6000};
    const int m = int(tk::Rnd() * 3) + 1;
    return {QStringLiteral("success%1.wav").arg(m), kShowMs[m - 1]};
  }
  if (!s.CheckImmediately || (!wrongReactionPlayed && !s.PageCorrect)) return {QStringLiteral("uhu.wav"), 0};
  return {};
}

QString NextHappyAnimation(Shared& s) {
  const int n = s.HappyNumber >= 1 && s.HappyNumber <= 7 ? s.HappyNumber : 1;
  s.HappyNumber = static_cast<i16>(n == 7 ? 1 : n + 1);
  return QStringLiteral("Happy%1.gif").arg(n);
}

}  // namespace lx::player
