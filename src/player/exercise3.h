#pragma once
// Exercise3, the line-order screen: the lines of a text shown at once,
// shuffled, one under the other; the learner drags lines up and down until
// the text reads in order, and Check marks every line by its row.
#include <QStringList>

#include "player/list_screen.h"
#include "player/rules/line_order.h"

namespace lx::player {

class Exercise3 : public ListScreen {
  Q_OBJECT
 public:
  Exercise3();

  tk::ControlArray<tk::Label> Label1;  // 0..14, one a line
  int MaxLineWidth = 0;

  void Label1_MouseDown(int k, tk::Mouse m);
  void Label1_DragDrop(int on, tk::Drop d);
  void Picture2_DragDrop(tk::Drop d);

  const LineBoard& board() const { return board_; }
  int rowHeight() const { return rowHeight_; }

 protected:
  void Arrange() override;
  std::vector<bool> RightRows() const override { return MarkLines(board_, captions_, rowKeys(G.Sentence)); }
  bool OffersReview() const override { return false; }

 private:
  void ShuffleLines();
  void showRows();

  LineBoard board_;
  QStringList captions_;  // by label
  int rowHeight_ = 0;
};

}  // namespace lx::player
