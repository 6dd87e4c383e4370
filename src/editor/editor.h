#pragma once
// The exercise editor: one full-size window that shows one question of the
// current exercise at a time in a form of seven kind buttons, an instruction
// line, a picture and one of four panels of fields. Its menus create, open,
// save, combine and print exercise files.
#include "editor/rules/editor_file.h"
#include "editor/rules/question_rules.h"
#include "toolkit/controls.h"
#include "toolkit/dialogs.h"
#include "toolkit/form.h"
#include "toolkit/inputs.h"
#include "toolkit/menus.h"
#include "toolkit/timer.h"

namespace lx {

class Editor : public tk::Form {
  Q_OBJECT
 public:
  Editor();

  // ---- The question form (places in twips, on Background).
  tk::PictureBox* Background;
  tk::Label* Label1;
  tk::Label* FileNameBox;
  tk::Label* QuestionNumber;
  tk::Frame* Frame1;
  tk::ControlArray<tk::OptionButton> Option1;  // 1..7, the kinds
  tk::Frame* Frame2;
  tk::ControlArray<tk::OptionButton> Option2;  // 1 "Multiple-choice", 2 "No help"
  tk::CheckBox* CheckRepeat;
  tk::ControlArray<tk::Label> AnswerLabel;  // 0..7 and 13
  tk::TextBox* InstructionsText;

  // GapChoices: gap-fill and substitution.
  tk::PictureBox* GapChoices;
  tk::Label* Label2;
  tk::TextBox* StartText;
  tk::TextBox* ReplaceBox;
  tk::ControlArray<tk::TextBox> Choice;  // 0 the answer, 1..3 wrong answers
  tk::Label* Label5;
  tk::TextBox* EndText;
  tk::CheckBox* CheckContinue;
  tk::PictureBox* GapFillChoices;
  tk::ControlArray<tk::CommandButton> ComMore;  // 2, 3
  tk::ControlArray<tk::CommandButton> ComLess;  // 2, 3
  tk::PictureBox* GapFillNoHelp;
  tk::TextArea* AlternativesText;
  tk::TextBox* BracketText;

  // Sequencer: rearranging, changing and matching.
  tk::PictureBox* Sequencer;
  tk::Label* Label6;
  tk::TextBox* SentenceText;
  tk::Label* Label8;
  tk::TextBox* NewText;
  tk::Label* Label7;
  tk::Label* Label4;
  tk::Label* Label3;
  tk::TextArea* Alternatives2;
  tk::Label* Label13;
  tk::TextBox* GivenStart;
  tk::CheckBox* Check2;

  // Questions.
  tk::PictureBox* Questions;
  tk::Label* Label10;
  tk::TextBox* SentenceText2;
  tk::ControlArray<tk::Label> AnswerLabel1;  // 0, 10 (the first wrong answer), 2, 3
  tk::ControlArray<tk::TextBox> AnswerText;  // 0..3
  tk::ControlArray<tk::CommandButton> ComMore1;  // 2, 3
  tk::ControlArray<tk::CommandButton> ComLess1;  // 2, 3
  tk::CheckBox* Check3;

  // Selector.
  tk::PictureBox* Selector;
  tk::Label* Label11;
  tk::TextBox* StartBox;
  tk::TextBox* SelectBox;
  tk::Label* Label9;
  tk::TextBox* EndBox;
  tk::Label* Label12;

  tk::CommandButton* ComOK;
  tk::CommandButton* ComFirst;
  tk::CommandButton* ComPrevious;
  tk::CommandButton* ComNext;
  tk::CommandButton* ComLast;
  tk::CommandButton* ComNew;
  tk::CommandButton* ComDelete;

  // The question's picture.
  tk::CheckBox* Check1;
  tk::PictureBox* Picture2;
  tk::Image* Image1;
  tk::CommandButton* ComPaste;
  tk::CommandButton* ComLoadPicture;
  tk::CommandButton* ComRemovePicture;

