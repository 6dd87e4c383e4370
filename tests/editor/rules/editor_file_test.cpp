// The editor's file model: saving the exercise with its staged pictures all
// or nothing, and inserting another file.
#include "editor/rules/editor_file.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <memory>
#include <sys/stat.h>

#include "editor/editor_support.h"
#include "editor/rules/exercise_writer.h"
#include "state/exercise_file.h"
#include "state/helpers.h"
#include "test_support.h"
#include "toolkit/picture.h"

namespace lx::editor {
namespace {

using test::solid;

QColor colourOf(const QString& path) { return tk::LoadPicture(path).pixelColor(0, 0); }

class EditorFileTest : public test::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    s = std::make_unique<Shared>();
    folder = path("ex/");
    QDir().mkpath(folder);
  }

  // An exercise of `n` selecting questions named "Unit" in `folder`.
  void makeExercise(int n) {
    s->ExerciseType = 9;
    s->QuestionCount = static_cast<i16>(n);
    for (int q = 1; q <= n; ++q) {
      s->QuestionKind[q] = 8;
      s->TextBefore[q] = "Find";
      s->Sentence[q] = QString("word %1").arg(q);
    }
    s->ExerciseFolder = folder;
    s->ExerciseTitle = "Unit";
    s->FileName = folder + "Unit.eal";
  }

  QString picture(int q) const { return PictureFile(folder, "Unit", q); }

  std::unique_ptr<Shared> s;
  PictureStore pictures;
  QString folder;
};

