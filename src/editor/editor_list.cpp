// The question list: stepping through the questions, and New, Delete and
// Move. Pictures move with their questions only in the staging; the folder
// changes when the exercise is saved.
#include "editor/editor.h"
#include "editor/editor_windows.h"
#include "editor/question_boxes.h"
#include "state/helpers.h"
#include "state/shared_state.h"
#include "windows/forms.h"
#include "windows/message_form.h"

namespace lx {

bool Editor::roomForQuestion() const { return G.QuestionCount < QuestionLimit(G); }

void Editor::offWithoutRoom() {
  if (roomForQuestion()) return;
  ComNew->setEnabled(false);
  mnuNewQuestion->setEnabled(false);
  mnuInsertFile->setEnabled(false);
}

void Editor::navigate(int target, Step how) {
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
  const bool room = roomForQuestion();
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
  offWithoutRoom();
  if (how != Step::Next) ComOK->setEnabled(false);
  if (how == Step::Last) return;
  mnuSave->setEnabled(G.FileChanged != 0);
  if (how != Step::Next) mnuSaveAs->setEnabled(true);
}

void Editor::ComFirst_Click() { navigate(1, Step::First); }
void Editor::ComPrevious_Click() { navigate(CurrentQuestion - 1, Step::Previous); }
void Editor::ComNext_Click() { navigate(CurrentQuestion + 1, Step::Next); }
void Editor::ComLast_Click() { navigate(G.QuestionCount, Step::Last); }

void Editor::ComNew_Click() {
  if (!roomForQuestion()) {
    offWithoutRoom();
    return;
  }
  EditingArmed = false;
  QuestionBeforeNew = CurrentQuestion;
  bool atEnd = QuestionBeforeNew >= G.QuestionCount;
  if (CurrentQuestion < G.QuestionCount) {
    NewQuestionBox& box = editor::newQuestionBox();
    box.ShowModal();
    if (G.Cancelled != 0) {
      EditingArmed = true;
      return;
    }
    atEnd = box.Option3->isChecked();
    if (!atEnd) {
      if (box.Option2->isChecked()) ++CurrentQuestion;
      // The questions from here on move one place on, pictures with them.
      for (int i = G.QuestionCount; i >= CurrentQuestion; --i) editor::MoveRecord(G, Pictures, i, i + 1);
    }
  }
  if (atEnd) CurrentQuestion = G.QuestionCount + 1;
  const int q = CurrentQuestion;
  const int k = G.QuestionKind[QuestionBeforeNew];
  // The new question starts empty but for its kind and the page join of
  // the question that stood in its place.
  const i16 join = G.JoinNext[q];
  editor::ClearRecord(G, Pictures, q);
  G.QuestionKind[q] = static_cast<i16>(k);
  G.JoinNext[q] = join;
  G.HasPicture[q] = 0;
  G.StretchPicture[q] = -1;
  NewQuestionPending = true;
  SetCounter();

  HideQuestionPanels();
  EditingArmed = false;
  clearFields();
  arrangeFor(k);
  if (k == 1 || k == 3) showRows(gapRows(), 2);
  if (k == 7) showRows(questionRows(), 2);
  enableKindButtons(false);
  if (q > 1 && G.JoinNext[q - 1] != 0) {
    ClearPicture();
    ComLoadPicture->setVisible(false);
    ComPaste->setVisible(false);
    Frame2->setVisible(false);
    InstructionsText->setEnabled(false);
  } else {
    showKindButton(k);
    InstructionsText->setEnabled(true);
  }
  const bool joined = G.JoinNext[q] != 0;
  for (tk::CheckBox* c : {CheckContinue, Check2, Check3}) c->setChecked(joined);
  InstructionsText->setText(CheckRepeat->isChecked() ? G.Instruction[q - 1] : QString());
  ClearPicture();
  Check1->setEnabled(false);

  const bool last = q == G.QuestionCount + 1;
  setNavigation(last, last, false, false);
  for (QWidget* w : {static_cast<QWidget*>(ComNew), static_cast<QWidget*>(ComOK)}) w->setEnabled(false);
  for (tk::MenuItem* m : {mnuNewQuestion, mnuInsertFile, mnuMoveQuestion}) m->setEnabled(false);
  if (k == 5 || k == 6 || k == 9) focusField(SentenceText);
  if (k == 7) focusField(SentenceText2);
  EditingArmed = true;
}

void Editor::ComDelete_Click() {
  MessageForm& m = forms::messageForm();
  m.Label1->setFontSize(12);
  m.Label1->setCaption("Are you sure you want to delete this question?");
  m.ComYes->setVisible(true);
  m.ComNo->setVisible(true);
  m.ComOK->setVisible(false);
  m.ComCancel->setEnabled(false);
  PlayWave("Mistake.wav");
  m.ShowModal();
  m.ComCancel->setEnabled(true);
  if (G.Cancelled == -1) return;

  const int q = CurrentQuestion;
  if (q > G.QuestionCount) {
    // The new question at the end was never counted.
    editor::ClearRecord(G, Pictures, q);
    ComPrevious_Click();
  } else if (NewQuestionPending || q < G.QuestionCount) {
    const int lastInUse = NewQuestionPending ? G.QuestionCount + 1 : G.QuestionCount;
    for (int i = q; i < lastInUse; ++i) editor::MoveRecord(G, Pictures, i + 1, i);
    editor::ClearRecord(G, Pictures, lastInUse);
    if (!NewQuestionPending) --G.QuestionCount;
    NewQuestionPending = false;
    EditingArmed = false;
    ShowQuestion();
  } else {
    editor::ClearRecord(G, Pictures, q);
    ClearPicture();
    --G.QuestionCount;
    NewQuestionPending = false;
    if (G.QuestionCount > 0) ComPrevious_Click();
  }

  const int n = CurrentQuestion;
  const bool after = n != G.QuestionCount && G.QuestionCount != 0;
  setNavigation(n != 1, n != 1, after, after);
  const bool room = roomForQuestion();
  if (G.QuestionCount < 1) {
    ComDelete->setEnabled(false);
    mnuDeleteQuestion->setEnabled(false);
  } else {
    SetCounter();
    ComNew->setEnabled(room);
    mnuNewQuestion->setEnabled(room);
  }
  mnuMoveQuestion->setEnabled(G.QuestionCount >= 2);
  mnuInsertFile->setEnabled(room);
  G.FileChanged = -1;
  mnuSave->setEnabled(true);
  mnuSaveAs->setEnabled(true);
  setPrintItems(true);
  NewQuestionPending = false;
  ComOK->setEnabled(false);
  if (G.QuestionCount == 0) {
    // Nothing is left of the exercise: start again from a first question.
    Reset();
    readyForFirstQuestion();
  }
}

void Editor::mnuMoveQuestion_Click() {
  MoveQuestionBox& box = editor::moveQuestionBox();
  const int q = CurrentQuestion;
  if (q == 1) {
    box.Option1->setEnabled(false);
    box.Option2->setChecked(true);
  } else {
    box.Option1->setEnabled(true);
  }
  if (q == G.QuestionCount) {
    box.Option2->setEnabled(false);
    box.Option1->setChecked(true);
  } else {
    box.Option2->setEnabled(true);
  }
  box.Timer1.setEnabled(true);
  box.ShowModal();
  if (G.Cancelled != 0) return;
  const int b = box.Option1->isChecked() ? 1 : box.Option2->isChecked() ? G.QuestionCount : box.Text1->Text().toInt();
  if (b == q || b < 1 || b > G.QuestionCount) return;

  // Through the scratch slot 0, which is emptied again afterwards.
  editor::MoveRecord(G, Pictures, q, 0);
  if (b < q) {
    for (int i = q - 1; i >= b; --i) editor::MoveRecord(G, Pictures, i, i + 1);
  } else {
    for (int i = q + 1; i <= b; ++i) editor::MoveRecord(G, Pictures, i, i - 1);
  }
  editor::MoveRecord(G, Pictures, 0, b);
  editor::ClearRecord(G, Pictures, 0);

  ClearPicture();
  CurrentQuestion = b;
  NewQuestionPending = false;
  EditingArmed = false;
  ShowQuestion();
  SetCounter();
  setNavigation(b != 1, b != 1, b != G.QuestionCount, b != G.QuestionCount);
  G.FileChanged = -1;
  mnuSave->setEnabled(true);
  mnuSaveAs->setEnabled(true);
  setPrintItems(true);
}

}  // namespace lx
