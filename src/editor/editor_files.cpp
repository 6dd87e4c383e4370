// The editor window as a whole: entry and reset, the save prompt, and the
// file commands New, Open, Close, Save, Save As, Insert File, Menu and Exit.
#include <QFileInfo>

#include "editor/editor.h"
#include "editor/editor_windows.h"
#include "editor/rules/exercise_writer.h"
#include "editor/save_box.h"
#include "state/exercise_file.h"
#include "state/helpers.h"
#include "state/shared_state.h"
#include "toolkit/program.h"
#include "toolkit/services.h"
#include "toolkit/twips.h"
#include "windows/forms.h"
#include "windows/message_form.h"
#include "windows/screens.h"

namespace lx {

void Editor::Resized() {
  if (resizing_) return;
  resizing_ = true;
  switch (State()) {
    case tk::WindowState::Maximized:
      tk::setLeft(Background, G.MenuLeft + 1400);
      tk::setTop(Background, clientTop_ + G.MenuTop + 1170);
      break;
    case tk::WindowState::Normal:
      Move(G.MenuLeft, G.MenuTop, 14085, 10515);
      tk::setLeft(Background, 1400);
      tk::setTop(Background, clientTop_ + 1170);
      break;
    case tk::WindowState::Minimized: break;
  }
  resizing_ = false;
}

void Editor::clearFields() {
  setFields(editor::QuestionFields{});
  InstructionsText->clear();
}

void Editor::Reset() {
  Timer1.setEnabled(false);
  G.ReturnTo = 99;
  EditingArmed = false;
  Picture1->setFocus();
  for (int q = 1; q <= kMaxQuestions; ++q) {
    editor::ClearTexts(G, q);
    G.JoinNext[q] = 0;
  }
  for (tk::CheckBox* c : {CheckContinue, Check2, Check3, CheckRepeat}) c->setChecked(false);
  Frame2->setVisible(false);
  clearFields();
  InstructionsText->setEnabled(true);
  InstructionsText->setVisible(false);
  AnswerLabel(5)->setVisible(false);
  G.ExerciseType = 0;
  setOptionsItem(false);
  G.ExerciseTitle.clear();
  FileNameBox->setCaption("");
  QuestionNumber->setCaption("");

  HideQuestionPanels();
  EditingArmed = false;
  enableKindButtons(false);
  deselectKindButtons();

  G.HasPicture[1] = 0;
  G.ChoiceCount[1] = 2;
  G.StretchPicture[1] = 0;
  Pictures.clear();
  ClearPicture();
  for (QWidget* w : {static_cast<QWidget*>(ComRemovePicture), static_cast<QWidget*>(ComLoadPicture),
                     static_cast<QWidget*>(ComPaste), static_cast<QWidget*>(GapChoices),
                     static_cast<QWidget*>(Sequencer), static_cast<QWidget*>(Questions),
                     static_cast<QWidget*>(Selector)})
    w->setVisible(false);
  Check1->setChecked(false);

  setNavigation(false, false, false, false);
  for (QWidget* b : {static_cast<QWidget*>(ComNew), static_cast<QWidget*>(ComDelete)}) b->setEnabled(false);
  for (tk::MenuItem* m : {mnuNewQuestion, mnuDeleteQuestion, mnuMoveQuestion, mnuInsertFile, mnuClose})
    m->setEnabled(false);

  G.QuestionCount = 0;
  CurrentQuestion = 1;
  NewQuestionPending = true;
  G.FileChanged = 0;
  EditingArmed = true;
}

// Every kind button free for the first question of an exercise.
void Editor::readyForFirstQuestion() {
  enableKindButtons(true);
  deselectKindButtons();
  Frame2->setVisible(false);
  QuestionNumber->setCaption(QStringLiteral(" Question %1 of 1").arg(CurrentQuestion));
}

std::vector<int> Editor::writtenSlots() const {
  // A new question not yet committed is never written; when it was put
  // between others, the questions after it are written in their old places.
  std::vector<int> order;
  const int last = NewQuestionPending && CurrentQuestion <= G.QuestionCount ? G.QuestionCount + 1 : G.QuestionCount;
  for (int q = 1; q <= last; ++q)
    if (!(NewQuestionPending && q == CurrentQuestion)) order.push_back(q);
  return order;
}

bool Editor::saveExercise() {
  OldTitle = G.ExerciseTitle;
  OldFolder = G.ExerciseFolder;
  setHourglass(true);
  const bool ok = G.ExerciseTitle.isEmpty() ? saveAs() : editor::WriteExerciseFile(G, Pictures, writtenSlots());
  setHourglass(false);
  if (ok) {
    mnuSave->setEnabled(false);
    mnuClose->setEnabled(true);
    showWhatTheFileHolds();
  }
  return ok;
}

void Editor::showWhatTheFileHolds() {
  // A question being typed into keeps its fields; it was not written.
  if (ComOK->isEnabled() || NewQuestionPending || CurrentQuestion > G.QuestionCount) return;
  const bool armed = EditingArmed;
  EditingArmed = false;
  setFields(editor::FieldsOf(G, CurrentQuestion));
  InstructionsText->setText(G.Instruction[CurrentQuestion]);
  EditingArmed = armed;
}

void Editor::mnuSave_Click() { saveExercise(); }

tk::FileDialogOptions Editor::exerciseDialog(const QString& title) const {
  tk::FileDialogOptions o;
  o.title = title;
  o.filterName = title == "Save As" ? "Exercise Files  (*.eal)" : "Exercise Files (*.eal)";
  o.pattern = "*.eal";
  o.startFolder = G.ExerciseFolder.isEmpty() ? G.AppPath : G.ExerciseFolder;
  return o;
}

bool Editor::saveAs() {
  G.Cancelled = 0;
  OldTitle = G.ExerciseTitle;
  OldFolder = G.ExerciseFolder;
  QString path;
  for (;;) {
    const std::optional<QString> chosen = tk::services().dialogs().saveFile(this, exerciseDialog("Save As"));
    if (!chosen) {
      G.Cancelled = -1;
      return false;
    }
    path = editor::SaveAsPath(*chosen);
    if (!QFileInfo::exists(path)) break;
    const tk::Answer a =
        tk::services().dialogs().askYesNoCancel(this, "File already exists\nDo you want to relace it?");
    if (a == tk::Answer::Cancel) {
      G.Cancelled = -1;
      return false;
    }
    if (a == tk::Answer::Yes) break;
  }
  const QString oldName = G.FileName;
  const QString oldBox = FileNameBox->Caption();
  G.FileName = path;
  G.ExerciseFolder = editor::FolderOf(path);
  G.ExerciseTitle = editor::TitleOf(path);
  FileNameBox->setCaption(" " + G.ExerciseTitle);
  if (!editor::WriteExerciseFile(G, Pictures, writtenSlots())) {
    // The exercise keeps the name it had.
    G.FileName = oldName;
    G.ExerciseTitle = OldTitle;
    G.ExerciseFolder = OldFolder;
    FileNameBox->setCaption(oldBox);
    G.Cancelled = -1;
    return false;
  }
  mnuClose->setEnabled(true);
  mnuSave->setEnabled(false);
  showWhatTheFileHolds();
  return true;
}

void Editor::mnuSaveAs_Click() { saveAs(); }

bool Editor::savePrompt() {
  if (G.FileChanged == 0) return true;
  PlayWave("Mistake.wav");
  SaveBox& box = editor::saveBox();
  box.ShowModal();
  switch (G.SaveAnswer) {
    // Changes that could not be saved are not thrown away.
    case 1: return saveExercise();
    case 2: return true;
    default: return false;
  }
}

void Editor::mnuNew_Click() {
  if (!savePrompt()) return;
  Reset();
  if (!saveAs()) return;
  readyForFirstQuestion();
}

void Editor::topicMatch() {
  MenuWindow& menu = forms::menuWindow();
  for (const auto& [n, label] : menu.TopicLabel) {
    if (editor::TopicFileName(label->Caption()) != G.ExerciseTitle) continue;
    G.ExerciseNumber = static_cast<i16>(n);
    FileNameBox->setCaption(label->Caption());
    return;
  }
}

void Editor::mnuOpen_Click() {
  if (!savePrompt()) return;
  EditingArmed = false;
  Reset();
  mnuClose->setEnabled(false);
  mnuInsertFile->setEnabled(false);
  G.FileName.clear();
  const std::optional<QString> chosen = tk::services().dialogs().openFile(this, exerciseDialog("Open"));
  if (!chosen) return;
  G.FileName = *chosen;
  ReadExerciseFile();
  if (G.FileValid != -1) return;
  G.ExerciseTitle = editor::TitleOf(*chosen);
  G.ExerciseFolder = editor::FolderOf(*chosen);
  Pictures.adopt(G, G.ExerciseFolder, G.ExerciseTitle);
  topicMatch();
  afterOpen();
}

void Editor::afterOpen() {
  EditingArmed = false;
  mnuSave->setEnabled(false);
  mnuSaveAs->setEnabled(true);
  setPrintItems(printableTitle());
  ComDelete->setEnabled(true);
  mnuDeleteQuestion->setEnabled(true);
  ComLoadPicture->setVisible(false);
  ComPaste->setVisible(false);
  GapChoices->setVisible(false);
  InstructionsText->setVisible(true);
  AnswerLabel(5)->setVisible(true);
  const bool empty = G.QuestionCount == 0;
  if (empty) {
    readyForFirstQuestion();
    G.QuestionCount = 1;
    NewQuestionPending = false;
    // Nothing to save or print until the first question is committed.
    mnuSaveAs->setEnabled(false);
    setPrintItems(false);
    setNavigation(false, false, false, false);
  } else {
    setNavigation(false, false, true, true);
    mnuMoveQuestion->setEnabled(true);
    const int k = kind();
    arrangeFor(k);
    showKindButton(k);
    // On opening, the model answer's caption has this tip in both types.
    if (k == 6) Label8->setToolTip("The expected answer");
  }
  ComOK->setEnabled(false);
  G.FileChanged = 0;
  mnuClose->setEnabled(true);
  mnuInsertFile->setEnabled(roomForQuestion());
  setOptionsItem(G.ExerciseType >= 1 && G.ExerciseType <= 4);
  if (!empty) SetCounter();
  // An empty file's question 1 is empty too: the author fills it first.
  if (empty || editor::QuestionEmpty(G, 1)) {
    for (QWidget* w : {static_cast<QWidget*>(ComNew), static_cast<QWidget*>(ComDelete)}) w->setEnabled(false);
    for (tk::MenuItem* m : {mnuNewQuestion, mnuDeleteQuestion, mnuMoveQuestion}) m->setEnabled(false);
    EditingArmed = true;
  } else {
    ComFirst_Click();
  }
}

void Editor::mnuClose_Click() {
  if (!savePrompt()) return;
  Timer1.setEnabled(true);
}

void Editor::mnuInsertFile_Click() {
  if (!roomForQuestion()) {
    offWithoutRoom();
    return;
  }
  const std::optional<QString> chosen = tk::services().dialogs().openFile(this, exerciseDialog("Insert File"));
  if (!chosen) return;
  G.InsertFileName = *chosen;
  int n = 0;
  switch (editor::InsertExerciseFile(G, Pictures, *chosen, n)) {
    case editor::InsertOutcome::Empty: return;
    case editor::InsertOutcome::DifferentType: {
      MessageForm& m = forms::messageForm();
      m.Label1->setFontSize(12);
      m.Label1->setCaption("Different type of exercise!");
      m.ComYes->setVisible(false);
      m.ComNo->setVisible(false);
      m.ComCancel->setVisible(false);
      m.ComOK->setVisible(true);
      m.ShowModal();
      return;
    }
    case editor::InsertOutcome::Invalid:
      MistakeBox(kInvalidFile, this);
      return;
    case editor::InsertOutcome::Inserted: break;
  }
  G.InsertFileName = editor::TitleOf(*chosen);
  SetCounter();
  mnuSave->setEnabled(true);
  mnuSaveAs->setEnabled(true);
  setPrintItems(true);
  G.FileChanged = -1;
  ComNext->setEnabled(true);
  mnuNext->setEnabled(true);
  ComLast->setEnabled(true);
  mnuLast->setEnabled(true);
  mnuMoveQuestion->setEnabled(G.QuestionCount > 1);
  offWithoutRoom();
}

void Editor::mnuMenu_Click() {
  if (!savePrompt()) return;
  MenuWindow& menu = forms::menuWindow();
  menu.takeStateFrom(*this);
  G.ReturnTo = 0;
  menu.ShowModeless();
  Hide();
}

void Editor::mnuExit_Click() {
  if (!savePrompt()) return;
  tk::EndProgram();
}

bool Editor::QueryUnload() {
  if (!savePrompt()) return false;
  tk::EndProgram();
  return true;
}

void Editor::OpenHelp(int page) { forms::showHelp(page, this); }

}  // namespace lx
