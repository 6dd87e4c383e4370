#pragma once
// Scaffolding for the exercise screens' tests: questions written straight
// into the shared tables, the screen started as the menu starts it, and the
// modal score dialog answered while it is up.
#include <QTest>
#include <QTimer>
#include <functional>
#include <initializer_list>

#include "app/forms.h"
#include "player/exercise_frame.h"
#include "player/score_dialog.h"
#include "state/shared_state.h"
#include "test_support.h"

namespace lx::test {

class PlayerTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    makeProgramFolder();
    forms::loadPlayerWindows();
    G.ExerciseNumber = 2;
    G.ExerciseTitle = "Fixture";
    G.ExerciseName = "Fixture";
    G.ExerciseFolder = path("app/Exercises/Fixture/");
  }

  // Question q joins the next one when `join` is set; the count takes it in.
  static void enter(int q, bool join) {
    G.JoinNext[q] = join ? -1 : 0;
    G.QuestionCount = std::max<i16>(G.QuestionCount, static_cast<i16>(q));
  }
  // Kind 1: `choices` in their shown order, `correct` the slot of the answer.
  static void choice(int q, const QString& before, const QString& after, std::initializer_list<QString> choices,
                     int correct, bool join = false) {
    G.QuestionKind[q] = 1;
    G.TextBefore[q] = before;
    G.TextAfter[q] = after;
    int k = 0;
    for (const QString& c : choices) G.Choices[k++][q] = c;
    G.ChoiceCount[q] = static_cast<i16>(k);
    G.CorrectChoice[q] = static_cast<i16>(correct);
    G.Sentence[q] = G.Choices[correct][q];
    enter(q, join);
  }
  // Kind 2.
  static void typed(int q, const QString& before, const QString& answer, const QString& after, bool join = false,
                    const QString& alternatives = {}, const QString& hint = {}) {
    G.QuestionKind[q] = 2;
    G.TextBefore[q] = before;
    G.Sentence[q] = answer;
    G.TextAfter[q] = after;
    G.Alternatives[q] = alternatives;
    G.HintText[q] = hint;
    enter(q, join);
  }

  // Shows screen n as the menu does and waits for its set-up.
  template <class Screen>
  Screen& start(int n) {
    auto* s = static_cast<Screen*>(forms::exerciseScreen(n));
    s->Timer1.setEnabled(true);
    s->ShowModeless();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(s));
    EXPECT_TRUE(waitUntil([s] { return !s->Timer1.Enabled(); }));
    return *s;
  }

  // Runs `act` on the score dialog of the text size once it is up; the
  // dialog is left to `act` to close. Returns a flag set when it ran.
  std::shared_ptr<bool> onScoreDialog(std::function<void(ScoreDialog&)> act) {
    auto done = std::make_shared<bool>(false);
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, done, act] {
      ScoreDialog* d = forms::scoreForm(G.TextSize);
      if (!d || !d->isModalShowing() || d->Timer1.Enabled()) return;
      poll->stop();
      poll->deleteLater();
      *done = true;
      act(*d);
    });
    poll->start();
    return done;
  }
  // Chooses score option k (1..5) and presses OK.
  std::shared_ptr<bool> chooseOnScoreDialog(int k) {
    return onScoreDialog([k](ScoreDialog& d) {
      tk::OptionButton* o[] = {d.Option1, d.Option2, d.Option3, d.Option4, d.Option5};
      o[k - 1]->setChecked(true);
      QTest::mouseClick(d.Command1, Qt::LeftButton);
    });
  }

  static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }
  // Types `text` over what the typing box of question q holds.
  template <class Screen>
  static void type(Screen& e, int q, const QString& text) {
    e.Text1(q - 1)->setFocus();
    e.Text1(q - 1)->selectAll();
    QTest::keyClicks(e.Text1(q - 1), text);
  }

  // The sounds played so far, by file name.
  QStringList played() const {
    QStringList names;
    for (const QString& p : sound.played) names << p.section('/', -1);
    return names;
  }
};

}  // namespace lx::test
