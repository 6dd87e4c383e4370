// The editor's file commands as an author uses them: entry, New, Open,
// Save, Save As, Insert File, the save prompt and closing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "app/menu.h"
#include "editor/editor_entry.h"
#include "editor/rules/exercise_writer.h"
#include "editor/save_box.h"
#include "editor_support.h"
#include "state/exercise_file.h"
#include "toolkit/picture.h"
#include "windows/message_form.h"

namespace lx {
namespace {

class EditorFilesTest : public test::EditorTest {
 protected:
  // Copies a bundled exercise folder into the program folder; its file path.
  QString bundled(const QString& name) {
    const QString from = test::dataDir() + "/Exercises/" + name + "/";
    const QString to = path("app/Exercises/" + name + "/");
    QDir().mkpath(to);
    for (const QString& f : QDir(from).entryList(QDir::Files)) QFile::copy(from + f, to + f);
    return to + name + ".eal";
  }
  void open(const QString& file) {
    dialogs.openAnswers.push_back(file);
    ed().mnuOpen->trigger();
  }
  // A new exercise named `name` with one committed selecting question.
  void newSelecting(const QString& name) {
    QDir().mkpath(path("app/Exercises/" + name));
    dialogs.saveAnswers.push_back(exercisePath(name));
    Editor& e = ed();
    e.mnuNew->trigger();
    click(e.Option1(6));
    type(e.StartBox, "Anna wears");
    type(e.SelectBox, "red");
    enter(e.SelectBox);  // commits: OK is enabled
  }
};

TEST_F(EditorFilesTest, EnteringFromTheMenuResetsTheEditorToItsFewCommands) {
  Menu& menu = forms::menu();
  menu.ShowModeless();
  ed().Hide();
  G.QuestionCount = 7;
  G.FileChanged = -1;
  ASSERT_TRUE(ShowEditor(menu));
  Editor& e = ed();
  ASSERT_TRUE(test::waitUntil([&] { return !e.Timer1.Enabled(); }));
  EXPECT_EQ(G.ReturnTo, 99);
  EXPECT_EQ(G.QuestionCount, 0);
  EXPECT_EQ(G.FileChanged, 0);
  for (tk::MenuItem* m : {e.mnuNew, e.mnuOpen, e.mnuMenu, e.mnuExit, e.mnuHelpEditor}) EXPECT_TRUE(m->Enabled());
  for (tk::MenuItem* m : {e.mnuSave, e.mnuSaveAs, e.mnuClose, e.mnuInsertFile, e.mnuPrintWorksheet,
                          e.mnuPrintAnswers, e.mnuMoveQuestion, e.mnuNext})
    EXPECT_FALSE(m->Enabled()) << m->text().toStdString();
  for (const auto& [i, o] : e.Option1) EXPECT_FALSE(o->isEnabled()) << i;
  EXPECT_TRUE(e.ComShowForeign->isEnabled());
  EXPECT_FALSE(e.ComNew->isEnabled());
  EXPECT_FALSE(e.ComDelete->isEnabled());
}

TEST_F(EditorFilesTest, NewWritesAnEmptyFileAtOnceAndCancelLeavesTheEditorReset) {
  Editor& e = ed();
  e.mnuNew->trigger();  // the save dialog is cancelled
  for (const auto& [i, o] : e.Option1) EXPECT_FALSE(o->isEnabled()) << i;
  ASSERT_EQ(dialogs.saveAsked.size(), 1u);
  EXPECT_EQ(dialogs.saveAsked[0].title, "Save As");
  EXPECT_EQ(dialogs.saveAsked[0].filterName, "Exercise Files  (*.eal)");
  EXPECT_EQ(dialogs.saveAsked[0].startFolder, G.AppPath);

  dialogs.saveAnswers.push_back(path("app/Exercises/Unit 5"));  // no extension
  e.mnuNew->trigger();
  EXPECT_EQ(readFile(path("app/Exercises/Unit 5.eal")), QByteArray(" 0 \r\n"));
  EXPECT_EQ(G.ExerciseTitle, "Unit 5");
  EXPECT_EQ(e.FileNameBox->Caption(), " Unit 5");
  EXPECT_EQ(e.QuestionNumber->Caption(), " Question 1 of 1");
  for (const auto& [i, o] : e.Option1) EXPECT_TRUE(o->isEnabled() && !o->isChecked()) << i;
}

// A name with quotes, an ampersand, letters beyond ASCII and a "#" is the
// file's name as it stands.
TEST_F(EditorFilesTest, SaveAsKeepsANameOfAnyCharactersAsItStands) {
  Editor& e = ed();
  const QString name = QString::fromUtf8("it's \"odd\" & \u00fc\u20ac #1");
  dialogs.saveAnswers.push_back(path("app/Exercises/" + name + ".eal"));
  e.mnuNew->trigger();
  EXPECT_EQ(readFile(path("app/Exercises/" + name + ".eal")), QByteArray(" 0 \r\n"));
  EXPECT_EQ(G.ExerciseTitle, name);
  EXPECT_EQ(e.FileNameBox->Caption(), " " + name);
  EXPECT_EQ(QDir(path("app/Exercises")).entryList({"*.eal"}), QStringList{name + ".eal"});
}

// The file holds Windows-1252 only. The commit names the characters it
// cannot hold and what it will hold instead; the author changes the text or
// keeps it so, and the editor then shows what the file holds.
TEST_F(EditorFilesTest, CharactersTheFileCannotHoldAreNamedAtTheCommit) {
  auto u = [](const char* t) { return QString::fromUtf8(t); };
  QDir().mkpath(path("app/Exercises/Poland"));
  dialogs.saveAnswers.push_back(exercisePath("Poland"));
  Editor& e = ed();
  e.mnuNew->trigger();
  click(e.Option1(6));
  typeText(e.StartBox, u("\u0141\u00f3d\u017a is"));
  typeText(e.SelectBox, "big");
  typeText(e.EndBox, u("\U0001F600 \u00d3 \u00ef \u20ac."));
  ASSERT_TRUE(e.ComOK->isEnabled());

  dialogs.questionAnswers.push_back(tk::Answer::No);
  click(e.ComOK);
  ASSERT_EQ(dialogs.questions.size(), 1);
  const QString asked = dialogs.questions[0];
  for (const char* line : {"?   in place of   \u0141", "?   in place of   \u017a", "??   in place of   \U0001F600"})
    EXPECT_TRUE(asked.contains(u(line))) << line;
  for (const char* kept : {"\u00f3", "\u00d3", "\u00ef", "\u20ac"}) EXPECT_FALSE(asked.contains(u(kept))) << kept;
  // No: nothing is stored, and the text stays to be changed.
  EXPECT_EQ(G.QuestionCount, 0);
  EXPECT_TRUE(e.NewQuestionPending);
  EXPECT_TRUE(e.ComOK->isEnabled());
  EXPECT_EQ(e.StartBox->Text(), u("\u0141\u00f3d\u017a is"));

  // Yes: the question is kept as the file will hold it, and shown so.
  dialogs.questionAnswers.push_back(tk::Answer::Yes);
  click(e.ComOK);
  EXPECT_EQ(dialogs.questions.size(), 2);
  EXPECT_EQ(G.QuestionCount, 1);
  EXPECT_EQ(G.TextBefore[1], u("?\u00f3d? is"));
  EXPECT_EQ(e.StartBox->Text(), u("?\u00f3d? is"));
  EXPECT_EQ(e.EndBox->Text(), u("?? \u00d3 \u00ef \u20ac."));
  EXPECT_FALSE(e.ComOK->isEnabled()) << "showing the stored text is no edit";
  e.mnuSave->trigger();
  const QByteArray bytes = readFile(exercisePath("Poland"));
  EXPECT_TRUE(bytes.contains("\"?\xF3" "d? is\"\r\n")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("\"?? \xD3 \xEF \x80.\"\r\n")) << bytes.toStdString();
  EXPECT_EQ(dialogs.questions.size(), 2) << "nothing more to ask at the save";
}

// After a save the shown question is what the file holds: blanks at the
// ends of a text are not kept by the file.
TEST_F(EditorFilesTest, AfterASaveTheEditorShowsWhatTheFileHolds) {
  QDir().mkpath(path("app/Exercises/Blanks"));
  dialogs.saveAnswers.push_back(exercisePath("Blanks"));
  Editor& e = ed();
  e.mnuNew->trigger();
  click(e.Option1(6));
  type(e.StartBox, "  Anna wears");
  type(e.SelectBox, "red ");
  click(e.ComOK);
  EXPECT_TRUE(dialogs.questions.isEmpty());
  EXPECT_EQ(e.StartBox->Text(), "  Anna wears") << "kept as typed until the save";
  e.mnuSave->trigger();
  EXPECT_EQ(e.StartBox->Text(), "Anna wears");
  EXPECT_EQ(e.SelectBox->Text(), "red");
  EXPECT_EQ(G.TextBefore[1], "Anna wears");
  EXPECT_FALSE(e.ComOK->isEnabled());
  EXPECT_FALSE(e.mnuSave->Enabled()) << "nothing changed since the save";
}

// The sentence boxes take at most 80 typed characters; a longer sentence
// read from a file stays whole when its question is edited and saved.
TEST_F(EditorFilesTest, ALongSentenceFromAFileSurvivesAnEdit) {
  const QString model = "My brother and his friends walked all the way from the station to the grammar school.";
  ASSERT_GT(model.size(), 80);
  const QString file = exercisePath("Long");
  QDir().mkpath(QFileInfo(file).path());
  writeFile(file, " 1 \r\n 7 \r\n 0 \r\n 6 \r\n\"" + model.toLatin1() + "\"\r\n\"my brother walked.\"\r\n\"\"\r\n\"\"\r\n 0 \r\n");
  open(file);
  Editor& e = ed();
  EXPECT_EQ(e.NewText->Text(), model);
  type(e.SentenceText, " Now.");
  click(e.ComOK);
  EXPECT_EQ(G.TextBefore[1], model);
  e.mnuSave->trigger();
  ReadExerciseFile();
  EXPECT_EQ(G.TextBefore[1], model);
  EXPECT_EQ(G.Sentence[1], "my brother walked. Now.");
}

TEST_F(EditorFilesTest, BundledExercisesOpenAndSaveUnchangedByteForByte) {
  const QStringList names = QDir(test::dataDir() + "/Exercises").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    const QString file = bundled(name);
    const QByteArray before = readFile(file);
    open(file);
    ASSERT_EQ(G.FileValid, -1);
    Editor& e = ed();
    EXPECT_EQ(G.FileChanged, 0);
    EXPECT_FALSE(e.mnuSave->Enabled());
    EXPECT_EQ(e.CurrentQuestion, 1);
    // Every question shown once, then the file written over itself.
    for (int q = 2; q <= G.QuestionCount; ++q) e.mnuNext->trigger();
    EXPECT_EQ(e.CurrentQuestion, G.QuestionCount);
    dialogs.saveAnswers.push_back(file);
    dialogs.questionAnswers.push_back(tk::Answer::Yes);
    e.mnuSaveAs->trigger();
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions.takeFirst(), "File already exists\nDo you want to relace it?");
    EXPECT_EQ(readFile(file), before);
  }
}