  // The character palette.
  tk::CommandButton* ComShowForeign;
  tk::CommandButton* ComShowSymbols;
  tk::PictureBox* CharsBox;
  tk::PictureBox* SymbolsBox;
  tk::CommandButton* ComHideForeign;
  tk::CommandButton* ComHideSymbols;
  tk::ControlArray<tk::CommandButton> Char;  // 0..74

  // Takes the focus after a reset, so that no field shows a caret.
  tk::PictureBox* Picture1;
  tk::Timer Timer1{this, 20};

  // ---- Menus.
  tk::MenuBar* MenuBar;
  tk::MenuItem* mnuNew;
  tk::MenuItem* mnuOpen;
  tk::MenuItem* mnuClose;
  tk::MenuItem* mnuSave;
  tk::MenuItem* mnuSaveAs;
  tk::MenuItem* mnuPrintWorksheet;
  tk::MenuItem* mnuPrintAnswers;
  tk::MenuItem* mnuMenu;
  tk::MenuItem* mnuExit;
  tk::MenuItem* mnuNewQuestion;
  tk::MenuItem* mnuDeleteQuestion;
  tk::MenuItem* mnuMoveQuestion;
  tk::MenuItem* mnuInsertFile;
  tk::MenuItem* mnuNext;
  tk::MenuItem* mnuPrevious;
  tk::MenuItem* mnuFirst;
  tk::MenuItem* mnuLast;
  tk::MenuItem* mnuForeign;
  tk::MenuItem* mnuSymbols;
  QAction* mnuOptionsBar;  // the separator before Options
  tk::MenuItem* mnuOptions;
  tk::MenuItem* mnuHelpStudent;
  tk::MenuItem* mnuHelpEditor;
  tk::MenuItem* mnuHelpWorksheets;
  tk::MenuItem* mnuHelpAbout;

  // ---- Window state.
  int CurrentQuestion = 1;
  bool NewQuestionPending = true;
  int QuestionBeforeNew = 0;
  bool EditingArmed = true;
  bool QuestionComplete = false;
  // -1 none, 0..3 Choice or AnswerText, 4 StartText, 5 EndText.
  int LastFocusedField = 0;
  QString OldTitle, OldFolder;

  // The pictures of the questions, staged until the next save.
  editor::PictureStore Pictures;

  // ---- The question form.
  void Option1_Click(int i);
  void Option2_Click(int i);
  void ShowQuestion();
  void HideQuestionPanels();
  void SetCounter();
  // The kind button (Option1) of a question kind 1..9.
  static int KindButton(int kind);

  // ---- The question's picture.
  void ShowPicture();
  void ClearPicture();
  // Shows `img` in the frame, stretched or at its own size and centred.
  void FitPicture(const QImage& img, bool stretch);

  // ---- Commit and edit marking.
  void ComOK_Click();
  void CheckQuestionComplete();
  void QuestionEdited();
  void ComMore_Click(int i);
  void ComLess_Click(int i);
  void ComMore1_Click(int i);
  void ComLess1_Click(int i);
  // The form's fields as plain values.
  editor::QuestionFields Fields() const;
  void setFields(const editor::QuestionFields& f);

  // ---- File commands.
  void Reset();  // the handler of Timer1
  void mnuNew_Click();
  void mnuOpen_Click();
  void mnuClose_Click();
  void mnuSave_Click();
  void mnuSaveAs_Click();
  void mnuInsertFile_Click();
  void mnuMenu_Click();
  void mnuExit_Click();
  void OpenHelp(int page);

  // ---- List commands.
  void ComFirst_Click();
  void ComPrevious_Click();
  void ComNext_Click();
  void ComLast_Click();
  void ComNew_Click();
  void ComDelete_Click();
  void mnuMoveQuestion_Click();

  // ---- Set-up, pictures, palette and printing.
  void mnuOptions_Click();
  void ComLoadPicture_Click();
  void ComPaste_Click();
  void ComRemovePicture_Click();
  void Check1_Click();
  void ComShowForeign_Click();
  void ComShowSymbols_Click();
  void ComHideForeign_Click();
  void ComHideSymbols_Click();
  void mnuForeign_Click();
  void mnuSymbols_Click();
  void Char_Click(int i);
  void mnuPrintWorksheet_Click();
  void mnuPrintAnswers_Click();

