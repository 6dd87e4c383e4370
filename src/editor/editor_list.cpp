// The question list: stepping through the questions.
#include "editor/editor.h"
#include "shell/shared_state.h"

namespace lx {
namespace {

// What a navigation command does to the commands beside the one it runs.
enum class Step { First, Previous, Next, Last };

}  // namespace

void Editor::navigate(int target, int step) {
  const auto how = static_cast<Step>(step);
  const int q = CurrentQuestion;
  EditingArmed = false;
  if (how == Step::Next && CheckRepeat->isChecked() && target <= kMaxQuestions) {
    const QString carried = G.Instruction[q];
    const bool changes = G.Instruction[target] != carried;
    G.Instruction[target] = carried;
    if (changes) QuestionEdited();
  }
  CurrentQuestion = target;
  NewQuestionPending = false;
  ShowQuestion();
  ComDelete->setEnabled(true);
  mnuDeleteQuestion->setEnabled(true);
  mnuMoveQuestion->setEnabled(true);
  SetCounter();

  const int n = CurrentQuestion;
  const bool room = G.QuestionCount < QuestionLimit(G);
  const bool before = n > 1;
  switch (how) {
    case Step::First: setNavigation(false, false, n < G.QuestionCount, n < G.QuestionCount); break;
    case Step::Previous:
      ComFirst->setEnabled(before);
      mnuFirst->setEnabled(before);
      ComPrevious->setEnabled(before);
      mnuPrevious->setEnabled(before);
      if (n < G.QuestionCount) {
        ComNext->setEnabled(true);
        mnuNext->setEnabled(true);
        ComLast->setEnabled(true);
        mnuLast->setEnabled(true);
      }
      break;
    case Step::Next: {
      const bool after = n != G.QuestionCount;
      setNavigation(true, true, after, after);
      break;
    }
    case Step::Last: setNavigation(true, true, false, false); break;
  }
  if (room) {
    ComNew->setEnabled(true);
    mnuNewQuestion->setEnabled(true);
    if (how != Step::Last) mnuInsertFile->setEnabled(true);
  }
  if (how != Step::Next) ComOK->setEnabled(false);
  if (how == Step::Last) return;
  mnuSave->setEnabled(G.FileChanged != 0);
  if (how != Step::Next) mnuSaveAs->setEnabled(true);
}

void Editor::ComFirst_Click() { navigate(1, int(Step::First)); }
void Editor::ComPrevious_Click() { navigate(CurrentQuestion - 1, int(Step::Previous)); }
void Editor::ComNext_Click() { navigate(CurrentQuestion + 1, int(Step::Next)); }
void Editor::ComLast_Click() { navigate(G.QuestionCount, int(Step::Last)); }

}  // namespace lx