TEST_F(EditorFilesTest, OpeningATopicsFileNamesItAfterTheTopic) {
  Menu& menu = forms::menu();
  open(bundled("Much or many"));
  EXPECT_EQ(ed().FileNameBox->Caption(), menu.TopicLabel(G.ExerciseNumber)->Caption());
  EXPECT_EQ(ed().FileNameBox->Caption(), " Much or many ?");
  // A topic whose file name has lost its full stop.
  const int there = 90;
  ASSERT_EQ(menu.TopicLabel(there)->Caption(), " There, their, etc. 1");
  QDir().mkpath(path("d"));
  writeFile(path("d/There, their, etc 1.eal"), readFile(bundled("Much or many")));
  open(path("d/There, their, etc 1.eal"));
  EXPECT_EQ(G.ExerciseNumber, there);
  EXPECT_EQ(ed().FileNameBox->Caption(), " There, their, etc. 1");
  // Any other file leaves the box empty.
  writeFile(path("d/Mine.EAL"), readFile(bundled("Much or many")));
  open(path("d/Mine.EAL"));
  EXPECT_EQ(G.FileValid, -1) << "the extension in capitals is still an exercise file";
  EXPECT_EQ(G.ExerciseTitle, "Mine");
  EXPECT_EQ(ed().FileNameBox->Caption(), "");
}

