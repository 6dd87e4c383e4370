// The exercise player's hand-overs against a plain Qt window shown the same
// way: from " Do the exercise" to the first page drawn (the screen's set-up
// run at once instead of after its 20 ms timer), and checking one page of
// typed answers. The windows exist before the clock starts, as they do in
// the program: showing and hiding them is all a hand-over may cost.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <map>
#include <string>

#include "app/forms.h"
#include "bench_support.h"
#include "player/exercise1.h"
#include "state/exercise_file.h"
#include "state/settings.h"
#include "state/shared_state.h"

namespace {

using lx::G;

// A window of the same build as an exercise page, in plain Qt: the two
// background pictures, title and counter, twenty rows of text before, a
// stack of four choices, an answer box and text after, four buttons. Its
// show fills the rows' texts at the text size.
class PlainWindow : public QWidget {
 public:
  PlainWindow() {
    resize(939, 701);
    auto* back = new QLabel(this);
    back->setPixmap(QPixmap(G.ImagesPath + "PageBackground.bmp"));
    back->setGeometry(0, 0, 939, 701);
    auto* page = new QLabel(this);
    page->setPixmap(QPixmap(G.ImagesPath + "PictureBackground.bmp"));
    page->setGeometry(93, 78, 748, 548);
    title_ = new QLabel(page);
    title_->setGeometry(8, 8, 250, 22);
    counter_ = new QLabel(page);
    counter_->setGeometry(656, 8, 79, 22);
    auto* frame = new QWidget(page);
    frame->setAutoFillBackground(true);
    frame->setGeometry(100, 150, 600, 300);
    for (int r = 0; r < 20; ++r) {
      auto* row = new QWidget(frame);
      row->setGeometry(8, r * 30, 580, 28);
      before_[r] = new QLabel(row);
      before_[r]->setGeometry(0, 0, 150, 24);
      auto* choices = new QWidget(row);
      choices->setGeometry(160, 0, 150, 28);
      for (int k = 0; k < 4; ++k) {
        choice_[r][k] = new QRadioButton(choices);
        choice_[r][k]->setGeometry(2, 2 + k * 26, 140, 24);
      }
      box_[r] = new QLineEdit(row);
      box_[r]->setGeometry(160, 0, 120, 24);
      after_[r] = new QLabel(row);
      after_[r]->setGeometry(330, 0, 240, 24);
      row->setVisible(r < 10);
    }
    for (int b = 0; b < 4; ++b) (new QPushButton("Button", page))->setGeometry(32 + b * 130, 500, 113, 41);
    mascot_ = new QLabel(this);
    mascot_->setGeometry(840, 56, 73, 108);
    movie_.setFileName(G.AnimationsPath + "TobbinBlink.gif");
    mascot_->setMovie(&movie_);
  }
  void fill() {
    movie_.stop();
    movie_.start();
    QFont f("Comic Sans MS");
    f.setPointSize(G.TextSize);
    title_->setText(G.ExerciseTitle);
    counter_->setText("1 of 10");
    for (int r = 0; r < 20; ++r) {
      const int q = r + 1;
      before_[r]->setFont(f);
      before_[r]->setText(G.TextBefore[q]);
      for (int k = 0; k < 4; ++k) {
        choice_[r][k]->setFont(f);
        choice_[r][k]->setText(G.Choices[k][q]);
        choice_[r][k]->setVisible(G.QuestionKind[q] == 1 && k < G.ChoiceCount[q]);
      }
      box_[r]->setFont(f);
      box_[r]->clear();
      box_[r]->setVisible(G.QuestionKind[q] == 2);
      after_[r]->setFont(f);
      after_[r]->setText(G.TextAfter[q]);
    }
  }

 private:
  QLabel* title_;
  QLabel* counter_;
  QLabel* before_[20];
  QRadioButton* choice_[20][4];
  QLineEdit* box_[20];
  QLabel* after_[20];
  QLabel* mascot_;
  QMovie movie_;
};

void openBundled(const char* name) {
  G.ExerciseTitle = G.ExerciseName = name;
  G.ExerciseFolder = G.ExercisesPath + name + "/";
  G.FileName = G.ExerciseFolder + name + ".eal";
  lx::ReadExerciseFile();
  G.JoinNext[G.QuestionCount] = 0;
  G.ExerciseNumber = 2;
}

void PlainShow(benchmark::State& state) {
  openBundled("Present simple 1");
  PlainWindow w;
  for (auto _ : state) {
    w.fill();
    w.show();
    w.repaint();
    state.PauseTiming();
    w.hide();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

void ExerciseShow(benchmark::State& state) {
  openBundled("Present simple 1");
  auto& s = *static_cast<lx::player::Exercise1*>(lx::forms::exerciseScreen(1));
  for (auto _ : state) {
    s.ShowModeless();
    s.Timer1_Timer();  // the set-up that its 20 ms timer runs
    s.repaint();
    state.PauseTiming();
    s.Hide();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

// Twenty typed questions on one page, each answered.
void CheckPage(benchmark::State& state) {
  lx::resetShared();
  G.QuestionCount = 20;
  for (int q = 1; q <= 20; ++q) {
    G.QuestionKind[q] = 2;
    G.TextBefore[q] = "The sentence before";
    G.Sentence[q] = "answer";
    G.Alternatives[q] = "other*another*one more*\r\nthe last";
    G.TextAfter[q] = "and after it.";
    G.JoinNext[q] = q < 20 ? -1 : 0;
  }
  auto& s = *static_cast<lx::player::Exercise1*>(lx::forms::exerciseScreen(1));
  s.ShowModeless();
  s.Timer1_Timer();
  for (int r = 0; r < 20; ++r) s.Text1(r)->setText(r % 2 ? "Answer." : "the last");
  for (auto _ : state) {
    s.CheckPageAnswers();
    benchmark::DoNotOptimize(G.Score);
  }
  s.Hide();
}

}  // namespace

int main(int argc, char** argv) {
  PlayerProgram program(argc, argv);

  benchmark::RegisterBenchmark("show/plain", PlainShow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("show/Exercise1", ExerciseShow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("check/page of 20 typed answers", CheckPage)->Unit(benchmark::kMicrosecond);
  RunAndReport(argc, argv, [](Times& t) {
    PrintRatio("\" Do the exercise\" to the first page drawn", t["show/Exercise1"], "plain window", t["show/plain"]);
  });
  return 0;
}