TEST_F(EditorFileTest, SaveWritesTheFileAndTheStagedPicturesAndAdoptsThem) {
  makeExercise(2);
  s->HasPicture[2] = -1;
  s->StretchPicture[2] = -1;
  pictures.setImage(2, solid(Qt::red));
  s->FileChanged = -1;
  ASSERT_TRUE(WriteExerciseFile(*s, pictures));
  EXPECT_EQ(readFile(s->FileName), ExerciseBytes(*s));
  EXPECT_EQ(colourOf(picture(2)), QColor(Qt::red));
  EXPECT_FALSE(QFile::exists(picture(1)));
  EXPECT_EQ(s->FileChanged, 0);
  EXPECT_EQ(pictures.source(2).file, picture(2));
  EXPECT_TRUE(pictures.source(2).image.isNull());
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

// After a save the tables hold what the file holds, so that the editor
// shows that and not the text as it was typed.
TEST_F(EditorFileTest, AfterASaveTheTablesHoldWhatTheFileHolds) {
  makeExercise(2);
  s->TextBefore[1] = QString::fromUtf8("  \u0141\u00f3d\u017a \u00a5 ");
  s->Sentence[2] = QString::fromUtf8("\U0001F600 \u20ac");
  ASSERT_TRUE(WriteExerciseFile(*s, pictures));
  auto read = std::make_unique<Shared>();
  ASSERT_TRUE(ParseExercise(readFile(s->FileName), *read));
  for (int q : {1, 2}) {
    EXPECT_EQ(s->TextBefore[q], read->TextBefore[q]);
    EXPECT_EQ(s->Sentence[q], read->Sentence[q]);
  }
  EXPECT_EQ(s->TextBefore[1], QString::fromUtf8("?\u00f3d? \""));
  EXPECT_EQ(s->Sentence[2], QString::fromUtf8("?? \u20ac"));
}

TEST_F(EditorFileTest, PicturesThatChangePlacesAreCopiedFromWhatWasOnDisk) {
  makeExercise(3);
  for (int q : {1, 2}) s->HasPicture[q] = -1;
  ASSERT_TRUE(tk::SavePicture(solid(Qt::red), picture(1)));
  ASSERT_TRUE(tk::SavePicture(solid(Qt::blue), picture(2)));
  const QByteArray blueBytes = readFile(picture(2));
  pictures.adopt(*s, folder, "Unit");
  // Swap questions 1 and 2 through slot 0, as Move does.
  MoveRecord(*s, pictures, 1, 0);
  MoveRecord(*s, pictures, 2, 1);
  MoveRecord(*s, pictures, 0, 2);
  ClearRecord(*s, pictures, 0);
  // Nothing on disk has changed yet.
  EXPECT_EQ(colourOf(picture(1)), QColor(Qt::red));
  EXPECT_FALSE(QFile::exists(PictureFile(folder, "Unit", 0)));
  ASSERT_TRUE(WriteExerciseFile(*s, pictures));
  EXPECT_EQ(readFile(picture(1)), blueBytes) << "copied byte for byte";
  EXPECT_EQ(colourOf(picture(2)), QColor(Qt::red));
  EXPECT_FALSE(QFile::exists(PictureFile(folder, "Unit", 0)));
}

TEST_F(EditorFileTest, SaveAsToAnotherNameCopiesEveryPictureAndLeavesTheOldOnes) {
  makeExercise(2);
  s->HasPicture[1] = -1;
  ASSERT_TRUE(tk::SavePicture(solid(Qt::green), picture(1)));
  pictures.adopt(*s, folder, "Unit");
  s->ExerciseTitle = "Copy";
  s->FileName = folder + "Copy.eal";
  ASSERT_TRUE(WriteExerciseFile(*s, pictures));
  EXPECT_EQ(readFile(PictureFile(folder, "Copy", 1)), readFile(picture(1)));
  EXPECT_TRUE(QFile::exists(picture(1)));
  EXPECT_EQ(pictures.source(1).file, PictureFile(folder, "Copy", 1));
}

TEST_F(EditorFileTest, AFolderThatCannotBeWrittenChangesNothing) {
  makeExercise(1);
  s->HasPicture[1] = -1;
  pictures.setImage(1, solid(Qt::red));
  // A file stands where the folder should be, so even root cannot write.
  writeFile(path("blocked"), "x");
  s->ExerciseFolder = path("blocked/");
  s->FileName = path("blocked/Unit.eal");
  s->FileChanged = -1;
  EXPECT_FALSE(WriteExerciseFile(*s, pictures));
  EXPECT_EQ(dialogs.messages, QStringList{kCantWrite});
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_TRUE(sound.played.isEmpty()) << "the beep, not Mistake.wav";
  EXPECT_EQ(s->FileChanged, -1);
  EXPECT_FALSE(pictures.source(1).image.isNull()) << "still staged";
}

TEST_F(EditorFileTest, WhenThePictureCannotBeWrittenTheOldExerciseStaysWhole) {
  makeExercise(1);
  ASSERT_TRUE(WriteExerciseFile(*s, pictures));
  const QByteArray before = readFile(s->FileName);
  s->Sentence[1] = "changed";
  s->HasPicture[1] = -1;
  pictures.setImage(1, solid(Qt::red));
  QDir().mkpath(picture(1) + "/in the way");  // a folder where the picture should go
  EXPECT_FALSE(WriteExerciseFile(*s, pictures));
  EXPECT_EQ(readFile(s->FileName), before);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Unit.eal"}) << "no temporary file left";
}

TEST_F(EditorFileTest, APictureWhoseSourceHasGoneIsReportedAndLeftOut) {
  makeExercise(1);
  s->HasPicture[1] = -1;
  pictures.setFile(1, path("elsewhere/gone.bmp"));
  ASSERT_TRUE(WriteExerciseFile(*s, pictures));
  EXPECT_EQ(dialogs.messages, QStringList{kPictureNotFound});
  EXPECT_EQ(s->HasPicture[1], 0);
  auto back = std::make_unique<Shared>();
  ASSERT_TRUE(ParseExercise(readFile(s->FileName), *back));
  EXPECT_EQ(back->HasPicture[1], 0);
}

TEST_F(EditorFileTest, APendingQuestionLeftOutKeepsItsStagedPicture) {
  makeExercise(3);
  s->HasPicture[3] = -1;
  pictures.setImage(2, solid(Qt::blue));  // the pending new question's picture
  pictures.setImage(3, solid(Qt::red));
  s->HasPicture[2] = -1;
  ASSERT_TRUE(WriteExerciseFile(*s, pictures, {1, 3}));
  EXPECT_EQ(colourOf(picture(2)), QColor(Qt::red)) << "slot 3 is question 2 in the file";
  EXPECT_EQ(pictures.source(3).file, picture(2));
  EXPECT_FALSE(pictures.source(2).image.isNull());
}

// ---- Insert File

class InsertFileTest : public EditorFileTest {
 protected:
  // Writes an exercise of `n` questions of `type` (kind 8 or 9) at `p`, with a
  // picture for question 1 beside it.
  void writeOther(const QString& p, int type, int n) {
    auto other = std::make_unique<Shared>();
    other->ExerciseType = static_cast<i16>(type);
    other->QuestionCount = static_cast<i16>(n);
    for (int q = 1; q <= n; ++q) {
      other->QuestionKind[q] = type == 9 ? 8 : 9;
      other->TextBefore[q] = QString("other %1").arg(q);
    }
    other->HasPicture[1] = -1;
    writeFile(p, ExerciseBytes(*other));
    ASSERT_TRUE(tk::SavePicture(solid(Qt::yellow), PictureFile(FolderOf(p), TitleOf(p), 1)));
  }
};

TEST_F(InsertFileTest, AppendsTheQuestionsWithPicturesFromTheInsertedFilesOwnFolder) {
  makeExercise(2);
  writeOther(path("other place/More.EAL"), 9, 3);
  int n = 0;
  ASSERT_EQ(InsertExerciseFile(*s, pictures, path("other place/More.EAL"), n), InsertOutcome::Inserted);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(s->QuestionCount, 5);
  EXPECT_EQ(s->TextBefore[3], "other 1");
  EXPECT_EQ(s->TextBefore[5], "other 3");
  EXPECT_EQ(s->HasPicture[3], -1);
  EXPECT_EQ(pictures.source(3).file, path("other place/More Picture 1.bmp"));
  EXPECT_FALSE(QFile::exists(picture(3))) << "staged until Save";
  ASSERT_TRUE(WriteExerciseFile(*s, pictures));
  EXPECT_EQ(colourOf(picture(3)), QColor(Qt::yellow));
}

TEST_F(InsertFileTest, TakesOnlyWhatThereIsRoomFor) {
  makeExercise(0);
  s->ExerciseType = 11;
  s->QuestionCount = 10;
  writeOther(path("o/Halves.eal"), 11, 8);
  int n = 0;
  ASSERT_EQ(InsertExerciseFile(*s, pictures, path("o/Halves.eal"), n), InsertOutcome::Inserted);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(s->QuestionCount, 15);
}

TEST_F(InsertFileTest, RefusesWhatItCannotTake) {
  struct Case {
    const char* name;
    QByteArray bytes;
    InsertOutcome outcome;
  };
  const Case cases[] = {
      {"another type", " 1 \r\n 10 \r\n 0 \r\n 9 \r\n\"a\"\r\n\"b\"\r\n\"\"\r\n 0 \r\n", InsertOutcome::DifferentType},
      {"too many questions", " 21 \r\n 9 \r\n", InsertOutcome::Invalid},
      {"a negative count", "-3 \r\n 9 \r\n", InsertOutcome::Invalid},
      {"empty", " 0 \r\n", InsertOutcome::Empty},
      {"cut short", " 2 \r\n 9 \r\n 0 \r\n 8 \r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"\"\r\n 0 \r\n 0 \r\n", InsertOutcome::Invalid},
      {"picture missing", " 1 \r\n 9 \r\n-1 \r\n 0 \r\n 8 \r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"\"\r\n 0 \r\n",
       InsertOutcome::Invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    makeExercise(2);
    const Shared before = *s;
    writeFile(path("o/In.eal"), c.bytes);
    int n = -1;
    EXPECT_EQ(InsertExerciseFile(*s, pictures, path("o/In.eal"), n), c.outcome);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(s->QuestionCount, 2);
    EXPECT_EQ(s->ExerciseType, 9);
    EXPECT_EQ(s->TextBefore[3], before.TextBefore[3]);
    EXPECT_TRUE(pictures.source(3).empty());
  }
  int n = 0;
  EXPECT_EQ(InsertExerciseFile(*s, pictures, path("o/none.eal"), n), InsertOutcome::Invalid);
}

TEST_F(InsertFileTest, RefusesWhatIsNoExerciseFileWithoutWaiting) {
  makeExercise(2);
  QDir().mkpath(path("o/folder.eal"));
  ASSERT_EQ(mkfifo(QFile::encodeName(path("o/pipe.eal")).constData(), 0600), 0);
  writeOther(path("o/huge.eal"), 9, 1);
  QFile huge(path("o/huge.eal"));
  ASSERT_TRUE(huge.open(QIODevice::Append));
  huge.write(QByteArray(kMaxExerciseBytes, ' '));
  huge.close();
  for (const char* name : {"o/folder.eal", "o/pipe.eal", "o/huge.eal"}) {
    SCOPED_TRACE(name);
    int n = -1;
    EXPECT_EQ(InsertExerciseFile(*s, pictures, path(name), n), InsertOutcome::Invalid);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(s->QuestionCount, 2);
  }
}

}  // namespace
}  // namespace lx::editor