TEST_F(EditorFilesTest, AnEmptyFileLetsTheAuthorPickAnyKindForQuestionOne) {
  writeFile(path("d/Empty.eal"), " 0 \r\n");
  open(path("d/Empty.eal"));
  Editor& e = ed();
  EXPECT_EQ(G.QuestionCount, 1);
  EXPECT_FALSE(e.NewQuestionPending);
  for (const auto& [i, o] : e.Option1) EXPECT_TRUE(o->isEnabled()) << i;
  EXPECT_FALSE(e.mnuSaveAs->Enabled()) << "nothing to save before question 1 is made";
  for (QWidget* w : {static_cast<QWidget*>(e.ComNew), static_cast<QWidget*>(e.ComDelete)}) EXPECT_FALSE(w->isEnabled());
  for (tk::MenuItem* m : {e.mnuNewQuestion, e.mnuDeleteQuestion, e.mnuMoveQuestion}) EXPECT_FALSE(m->Enabled());
  click(e.Option1(6));
  type(e.StartBox, "Big");
  type(e.SelectBox, "dogs");
  click(e.ComOK);
  EXPECT_EQ(G.QuestionCount, 1);
  e.mnuSave->trigger();
  auto back = std::make_unique<Shared>();
  ASSERT_TRUE(ParseExercise(readFile(path("d/Empty.eal")), *back));
  EXPECT_EQ(back->QuestionCount, 1);
  EXPECT_EQ(back->Sentence[1], "dogs");
}

