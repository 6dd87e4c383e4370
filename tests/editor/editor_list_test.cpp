// The list commands over a small exercise: what the tables and the picture
// files hold after each, with and without Save.
#include <QDir>
#include <map>
#include <memory>

#include "editor/question_boxes.h"
#include "editor/rules/exercise_writer.h"
#include "editor/save_box.h"
#include "editor_support.h"
#include "state/exercise_file.h"
#include "toolkit/picture.h"
#include "windows/message_form.h"

namespace lx {
namespace {

using test::solid;

class EditorListTest : public test::EditorTest {
 public:
  // "List": four selecting questions "one" to "four"; two and three have
  // pictures (red, blue); four continues onto nothing.
  void SetUp() override {
    EditorTest::SetUp();
    auto s = std::make_unique<Shared>();
    s->ExerciseType = 9;
    s->QuestionCount = 4;
    const char* words[] = {"one", "two", "three", "four"};
    for (int q = 1; q <= 4; ++q) {
      s->QuestionKind[q] = 8;
      s->TextBefore[q] = "Find";
      s->Sentence[q] = words[q - 1];
      s->Instruction[q] = QString("instruction %1").arg(q);
    }
    s->HasPicture[2] = s->HasPicture[3] = -1;
    s->JoinNext[3] = -1;
    folder = path("d/");
    QDir().mkpath(folder);
    writeFile(folder + "List.eal", editor::ExerciseBytes(*s));
    ASSERT_TRUE(tk::SavePicture(solid(Qt::red, 12, 9), picture(2)));
    ASSERT_TRUE(tk::SavePicture(solid(Qt::blue, 12, 9), picture(3)));
    dialogs.openAnswers.push_back(folder + "List.eal");
    ed().mnuOpen->trigger();
    ASSERT_EQ(G.QuestionCount, 4);
    before = folderState();
  }

  QString picture(int q) const { return editor::PictureFile(folder, "List", q); }
  std::map<QString, QByteArray> folderState() const {
    std::map<QString, QByteArray> out;
    for (const QString& f : QDir(folder).entryList(QDir::Files)) out[f] = readFile(folder + f);
    return out;
  }
  QStringList sentences() const {
    QStringList out;
    for (int q = 1; q <= G.QuestionCount; ++q) out << G.Sentence[q];
    return out;
  }
  // The saved file's sentences, with "*" after those that have a picture.
  QStringList saved() const {
    auto s = std::make_unique<Shared>();
    EXPECT_TRUE(ParseExercise(readFile(folder + "List.eal"), *s));
    QStringList out;
    for (int q = 1; q <= s->QuestionCount; ++q) out << s->Sentence[q] + (s->HasPicture[q] ? "*" : "");
    return out;
  }
  QColor colourOf(int q) const { return tk::LoadPicture(picture(q)).pixelColor(0, 0); }

  void go(int q) {
    while (ed().CurrentQuestion < q) ed().mnuNext->trigger();
    while (ed().CurrentQuestion > q) ed().mnuPrevious->trigger();
  }
  void answerDelete(bool yes) {
    whenModal([yes](QWidget* m) { click(yes ? qobject_cast<MessageForm*>(m)->ComYes : qobject_cast<MessageForm*>(m)->ComNo); });
  }
  void answerNew(int option) {
    whenModal([option](QWidget* m) {
      auto* b = qobject_cast<NewQuestionBox*>(m);
      click(option == 1 ? b->Option1 : option == 2 ? b->Option2 : b->Option3);
      click(b->Command1);
    });
  }
  void answerMove(const QString& number) {
    whenModal([number](QWidget* m) {
      auto* b = qobject_cast<MoveQuestionBox*>(m);
      EXPECT_TRUE(b->Option3->isChecked());
      type(b->Text1, number);
      enter(b->Text1);
    });
  }
  void commitNew(const QString& word) {
    type(ed().StartBox, "Find");
    type(ed().SelectBox, word);
    click(ed().ComOK);
  }
  void save() {
    settle();
    ed().mnuSave->trigger();
    EXPECT_EQ(G.FileChanged, 0);
  }

