#pragma once
// Exercise4, the sentence-building screen: one sentence a page, its words
// scrambled in the pool; the learner drags them into the answer row above
// in the right order, and the final mark joins by itself once it is the
// last label left. Every question keeps its arrangement when left.
#include <QStringList>
#include <array>

#include "player/exercise_frame.h"
#include "player/label_ruler.h"
#include "player/rules/sentence_building.h"

namespace lx::player {

class Exercise4 : public ExerciseFrame {
  Q_OBJECT
 public:
  Exercise4();

  tk::Shape* Shape1;                  // frames the answer row
  tk::ControlArray<tk::Label> Words;  // 0..17; 17 is never shown

  // Per question 1..20: where the labels stood when it was last left or
  // checked, and the sentence its answer row spelt then.
  i16 SavedLeft[kMaxWordLabels + 1][kMaxQuestions + 1]{};
  i16 SavedTop[kMaxWordLabels + 1][kMaxQuestions + 1]{};
  std::array<bool, kMaxQuestions + 1> LayoutKept{};
  std::array<QString, kMaxQuestions + 1> BuiltAnswer;
  int GrabX = 0;

  void Words_MouseDown(int k, tk::Mouse m);
  void Words_DragDrop(int on, tk::Drop d);
  void TextFrame_DragDrop(tk::Drop d);
  void ComNext_Click() override;
  void ComBack_Click() override;
  PageSpan pageSpan() const override { return {CurrentQuestion, CurrentQuestion}; }

  const WordBoard& board() const { return board_; }

 protected:
  void ResetRows() override;
  void BuildQuestions() override;
  void ShowPage() override;
  void BeforeMarking() override { LeaveQuestion(); }
  Mark MarkQuestion(int q) const override;
  bool HasAnswer(int q) const override;

 private:
  void layoutWords(int q);
  void showWords();
  // After a drop: the labels moved, the question's Answered flag and Check.
  void arranged();
  // The first steps of Next, Back and Check: the arrangement kept and the
  // built sentence taken from the answer row.
  void LeaveQuestion();
  int dragged(const tk::Drop& d) const;

  LabelRuler ruler_{*HiddenLabel};
  WordBoard board_;
  QStringList captions_;
};

}  // namespace lx::player
