// The editor's controls and menus as designed, and the events they raise.
#include <QFont>

#include "editor/editor.h"
#include "state/shared_state.h"
#include "toolkit/ansi.h"
#include "toolkit/twips.h"

namespace lx {
namespace {

constexpr quint32 kGrey = 0x00E0E0E0;
// Fields stay white on the grey form, as text boxes are everywhere else.
constexpr quint32 kWhite = 0x00FFFFFF;
constexpr const char* kFace = "Verdana";
constexpr double kPoints = 9.75;

tk::Label* label(QWidget* parent, const QString& caption, int l, int t, int w = 1935, int h = 255) {
  auto* x = new tk::Label(parent, caption);
  x->setFontSpec(kFace, kPoints);
  x->setTransparent(true);
  tk::place(x, l, t, w, h);
  return x;
}

tk::TextBox* box(QWidget* parent, int l, int t, int w, int maxLength = 0) {
  auto* x = new tk::TextBox(parent);
  x->setFontSpec(kFace, kPoints);
  x->setBackColor(kWhite);
  tk::place(x, l, t, w, 375);
  x->setTypingLimit(maxLength);
  return x;
}

tk::TextArea* area(QWidget* parent, int l, int t, int w, int h) {
  auto* x = new tk::TextArea(parent);
  x->setFontSpec(kFace, kPoints);
  tk::setBackColor(x, kWhite);
  tk::place(x, l, t, w, h);
  return x;
}

tk::CheckBox* check(QWidget* parent, const QString& caption, int l, int t, int w = 1215) {
  auto* x = new tk::CheckBox(parent, caption);
  x->setFontSpec(kFace, kPoints);
  // Only the back colour: a disabled box keeps its greyed text.
  tk::setBackColor(x, kGrey);
  tk::place(x, l, t, w, 315);
  return x;
}

tk::CommandButton* button(QWidget* parent, const QString& caption, int l, int t, int w, int h) {
  auto* x = new tk::CommandButton(parent, caption);
  x->setFontSpec(kFace, kPoints, false);
  tk::place(x, l, t, w, h);
  return x;
}

tk::PictureBox* panel(QWidget* parent, int l, int t, int w, int h) {
  auto* x = new tk::PictureBox(parent);
  x->setBackColor(kGrey);
  tk::place(x, l, t, w, h);
  x->setVisible(false);
  return x;
}

// The palette: the foreign letters row by row, then the two rows of symbols.
constexpr int kForeign[57] = {192, 193, 194, 195, 196, 197, 198, 199, 208, 200, 201, 202, 203, 205, 206,
                              207, 204, 209, 210, 211, 212, 214, 216, 217, 218, 219, 220, 224, 225, 226,
                              227, 228, 229, 230, 231, 240, 232, 233, 234, 235, 237, 238, 239, 236, 241,
                              242, 243, 244, 246, 248, 249, 250, 251, 252, 191, 161, 223};
// Char(63..74) by index, with their place in SymbolsBox (row, column).
struct Symbol {
  int index, code, row, column;
};
constexpr Symbol kSymbols[12] = {{63, 188, 0, 0}, {64, 189, 0, 1}, {65, 190, 0, 2}, {66, 178, 0, 3},
                                 {67, 179, 0, 4}, {72, 177, 0, 5}, {68, 167, 1, 0}, {69, 169, 1, 1},
                                 {70, 174, 1, 2}, {71, 182, 1, 3}, {73, 128, 1, 4}, {74, 247, 1, 5}};

}  // namespace

Editor::Editor() {
  makeMainWindow("Lexavo - Editor", false);
  tk::setBackColor(this, kGrey);
  buildMenus();
  clientTop_ = MenuBar->clientTop();
  Move(G.MenuLeft, G.MenuTop, 14085, 10515);

  Background = new tk::PictureBox(this);
  Background->setBackColor(kGrey);
  tk::place(Background, 1400, clientTop_ + 1170, 11400, 8700);

  buildForm();
  buildGapChoices();
  buildSequencer();
  buildQuestions();
  buildSelector();
  buildPictureArea();
  buildPalette();
  // OK stands over the lower edge of the panels.
  ComOK->raise();
  wireCommands();
  wireFields();
  wireKeys();
  Timer1.onTimer = [this] { Reset(); };
}

void Editor::buildForm() {
  Label1 = label(Background, "File name:", 120, 240, 1000);
  FileNameBox = label(Background, "", 1140, 240, 2595, 315);
  FileNameBox->setBorder(true);
  QuestionNumber = label(Background, "", 7440, 240, 2925, 315);
  QuestionNumber->setBorder(true);

  Frame1 = new tk::Frame(Background, "Select question type:");
  Frame1->setFontSpec(kFace, kPoints);
  Frame1->setColors(0, kGrey);
  tk::place(Frame1, 120, 720, 2415, 2985);
  const char* kinds[] = {"Gap-fill", "Substitution", "Rearranging", "Changing", "Questions", "Selecting", "Matching"};
  const char* kindTips[] = {"Inserting missing word(s)",
                            "Replacing word(s)",
                            "Rearranging the order of words or sentences",
                            "Correcting or re-writing",
                            "Multiple-choice questions about the sentences",
                            "Selecting word(s)",
                            "Joining two halves of words or sentences"};
  for (int i = 1; i <= 7; ++i) {
    auto* o = new tk::OptionButton(Frame1, kinds[i - 1]);
    o->setFontSpec(kFace, kPoints);
    o->setToolTip(kindTips[i - 1]);
    tk::place(o, 180, 360 * i, 1695, 315);
    Option1.set(i, o);
  }
  Frame2 = new tk::Frame(Background);
  Frame2->setColors(0, kGrey);
  tk::place(Frame2, 1860, 960, 1935, 1095);
  Frame2->setVisible(false);
  const char* modes[] = {"Multiple-choice", "No help"};
  const char* modeTips[] = {"2 to 4 optiions given", "User has to enter word(s)"};
  for (int i = 1; i <= 2; ++i) {
    auto* o = new tk::OptionButton(Frame2, modes[i - 1]);
    o->setFontSpec(kFace, kPoints);
    o->setToolTip(modeTips[i - 1]);
    tk::place(o, 60, i == 1 ? 240 : 600, 1815, 315);
    Option2.set(i, o);
  }

  CheckRepeat = check(Background, "Repeat instructions", 7800, 3420, 2535);
  CheckRepeat->setToolTip("Check to repeat the instructions for the next question");
  AnswerLabel.set(5, label(Background, "Instructions:", 240, 3960));
  AnswerLabel(5)->setToolTip("Instructions for this question");
  InstructionsText = box(Background, 2280, 3900, 8655);

  ComOK = button(Background, "OK", 9840, 6960, 1095, 375);
  const char* steps[] = {"<<", "<", ">", ">>"};
  tk::CommandButton** nav[] = {&ComFirst, &ComPrevious, &ComNext, &ComLast};
  for (int i = 0; i < 4; ++i) {
    *nav[i] = button(Background, steps[i], 240 + 1560 * i, 7560, 1335, 495);
    (*nav[i])->setFontSpec("MS Sans Serif", 9.75, false);
  }
  ComNew = button(Background, "New Question", 6480, 7560, 2175, 495);
  ComNew->setEnabled(false);
  ComDelete = button(Background, "Delete Question", 8880, 7560, 2175, 495);

  Picture1 = new tk::PictureBox(Background);
  tk::place(Picture1, 4320, 120, 15, 135);
  Picture1->setBackColor(kGrey);
  Picture1->setFocusPolicy(Qt::StrongFocus);
}

void Editor::buildGapChoices() {
  GapChoices = panel(Background, 240, 4440, 10695, 3015);
  Label2 = label(GapChoices, "Start of sentence:", 0, 60);
  Label2->setToolTip("The start of your sentence");
  StartText = box(GapChoices, 2040, 0, 8655);
  AnswerLabel.set(4, label(GapChoices, "Replace:", 0, 540));
  AnswerLabel(4)->setToolTip("The word(s) to be replaced");
  ReplaceBox = box(GapChoices, 2040, 480, 3855);
  AnswerLabel.set(0, label(GapChoices, "with:", 6000, 540, 1935));
  AnswerLabel(0)->setToolTip("The expected answer");
  Choice.set(0, box(GapChoices, 6600, 480, 4095));
  Label5 = label(GapChoices, "End of sentence:", 0, 1020);
  Label5->setToolTip("The end of your sentence");
  EndText = box(GapChoices, 2040, 960, 8655);
  CheckContinue = check(GapChoices, "Continue", 9360, 1440);
  CheckContinue->setToolTip("Check to show next question on same page");

  GapFillChoices = panel(GapChoices, 0, 1440, 9375, 1455);
  GapFillChoices->setVisible(true);
  buildAnswerRows(gapRows(), GapFillChoices, 0, 5175, 30, {7320, 0, 7320, 480, 8400, 480, 7320, 960});

  GapFillNoHelp = panel(GapChoices, 0, 1440, 9255, 1455);
  AnswerLabel.set(6, label(GapFillNoHelp, "Alternative correct answers: (separate with *)", 0, 120, 2760, 615));
  AnswerLabel(6)->setWordWrap(true);
  AnswerLabel(6)->setToolTip("Enter answers other than the expected one which are also acceptable");
  AlternativesText = area(GapFillNoHelp, 2880, 60, 6315, 735);
  AnswerLabel.set(7, label(GapFillNoHelp, "Word(s) in brackets:", 0, 1020, 2760));
  AnswerLabel(7)->setToolTip("Use this if you want a word(s) to appear in brackets after the sentence");
  BracketText = box(GapFillNoHelp, 2880, 960, 2535);
}

void Editor::buildAnswerRows(AnswerRows rows, QWidget* parent, int firstTop, int width, int maxLength,
                             std::array<int, 8> buttons) {
  const char* wrong[] = {"Wrong answer:", "Wrong answer 2:", "Wrong answer 3:"};
  for (int i = 1; i <= 3; ++i) {
    const int top = firstTop + 480 * (i - 1);
    auto* l = label(parent, wrong[i - 1], 0, top + 60);
    l->setToolTip("Enter an incorrect answer");
    rows.labels.set(rows.labelIndex(i), l);
    rows.boxes.set(i, box(parent, 2040, top, width, maxLength));
  }
  // Add 2, Add 3, Remove 2, Remove 3.
  rows.more.set(2, button(parent, "Add", buttons[0], buttons[1], 975, 375));
  rows.more.set(3, button(parent, "Add", buttons[2], buttons[3], 975, 375));
  rows.less.set(2, button(parent, "Remove", buttons[4], buttons[5], 975, 375));
  rows.less.set(3, button(parent, "Remove", buttons[6], buttons[7], 975, 375));
  rows.more(2)->setToolTip("Add a second incorrect answer");
  rows.more(3)->setToolTip("Add a third incorrect answer");
  rows.less(2)->setToolTip("Remove wrong answer 2");
  rows.less(3)->setToolTip("Remove wrong answer 3");
  showRows(rows, 2);
}

void Editor::buildSequencer() {
  Sequencer = panel(Background, 240, 4320, 10695, 3015);
  Label6 = label(Sequencer, "Correct sentence:", 0, 300);
  Label6->setToolTip("The correct version");
  SentenceText = box(Sequencer, 2040, 240, 8655, 80);
  Label8 = label(Sequencer, "Incorrect sentence:", 0, 960);
  Label8->setToolTip("The version to be shown");
  NewText = box(Sequencer, 2040, 900, 8655, 80);
  Label7 = label(Sequencer, "In this exercise you can have up to 16 words / 80 characters in each sentence.", 0, 840,
                 10695);
  Label4 = label(Sequencer, "In this exercise you can have up to 15 sentences.", 0, 1680, 10695);
  Label3 = label(Sequencer, "Alternative correct answers: (separate with *)", 0, 1800, 2760, 615);
  Label3->setWordWrap(true);
  Label3->setToolTip("Other accepatable versions");
  Alternatives2 = area(Sequencer, 2880, 1680, 7815, 735);
  Label13 = label(Sequencer, "Start word(s):", 0, 2700);
  Label13->setToolTip("Use this to tell the user how to start the answer");
  GivenStart = box(Sequencer, 2040, 2640, 5535, 80);
  Check2 = check(Sequencer, "Continue", 8040, 2640);
  Check2->setToolTip("Check to show next question on same page");
  for (QWidget* w : {static_cast<QWidget*>(NewText), static_cast<QWidget*>(Label8),
                     static_cast<QWidget*>(Alternatives2)})
    w->setVisible(false);
}

void Editor::buildQuestions() {
  Questions = panel(Background, 240, 4410, 10695, 2535);
  Label10 = label(Questions, "Sentence:", 0, 60);
  Label10->setToolTip("Enter your sentence");
  SentenceText2 = box(Questions, 2040, 0, 8655);
  AnswerLabel1.set(0, label(Questions, "Correct answer:", 0, 540));
  AnswerLabel1(0)->setToolTip("Enter the correct answer");
  AnswerText.set(0, box(Questions, 2040, 480, 6495));
  buildAnswerRows(questionRows(), Questions, 960, 6495, 0, {8640, 960, 8640, 1470, 9720, 1470, 8640, 1950});
  Check3 = check(Questions, "Continue", 9000, 480);
  Check3->setToolTip("Check to show next question on same page");
}

void Editor::buildSelector() {
  Selector = panel(Background, 240, 4440, 10935, 3015);
  Label11 = label(Selector, "Start of sentence:", 0, 60);
  Label11->setToolTip("The start of your sentence");
  StartBox = box(Selector, 2040, 0, 8655);
  AnswerLabel.set(13, label(Selector, "Selected word(s):", 0, 540));
  AnswerLabel(13)->setToolTip("The word(s) to be selected");
  SelectBox = box(Selector, 2040, 480, 5175);
  Label9 = label(Selector, "End of sentence:", 0, 1020);
  Label9->setToolTip("The end of your sentence");
  EndBox = box(Selector, 2040, 960, 8655);
  Label12 = label(Selector, "In this exercise you can have up to 16 words / 80 characters in each sentence.", 0, 1920,
                  10695);
}

void Editor::buildPictureArea() {
  Check1 = check(Background, "Fit picture to frame", 3840, 240, 2655);
  Check1->setEnabled(false);
  Picture2 = new tk::PictureBox(Background);
  tk::place(Picture2, 3840, 600, 3255, 2295);
  Picture2->setBorder(true);
  Image1 = new tk::Image(Picture2);
  tk::place(Image1, 0, 0, 3225, 2265);
  Image1->setStretch(true);
  ComPaste = button(Background, "Paste Picture", 3840, 3000, 1575, 495);
  ComLoadPicture = button(Background, "Load Picture", 5520, 3000, 1575, 495);
  ComRemovePicture = button(Background, "Remove Picture", 4560, 3000, 1815, 495);
  ComRemovePicture->setVisible(false);
}

void Editor::buildPalette() {
  ComShowForeign = button(Background, "Show foreign characters", 7560, 1800, 2655, 495);
  ComShowSymbols = button(Background, "Show Symbols", 7560, 2520, 2655, 495);
  CharsBox = panel(Background, 7200, 720, 3525, 2775);
  SymbolsBox = panel(Background, 7800, 2040, 2295, 1200);
  auto makeChar = [this](QWidget* parent, int index, int code, int l, int t) {
    auto* b = button(parent, code > 0 ? QString(tk::ansiChar(code)) : QString(), l, t, 375, 375);
    b->setFontSpec(kFace, 10, false);
    b->setFocusPolicy(Qt::NoFocus);  // the caret stays in the field it types into
    b->setProperty("Tag", QStringLiteral("%1").arg(code, 4, 10, QChar('0')));
    Char.set(index, b);
  };
  for (int i = 0; i <= 62; ++i) makeChar(CharsBox, i, i < 57 ? kForeign[i] : 0, 375 * (i % 9), 375 * (i / 9));
  for (const Symbol& s : kSymbols) makeChar(SymbolsBox, s.index, s.code, 375 * s.column, 360 * s.row);
  ComHideForeign = button(CharsBox, "Hide", 1125, 2250, 2250, 375);
  ComHideSymbols = button(SymbolsBox, "Hide", 0, 735, 2250, 375);
}

void Editor::wireCommands() {
  // A kind button acts when the author picks it, not when it is picked
  // already.
  auto kindButton = [this](tk::OptionButton* o, int slot, std::function<void()> click) {
    connect(o, &QAbstractButton::pressed, this, [this, o, slot] { wasChecked_[slot] = o->isChecked(); });
    connect(o, &QAbstractButton::clicked, this, [this, slot, click] {
      const bool again = wasChecked_[slot];
      wasChecked_[slot] = false;
      if (!again) click();
    });
  };
  for (int i = 1; i <= 7; ++i) kindButton(Option1(i), i, [this, i] { Option1_Click(i); });
  for (int i = 1; i <= 2; ++i) kindButton(Option2(i), 7 + i, [this, i] { Option2_Click(i); });

  auto onClick = [this](QAbstractButton* b, void (Editor::*handler)()) {
    connect(b, &QAbstractButton::clicked, this, handler);
  };
  onClick(ComOK, &Editor::ComOK_Click);
  onClick(ComFirst, &Editor::ComFirst_Click);
  onClick(ComPrevious, &Editor::ComPrevious_Click);
  onClick(ComNext, &Editor::ComNext_Click);
  onClick(ComLast, &Editor::ComLast_Click);
  for (int i = 2; i <= 3; ++i) {
    connect(ComMore(i), &QPushButton::clicked, this, [this, i] { ComMore_Click(i); });
    connect(ComLess(i), &QPushButton::clicked, this, [this, i] { ComLess_Click(i); });
    connect(ComMore1(i), &QPushButton::clicked, this, [this, i] { ComMore1_Click(i); });
    connect(ComLess1(i), &QPushButton::clicked, this, [this, i] { ComLess1_Click(i); });
  }

  auto onItem = [this](tk::MenuItem* m, void (Editor::*handler)()) { connect(m, &tk::MenuItem::Click, this, handler); };
  onItem(mnuNew, &Editor::mnuNew_Click);
  onItem(mnuOpen, &Editor::mnuOpen_Click);
  onItem(mnuClose, &Editor::mnuClose_Click);
  onItem(mnuSave, &Editor::mnuSave_Click);
  onItem(mnuSaveAs, &Editor::mnuSaveAs_Click);
  onItem(mnuInsertFile, &Editor::mnuInsertFile_Click);
  onItem(mnuMenu, &Editor::mnuMenu_Click);
  onItem(mnuExit, &Editor::mnuExit_Click);
  onClick(ComNew, &Editor::ComNew_Click);
  onClick(ComDelete, &Editor::ComDelete_Click);
  onClick(ComLoadPicture, &Editor::ComLoadPicture_Click);
  onClick(ComPaste, &Editor::ComPaste_Click);
  onClick(ComRemovePicture, &Editor::ComRemovePicture_Click);
  onClick(ComShowForeign, &Editor::ComShowForeign_Click);
  onClick(ComShowSymbols, &Editor::ComShowSymbols_Click);
  onClick(ComHideForeign, &Editor::ComHideForeign_Click);
  onClick(ComHideSymbols, &Editor::ComHideSymbols_Click);
  connect(Check1, &tk::CheckBox::Click, this, &Editor::Check1_Click);
  for (const auto& [i, b] : Char) connect(b, &QPushButton::clicked, this, [this, i = i] { Char_Click(i); });
  onItem(mnuNewQuestion, &Editor::ComNew_Click);
  onItem(mnuDeleteQuestion, &Editor::ComDelete_Click);
  onItem(mnuMoveQuestion, &Editor::mnuMoveQuestion_Click);
  onItem(mnuOptions, &Editor::mnuOptions_Click);
  onItem(mnuForeign, &Editor::mnuForeign_Click);
  onItem(mnuSymbols, &Editor::mnuSymbols_Click);
  onItem(mnuPrintWorksheet, &Editor::mnuPrintWorksheet_Click);
  onItem(mnuPrintAnswers, &Editor::mnuPrintAnswers_Click);
  onItem(mnuFirst, &Editor::ComFirst_Click);
  onItem(mnuPrevious, &Editor::ComPrevious_Click);
  onItem(mnuNext, &Editor::ComNext_Click);
  onItem(mnuLast, &Editor::ComLast_Click);
  const std::pair<tk::MenuItem*, int> pages[] = {
      {mnuHelpStudent, 0}, {mnuHelpEditor, 3}, {mnuHelpWorksheets, 8}, {mnuHelpAbout, 7}};
  for (const auto& [item, page] : pages)
    connect(item, &tk::MenuItem::Click, this, [this, page = page] { OpenHelp(page); });
}

void Editor::buildMenus() {
  MenuBar = new tk::MenuBar(this);
  tk::Menu* file = MenuBar->addMenu("&File");
  mnuNew = file->addItem("&New", "Ctrl+N");
  mnuOpen = file->addItem("&Open", "Ctrl+O");
  mnuClose = file->addItem("&Close");
  mnuClose->setEnabled(false);
  file->addSeparatorLine();
  mnuSave = file->addItem("&Save", "Ctrl+S");
  mnuSave->setEnabled(false);
  mnuSaveAs = file->addItem("Save &As");
  mnuSaveAs->setEnabled(false);
  mnuPrintWorksheet = file->addItem("&Print a Worksheet", "Ctrl+P");
  mnuPrintWorksheet->setEnabled(false);
  mnuPrintAnswers = file->addItem("P&rint an Answer Sheet");
  mnuPrintAnswers->setEnabled(false);
  file->addSeparatorLine();
  mnuMenu = file->addItem("&Menu");
  mnuExit = file->addItem("&Exit", "Ctrl+E");

  tk::Menu* edit = MenuBar->addMenu("&Edit");
  mnuNewQuestion = edit->addItem("&New Question");
  mnuDeleteQuestion = edit->addItem("&Delete Question");
  mnuMoveQuestion = edit->addItem("&Move Question");
  edit->addSeparatorLine();
  mnuInsertFile = edit->addItem("&Insert File");
  mnuInsertFile->setEnabled(false);

  tk::Menu* view = MenuBar->addMenu("&View");
  mnuNext = view->addItem("&Next Question");
  mnuPrevious = view->addItem("&Previous Question");
  mnuFirst = view->addItem("&First Question");
  mnuLast = view->addItem("&Last Question");
  view->addSeparatorLine();
  mnuForeign = view->addItem("Foreign &Characters");
  mnuSymbols = view->addItem("&Symbols");
  mnuOptionsBar = view->addSeparatorLine();
  mnuOptionsBar->setVisible(false);
  mnuOptions = view->addItem("&Options");
  mnuOptions->setVisible(false);

  tk::Menu* help = MenuBar->addMenu("&Help");
  mnuHelpStudent = help->addItem("&Student interface");
  mnuHelpEditor = help->addItem("&Editor");
  mnuHelpWorksheets = help->addItem("&Worksheets");
  mnuHelpAbout = help->addItem("&About Lexavo");
}

}  // namespace lx
