#pragma once
// Exercise8, the halves-joining screen: the first parts in order on the
// left, the second parts shuffled in a column on the right; the learner
// drags each second part beside its first part, joined as one word (type
// 10) or with a small gap (type 11), and Check marks every row.
#include <QStringList>

#include "player/list_screen.h"
#include "player/rules/halves.h"

namespace lx::player {

class Exercise8 : public ListScreen {
  Q_OBJECT
 public:
  Exercise8();

  tk::ControlArray<tk::Label> Label1;  // 0..14, the first parts; take no drops
  tk::ControlArray<tk::Label> Label2;  // 0..14, the second parts, dragged
  int MaxFirstWidth = 0, MaxSecondWidth = 0, PairWidth = 0, SecondColumnLeft = 0;

  void Label2_MouseDown(int k, tk::Mouse m);
  void Label2_DragDrop(tk::Drop d);
  void Picture2_DragDrop(tk::Drop d);

  const HalvesBoard& board() const { return board_; }

 protected:
  void Arrange() override;
  std::vector<bool> RightRows() const override { return MarkHalves(board_, captions_, rowKeys(G.TextAfter)); }

 private:
  void ShuffleHalves();
  void placePart(int k);
  int dragged(const tk::Drop& d) const;

  HalvesBoard board_;
  QStringList captions_;  // of the second parts, by label
};

}  // namespace lx::player
