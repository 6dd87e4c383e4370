// The commit (OK), the completeness test, the marking of edits, the buttons
// that add and remove wrong answers, and the keys of the fields.
#include <QApplication>

#include "editor/editor.h"
#include "editor/rules/editor_file.h"
#include "editor/rules/exercise_writer.h"
#include "state/helpers.h"
#include "state/shared_state.h"
#include "toolkit/dialogs.h"
#include "toolkit/services.h"

namespace lx {

editor::QuestionFields Editor::Fields() const {
  editor::QuestionFields f;
  f.StartText = StartText->Text();
  f.EndText = EndText->Text();
  f.ReplaceBox = ReplaceBox->Text();
  f.AlternativesText = AlternativesText->Text();
  f.BracketText = BracketText->Text();
  for (int i = 0; i < 4; ++i) {
    f.Choice[i] = Choice(i)->Text();
    f.AnswerText[i] = AnswerText(i)->Text();
  }
  f.SentenceText = SentenceText->Text();
  f.NewText = NewText->Text();
  f.Alternatives2 = Alternatives2->Text();
  f.GivenStart = GivenStart->Text();
  f.SentenceText2 = SentenceText2->Text();
  f.StartBox = StartBox->Text();
  f.SelectBox = SelectBox->Text();
  f.EndBox = EndBox->Text();
  f.InstructionsText = InstructionsText->Text();
  f.CheckContinue = CheckContinue->isChecked();
  f.Check2 = Check2->isChecked();
  f.Check3 = Check3->isChecked();
  return f;
}

void Editor::setFields(const editor::QuestionFields& f) {
  StartText->setText(f.StartText);
  EndText->setText(f.EndText);
  ReplaceBox->setText(f.ReplaceBox);
  AlternativesText->setText(f.AlternativesText);
  BracketText->setText(f.BracketText);
  for (int i = 0; i < 4; ++i) {
    Choice(i)->setText(f.Choice[i]);
    AnswerText(i)->setText(f.AnswerText[i]);
  }
  SentenceText->setText(f.SentenceText);
  NewText->setText(f.NewText);
  Alternatives2->setText(f.Alternatives2);
  GivenStart->setText(f.GivenStart);
  SentenceText2->setText(f.SentenceText2);
  StartBox->setText(f.StartBox);
  SelectBox->setText(f.SelectBox);
  EndBox->setText(f.EndBox);
}

namespace {

QString lostMessage(const std::vector<editor::LostCharacter>& lost) {
  QString text = "The exercise file can't hold every character of this question. It will hold:\n\n";
  for (const editor::LostCharacter& l : lost) text += "      " + l.written + "   in place of   " + l.character + "\n";
  return text + "\nKeep the question like that?\nChoose No to change the text first.";
}

}  // namespace

void Editor::ComOK_Click() {
  if (!ComOK->isEnabled()) return;
  const int q = CurrentQuestion;
  const int k = kind();
  showKindButton(k);
  const editor::QuestionFields f = Fields();
  if (editor::HasDuplicateAnswers(k, f, G.ChoiceCount[q])) {
    MistakeBox(" Two answers are the same! ", this);
    return;
  }
  // No character is lost unseen: the author changes the text, or keeps the
  // question knowing what the file will hold.
  const std::vector<editor::LostCharacter> lost = editor::LostCharacters(editor::CommittedTexts(f, k, G, q));
  if (!lost.empty() && tk::services().dialogs().askYesNo(this, lostMessage(lost)) != tk::Answer::Yes) return;
  if (NewQuestionPending) ++G.QuestionCount;
  NewQuestionPending = false;
  editor::StoreQuestion(f, k, G, q);
  if (!lost.empty()) {
    // The tables and the form hold what the file will hold.
    editor::KeepStorable(G, q);
    EditingArmed = false;
    setFields(editor::FieldsOf(G, q));
    InstructionsText->setText(G.Instruction[q]);
    EditingArmed = true;
  }

  const bool room = roomForQuestion();
  ComNew->setEnabled(room);
  mnuNewQuestion->setEnabled(room);
  ComDelete->setEnabled(true);
  mnuDeleteQuestion->setEnabled(true);
  mnuMoveQuestion->setEnabled(G.QuestionCount > 1);
  setNavigation(q > 1, q > 1, q < G.QuestionCount, q < G.QuestionCount);
  mnuInsertFile->setEnabled(room);
  mnuSave->setEnabled(true);
  mnuSaveAs->setEnabled(true);
  setPrintItems(true);
  ComOK->setEnabled(false);
  if (room) ComNew->setFocus();

  G.FileChanged = -1;
  LastFocusedField = -1;
  SetCounter();
}

void Editor::CheckQuestionComplete() {
  QuestionComplete = editor::StrictComplete(kind(), Fields());
  ComOK->setEnabled(QuestionComplete);
  mnuSave->setEnabled(false);
  mnuSaveAs->setEnabled(false);
  setPrintItems(false);
}

void Editor::QuestionEdited() {
  setNavigation(false, false, false, false);
  ComNew->setEnabled(false);
  mnuNewQuestion->setEnabled(false);
  mnuInsertFile->setEnabled(false);
  mnuClose->setEnabled(false);
  CheckQuestionComplete();
}

void Editor::addRow(AnswerRows rows, int i) {
  QuestionEdited();
  rows.labels(i)->setVisible(true);
  rows.boxes(i)->clear();
  rows.boxes(i)->setVisible(true);
  rows.more(i)->setVisible(false);
  rows.less(i)->setVisible(true);
  if (i == 2) rows.more(3)->setVisible(true);
  if (i == 3) rows.less(2)->setVisible(false);
  ++G.ChoiceCount[CurrentQuestion];
  focusField(rows.boxes(i));
}

void Editor::removeRow(AnswerRows rows, int i) {
  QuestionEdited();
  rows.labels(i)->setVisible(false);
  rows.boxes(i)->clear();
  rows.boxes(i)->setVisible(false);
  rows.more(i)->setVisible(true);
  rows.less(i)->setVisible(false);
  focusField(rows.boxes(i - 1));
  if (i == 2) rows.more(3)->setVisible(false);
  if (i == 3) rows.less(2)->setVisible(true);
  --G.ChoiceCount[CurrentQuestion];
}

void Editor::ComMore_Click(int i) { addRow(gapRows(), i); }
void Editor::ComLess_Click(int i) { removeRow(gapRows(), i); }
void Editor::ComMore1_Click(int i) { addRow(questionRows(), i); }

void Editor::ComLess1_Click(int i) {
  removeRow(questionRows(), i);
  (i == 2 ? G.WrongChoice2 : G.WrongChoice3)[CurrentQuestion].clear();
  CheckQuestionComplete();
}

void Editor::wireFields() {
  auto edited = [this] {
    if (EditingArmed) QuestionEdited();
  };
  for (tk::TextBox* t : {StartText, EndText, ReplaceBox, BracketText, SentenceText, NewText, GivenStart,
                         SentenceText2, StartBox, SelectBox, EndBox, InstructionsText})
    connect(t, &tk::TextBox::Change, this, edited);
  for (int i = 0; i < 4; ++i) {
    connect(Choice(i), &tk::TextBox::Change, this, edited);
    connect(AnswerText(i), &tk::TextBox::Change, this, edited);
    connect(Choice(i), &tk::TextBox::GotFocus, this, [this, i] { LastFocusedField = i; });
    connect(AnswerText(i), &tk::TextBox::GotFocus, this, [this, i] { LastFocusedField = i; });
  }
  for (tk::TextArea* t : {AlternativesText, Alternatives2}) connect(t, &tk::TextArea::Change, this, edited);
  for (tk::CheckBox* c : {CheckContinue, Check2, Check3, CheckRepeat}) connect(c, &tk::CheckBox::Click, this, edited);
  connect(StartText, &tk::TextBox::GotFocus, this, [this] { LastFocusedField = 4; });
  connect(EndText, &tk::TextBox::GotFocus, this, [this] { LastFocusedField = 5; });
}

void Editor::gapArrow(QWidget* from, int& keyCode) {
  if (keyCode != Qt::Key_Up && keyCode != Qt::Key_Down) return;
  const bool down = keyCode == Qt::Key_Down;
  // The gap fields in their order on the screen.
  const std::array<tk::TextBox*, 6> order = {StartText, Choice(0), EndText, Choice(1), Choice(2), Choice(3)};
  const auto at = std::find(order.begin(), order.end(), from) - order.begin();
  keyCode = 0;
  const auto to = down ? at + 1 : at - 1;
  if (to < 0 || to >= 6) return;
  tk::TextBox* target = order[static_cast<std::size_t>(to)];
  if (!shown(target)) return;
  target->setFocus();
  target->setSelStart(static_cast<int>(target->Text().size()));
}

void Editor::wireKeys() {
  auto commit = [this] {
    if (!ComOK->isEnabled()) return false;
    ComOK_Click();
    return true;
  };
  auto go = [this](QWidget* w) {
    if (!shown(w)) return false;
    w->setFocus();
    return true;
  };
  // Enter in a field: `act` runs and the key is consumed.
  auto onEnter = [](tk::TextBoxHooks* box, std::function<void()> act) {
    box->onKeyPress = [act](int& ascii) {
      if (ascii != 13) return;
      act();
      ascii = 0;
    };
  };
  for (tk::TextBoxHooks* b : std::initializer_list<tk::TextBoxHooks*>{GivenStart, EndBox, Alternatives2})
    onEnter(b, [commit] { commit(); });
  // In BracketText the key is consumed only when it commits.
  BracketText->onKeyPress = [commit](int& ascii) {
    if (ascii == 13 && commit()) ascii = 0;
  };
  onEnter(AlternativesText, [this, go] { go(BracketText); });
  const std::pair<tk::TextBox*, QWidget*> thenFocus[] = {
      {StartBox, SelectBox}, {SelectBox, EndBox}, {ReplaceBox, Choice(0)}, {SentenceText2, AnswerText(0)},
      {SentenceText, NewText}, {NewText, Alternatives2}};
  for (const auto& [from, to] : thenFocus) {
    QWidget* target = to;
    onEnter(from, [commit, go, target] {
      if (!commit()) go(target);
    });
  }
  onEnter(StartText, [this, commit, go] {
    if (!go(ReplaceBox) && !commit()) go(Choice(0));
  });
  onEnter(EndText, [this, commit, go] {
    if (!go(Choice(1)) && !go(AlternativesText)) commit();
  });
  for (int i = 0; i < 4; ++i) {
    onEnter(Choice(i), [this, commit, go, i] {
      if (commit()) return;
      if (i == 0) go(EndText);
      if (i == 1 || i == 2) go(Choice(i + 1));
    });
    onEnter(AnswerText(i), [this, commit, go, i] {
      if (!commit() && i < 3) go(AnswerText(i + 1));
    });
  }
  onEnter(InstructionsText, [this, go] {
    for (QWidget* w : {static_cast<QWidget*>(StartText), static_cast<QWidget*>(SentenceText),
                       static_cast<QWidget*>(SentenceText2), static_cast<QWidget*>(StartBox)})
      if (go(w)) return;
  });
  for (tk::TextBox* b : {StartText, Choice(0), EndText, Choice(1), Choice(2), Choice(3)})
    b->onKeyDown = [this, b](int& keyCode, int) { gapArrow(b, keyCode); };
}

void Editor::KeyPress(int& ascii) {
  if (ascii != 13) return;
  ascii = 0;
  // A button with the focus is pressed by Enter, as anywhere else.
  if (auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget()); b && b->window() == this) {
    b->click();
    return;
  }
  ComOK_Click();
}

}  // namespace lx
