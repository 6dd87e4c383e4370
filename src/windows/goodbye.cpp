#include "windows/goodbye.h"

#include <algorithm>

#include "state/helpers.h"
#include "state/shared_state.h"
#include "toolkit/program.h"
#include "toolkit/random_source.h"
#include "toolkit/timer.h"
#include "windows/work_record.h"

namespace lx {

int SayGoodbye(const std::function<void(const QString& gif)>& show, const QString& suffix, tk::Timer& after,
               const GoodbyeTimes& times) {
  const int n = std::clamp(static_cast<int>(tk::Rnd() * 4) + 1, 1, 4);
  if (show) show("Goodbye" + QString::number(n) + suffix + ".gif");
  G.FileName = "goodbye" + QString::number(n) + ".wav";
  PlayWave(G.FileName);
  after.setInterval(times[n - 1]);
  after.setEnabled(true);
  return n;
}

bool CloseWithGoodbye(tk::Timer& end, const std::function<void(const QString& gif)>& show, const QString& suffix,
                      const GoodbyeTimes& times) {
  if (end.Enabled()) return false;
  if (!ReportPrompt(G.TextSize)) return false;
  if (G.CheckImmediately == 0) {
    tk::EndProgram();
    return true;
  }
  SayGoodbye(show, suffix, end, times);
  return false;
}

}  // namespace lx
