#include "player/reading_screen.h"

#include "player/one_line_rows.h"
#include "player/rules/viewer_rules.h"
#include "player/three_part_rows.h"
#include "player/two_line_rows.h"
#include "toolkit/twips.h"

namespace lx::player {

ReadingScreen::ReadingScreen(std::unique_ptr<RowLayout> rows)
    : ViewerFrame(false, std::move(rows)), TimerRead(this, 10000) {
  TimerRead.onTimer = [this] {
    TimerRead.setEnabled(false);
    if (G.ExerciseNumber >= 0 && G.ExerciseNumber < int(G.ReadText.size())) G.ReadText[G.ExerciseNumber] = -1;
  };
}

void ReadingScreen::beginSetUp() { ComNext->setEnabled(G.QuestionCount > 1); }

void ReadingScreen::finishSetUp() {
  const int width = viewer::PageWidthFor(rows().widestReadingText(G));
  tk::setTop(Picture2, 0);
  Picture2->Cls();
  CurrentSentence = 1;
  const int count = G.QuestionCount;
  fitFrame(viewer::ReadingPageHeight(rows().number(), count, G.TextSize), width,
           count * viewer::RowHeight(rows().number(), G.TextSize));
  TimerRead.setEnabled(true);
  ShowSentence();
}

void ReadingScreen::ShowSentence() {
  const int n = CurrentSentence;
  if (n < 1 || n > G.QuestionCount || n > kViewerRows) return;
  QWidget* row = rows().row(n - 1);
  rows().showReadingRow(n - 1, n, tk::width(Picture2));
  tk::setTop(row, (n - 1) * tk::height(rows().row(0)));
  row->show();
  // A new page group clears the picture; a joined row keeps its group's.
  if (n == 1 || !viewer::Joined(G, n - 1)) Image1->clearPicture();
  if (G.HasPicture[n] != 0 && !showPicture(n, G.StretchPicture[n] != 0)) return;
  playSentenceSound(n);
  focusNextButton();
}

// The group's first question is shown first, so that its picture stands.
void ReadingScreen::showClickedRow(int r) {
  CurrentSentence = r + 1;
  recolour();
  const int first = viewer::PageGroupStart(G, r + 1);
  if (first < r + 1) {
    CurrentSentence = first;
    ShowSentence();
    CurrentSentence = r + 1;
  }
  ShowSentence();
}

ShowText1::ShowText1() : ReadingScreen(std::make_unique<OneLineRows>()) {}
ShowText2::ShowText2() : ReadingScreen(std::make_unique<TwoLineRows>()) {}
ShowText3::ShowText3() : ReadingScreen(std::make_unique<ThreePartRows>()) {}

}  // namespace lx::player
