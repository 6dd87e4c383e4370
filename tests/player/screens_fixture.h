#pragma once
// Questions of the kinds the highlighted-sentence, sentence-changing,
// choice-question and word-click screens play, written into the shared
// tables; and the review of the wrong ones opened from the score dialog.
#include <QTest>

#include "player/review_screen.h"
#include "player_fixture.h"

namespace lx::test {

class ScreensTest : public PlayerTest {
 protected:
  // Kind 3 (choices) or 4 (typed) of the highlighted-sentence screen.
  static void highlighted(int q, const QString& before, const QString& part, const QString& after,
                          std::initializer_list<QString> choices, int correct, bool join = false) {
    choice(q, before, after, choices, correct, join);
    G.QuestionKind[q] = 3;
    G.HighlightText[q] = part;
  }
  static void replaced(int q, const QString& before, const QString& part, const QString& after, const QString& answer,
                       bool join = false, const QString& alternatives = {}, const QString& hint = {}) {
    typed(q, before, answer, after, join, alternatives, hint);
    G.QuestionKind[q] = 4;
    G.HighlightText[q] = part;
  }
  // Kind 6: `given` to change into `model`; `start` the given start words.
  static void change(int q, const QString& given, const QString& model, bool join = false,
                     const QString& alternatives = {}, const QString& start = {}) {
    G.QuestionKind[q] = 6;
    G.Sentence[q] = given;
    G.TextBefore[q] = model;
    G.Alternatives[q] = alternatives;
    G.HintText[q] = start;
    enter(q, join);
  }
  // Kind 7: a question and its answers in their shown order.
  static void ask(int q, const QString& question, std::initializer_list<QString> answers, int correct,
                  bool join = false) {
    choice(q, question, {}, answers, correct, join);
    G.QuestionKind[q] = 7;
  }
  // Kind 8: the word(s) to click between the text before and after.
  static void pick(int q, const QString& before, const QString& word, const QString& after) {
    G.QuestionKind[q] = 8;
    G.TextBefore[q] = before;
    G.Sentence[q] = word;
    G.TextAfter[q] = after;
    enter(q, false);
  }

  // Answers the score dialog that `check` brings up with " See which ones
  // were wrong" and returns the review window of `layout` once it is shown.
  player::ReviewScreen* reviewAfter(const std::function<void()>& check, int layout) {
    auto seen = chooseOnScoreDialog(2);
    check();
    EXPECT_TRUE(waitUntil([&] { return *seen; }));
    auto* review = dynamic_cast<player::ReviewScreen*>(forms::reviewScreen(layout));
    EXPECT_NE(review, nullptr);
    if (!review) return nullptr;
    EXPECT_TRUE(waitUntil([&] { return review->isVisible() && !review->Timer1.Enabled(); }));
    return review;
  }
  // The questions a review lists, in order.
  static QList<int> listed(const player::ReviewScreen& review) {
    QList<int> qs;
    for (int r = 0; r <= review.LastRow; ++r) qs << review.RowQuestion[r];
    return qs;
  }
  // Closes the review; the score dialog comes back with " Try again",
  // which is taken.
  void closeReview(player::ReviewScreen& review) {
    auto back = onScoreDialog([](ScoreDialog& d) {
      EXPECT_TRUE(d.Option1->isChecked());
      QTest::mouseClick(d.Command1, Qt::LeftButton);
    });
    QTest::mouseClick(review.ComStop, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return *back; }));
  }
};

}  // namespace lx::test
