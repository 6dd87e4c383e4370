#include "player/rules/checking.h"

#include <algorithm>

#include "toolkit/random_source.h"

namespace lx::player {

void CheckState::clear() {
  ChosenOption.fill(-1);
  CheckedOnce.fill(0);
  RightAtCheck.fill(0);
  AllRight = PageRight = AllChecked = WrongTries = WrongReactionPlayed = 0;
}

void MarkAll(Shared& s, const MarkRule& rule) {
  const int n = HeldQuestionCount(s);
  s.Score = 0;
  for (int q = 1; q <= n; ++q) {
    s.ItemCorrect[q] = 0;
    if (rule(q) == Mark::Right) {
      ++s.Score;
      s.ItemCorrect[q] = -1;
    }
  }
}

PageSpan PageFrom(const Shared& s, int first) {
  int last = std::clamp(first, 1, kMaxQuestions);
  while (last < kMaxQuestions && last < s.QuestionCount && s.JoinNext[last]) ++last;
  return {first, last};
}

bool AllAnswered(const Shared& s) {
  const int n = HeldQuestionCount(s);
  for (int r = 0; r < n; ++r)
    if (!s.Answered[r]) return false;
  return true;
}

bool PageAnswered(const Shared& s, PageSpan page) {
  for (int q = std::max(1, page.first); q <= std::min(page.last, kMaxQuestions); ++q)
    if (!s.Answered[q - 1]) return false;
  return true;
}

void MarkPage(Shared& s, CheckState& c, PageSpan page, const MarkRule& rule, const QuestionTest& hasAnswer) {
  const int n = HeldQuestionCount(s);
  c.AllRight = -1;
  c.PageRight = -1;
  const bool everyRowAnswered = AllAnswered(s);
  for (int q = 1; q <= n; ++q) {
    c.RightAtCheck[q] = 0;
    if (!page.contains(q) && !everyRowAnswered) continue;
    const Mark m = rule(q);
    if (m == Mark::Right) {
      c.RightAtCheck[q] = -1;
      if (!c.CheckedOnce[q - 1]) {
        ++s.Score;
        s.ItemCorrect[q] = -1;
      }
    } else if (m == Mark::Wrong) {
      c.AllRight = 0;
      if (page.contains(q)) c.PageRight = 0;
    }
    if (hasAnswer(q)) c.CheckedOnce[q - 1] = -1;
  }
  c.AllChecked = -1;
  for (int q = 1; q <= n; ++q)
    if (!c.CheckedOnce[q - 1]) c.AllChecked = 0;
}

bool PageHasRight(const CheckState& c, PageSpan page) {
  for (int q = std::max(1, page.first); q <= std::min(page.last, kMaxQuestions); ++q)
    if (c.RightAtCheck[q]) return true;
  return false;
}

namespace {
Reaction correct(int n, bool ends) {
  return {QString("TobbinCorrect%1.gif").arg(n), QString("correct%1.wav").arg(n), ends, true};
}
Reaction wrong(int n, bool ends) {
  return {QString("TobbinWrong%1.gif").arg(n), QString("wrong%1.wav").arg(n), ends, false};
}
}  // namespace

Reaction ChooseReaction(Shared& s, CheckState& c) {
  if (c.AllRight && c.AllChecked) {
    // At full marks the score's own show follows instead.
    Reaction r = s.Score != s.QuestionCount && s.PageCorrect ? correct(1, true) : Reaction{{}, {}, true, true};
    return r;
  }
  if (c.AllRight) {
    int n;
    do n = int(tk::Rnd() * 8) + 1;
    while (n == c.LastCorrectReaction);
    c.LastCorrectReaction = static_cast<i16>(n);
    s.CorrectReaction = static_cast<i16>(n);
    return correct(n, false);
  }
  if (c.PageRight) {
    Reaction r = correct(1, c.AllChecked != 0);
    r.allRight = false;
    return r;
  }
  c.WrongReactionPlayed = -1;
  const int t = ++c.WrongTries;
  if (t == 1 || !c.AllChecked) {
    s.WrongReaction = static_cast<i16>(s.WrongReaction >= 3 || s.WrongReaction < 0 ? 1 : s.WrongReaction + 1);
    return wrong(s.WrongReaction, false);
  }
  if (t == 2) return wrong(1, false);
  c.WrongTries = 0;
  return wrong(2, true);
}

}  // namespace lx::player
