// The question form: the kind buttons arrange the panels, ShowQuestion fills
// the form from the tables.
#include "editor/editor.h"
#include "editor/editor_windows.h"
#include "editor/setup_dialog.h"
#include "state/shared_state.h"
#include "toolkit/twips.h"

namespace lx {
namespace {

// The set-up dialog that asks for the type of kind button i (0: none).
int setupOf(int i) { return i == 2 ? 1 : i == 3 ? 2 : i == 7 ? 3 : i == 4 ? 4 : 0; }

void setCaption(tk::Label* l, const QString& caption, const QString& tip) {
  l->setCaption(caption);
  l->setToolTip(tip);
}

}  // namespace

int Editor::KindButton(int kind) {
  static constexpr int kButton[10] = {0, 1, 1, 2, 2, 3, 4, 5, 6, 7};
  return kind >= 1 && kind <= 9 ? kButton[kind] : 0;
}

int Editor::kind() const { return G.QuestionKind[CurrentQuestion]; }

void Editor::focusField(QWidget* w, int caret) {
  if (!shown(w) || !w->isEnabled()) return;
  w->setFocus();
  if (caret < 0) return;
  if (auto* t = qobject_cast<tk::TextBox*>(w)) t->setSelStart(caret);
}

void Editor::arrangeReplaceRow() {
  const bool gap = Option1(1)->isChecked();
  AnswerLabel(4)->setVisible(!gap);
  ReplaceBox->setVisible(!gap);
  if (gap) {
    AnswerLabel(0)->setCaption("Missing word(s):");
    tk::setLeft(AnswerLabel(0), 0);
    tk::setLeft(Choice(0), 2040);
  } else {
    AnswerLabel(0)->setCaption("with:");
    tk::setLeft(AnswerLabel(0), 6000);
    tk::setLeft(Choice(0), 6600);
  }
}

bool Editor::arrangeKind(int i, bool byAuthor) {
  const int q = CurrentQuestion;
  ComLoadPicture->setVisible(false);
  ComPaste->setVisible(false);
  Sequencer->setVisible(false);
  Questions->setVisible(false);
  Selector->setVisible(false);
  InstructionsText->setVisible(true);
  AnswerLabel(5)->setVisible(true);
  // Asks the set-up dialog for the type when the current one does not fit.
  auto typeChosen = [&] {
    const int setup = setupOf(i);
    if (!byAuthor || setup == 0 || editor::SetupOffers(setup, G.ExerciseType)) return true;
    if (editor::AskExerciseType(setup)) return true;
    tk::ClearOptionButtons({Option1(i)});
    return false;
  };
  switch (i) {
    case 1:  // Gap-fill
      if (byAuthor) G.ExerciseType = 0;
      arrangeReplaceRow();
      Frame2->setVisible(true);
      focusField(StartText);
      break;
    case 2:  // Substitution
      arrangeReplaceRow();
      if (!typeChosen()) {
        Frame2->setVisible(false);
        return false;
      }
      Frame2->setVisible(true);
      focusField(StartText);
      break;
    case 3:  // Rearranging
      if (byAuthor) G.QuestionKind[q] = 5;
      Frame2->setVisible(false);
      if (!typeChosen()) return false;
      NewText->setVisible(false);
      Label8->setVisible(false);
      if (G.ExerciseType == 5) {
        Label4->setVisible(true);
        Label7->setVisible(false);
        Label3->setVisible(false);
        Alternatives2->setVisible(false);
        setCaption(Label6, "Sentence:", "Enter your sentence");
      } else if (G.ExerciseType == 6) {
        Label4->setVisible(false);
        Label7->setVisible(true);
        Label3->setVisible(true);
        Alternatives2->setVisible(true);
        setCaption(Label6, "Correct sentence:", "The expected answer");
      }
      Check2->setVisible(false);
      Label13->setVisible(false);
      GivenStart->setVisible(false);
      Sequencer->setVisible(true);
      GapChoices->setVisible(false);
      focusField(SentenceText);
      break;
    case 4: {  // Changing
      if (byAuthor) G.QuestionKind[q] = 6;
      Frame2->setVisible(false);
      if (!typeChosen()) return false;
      NewText->setVisible(true);
      Label4->setVisible(false);
      Label7->setVisible(false);
      Label3->setVisible(true);
      Alternatives2->setVisible(true);
      setCaption(Label6, "Given sentence:", "The given sentence");
      const bool rewrite = G.ExerciseType == 12;
      if (rewrite)
        setCaption(Label8, "Answer sentence:", "The expected answer");
      else if (G.ExerciseType == 7)
        setCaption(Label8, "Correct sentence:", "The correct sentence");
      Label13->setVisible(rewrite);
      GivenStart->setVisible(rewrite);
      Label8->setVisible(true);
      Check2->setVisible(true);
      Sequencer->setVisible(true);
      GapChoices->setVisible(false);
      focusField(SentenceText);
      break;
    }
    case 5:  // Questions
      if (byAuthor) {
        G.QuestionKind[q] = 7;
        G.ExerciseType = 8;
        G.ChoiceCount[q] = 2;
      }
      Frame2->setVisible(false);
      AnswerText(2)->clear();
      AnswerText(3)->clear();
      showRows(questionRows(), 2);
      GapChoices->setVisible(false);
      Questions->setVisible(true);
      focusField(SentenceText2);
      break;
    case 6:  // Selecting
      if (byAuthor) {
        G.QuestionKind[q] = 8;
        G.ExerciseType = 9;
      }
      Frame2->setVisible(false);
      GapChoices->setVisible(false);
      Selector->setVisible(true);
      focusField(StartBox);
      break;
    case 7:  // Matching
      if (byAuthor) G.QuestionKind[q] = 9;
      Frame2->setVisible(false);
      if (!typeChosen()) return false;
      NewText->setVisible(true);
      setCaption(Label6, "First part:", "The start of the word/sentence");
      setCaption(Label8, "Second part:", "The end of the word/sentence");
      Label6->setVisible(true);
      Label8->setVisible(true);
      Check2->setVisible(false);
      Label3->setVisible(false);
      Alternatives2->setVisible(false);
      Label13->setVisible(false);
      GivenStart->setVisible(false);
      Label4->setVisible(true);
      Label7->setVisible(false);
      Sequencer->setVisible(true);
      GapChoices->setVisible(false);
      focusField(SentenceText);
      break;
    default: break;
  }
  showPictureButtons(false);
  return true;
}

void Editor::arrangeChoiceMode(int i, bool byAuthor) {
  const int q = CurrentQuestion;
  const bool gap = Option1(1)->isChecked();
  if (i == 1) {  // Multiple-choice
    if (byAuthor) {
      G.QuestionKind[q] = gap ? 1 : 3;
      G.ChoiceCount[q] = 2;
    }
    Choice(2)->clear();
    Choice(3)->clear();
    showRows(gapRows(), 2);
    GapFillNoHelp->setVisible(false);
    GapFillChoices->setVisible(true);
  } else {  // No help
    if (byAuthor) G.QuestionKind[q] = gap ? 2 : 4;
    AlternativesText->clear();
    GapFillChoices->setVisible(false);
    GapFillNoHelp->setVisible(true);
  }
  arrangeReplaceRow();
  GapChoices->setVisible(true);
  focusField(StartText);
}

void Editor::showRows(AnswerRows rows, int count) {
  for (int i = 2; i <= 3; ++i) {
    rows.labels(i)->setVisible(count > i);
    rows.boxes(i)->setVisible(count > i);
  }
  rows.more(2)->setVisible(count == 2);
  rows.more(3)->setVisible(count == 3);
  rows.less(2)->setVisible(count == 3);
  rows.less(3)->setVisible(count == 4);
}

void Editor::Option1_Click(int i) {
  if (!EditingArmed) return;
  arrangeKind(i, true);
}

void Editor::Option2_Click(int i) {
  if (!EditingArmed) return;
  arrangeChoiceMode(i, true);
}

void Editor::selectKindButtons(int k) {
  if (k < 1 || k > 9) return;
  Option1(KindButton(k))->setChecked(true);
  if (editor::IsGapKind(k)) Option2(choiceMode(k))->setChecked(true);
}

void Editor::arrangeFor(int k) {
  selectKindButtons(k);
  if (k < 1 || k > 9) return;
  arrangeKind(KindButton(k), false);
  if (editor::IsGapKind(k)) arrangeChoiceMode(choiceMode(k), false);
}

void Editor::deselectKindButtons() {
  for (const auto& group : {&Option1, &Option2})
    for (const auto& [i, o] : *group) tk::ClearOptionButtons({o});
}

void Editor::enableKindButtons(bool on) {
  for (const auto& [i, o] : Option1) o->setEnabled(on);
}

void Editor::setOptionsItem(bool visible) {
  mnuOptions->setVisible(visible);
  mnuOptionsBar->setVisible(visible);
}

// The kind's own button enabled and selected, and for gap and substitution
// questions the choice mode with it.
void Editor::showKindButton(int k) {
  Frame2->setVisible(false);
  setOptionsItem(false);
  if (k < 1 || k > 9) return;
  Option1(KindButton(k))->setEnabled(true);
  if (editor::IsGapKind(k)) {
    Option2(choiceMode(k))->setChecked(true);
    Frame2->setVisible(true);
  }
  if (k == 3 || k == 4) setOptionsItem(true);
}

void Editor::ShowQuestion() {
  EditingArmed = false;
  const int q = CurrentQuestion;
  const int k = kind();
  arrangeFor(k);
  InstructionsText->setText(G.Instruction[q]);
  const editor::QuestionFields f = editor::FieldsOf(G, q);
  setFields(f);
  if (k == 1 || k == 3) showRows(gapRows(), G.ChoiceCount[q]);
  if (k == 7) showRows(questionRows(), G.ChoiceCount[q]);
  if (editor::IsGapKind(k)) {
    GapFillChoices->setVisible(k == 1 || k == 3);
    GapFillNoHelp->setVisible(k == 2 || k == 4);
    GapChoices->setVisible(true);
  }

  ShowPicture();
  enableKindButtons(false);
  Frame2->setVisible(false);
  if (q > 1 && G.JoinNext[q - 1] != 0) {
    G.HasPicture[q] = 0;
    ClearPicture();
    ComLoadPicture->setVisible(false);
    ComPaste->setVisible(false);
    InstructionsText->setEnabled(false);
  } else {
    InstructionsText->setEnabled(true);
  }
  showKindButton(k);

  const bool join = G.JoinNext[q] != 0;
  CheckContinue->setChecked(join && k >= 1 && k <= 4);
  Check2->setChecked(join && k == 6);
  Check3->setChecked(join && (k == 5 || k >= 7));

  QuestionComplete = editor::ContentComplete(k, Fields());
  QWidget* first = k <= 4 ? static_cast<QWidget*>(StartText)
                   : k == 7 ? static_cast<QWidget*>(SentenceText2)
                   : k == 8 ? static_cast<QWidget*>(StartBox)
                            : static_cast<QWidget*>(SentenceText);
  focusField(first, static_cast<int>((k == 5 ? G.Sentence[q] : G.TextBefore[q]).size()));

  mnuSaveAs->setEnabled(QuestionComplete);
  setPrintItems(QuestionComplete && printableTitle());
  EditingArmed = true;
}

void Editor::HideQuestionPanels() {
  EditingArmed = false;
  GapChoices->setVisible(false);
  Sequencer->setVisible(false);
  ComOK->setEnabled(false);
  mnuSave->setEnabled(false);
  mnuSaveAs->setEnabled(false);
  setPrintItems(false);
  EditingArmed = true;
}

void Editor::SetCounter() {
  const int total = NewQuestionPending ? G.QuestionCount + 1 : G.QuestionCount;
  QuestionNumber->setCaption(editor::CounterCaption(kind(), CurrentQuestion, total));
}

void Editor::setPrintItems(bool on) {
  mnuPrintWorksheet->setEnabled(on);
  mnuPrintAnswers->setEnabled(on);
}

bool Editor::printableTitle() const {
  const QString& t = G.ExerciseTitle;
  return t != "The four countries 2" && t != "Money 1" && t != "Money 2";
}

void Editor::setNavigation(bool first, bool previous, bool next, bool last) {
  ComFirst->setEnabled(first);
  mnuFirst->setEnabled(first);
  ComPrevious->setEnabled(previous);
  mnuPrevious->setEnabled(previous);
  ComNext->setEnabled(next);
  mnuNext->setEnabled(next);
  ComLast->setEnabled(last);
  mnuLast->setEnabled(last);
}

}  // namespace lx
