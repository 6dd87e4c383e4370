#pragma once
// What the line-order and halves screens share on the exercise frame: one
// page holding a list of labels dragged into place, no counter, picture,
// paging or scroll bar, Check enabled from the start, marking at the end in
// both modes with the mascot reacting only to the whole result, and a
// goodbye without the mascot's wave.
#include <QStringList>
#include <array>
#include <vector>

#include "player/exercise_frame.h"
#include "player/label_ruler.h"

namespace lx::player {

class ListScreen : public ExerciseFrame {
  Q_OBJECT
 public:
  // `listLeft`: the left of the list (Picture2) inside TextFrame.
  ListScreen(int number, int listLeft);

  // The rows the screen shows, after the set-up.
  int rows() const { return rows_; }

 protected:
  void SetUp() override;
  // Deals the labels and places the list and its frame.
  virtual void Arrange() = 0;
  bool HasAnswer(int) const override { return true; }
  // A question is right when its row is.
  Mark MarkQuestion(int q) const override;
  // The rows right as the labels stand, row 1 first.
  virtual std::vector<bool> RightRows() const = 0;
  // Entries 1 to rows() of a question table: the key of each row.
  QStringList rowKeys(const std::array<QString, 22>& table) const;
  // The rows' keys from `table` dealt onto the labels in a random order,
  // each question's label kept in LineSlot; the captions, by label.
  QStringList dealLabels(const std::array<QString, 22>& table) const;
  void ShowScore(bool fullMarks) override;
  void BeforeScoreDialog() override;
  void TryAgain() override;

  // A label of the list, in Picture2, sized to its text.
  tk::Label* makeListLabel();
  // The instruction of question 1 fitted to `maxWidth` at the buttons' size;
  // its height, 0 when there is none.
  int prepareInstruction(int maxWidth);
  // The room the list may fill under the title down to `limit`.
  int listRoom(int limit, int instructionHeight) const;
  // A list shrunk to fit the room takes the instruction, buttons and title
  // down to its size with it.
  void shrinkChrome(double points, int instructionMaxWidth);
  // Picture2 `listWidth` × `listHeight`, the frame centred under the title
  // (with an instruction: in the band down to `bandWithInstruction`), the
  // instruction above it; Check enabled.
  void placeTextFrame(int listWidth, int listHeight, int bandWithInstruction);

  LabelRuler ruler_{*HiddenLabel};
  int rows_ = 0;
};

}  // namespace lx::player
