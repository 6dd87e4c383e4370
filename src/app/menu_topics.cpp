// The menu's opening of topics and browsed files, and the hand-over to the
// screen the learner chooses.
#include <QFileInfo>

#include "anigif/ucanigif.h"
#include "app/forms.h"
#include "app/menu.h"
#include "player/choose_task.h"
#include "player/explanation.h"
#include "player/score_dialog.h"
#include "state/exercise_file.h"
#include "state/helpers.h"
#include "state/menu_tables.h"
#include "state/shared_state.h"
#include "state/topic_opening.h"
#include "toolkit/dialogs.h"
#include "toolkit/services.h"
#include "toolkit/twips.h"
#include "windows/screens.h"

namespace lx {

void Menu::wireOpening() {
  for (const auto& [n, label] : TopicLabel) {
    const int topic = n;
    connect(label, &tk::Label::clicked, this, [this, topic] { TopicLabel_Click(topic); });
  }
  for (const auto& [k, heading] : ChoicesHeading) {
    const int index = k;
    connect(heading, &tk::Label::clicked, this, [this, index] { ChoicesHeading_Click(index); });
  }
}

void Menu::TopicLabel_Click(int n) {
  CloseMenus();
  G.ExerciseNumber = static_cast<i16>(n);
  G.ExerciseTitle = TopicLabel(n)->Caption().trimmed();
  G.ExerciseName = ExerciseNameOf(G.ExerciseTitle);
  G.FileName = G.ExercisesPath + G.ExerciseName + "/" + G.ExerciseName + ".eal";
  G.ExerciseFolder = G.ExercisesPath + G.ExerciseName + "/";
  ReadExerciseFile();
  // Only a count that was read reaches the work record.
  if (G.FileValid != -1) return;
  exerciseRead(G.ExerciseFolder + G.ExerciseName + ".txt");
  OpenTopic();
}

void Menu::ChoicesHeading_Click(int k) {
  if (k == 5) Browse();  // the other headings open nothing
}

void Menu::Browse() {
  const int oneLine = menu::OneLineHeight(G.TextSize);
  if (oneLine > 0)
    for (int b = 0; b <= 4; ++b) tk::setHeight(ChoicesBox(b), oneLine);
  tk::FileDialogOptions ask;
  ask.title = "Open";
  ask.filterName = "Exercise Files (*.eal)";
  ask.pattern = "*.eal";
  ask.startFolder = G.ExerciseFolder.isEmpty() ? G.AppPath : G.ExerciseFolder;
  const std::optional<QString> chosen = tk::services().dialogs().openFile(this, ask);
  if (!chosen) return;
  G.ExerciseFolder = ask.startFolder;
  // The path is only ever opened as a file: never run, never taken apart
  // beyond its folder and name.
  const std::optional<QString> file = ExerciseFileOf(*chosen);
  if (!file) {
    G.FileValid = 0;
    MistakeBox(kInvalidFile, this);
    return;
  }
  G.FileName = *file;
  ReadExerciseFile();
  if (G.FileValid != -1) return;
  const QString base = G.FileName.mid(G.FileName.lastIndexOf('/') + 1);
  G.ExerciseTitle = G.ExerciseName = base.left(base.size() - 4);
  G.ExerciseFolder = G.FileName.left(G.FileName.size() - base.size());
  const int slot = ClaimBrowseSlot(G.ExerciseTitle, G.FileName);
  if (slot == 0) {
    MistakeBox("No more files can be opened before you log in again", this);
    return;
  }
  G.ExerciseNumber = static_cast<i16>(200 + slot);
  exerciseRead(G.ExerciseFolder + G.ExerciseTitle + ".txt");
  openingBrowsed_ = true;
  OpenTopic();
  openingBrowsed_ = false;
}

void Menu::exerciseRead(const QString& notePath) {
  G.MaxScore[G.ExerciseNumber] = G.QuestionCount;
  G.JoinNext[G.QuestionCount] = 0;
  setTaskOptions(readNote(notePath));
}

bool Menu::readNote(const QString& path) {
  const std::optional<QString> note = ReadNoteFile(path);
  if (auto* e = qobject_cast<Explanation*>(forms::explanation())) e->setNote(note.value_or(QString()));
  return note.has_value();
}

void Menu::setTaskOptions(bool hasNote) {
  for (int size : {12, 14, 16, 17}) {
    ChooseTaskDialog& d = forms::chooseTask(size);
    d.Option1->setEnabled(hasNote);
    d.Option2->setEnabled(G.QuestionCount != 0);
    d.Option3->setEnabled(G.QuestionCount != 0);
  }
  SetScoreNoteOption(hasNote);
  G.TaskChoice = 0;
}

void Menu::OpenTopic() {
  if (G.UserName.isEmpty()) {
    AskForUser();
    if (G.UserName.isEmpty()) return;
    // The login emptied the browsed files' slots: this file takes one anew,
    // so that no two files share a number in the work record.
    if (openingBrowsed_ && G.ExerciseNumber > 200) {
      const int slot = ClaimBrowseSlot(G.ExerciseTitle, G.FileName);
      G.ExerciseNumber = static_cast<i16>(200 + slot);
      G.MaxScore[G.ExerciseNumber] = G.QuestionCount;
    }
  }
  Command3->setEnabled(true);
  ChooseTaskDialog& dialog = forms::chooseTask(G.TextSize);
  dialog.Timer1.setEnabled(true);
  dialog.ShowModal();
  for (;;) {
    switch (G.TaskChoice) {
      case 1:
        if (DeferredForm* note = forms::explanation()) {
          note->Timer1.setEnabled(true);
          note->ShowModal();
        }
        dialog.ShowModal();  // as it was: its set-up timer stays off
        continue;
      case 2:
        if (SentenceViewer* s = forms::readingScreen(LayoutOfType(G.ExerciseType))) handOver(*s);
        return;
      case 3:
        if (ExerciseScreen* s = forms::exerciseScreen(ScreenOfType(G.ExerciseType))) handOver(*s);
        return;
      default: return;  // Cancel: the menu stays
    }
  }
}

void Menu::handOver(tk::Form& screen) {
  screen.takeStateFrom(*this);
  if (auto* d = qobject_cast<DeferredForm*>(&screen)) d->Timer1.setEnabled(true);
  screen.ShowModeless();
  TobbinBox->setVisible(false);
  Hide();
}

void Menu::Timer2_Timer() {
  Timer2.setEnabled(false);
  OpenTopic();
}

}  // namespace lx
