// The exercise file writer against the reader: the bundled files come back
// byte for byte, and each kind writes exactly the lines the reader expects.
#include "editor/rules/exercise_writer.h"

#include <QDir>
#include <QFile>
#include <memory>

#include "state/exercise_file.h"
#include "test_support.h"

namespace lx::editor {
namespace {

class ExerciseWriterTest : public test::AppTest {};

QByteArray lines(std::initializer_list<const char*> values) {
  QByteArray out;
  for (const char* v : values) out += QByteArray(v) + "\r\n";
  return out;
}

TEST_F(ExerciseWriterTest, EveryBundledExerciseReadsAndWritesBackByteForByte) {
  const QDir root(test::dataDir() + "/Exercises");
  const QStringList folders = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  ASSERT_FALSE(folders.isEmpty());
  for (const QString& folder : folders) {
    SCOPED_TRACE(folder.toStdString());
    const QByteArray bytes = readFile(root.filePath(folder + "/" + folder + ".eal"));
    ASSERT_FALSE(bytes.isEmpty());
    auto s = std::make_unique<Shared>();
    ASSERT_TRUE(ParseExercise(bytes, *s));
    EXPECT_EQ(ExerciseBytes(*s), bytes);
  }
}

TEST_F(ExerciseWriterTest, EachKindWritesTheLinesOfItsKind) {
  struct Case {
    const char* name;
    int type, kind;
    QByteArray expected;  // after QuestionCount, ExerciseType, HasPicture
  };
  auto s = std::make_unique<Shared>();
  s->QuestionCount = 1;
  s->TextBefore[1] = "before";
  s->TextAfter[1] = "after";
  s->Sentence[1] = "answer";
  s->WrongChoice1[1] = "w1";
  s->WrongChoice2[1] = "w2";
  s->WrongChoice3[1] = "w3";
  s->HighlightText[1] = "high";
  s->Alternatives[1] = "a*b";
  s->Instruction[1] = "Do it.";
  s->HintText[1] = "hint";
  s->JoinNext[1] = -1;
  const Case cases[] = {
      {"gap choices, 2", 0, 1,
       lines({" 1 ", "\"before\"", "\"after\"", " 2 ", "\"answer\"", "\"w1\"", "\"Do it.\"", "-1 "})},
      {"gap typed", 0, 2,
       lines({" 2 ", "\"before\"", "\"after\"", "\"answer\"", "\"a*b\"", "\"Do it.\"", "-1 ", "\"hint\""})},
      {"substitution choices", 3, 3,
       lines({" 3 ", "\"high\"", "\"before\"", "\"after\"", " 2 ", "\"answer\"", "\"w1\"", "\"Do it.\"", "-1 "})},
      {"substitution typed", 1, 4,
       lines({" 4 ", "\"high\"", "\"before\"", "\"after\"", "\"answer\"", "\"a*b\"", "\"Do it.\"", "-1 ",
              "\"hint\""})},
      {"lines in order", 5, 5, lines({" 5 ", "\"answer\"", "\"Do it.\"", "-1 "})},
      {"words in order", 6, 5, lines({" 5 ", "\"answer\"", "\"a*b\"", "\"Do it.\"", "-1 "})},
      {"amend", 7, 6, lines({" 6 ", "\"before\"", "\"answer\"", "\"Do it.\"", "\"a*b\"", "-1 "})},
      {"rewrite", 12, 6, lines({" 6 ", "\"before\"", "\"answer\"", "\"Do it.\"", "\"a*b\"", "\"hint\"", "-1 "})},
      {"questions", 8, 7,
       lines({" 7 ", "\"before\"", "\"after\"", " 2 ", "\"answer\"", "\"w1\"", "\"Do it.\"", "-1 "})},
      {"selecting", 9, 8, lines({" 8 ", "\"before\"", "\"answer\"", "\"after\"", "\"Do it.\"", "-1 "})},
      {"matching", 10, 9, lines({" 9 ", "\"before\"", "\"after\"", "\"Do it.\"", "-1 "})},
      {"no such kind", 0, 10, lines({" 10 "})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s->ExerciseType = static_cast<i16>(c.type);
    s->QuestionKind[1] = static_cast<i16>(c.kind);
    s->ChoiceCount[1] = 2;
    const QByteArray head = " 1 \r\n " + QByteArray::number(c.type) + " \r\n 0 \r\n";
    EXPECT_EQ(ExerciseBytes(*s), head + c.expected);
  }
}

TEST_F(ExerciseWriterTest, ChoiceCountDecidesHowManyWrongAnswersAreWritten) {
  auto s = std::make_unique<Shared>();
  s->QuestionCount = 1;
  s->QuestionKind[1] = 7;
  s->ExerciseType = 8;
  s->WrongChoice1[1] = "one";
  s->WrongChoice2[1] = "two";
  s->WrongChoice3[1] = "three";
  for (int n : {2, 3, 4}) {
    s->ChoiceCount[1] = static_cast<i16>(n);
    const QByteArray out = ExerciseBytes(*s);
    EXPECT_EQ(out.contains("\"two\""), n > 2) << n;
    EXPECT_EQ(out.contains("\"three\""), n > 3) << n;
  }
}

TEST_F(ExerciseWriterTest, PictureFlagsAndTextsSurviveTheReader) {
  auto s = std::make_unique<Shared>();
  s->QuestionCount = 2;
  s->ExerciseType = 0;
  s->QuestionKind[1] = s->QuestionKind[2] = 2;
  s->HasPicture[1] = -1;
  s->StretchPicture[1] = 0;
  s->HasPicture[2] = -1;
  s->StretchPicture[2] = -1;
  s->TextBefore[1] = QString::fromUtf8("  He said \"café\" ");
  s->TextAfter[1] = QString::fromUtf8("costs 5 €.");
  const QByteArray bytes = ExerciseBytes(*s);
  EXPECT_TRUE(bytes.startsWith(" 2 \r\n 0 \r\n-1 \r\n 0 \r\n 2 \r\n\"He said \xA5" "caf\xE9\xA5\"\r\n"));
  auto back = std::make_unique<Shared>();
  ASSERT_TRUE(ParseExercise(bytes, *back));
  EXPECT_EQ(back->TextBefore[1], QString::fromUtf8("He said \"café\""));
  EXPECT_EQ(back->TextAfter[1], QString::fromUtf8("costs 5 €."));
  EXPECT_EQ(back->StretchPicture[1], 0);
  EXPECT_EQ(back->StretchPicture[2], -1);
}

TEST_F(ExerciseWriterTest, AnEmptyExerciseIsTheSingleLineZero) {
  auto s = std::make_unique<Shared>();
  s->ExerciseType = 5;
  EXPECT_EQ(ExerciseBytes(*s), QByteArray(" 0 \r\n"));
}

TEST_F(ExerciseWriterTest, ChosenSlotsBecomeTheQuestionsInOrder) {
  auto s = std::make_unique<Shared>();
  s->ExerciseType = 9;
  for (int q = 1; q <= 3; ++q) {
    s->QuestionKind[q] = 8;
    s->Sentence[q] = QString::number(q);
  }
  const QByteArray out = ExerciseBytes(*s, {3, 1});
  EXPECT_TRUE(out.startsWith(" 2 \r\n 9 \r\n"));
  EXPECT_LT(out.indexOf("\"3\""), out.indexOf("\"1\""));
  EXPECT_FALSE(out.contains("\"2\""));
}

TEST_F(ExerciseWriterTest, FileNameRules) {
  struct Case {
    const char* chosen;
    const char* saveAs;
    const char* title;
  };
  const Case cases[] = {
      {"/d/Unit 1", "/d/Unit 1.eal", "Unit 1"},
      {"/d/Unit 1.eal", "/d/Unit 1.eal", "Unit 1"},
      {"/d/Unit 1.EAL", "/d/Unit 1.EAL", "Unit 1"},
      {"/d/Unit 1.txt", "/d/Unit 1.eal", "Unit 1.txt"},
      {"/d/Unit.1", "/d/Unit.1.eal", "Unit.1"},
      {"/d/Unit.", "/d/Unit..eal", "Unit."},
      // A dot in a folder's name is never taken for an extension.
      {"/d/x.eal files/ab", "/d/x.eal files/ab.eal", "ab"},
      {"/d/my.old/u", "/d/my.old/u.eal", "u"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    EXPECT_EQ(SaveAsPath(c.chosen), c.saveAs);
    EXPECT_EQ(TitleOf(c.chosen), c.title);
  }
  EXPECT_EQ(FolderOf("/d/x.eal files/ab.eal"), "/d/x.eal files/");
  EXPECT_EQ(PictureFile("/d/", "Unit 1", 12), "/d/Unit 1 Picture 12.bmp");
}

// The file is Windows-1252: what it cannot hold is named with what it
// will hold instead, each character once.
TEST_F(ExerciseWriterTest, CharactersTheFileCannotHoldAreNamed) {
  auto u = [](const char* t) { return QString::fromUtf8(t); };
  struct Case {
    QStringList texts;
    std::vector<LostCharacter> lost;
    const char* storable;  // of the first text
  };
  const Case cases[] = {
      {{u("\u0141\u00f3d\u017a")}, {{u("\u0141"), "?"}, {u("\u017a"), "?"}}, "?\u00f3d?"},
      {{u("Smile \U0001F600!")}, {{u("\U0001F600"), "??"}}, "Smile ?" "?!"},
      // The code page has these, and the quote goes through its code.
      {{u("\u00d3 \u00ef \u20ac \u0153 \"hi\" caf\u00e9")}, {}, "\u00d3 \u00ef \u20ac \u0153 \"hi\" caf\u00e9"},
      // The quote's code itself comes back as a quote.
      {{u("100 \u00a5")}, {{u("\u00a5"), "\""}}, "100 \""},
      // Once each, in the order they first come, over every text.
      {{u("\u017a \u017a"), u("\u0142 \u017a")}, {{u("\u017a"), "?"}, {u("\u0142"), "?"}}, "? ?"},
      // Blanks at the ends go, but no character is lost by it.
      {{"  tea  "}, {}, "  tea  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts.join('|').toStdString());
    EXPECT_EQ(LostCharacters(c.texts), c.lost);
    EXPECT_EQ(Storable(c.texts[0]), u(c.storable));
    // What the file gives back is the storable text less its end blanks.
    auto s = std::make_unique<Shared>();
    s->QuestionCount = 1;
    s->ExerciseType = 9;
    s->QuestionKind[1] = 8;
    s->TextBefore[1] = c.texts[0];
    ASSERT_TRUE(ParseExercise(ExerciseBytes(*s), *s));
    EXPECT_EQ(s->TextBefore[1], u(c.storable).trimmed());
    EXPECT_EQ(AsWritten(c.texts[0]), s->TextBefore[1]);
  }
}

TEST_F(ExerciseWriterTest, TheWrittenTextsOfAQuestionAreThoseOfItsKind) {
  auto s = std::make_unique<Shared>();
  s->ExerciseType = 9;
  s->QuestionKind[1] = 8;
  s->TextBefore[1] = "The cat";
  s->Sentence[1] = "sat";
  s->TextAfter[1] = "on the mat.";
  s->Instruction[1] = "Find the verb.";
  s->HintText[1] = "unused";
  EXPECT_EQ(WrittenTexts(*s, 1), (QStringList{"The cat", "sat", "on the mat.", "Find the verb."}));
}

}  // namespace
}  // namespace lx::editor