  QString folder;
  std::map<QString, QByteArray> before;
};

TEST_F(EditorListTest, EachCommandStagesItsPicturesUntilSave) {
  struct Case {
    const char* name;
    std::function<void(EditorListTest&)> act;
    QStringList tables;  // sentences 1..QuestionCount after the command
    QStringList file;    // after Save, "*" marking a picture
    std::map<int, QColor> pictures;  // picture files after Save
  };
  const Case cases[] = {
      {"delete question 2",
       [](EditorListTest& t) {
         t.go(2);
         t.answerDelete(true);
         ed().ComDelete_Click();
       },
       {"one", "three", "four"},
       {"one", "three*", "four"},
       {{2, Qt::blue}}},
      {"delete answered No",
       [](EditorListTest& t) {
         t.go(2);
         t.answerDelete(false);
         ed().ComDelete_Click();
       },
       {"one", "two", "three", "four"},
       {},
       {}},
      {"move question 4 to 2",
       [](EditorListTest& t) {
         t.go(4);
         t.answerMove("2");
         ed().mnuMoveQuestion->trigger();
       },
       {"one", "four", "two", "three"},
       {"one", "four", "two*", "three*"},
       {{3, Qt::red}, {4, Qt::blue}}},
      {"new question before 3",
       [](EditorListTest& t) {
         t.go(3);
         t.answerNew(1);
         ed().ComNew_Click();
         EXPECT_TRUE(ed().Check3->isChecked()) << "it starts with the join of the old question 3";
         EXPECT_FALSE(ed().ComPrevious->isEnabled());
         t.commitNew("new");
       },
       {"one", "two", "new", "three", "four"},
       {"one", "two*", "new", "three*", "four"},
       {{2, Qt::red}, {4, Qt::blue}}},
      {"new question after 2",
       [](EditorListTest& t) {
         t.go(2);
         t.answerNew(2);
         ed().ComNew_Click();
         t.commitNew("new");
       },
       {"one", "two", "new", "three", "four"},
       {"one", "two*", "new", "three*", "four"},
       {{2, Qt::red}, {4, Qt::blue}}},
      {"new question in the middle deleted again",
       [](EditorListTest& t) {
         t.go(2);
         t.answerNew(1);
         ed().ComNew_Click();
         type(ed().SelectBox, "never");
         t.answerDelete(true);
         ed().ComDelete_Click();
       },
       {"one", "two", "three", "four"},
       {"one", "two*", "three*", "four"},
       {{2, Qt::red}, {3, Qt::blue}}},
      {"new question at the end",
       [](EditorListTest& t) {
         ed().mnuLast->trigger();
         ed().ComNew_Click();  // the last question is shown: nothing asked
         EXPECT_EQ(ed().QuestionNumber->Caption(), " Sentence 5 of 5");
         t.commitNew("five");
       },
       {"one", "two", "three", "four", "five"},
       {"one", "two*", "three*", "four", "five"},
       {{2, Qt::red}, {3, Qt::blue}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.openAnswers.push_back(folder + "List.eal");
    if (G.FileChanged != 0) whenModal([](QWidget* m) { click(qobject_cast<SaveBox*>(m)->ComNo); });
    ed().mnuOpen->trigger();
    ASSERT_EQ(sentences(), QStringList({"one", "two", "three", "four"}));
    c.act(*this);
    EXPECT_EQ(sentences(), c.tables);
    EXPECT_EQ(folderState(), before) << "nothing on disk changes before Save";
    if (c.file.isEmpty()) continue;
    save();
    EXPECT_EQ(saved(), c.file);
    for (const auto& [q, colour] : c.pictures) EXPECT_EQ(colourOf(q), colour) << "picture " << q;
    EXPECT_FALSE(QFile::exists(picture(0))) << "the scratch slot never reaches the folder";
    // Back to the exercise as it was, for the next case.
    for (const auto& [name, bytes] : before) writeFile(folder + name, bytes);
    for (const QString& f : QDir(folder).entryList(QDir::Files))
      if (!before.count(f)) QFile::remove(folder + f);
  }
}

TEST_F(EditorListTest, AMoveThroughTheScratchSlotLeavesQuestionOneAlone) {
  go(2);
  answerMove("4");
  ed().mnuMoveQuestion->trigger();
  EXPECT_EQ(sentences(), QStringList({"one", "three", "four", "two"}));
  EXPECT_EQ(G.Instruction[1], "instruction 1");
  EXPECT_EQ(G.JoinNext[1], 0);
  EXPECT_EQ(G.HasPicture[1], 0);
  for (auto field : {&Shared::TextBefore, &Shared::Sentence, &Shared::Instruction}) EXPECT_EQ((G.*field)[0], "");
  EXPECT_EQ(G.JoinNext[0], 0) << "slot 0 is emptied, its join too";
  EXPECT_EQ(G.HasPicture[0], 0);
  EXPECT_TRUE(ed().Pictures.source(0).empty());
  EXPECT_EQ(ed().CurrentQuestion, 4);
  EXPECT_FALSE(ed().ComNext->isEnabled());
  // Question 1 then moved to the end and back keeps what it had.
  go(1);
  EXPECT_EQ(G.JoinNext[0], 0);
  EXPECT_EQ(ed().StartBox->Text(), "Find");
  EXPECT_TRUE(ed().InstructionsText->isEnabled()) << "slot 0 never joins question 1 to anything";
}

TEST_F(EditorListTest, TheMoveBoxRefusesNumbersOutsideTheExercise) {
  go(2);
  whenModal([](QWidget* m) {
    auto* b = qobject_cast<MoveQuestionBox*>(m);
    type(b->Text1, "x9");
    EXPECT_EQ(b->Text1->Text(), "9") << "letters never appear";
    click(b->Command1);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->Text1->Text(), "");
    enter(b->Text1);  // Enter in an empty box does nothing
    EXPECT_TRUE(b->isVisible());
    type(b->Text1, "0");
    click(b->Command1);
    EXPECT_TRUE(b->isVisible());
    click(b->Command2);
  });
  ed().mnuMoveQuestion->trigger();
  EXPECT_EQ(sound.played.count(G.SoundPath + "Mistake.wav"), 2);
  EXPECT_EQ(sentences(), QStringList({"one", "two", "three", "four"}));
}

TEST_F(EditorListTest, LeavingWithANewQuestionInTheMiddleSavesTheExerciseWithoutIt) {
  go(2);
  answerNew(1);
  ed().ComNew_Click();
  type(ed().SelectBox, "half");
  // The prompt comes because of a change made before.
  G.FileChanged = -1;
  whenModal([](QWidget* m) { click(qobject_cast<SaveBox*>(m)->ComYes); });
  ed().mnuExit->trigger();
  EXPECT_EQ(endCalls, 1);
  EXPECT_EQ(saved(), QStringList({"one", "two*", "three*", "four"}));
  EXPECT_EQ(colourOf(2), QColor(Qt::red));
  EXPECT_EQ(colourOf(3), QColor(Qt::blue));
}

TEST_F(EditorListTest, DeletingTheOnlyQuestionStartsAFreshExercise) {
  for (int i = 0; i < 3; ++i) {
    answerDelete(true);
    ed().ComDelete_Click();
  }
  EXPECT_EQ(G.QuestionCount, 1);
  EXPECT_EQ(ed().CurrentQuestion, 1);
  answerDelete(true);
  ed().ComDelete_Click();
  EXPECT_EQ(G.QuestionCount, 0);
  EXPECT_EQ(G.ExerciseTitle, "") << "the next Save asks for a name";
  for (const auto& [i, o] : ed().Option1) EXPECT_TRUE(o->isEnabled()) << i;
  EXPECT_EQ(ed().QuestionNumber->Caption(), " Question 1 of 1");
  EXPECT_EQ(folderState(), before);
}

TEST_F(EditorListTest, DeletingTheLastOfSeveralShowsTheOneBefore) {
  ed().mnuLast->trigger();
  answerDelete(true);
  ed().ComDelete_Click();
  EXPECT_EQ(ed().CurrentQuestion, 3);
  EXPECT_EQ(G.QuestionCount, 3);
  EXPECT_FALSE(ed().ComNext->isEnabled());
  EXPECT_FALSE(ed().ComLast->isEnabled());
  EXPECT_TRUE(ed().mnuSave->Enabled());
}

}  // namespace
}  // namespace lx
