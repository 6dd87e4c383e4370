// Dragging words on the sentence-building screen against a plain
// QWidget::move of one label: one pointer move while a word is dragged (the
// outline following the pointer), and one drop onto a full answer row of 17
// labels that moves every label after it and packs the row again. Each is
// timed alone, and again with the repaint that follows it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>

#include "app/forms.h"
#include "bench_support.h"
#include "player/exercise4.h"
#include "state/settings.h"
#include "state/shared_state.h"
#include "toolkit/drag.h"
#include "toolkit/twips.h"

namespace {

using lx::G;
using lx::player::Exercise4;

// Sixteen words and the mark: the screen's fullest sentence.
constexpr char kSentence[] =
    "Extraordinarily small green frogs were singing loudly near the old wooden bridge every single summer evening.";

Exercise4& sentenceScreen() {
  lx::resetShared();
  G.ExerciseTitle = G.ExerciseName = "Word order";
  G.ExerciseType = 6;
  G.QuestionCount = 1;
  G.QuestionKind[1] = 5;
  G.Sentence[1] = kSentence;
  auto& s = *static_cast<Exercise4*>(lx::forms::exerciseScreen(4));
  s.ShowModeless();
  s.Timer1_Timer();
  QApplication::processEvents();
  return s;
}

// Every word into the answer row (the mark follows by itself).
void fillRow(Exercise4& s) {
  for (int k = 0; k + 1 < s.board().count(); ++k) s.TextFrame_DragDrop({s.Words(k), 10000, 400});
  QApplication::processEvents();
}

void send(QWidget* to, QEvent::Type type, QPoint global) {
  const QPointF local = to->mapFromGlobal(global);
  QMouseEvent e(type, local, local, global, Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                Qt::NoModifier);
  QCoreApplication::sendEvent(to, &e);
}

void PlainMove(benchmark::State& state, bool paint) {
  Exercise4& s = sentenceScreen();
  QWidget* label = s.Words(0);
  const QPoint a = label->pos(), b = a + QPoint(7, 3);
  bool flip = false;
  for (auto _ : state) {
    label->move((flip = !flip) ? b : a);
    if (paint) QApplication::processEvents();
  }
  s.Hide();
}

void DragMove(benchmark::State& state, bool paint) {
  Exercise4& s = sentenceScreen();
  QWidget* label = s.Words(0);
  lx::tk::BeginDrag(label, QPoint(3, 3));
  const QPoint a = label->mapToGlobal(QPoint(3, 3)), b = a + QPoint(7, 3);
  bool flip = false;
  for (auto _ : state) {
    send(label, QEvent::MouseMove, (flip = !flip) ? b : a);
    if (paint) QApplication::processEvents();
  }
  lx::tk::CancelDrag();
  s.Hide();
}

// The longest word taken back to the pool, then dropped onto the first word
// of the row: it lands just after it, every word after it moves right, and
// the row, now too long, is packed again from the left.
void DropRepack(benchmark::State& state, bool paint) {
  Exercise4& s = sentenceScreen();
  fillRow(s);
  int longest = 0;
  for (int k = 0; k < s.board().count(); ++k)
    if (s.board().label(k).width > s.board().label(longest).width) longest = k;
  QWidget* word = s.Words(longest);
  long packs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    s.TextFrame_DragDrop({word, 5000, 1500});
    const std::vector<int> row = s.board().answerRow();
    const auto& last = s.board().label(row.back());
    packs += last.left + last.width + lx::player::kWordGap + s.board().label(longest).width > lx::player::kRowEnd;
    QWidget* first = s.Words(row.front());
    lx::tk::BeginDrag(word, QPoint(2, 2));
    const QPoint at = first->mapToGlobal(QPoint(first->width() / 2, first->height() / 2));
    send(word, QEvent::MouseMove, at);
    QApplication::processEvents();
    state.ResumeTiming();
    send(word, QEvent::MouseButtonRelease, at);
    if (paint) QApplication::processEvents();
  }
  if (!s.board().complete() || s.board().answerRow()[1] != longest) state.SkipWithError("the word did not land");
  // 1 when every drop made the row too long, so that it was packed again.
  state.counters["packed"] = benchmark::Counter(double(packs), benchmark::Counter::kAvgIterations);
  s.Hide();
}

}  // namespace

int main(int argc, char** argv) {
  PlayerProgram program(argc, argv);

  for (bool paint : {false, true}) {
    const std::string suffix = paint ? "+paint" : "";
    benchmark::RegisterBenchmark(("move/plain QWidget::move" + suffix).c_str(), PlainMove, paint)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("move/pointer during a drag" + suffix).c_str(), DragMove, paint)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("drop/full row re-packed" + suffix).c_str(), DropRepack, paint)
        ->Unit(benchmark::kMicrosecond);
  }
  RunAndReport(argc, argv, [](Times& t) {
    std::printf("\n");
    for (const std::string suffix : {"", "+paint"}) {
      const double plain = t["move/plain QWidget::move" + suffix], move = t["move/pointer during a drag" + suffix],
                   drop = t["drop/full row re-packed" + suffix];
      if (plain > 0)
        std::printf("%-7s pointer move %.1f us, drop %.1f us, plain move %.1f us: ratios %.1f and %.1f\n",
                    suffix.empty() ? "alone" : "painted", move, drop, plain, move / plain, drop / plain);
    }
  });
  return 0;
}
