#include "state/session.h"

#include "state/shared_state.h"

namespace lx {

bool IsSafeUserName(const QString& name) {
  if (name == "." || name == "..") return false;
  for (QChar c : name) {
    const char16_t u = c.unicode();
    if (u < 32 || u == 127 || u == '/' || u == '\\') return false;
  }
  return true;
}

int CapitalisedKey(const QString& text, int ascii) {
  if (ascii >= 'a' && ascii <= 'z' && (text.isEmpty() || text.endsWith(' '))) return ascii - 32;
  return ascii;
}

void StartSession() {
  G.SessionUser = G.UserName;
  G.BestScore.fill(0);
  G.Attempts.fill(0);
  G.FirstScore.fill(0);
  G.ReadNote.fill(0);
  G.ReadText.fill(0);
  for (QString& n : G.BrowsedNames) n.clear();
  for (QString& p : G.BrowsedPaths) p.clear();
  G.HasWorkToReport = 0;
  G.ReportPrinted = 0;
}

void LogOutUser() {
  G.UserName = "";
  G.UserPassword = "";
}

void ClearStoredRecords() {
  G.Attempted.fill(0);
  G.RecordBest.fill(0);
  G.RecordMax.fill(0);
  G.FullMarksUnseen.fill(0);
  for (auto& row : G.WrongQuestions)
    for (i16& flag : row) flag = 0;
}

}  // namespace lx
