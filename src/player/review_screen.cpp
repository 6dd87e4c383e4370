#include "player/review_screen.h"

#include <algorithm>

#include "player/one_line_rows.h"
#include "player/rules/viewer_rules.h"
#include "player/three_part_rows.h"
#include "player/two_line_rows.h"
#include "toolkit/twips.h"

namespace lx::player {

ReviewScreen::ReviewScreen(std::unique_ptr<RowLayout> rows) : ViewerFrame(true, std::move(rows)) {}

void ReviewScreen::finishSetUp() {
  PictureOwner = viewer::PictureOwners(G);
  ListWrongSentences();
}

void ReviewScreen::ListWrongSentences() {
  const viewer::ReviewRows list = viewer::ListWrongQuestions(G);
  RowQuestion = list.RowQuestion;
  LastRow = list.LastRow;
  const int rowHeight = tk::height(rows().row(0));
  int width = 0;
  for (int r = 0; r <= LastRow; ++r) {
    width = std::max(width, rows().buildReviewRow(r, RowQuestion[r]));
    tk::setTop(rows().row(r), r * rowHeight);
  }
  width = viewer::PageWidthFor(width, 0);
  tk::place(Picture2, tk::left(Picture2), 0, width, tk::height(Picture2));
  Picture2->Cls();
  const int count = LastRow + 1;
  fitFrame(viewer::ReviewPageHeight(rows().number(), count, G.TextSize), width, count * rowHeight);
  for (int r = 0; r <= LastRow; ++r) rows().fitReviewRow(r, tk::width(TextFrame));
  CurrentRow = 0;
  ComNext->setEnabled(LastRow > 0);
  focusNextButton();
  if (LastRow >= 0) ShowSentence();
}

void ReviewScreen::ShowSentence() {
  if (CurrentRow < 0 || CurrentRow > LastRow) return;
  const int q = RowQuestion[CurrentRow];
  rows().row(CurrentRow)->show();
  Image1->clearPicture();
  const viewer::RowPicture picture = viewer::ReviewPicture(G, PictureOwner, q);
  if (picture.question > 0 && !showPicture(picture.question, picture.stretch)) return;
  playSentenceSound(q);
  focusNextButton();
}

void ReviewScreen::showClickedRow(int r) {
  CurrentRow = r;
  recolour();
  ShowSentence();
}

ShowWrongAnswers1::ShowWrongAnswers1() : ReviewScreen(std::make_unique<OneLineRows>()) {}
ShowWrongAnswers2::ShowWrongAnswers2() : ReviewScreen(std::make_unique<TwoLineRows>()) {}
ShowWrongAnswers3::ShowWrongAnswers3() : ReviewScreen(std::make_unique<ThreePartRows>()) {}

}  // namespace lx::player