TEST_F(EditorFilesTest, AFileWhoseFirstQuestionIsEmptyIsFilledInFirst) {
  auto s = std::make_unique<Shared>();
  s->QuestionCount = 2;
  s->ExerciseType = 7;
  s->QuestionKind[1] = s->QuestionKind[2] = 6;
  s->Sentence[2] = "He go home.";
  s->TextBefore[2] = "He goes home.";
  QDir().mkpath(path("d"));
  writeFile(path("d/Amend.eal"), editor::ExerciseBytes(*s));
  open(path("d/Amend.eal"));
  Editor& e = ed();
  EXPECT_TRUE(e.Option1(4)->isChecked());
  EXPECT_EQ(e.Label8->Caption(), "Correct sentence:");
  EXPECT_EQ(e.Label8->toolTip(), "The expected answer");
  EXPECT_EQ(e.Label6->toolTip(), "The given sentence");
  EXPECT_FALSE(e.ComNew->isEnabled());
  EXPECT_FALSE(e.ComDelete->isEnabled());
  EXPECT_FALSE(e.mnuMoveQuestion->Enabled());
}

TEST_F(EditorFilesTest, AFailedSaveAsKeepsTheOldFileAndTheOldNames) {
  newSelecting("Unit");
  Editor& e = ed();
  e.mnuSave->trigger();
  const QByteArray saved = readFile(exercisePath("Unit"));
  type(e.EndBox, " shoes.");
  click(e.ComOK);
  writeFile(path("blocked"), "a file where a folder should be");
  dialogs.saveAnswers.push_back(path("blocked/Copy.eal"));
  e.mnuSaveAs->trigger();
  EXPECT_EQ(dialogs.messages, QStringList{editor::kCantWrite});
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_EQ(G.ExerciseTitle, "Unit");
  EXPECT_EQ(G.ExerciseFolder, path("app/Exercises/Unit/"));
  EXPECT_EQ(G.FileName, exercisePath("Unit"));
  EXPECT_EQ(e.FileNameBox->Caption(), " Unit");
  EXPECT_EQ(G.FileChanged, -1);
  EXPECT_TRUE(e.mnuSave->Enabled());
  EXPECT_EQ(readFile(exercisePath("Unit")), saved);
  // The save prompt still comes on leaving; a save that fails keeps the
  // editor open with its changes.
  QFile::remove(exercisePath("Unit"));
  QDir().rmdir(path("app/Exercises/Unit"));
  writeFile(path("app/Exercises/Unit"), "now a file");
  whenModal([](QWidget* m) { click(qobject_cast<SaveBox*>(m)->ComYes); });
  e.mnuExit->trigger();
  EXPECT_EQ(endCalls, 0);
  EXPECT_EQ(G.FileChanged, -1);
  EXPECT_EQ(sound.played.count(G.SoundPath + "Mistake.wav"), 1);
}

