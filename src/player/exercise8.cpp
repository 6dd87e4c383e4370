#include "player/exercise8.h"

#include "state/shared_state.h"
#include "toolkit/drag.h"
#include "toolkit/twips.h"

namespace lx::player {

Exercise8::Exercise8() : ListScreen(8, 0) {
  for (int k = 0; k < kMaxListRows; ++k) {
    Label1.set(k, makeListLabel());
    tk::Label* l = makeListLabel();
    Label2.set(k, l);
    connect(l, &tk::Label::mouseDown, this, [this, k](tk::Mouse m) { Label2_MouseDown(k, m); });
    connect(l, &tk::Label::dropped, this, [this](tk::Drop d) { Label2_DragDrop(d); });
  }
  connect(Picture2, &tk::PictureBox::dropped, this, [this](tk::Drop d) { Picture2_DragDrop(d); });
}

void Exercise8::Arrange() {
  ShuffleHalves();
  placeTextFrame(SecondColumnLeft + MaxSecondWidth + 300, rows() * board_.rowHeight(), 7080);
}

void Exercise8::ShuffleHalves() {
  const int n = rows();
  captions_ = dealLabels(G.TextAfter);
  const QStringList first = rowKeys(G.TextBefore);
  const int instruction = prepareInstruction(10970);
  const HalvesFit fit = FitHalves(first, captions_, G.TextSize, listRoom(7440, instruction), ruler_);
  MaxFirstWidth = fit.maxFirstWidth;
  MaxSecondWidth = fit.maxSecondWidth;
  PairWidth = fit.pairWidth;
  SecondColumnLeft = fit.secondColumnLeft;
  std::vector<int> firstWidths;
  for (int k = 0; k < kMaxListRows; ++k) {
    for (tk::Label* l : {Label1(k), Label2(k)}) {
      l->setVisible(k < n);
      if (k >= n) continue;
      l->setFontSize(fit.points);
      l->setCaption(l == Label1(k) ? first[k] : captions_[k]);
      tk::setHeight(l, fit.rowHeight);
    }
    if (k < n) {
      tk::setLeft(Label1(k), kFirstLeft);
      tk::setTop(Label1(k), k * fit.rowHeight);
      firstWidths.push_back(tk::width(Label1(k)));
    }
  }
  if (fit.shrunkForHeight) shrinkChrome(fit.points, 10970);
  board_ = HalvesBoard(firstWidths, SecondColumnLeft, fit.rowHeight, G.ExerciseType == 10 ? 0 : 60);
  for (int k = 0; k < n; ++k) placePart(k);
}

void Exercise8::placePart(int k) {
  const HalvesBoard::Part& p = board_.part(k);
  tk::setLeft(Label2(k), p.left);
  tk::setTop(Label2(k), p.row * board_.rowHeight());
  Label2(k)->raise();
}

int Exercise8::dragged(const tk::Drop& d) const {
  const int k = Label2.indexOf(d.source);
  return k < board_.count() ? k : -1;
}

void Exercise8::Label2_MouseDown(int k, tk::Mouse m) {
  if (k >= board_.count()) return;
  board_.begin(k);
  tk::BeginDragAt(Label2(k), m.x, m.y);
}

void Exercise8::Picture2_DragDrop(tk::Drop d) {
  const int k = dragged(d);
  if (k < 0) return;
  board_.dropOnList(k, d.x, d.y);
  placePart(k);
}

void Exercise8::Label2_DragDrop(tk::Drop d) {
  const int k = dragged(d);
  if (k < 0) return;
  board_.dropOnPart(k);
  placePart(k);
}

}  // namespace lx::player