  void KeyPress(int& ascii) override;
  bool QueryUnload() override;
  void Resized() override;

 private:
  void buildForm();
  void buildGapChoices();
  void buildSequencer();
  void buildQuestions();
  void buildSelector();
  void buildPictureArea();
  void buildPalette();
  void buildMenus();
  void wireCommands();
  void wireFields();
  void wireKeys();

  // Arranges the panel of kind button i (1..7) or of Option2 button i; an
  // author's click also sets the kind and type and may ask for the type.
  // False when the set-up dialog was cancelled.
  bool arrangeKind(int i, bool byAuthor);
  void arrangeChoiceMode(int i, bool byAuthor);
  void arrangeReplaceRow();
  // The wrong-answer rows 2 and 3 of the gap panel (Choice) or of
  // Questions (AnswerText), with their labels and Add and Remove buttons.
  struct AnswerRows {
    tk::ControlArray<tk::Label>& labels;
    tk::ControlArray<tk::TextBox>& boxes;
    tk::ControlArray<tk::CommandButton>& more;
    tk::ControlArray<tk::CommandButton>& less;
    bool questions;
    // AnswerLabel1 has the first wrong answer's label at 10.
    int labelIndex(int i) const { return questions && i == 1 ? 10 : i; }
  };
  AnswerRows gapRows() { return {AnswerLabel, Choice, ComMore, ComLess, false}; }
  AnswerRows questionRows() { return {AnswerLabel1, AnswerText, ComMore1, ComLess1, true}; }
  void buildAnswerRows(AnswerRows rows, QWidget* parent, int firstTop, int width, int maxLength,
                       std::array<int, 8> buttons);
  // The rows shown for `count` answers.
  void showRows(AnswerRows rows, int count);
  void addRow(AnswerRows rows, int i);
  void removeRow(AnswerRows rows, int i);
  void selectKindButtons(int kind);
  // After a save: the shown question's fields as the file now holds them.
  void showWhatTheFileHolds();
  // Room for one more question by the limit of the exercise's type.
  bool roomForQuestion() const;
  // New Question and Insert File add questions: without room they are off.
  void offWithoutRoom();
  // Selects the buttons of `kind` and arranges its panels for a question
  // being shown, not for a kind the author picks.
  void arrangeFor(int kind);
  // The choice mode (Option2) of a gap or substitution kind.
  static int choiceMode(int kind) { return kind % 2 == 1 ? 1 : 2; }
  void deselectKindButtons();
  void enableKindButtons(bool on);
  void setOptionsItem(bool shown);
  void showKindButton(int kind);
  void readyForFirstQuestion();
  void clearFields();
  void setPrintItems(bool on);
  bool printableTitle() const;
  void setNavigation(bool first, bool previous, bool next, bool last);
  void focusField(QWidget* w, int caret = -1);
  bool shown(const QWidget* w) const { return w->isVisibleTo(this); }
  // The kind of the question shown.
  int kind() const;

  // File commands.
  bool savePrompt();
  bool saveExercise();
  bool saveAs();
  void afterOpen();
  void topicMatch();
  std::vector<int> writtenSlots() const;
  // A file dialog for exercises, opening in the exercise folder.
  tk::FileDialogOptions exerciseDialog(const QString& title) const;

  // Shows question `target` for one of the four navigation commands, which
  // decides the commands enabled beside it.
  enum class Step { First, Previous, Next, Last };
  void navigate(int target, Step how);
  // A picture loaded or pasted for the shown question, staged until Save.
  void takePicture(const QImage& img);
  // Paste and Load without a picture, Remove with one.
  void showPictureButtons(bool hasPicture);
  // The field a palette character goes to: LastFocusedField when it is a
  // gap field that is shown, else nullptr.
  tk::TextBox* paletteTarget() const;
  void showPalette(bool foreign, bool open);
  // Arrow keys between the gap fields.
  void gapArrow(QWidget* from, int& keyCode);

  bool resizing_ = false;
  int clientTop_ = 0;
  bool wasChecked_[10] = {};
};

}  // namespace lx