TEST_F(EditorFilesTest, TheSavePromptOnClosingTheWindow) {
  newSelecting("Unit");
  Editor& e = ed();
  whenModal([](QWidget* m) { click(qobject_cast<SaveBox*>(m)->ComCancel); });
  EXPECT_FALSE(e.close());
  EXPECT_TRUE(e.isVisible());
  EXPECT_EQ(endCalls, 0);
  whenModal([](QWidget* m) {
    EXPECT_EQ(qobject_cast<SaveBox*>(m)->Label1->Caption(), "Save file?");
    click(qobject_cast<SaveBox*>(m)->ComYes);
  });
  e.mnuExit->trigger();
  EXPECT_EQ(endCalls, 1);
  EXPECT_EQ(G.FileChanged, 0);
  auto back = std::make_unique<Shared>();
  ASSERT_TRUE(ParseExercise(readFile(exercisePath("Unit")), *back));
  EXPECT_EQ(back->QuestionCount, 1);
}

TEST_F(EditorFilesTest, MenuHandsOverAfterThePromptAndDontSaveLeavesTheFolderAsItWas) {
  newSelecting("Unit");
  Editor& e = ed();
  e.mnuSave->trigger();
  const QStringList before = QDir(path("app/Exercises/Unit")).entryList(QDir::Files);
  const QByteArray saved = readFile(exercisePath("Unit"));
  type(e.EndBox, " shoes.");
  click(e.ComOK);
  whenModal([](QWidget* m) { click(qobject_cast<SaveBox*>(m)->ComNo); });
  e.mnuMenu->trigger();
  EXPECT_FALSE(e.isVisible());
  EXPECT_TRUE(forms::menu().isVisible());
  EXPECT_EQ(G.ReturnTo, 0);
  EXPECT_EQ(readFile(exercisePath("Unit")), saved);
  EXPECT_EQ(QDir(path("app/Exercises/Unit")).entryList(QDir::Files), before);
}

TEST_F(EditorFilesTest, InsertFileAppendsTheQuestionsOfAFileOfTheSameType) {
  const QString file = bundled("Find the adjective 1");
  open(file);
  Editor& e = ed();
  ASSERT_EQ(G.QuestionCount, 10);
  open(file);  // nothing changed: no prompt
  dialogs.openAnswers.push_back(bundled("Find the adjective 1"));
  e.mnuInsertFile->trigger();
  EXPECT_EQ(dialogs.openAsked.back().title, "Insert File");
  EXPECT_EQ(G.QuestionCount, 20);
  EXPECT_EQ(G.FileChanged, -1);
  EXPECT_EQ(e.QuestionNumber->Caption(), " Sentence 1 of 20");
  EXPECT_EQ(e.CurrentQuestion, 1) << "the shown question stays";
  EXPECT_TRUE(e.mnuLast->Enabled());
  EXPECT_FALSE(e.mnuInsertFile->Enabled()) << "no room left";
  EXPECT_EQ(G.Sentence[11], G.Sentence[1]);
}

