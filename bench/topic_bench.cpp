// From the click on a topic to the choose-task dialog on screen, against a
// plain Qt dialog opened the same way: the exercise file and its note read,
// the dialog shown modal, laid out and drawn. The clock stops inside the
// dialog's own event loop, once it has been drawn; the dialog is then
// cancelled outside the timing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include "app/forms.h"
#include "app/menu.h"
#include "bench_support.h"
#include "player/choose_task.h"
#include "state/shared_state.h"

namespace {

using lx::G;

constexpr int kTopic = 2;  // "Present simple 1", which has a note

class PlainDialog : public QDialog {
 public:
  PlainDialog() {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(420, 260);
    const char* captions[] = {" See the note", " See the sentences", " Do the exercise"};
    for (int i = 0; i < 3; ++i) {
      options_[i] = new QRadioButton(captions[i], this);
      options_[i]->setGeometry(40, 30 + i * 50, 300, 36);
    }
    (new QPushButton("OK", this))->setGeometry(60, 200, 120, 36);
    (new QPushButton("Cancel", this))->setGeometry(240, 200, 120, 36);
  }
  void setUp(bool hasNote, bool hasQuestions) {
    QFont f("Arial");
    f.setPointSize(G.TextSize);
    f.setBold(true);
    for (QRadioButton* o : options_) o->setFont(f);
    options_[0]->setEnabled(hasNote);
    options_[1]->setEnabled(hasQuestions);
    options_[2]->setEnabled(hasQuestions);
  }

 private:
  QRadioButton* options_[3];
};

// Runs `open`, which must show a modal dialog; `drawn` is called inside the
// dialog's loop, lays it out and draws it, and the clock stops there.
template <class Open, class Drawn>
void timeOpening(benchmark::State& state, Open open, Drawn drawn) {
  for (auto _ : state) {
    QElapsedTimer clock;
    double seconds = 0;
    QTimer::singleShot(0, [&] { seconds = drawn(clock); });
    clock.start();
    open();
    state.SetIterationTime(seconds);
    QApplication::processEvents();
  }
}

void PlainOpening(benchmark::State& state) {
  PlainDialog dlg;
  const QString folder = G.ExercisesPath + "Present simple 1/";
  timeOpening(
      state,
      [&] {
        QFile exercise(folder + "Present simple 1.eal");
        QFile note(folder + "Present simple 1.txt");
        const bool read = exercise.open(QIODevice::ReadOnly) && !exercise.readAll().isEmpty();
        const bool hasNote = note.open(QIODevice::ReadOnly) && !note.readAll().isEmpty();
        dlg.setUp(hasNote, read);
        dlg.exec();
      },
      [&](QElapsedTimer& clock) {
        dlg.repaint();
        const double s = clock.nsecsElapsed() / 1e9;
        dlg.reject();
        return s;
      });
}

void TopicOpening(benchmark::State& state) {
  lx::Menu& menu = lx::forms::menu();
  menu.ShowModeless();
  timeOpening(
      state, [&] { menu.TopicLabel_Click(kTopic); },
      [&](QElapsedTimer& clock) {
        lx::ChooseTaskDialog& dlg = lx::forms::chooseTask(G.TextSize);
        dlg.Timer1_Timer();  // the set-up its 20 ms timer runs
        dlg.repaint();
        const double s = clock.nsecsElapsed() / 1e9;
        dlg.Command2_Click();
        return s;
      });
  menu.Hide();
}

}  // namespace

int main(int argc, char** argv) {
  PlayerProgram program(argc, argv);
  G.UserName = "Bench";  // logged in: the opening goes straight to the dialog
  lx::SetTopicOrder();

  benchmark::RegisterBenchmark("topic/plain", PlainOpening)->UseManualTime()->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("topic/menu", TopicOpening)->UseManualTime()->Unit(benchmark::kMillisecond);
  RunAndReport(argc, argv, [](Times& t) {
    PrintRatio("Click on a topic to the choose-task dialog drawn", t["topic/menu/manual_time"], "plain dialog",
               t["topic/plain/manual_time"]);
  });
  return 0;
}
