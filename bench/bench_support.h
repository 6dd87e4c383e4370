#pragma once
// What the benchmarks share: the offscreen platform, the player's windows
// loaded from the bundled data, and the console table that keeps each
// benchmark's time so that main can print the ratios after it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/forms.h"
#include "state/settings.h"

// Before the application is made: the offscreen platform unless another is
// asked for.
inline void UseOffscreenPlatform() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The player's windows as the splash loads them, on the bundled data; the
// platform's notes (raise() offscreen) are kept out of the timings.
inline void LoadPlayerWindows(const QString& winFolder) {
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  lx::SetUpPaths(QStringLiteral(LEXAVO_DATA_DIR), winFolder);
  lx::forms::InstallTopWindows();
  lx::forms::loadPlayerWindows();
}

// The program as the benchmarks of its windows need it: the application on
// the offscreen platform, a Windows folder of its own, the player's windows.
class PlayerProgram {
 public:
  PlayerProgram(int& argc, char** argv) : app_((UseOffscreenPlatform(), argc), argv) {
    LoadPlayerWindows(win_.path());
  }

 private:
  QApplication app_;
  QTemporaryDir win_;
};

class Recorder : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration) times[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

using Times = std::map<std::string, double>;

// "what: ours ms, plainName plain ms, ratio r", once both were timed.
inline void PrintRatio(const char* what, double ours, const char* plainName, double plain) {
  if (plain > 0 && ours > 0)
    std::printf("\n%s: %.2f ms, %s %.2f ms, ratio %.2f\n", what, ours, plainName, plain, ours / plain);
}

// Runs the benchmarks registered so far, hands their times to `report` (for
// the ratios), then unloads the windows while the application still stands.
inline void RunAndReport(int& argc, char** argv, const std::function<void(Times&)>& report) {
  benchmark::Initialize(&argc, argv);
  Recorder rec;
  benchmark::RunSpecifiedBenchmarks(&rec);
  report(rec.times);
  lx::forms::unloadAll();
  benchmark::Shutdown();
}