// Every command that adds a question stops at the type's limit: 15 joined
// halves here. New Question stayed on after Insert File reached it, and a
// 16th question could be committed and saved.
TEST_F(EditorFilesTest, AtTheLimitOfItsTypeNoCommandAddsAQuestion) {
  const QString file = bundled("Compound nouns 1");
  open(file);
  Editor& e = ed();
  ASSERT_EQ(G.ExerciseType, 10);
  ASSERT_EQ(G.QuestionCount, 10);
  ASSERT_TRUE(e.ComNew->isEnabled()) << "room for more";
  dialogs.openAnswers.push_back(file);
  e.mnuInsertFile->trigger();
  ASSERT_EQ(G.QuestionCount, 15);
  auto noneAdds = [&] {
    EXPECT_FALSE(e.ComNew->isEnabled());
    EXPECT_FALSE(e.mnuNewQuestion->Enabled());
    EXPECT_FALSE(e.mnuInsertFile->Enabled());
  };
  noneAdds();
  for (tk::CommandButton* step : {e.ComLast, e.ComPrevious, e.ComFirst, e.ComNext}) {
    click(step);
    noneAdds();
  }
  // Called all the same, the commands add nothing.
  e.ComNew_Click();
  EXPECT_FALSE(e.NewQuestionPending);
  dialogs.openAnswers.push_back(file);
  e.mnuInsertFile_Click();
  EXPECT_EQ(G.QuestionCount, 15);
  e.mnuSave->trigger();
  ReadExerciseFile();
  EXPECT_EQ(G.FileValid, -1);
  EXPECT_EQ(G.QuestionCount, 15);
  dialogs.openAnswers.clear();
}

TEST_F(EditorFilesTest, InsertFileRefusesAnotherTypeAndAnInvalidFile) {
  open(bundled("Find the adjective 1"));
  Editor& e = ed();
  dialogs.openAnswers.push_back(bundled("Proverbs"));
  QString shown;
  whenModal([&](QWidget* m) {
    auto* f = qobject_cast<MessageForm*>(m);
    ASSERT_NE(f, nullptr);
    shown = f->Label1->Caption();
    EXPECT_TRUE(f->ComOK->isVisible());
    EXPECT_FALSE(f->ComYes->isVisible());
    click(f->ComOK);
  });
  e.mnuInsertFile->trigger();
  EXPECT_EQ(shown, "Different type of exercise!");
  EXPECT_EQ(G.QuestionCount, 10);
  EXPECT_EQ(G.ExerciseType, 9);
  EXPECT_EQ(G.FileChanged, 0);

  writeFile(path("d/Many.eal"), " 25 \r\n 9 \r\n");
  dialogs.openAnswers.push_back(path("d/Many.eal"));
  e.mnuInsertFile->trigger();
  EXPECT_EQ(dialogs.messages, QStringList{kInvalidFile});
  EXPECT_EQ(G.QuestionCount, 10);
}

TEST_F(EditorFilesTest, SaveAsToAnotherNameTakesThePicturesAlong) {
  const QString file = bundled("The four countries 1");
  open(file);
  ASSERT_EQ(G.HasPicture[1], -1);
  ASSERT_FALSE(ed().Image1->Picture().isNull()) << "question 1 shows its picture";
  dialogs.saveAnswers.push_back(path("d/Countries.eal"));
  QDir().mkpath(path("d"));
  ed().mnuSaveAs->trigger();
  const QString oldPicture = path("app/Exercises/The four countries 1/The four countries 1 Picture 1.bmp");
  EXPECT_EQ(readFile(path("d/Countries Picture 1.bmp")), readFile(oldPicture));
  EXPECT_TRUE(QFile::exists(oldPicture));
  EXPECT_EQ(readFile(path("d/Countries.eal")), readFile(file));
}

TEST_F(EditorFilesTest, TheHelpItemsOpenTheirPages) {
  Editor& e = ed();
  const std::pair<tk::MenuItem*, int> items[] = {
      {e.mnuHelpStudent, 0}, {e.mnuHelpEditor, 3}, {e.mnuHelpWorksheets, 8}, {e.mnuHelpAbout, 7}};
  for (const auto& [item, page] : items) {
    int shown = -1;
    whenModal([&shown](QWidget* m) {
      shown = G.ExerciseNumber;
      m->hide();
    });
    item->trigger();
    EXPECT_EQ(shown, page);
    EXPECT_EQ(G.ExerciseNumber, page) << "the page shown last";
  }
}

}  // namespace
}  // namespace lx
