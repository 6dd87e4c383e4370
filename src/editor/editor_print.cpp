// The two print items of the File menu, and the Options item that changes
// the highlight style of a substitution exercise.
#include "editor/editor.h"
#include "editor/editor_windows.h"
#include "editor/instruction_form.h"
#include "editor/rules/question_rules.h"
#include "editor/rules/worksheet.h"
#include "editor/setup_dialog.h"
#include "state/shared_state.h"

namespace lx {

void Editor::mnuPrintWorksheet_Click() {
  InstructionForm& f = editor::instructionForm();
  f.Text1->setText(editor::ProposedInstruction(G));
  f.Timer1.setEnabled(true);
  f.ShowModal();
  if (G.Cancelled != 0) return;
  // A pasted line break would break the printed line in two.
  editor::PrintWorksheet(G, editor::OneLine(f.Text1->Text()), FileNameBox->Caption());
}

void Editor::mnuPrintAnswers_Click() { editor::PrintAnswerSheet(G, FileNameBox->Caption()); }

void Editor::mnuOptions_Click() {
  if (G.ExerciseType > 4) return;
  SetupDialog& d = editor::setupDialog(1);
  d.selectType(G.ExerciseType);
  d.Timer2.setEnabled(true);
  d.ShowModal();
  if (G.Cancelled != 0) return;
  if (QuestionComplete && !ComOK->isEnabled()) {
    mnuSave->setEnabled(true);
    mnuSaveAs->setEnabled(true);
    setPrintItems(true);
  }
}

}  // namespace lx
