#include "player/exercise3.h"

#include "state/shared_state.h"
#include "toolkit/drag.h"
#include "toolkit/twips.h"

namespace lx::player {

Exercise3::Exercise3() : ListScreen(3, 120) {
  for (int k = 0; k < kMaxListRows; ++k) {
    tk::Label* l = makeListLabel();
    Label1.set(k, l);
    connect(l, &tk::Label::mouseDown, this, [this, k](tk::Mouse m) { Label1_MouseDown(k, m); });
    connect(l, &tk::Label::dropped, this, [this, k](tk::Drop d) { Label1_DragDrop(k, d); });
  }
  connect(Picture2, &tk::PictureBox::dropped, this, [this](tk::Drop d) { Picture2_DragDrop(d); });
}

void Exercise3::Arrange() {
  ShuffleLines();
  placeTextFrame(MaxLineWidth + 300, rows() * rowHeight_, 7380);
}

void Exercise3::ShuffleLines() {
  const int n = rows();
  captions_ = dealLabels(G.Sentence);
  const int instruction = prepareInstruction(8040);
  const LineFit fit = FitLines(captions_, G.TextSize, listRoom(7260, instruction), ruler_);
  rowHeight_ = fit.rowHeight;
  MaxLineWidth = fit.maxLineWidth;
  for (int k = 0; k < kMaxListRows; ++k) {
    tk::Label* l = Label1(k);
    l->setVisible(k < n);
    if (k >= n) continue;
    l->setFontSize(fit.points[k]);
    l->setCaption(captions_[k]);
    tk::setHeight(l, rowHeight_);
  }
  if (fit.shrunkForHeight) shrinkChrome(fit.commonPoints, 8040);
  board_ = LineBoard(n);
  showRows();
}

void Exercise3::showRows() {
  for (int k = 0; k < board_.count(); ++k) tk::place(Label1(k), 0, board_.rowOf(k) * rowHeight_, tk::width(Label1(k)), rowHeight_);
}

void Exercise3::Label1_MouseDown(int k, tk::Mouse m) {
  if (k < board_.count()) tk::BeginDragAt(Label1(k), m.x, m.y);
}

void Exercise3::Picture2_DragDrop(tk::Drop d) {
  const int k = Label1.indexOf(d.source);
  if (k < 0 || k >= board_.count()) return;
  board_.moveTo(k, RowOfDrop(d.y, rowHeight_, board_.count()));
  showRows();
}

void Exercise3::Label1_DragDrop(int on, tk::Drop d) {
  const int k = Label1.indexOf(d.source);
  if (k < 0 || k >= board_.count() || k == on || on >= board_.count()) return;
  board_.moveTo(k, board_.rowOf(on));
  showRows();
}

}  // namespace lx::player
