#include "state/exercise_file.h"

#include <functional>
#include <map>

#include "state/shared_state.h"
#include "test_support.h"
#include "toolkit/ansi.h"

namespace lx {
namespace {

QByteArray lines(std::initializer_list<const char*> ls, const char* eol = "\r\n") {
  QByteArray out;
  for (const char* l : ls) out += QByteArray(l) + eol;
  return out;
}

struct ReadCase {
  const char* name;
  QByteArray file;
  bool valid;
  std::function<void(const Shared&)> check;
};

std::vector<ReadCase> cases() {
  return {
      {"no questions keeps the type", lines({" 0 "}), true,
       [](const Shared& s) {
         EXPECT_EQ(s.QuestionCount, 0);
         EXPECT_EQ(s.ExerciseType, 7);
         EXPECT_EQ(s.TextBefore[1], "");
         EXPECT_EQ(s.ChoiceCount[1], 2);
       }},
      {"kind 1 with two choices has no further wrong choices",
       lines({" 2 ", " 0 ", " 0 ", " 1 ", "\"I \"", "\" here.\"", " 2 ", "\"am\"", "\"is\"", "\"Choose\"", " 0 ",
              " 0 ", " 0 "}),
       true,
       [](const Shared& s) {
         EXPECT_EQ(s.TextBefore[1], "I ");  // blanks inside the quotes are kept
         EXPECT_EQ(s.Sentence[1], "am");
         EXPECT_EQ(s.WrongChoice1[1], "is");
         EXPECT_EQ(s.WrongChoice2[1], "");
         EXPECT_EQ(s.Instruction[1], "Choose");
         EXPECT_EQ(s.QuestionKind[2], 0);
         const int c = s.CorrectChoice[1];
         EXPECT_EQ(s.Choices[c][1], "am");
         EXPECT_EQ(s.Choices[1 - c][1], "is");
       }},
      {"kind 1 with four choices",
       lines({" 1 ", " 0 ", " 0 ", " 1 ", "\"She\"", "\"tea.\"", " 4 ", "\"likes\"", "\"like\"", "\"liking\"",
              "\"to like\"", "\"\"", "-1 "}),
       true,
       [](const Shared& s) {
         EXPECT_EQ(s.WrongChoice3[1], "to like");
         EXPECT_EQ(s.JoinNext[1], -1);
         QStringList seen;
         for (int i = 0; i < 4; ++i) seen << s.Choices[i][1];
         seen.sort();
         EXPECT_EQ(seen, (QStringList{"like", "likes", "liking", "to like"}));
         EXPECT_EQ(s.Choices[s.CorrectChoice[1]][1], "likes");
       }},
      {"kind 2 ends with its hint",
       lines({" 1 ", " 0 ", " 0 ", " 2 ", "\"He\"", "\"home.\"", "\"walks\"", "\"goes*runs\"", "\"\"", " 0 ",
              "\"walk\""}),
       true,
       [](const Shared& s) {
         EXPECT_EQ(s.Alternatives[1], "goes*runs");
         EXPECT_EQ(s.HintText[1], "walk");
       }},
      {"kinds 3 and 4 start with the highlighted part",
       lines({" 2 ", " 1 ", " 0 ", " 3 ", "\"big\"", "\"A\"", "\"dog.\"", " 3 ", "\"large\"", "\"small\"",
              "\"tiny\"", "\"\"", " 0 ", " 0 ", " 4 ", "\"quick\"", "\"A\"", "\"fox.\"", "\"fast\"", "\"\"",
              "\"\"", " 0 ", "\"\""}),
       true,
       [](const Shared& s) {
         EXPECT_EQ(s.HighlightText[1], "big");
         EXPECT_EQ(s.ChoiceCount[1], 3);
         EXPECT_EQ(s.HighlightText[2], "quick");
         EXPECT_EQ(s.Sentence[2], "fast");
       }},
      {"kind 5 in type 5 has no alternatives",
       lines({" 2 ", " 5 ", " 0 ", " 5 ", "\"First line.\"", "\"\"", " 0 ", " 0 ", " 5 ", "\"Second line.\"",
              "\"\"", " 0 "}),
       true, [](const Shared& s) { EXPECT_EQ(s.Sentence[2], "Second line."); }},
      {"kind 5 in type 6 has alternatives",
       lines({" 1 ", " 6 ", " 0 ", " 5 ", "\"Where do you live?\"", "\"Where you do live?\"", "\"Order\"", " 0 "}),
       true,
       [](const Shared& s) {
         EXPECT_EQ(s.Alternatives[1], "Where you do live?");
         EXPECT_EQ(s.Instruction[1], "Order");
       }},
      {"kind 6 in type 7 puts the instruction before the alternatives",
       lines({" 1 ", " 7 ", " 0 ", " 6 ", "\"I live in London.\"", "\"i live in london.\"", "\"Correct it\"",
              "\"\"", " 0 "}),
       true,
       [](const Shared& s) {
         EXPECT_EQ(s.TextBefore[1], "I live in London.");
         EXPECT_EQ(s.Instruction[1], "Correct it");
         EXPECT_EQ(s.HintText[1], "");
       }},
      {"kind 6 in type 12 has a hint before JoinNext",
       lines({" 1 ", " 12 ", " 0 ", " 6 ", "\"He did not go.\"", "\"He went.\"", "\"\"", "\"\"", "\"He did\"",
              " 0 "}),
       true, [](const Shared& s) { EXPECT_EQ(s.HintText[1], "He did"); }},
      {"kinds 7, 8 and 9",
       lines({" 3 ", " 8 ", " 0 ", " 7 ", "\"Capital of Wales?\"", "\"\"", " 2 ", "\"Cardiff\"", "\"Swansea\"",
              "\"\"", " 0 ", " 0 ", " 8 ", "\"Find the verb\"", "\"runs\"", "\"The dog runs.\"", "\"\"", " 0 ",
              " 0 ", " 9 ", "\"foot\"", "\"ball\"", "\"\"", " 0 "}),
       true,
       [](const Shared& s) {
         EXPECT_EQ(s.Choices[s.CorrectChoice[1]][1], "Cardiff");
         EXPECT_EQ(s.TextAfter[2], "The dog runs.");
         EXPECT_EQ(s.TextBefore[3], "foot");
         EXPECT_EQ(s.TextAfter[3], "ball");
       }},
      {"unknown kinds have no fields", lines({" 3 ", " 0 ", " 0 ", " 0 ", " 0 ", " 10 ", " 0 ", " 99 "}), true,
       [](const Shared& s) { EXPECT_EQ(s.QuestionKind[2], 10); }},
      {"a picture brings the stretch flag",
       lines({" 1 ", " 9 ", "-1 ", "-1 ", " 8 ", "\"a\"", "\"b\"", "\"c\"", "\"d\"", " 0 "}), true,
       [](const Shared& s) {
         EXPECT_EQ(s.HasPicture[1], -1);
         EXPECT_EQ(s.StretchPicture[1], -1);
         EXPECT_EQ(s.TextAfter[1], "c");
       }},
      {"LF-only lines read the same",
       lines({" 1 ", " 6 ", " 0 ", " 5 ", "\"a b\"", "\"b a\"", "\"x\"", " 0 "}, "\n"), true,
       [](const Shared& s) { EXPECT_EQ(s.Alternatives[1], "b a"); }},
      {"quotes come back from character 165",
       QByteArray(" 1 \r\n 9 \r\n 0 \r\n 9 \r\n\"He said \xA5hi\xA5\"\r\n\"caf\xE9\"\r\n\"\"\r\n 0 \r\n"), true,
       [](const Shared& s) {
         EXPECT_EQ(s.TextBefore[1], "He said \"hi\"");
         EXPECT_EQ(s.TextAfter[1], QString::fromUtf8("caf\u00e9"));
       }},
      {"rest of a quoted line and blanks before values are skipped",
       lines({"   1", "  9  ", "0", "9", "  \"one\" , \"ignored\"", "\"two\"junk", "", "junk"}), true,
       [](const Shared& s) {
         EXPECT_EQ(s.TextBefore[1], "one");
         EXPECT_EQ(s.TextAfter[1], "two");
         EXPECT_EQ(s.Instruction[1], "");
         EXPECT_EQ(s.JoinNext[1], 0);  // not a number reads as 0
       }},
      {"a comma ends an unquoted value", lines({" 1 , 9", " 0 ,9", "\"a\"", "\"b\"", "\"\"", " 0 "}), true,
       [](const Shared& s) {
         EXPECT_EQ(s.ExerciseType, 9);
         EXPECT_EQ(s.QuestionKind[1], 9);
       }},
      {"a fraction reads as the nearest whole number, halves to even",
       lines({" 1 ", " 0.4 ", " 0 ", " 1 ", "\"I \"", "\" here.\"", " 2.5 ", "\"am\"", "\"is\"", "\"Choose\"",
              "-0.5 "}),
       true,
       [](const Shared& s) {
         EXPECT_EQ(s.ExerciseType, 0);
         EXPECT_EQ(s.ChoiceCount[1], 2);
         EXPECT_EQ(s.WrongChoice2[1], "");
         EXPECT_EQ(s.Instruction[1], "Choose");
         EXPECT_EQ(s.JoinNext[1], 0);
       }},
      {"one line short", lines({" 1 ", " 9 ", " 0 ", " 9 ", "\"a\"", "\"b\"", "\"\""}), false, nullptr},
      {"21 questions", lines({" 21 ", " 0 "}), false,
       [](const Shared& s) { EXPECT_EQ(s.QuestionCount, 0); }},
      {"negative count", lines({"-1 ", " 0 "}), false, nullptr},
      {"number out of range", lines({" 1 ", " 0 ", " 0 ", " 1 ", "\"a\"", "\"b\"", " 40000 "}), false, nullptr},
      {"empty file", QByteArray(), false, nullptr},
      {"binary whose first line holds no number", QByteArray("\x00\xff\x01\"\r\x02\x03", 7), false, nullptr},
      {"a byte-order mark before the count", QByteArray("\xEF\xBB\xBF 0 \r\n"), false, nullptr},
      {"a note is no exercise", lines({"Use much with things you cannot count."}), false, nullptr},
      {"binary after a count", QByteArray(" 7 \r\n\x00\xff\x01\"\r\x02\x03\n\x85", 15), false, nullptr},
  };
}

class ExerciseFileTest : public test::AppTest {};

TEST_F(ExerciseFileTest, ReadsEveryKindAndRefusesBadFiles) {
  makeProgramFolder();
  for (const auto& c : cases()) {
    resetShared();
    makeProgramFolder();
    G.ExerciseType = 7;
    sound.played.clear();
    dialogs.messages.clear();
    G.FileName = path("x.eal");
    writeFile(G.FileName, c.file);
    ReadExerciseFile();
    EXPECT_EQ(G.FileValid, c.valid ? -1 : 0) << c.name;
    if (c.valid) {
      EXPECT_TRUE(dialogs.messages.isEmpty()) << c.name;
    } else {
      EXPECT_EQ(dialogs.messages, QStringList{kInvalidFile}) << c.name;
      EXPECT_EQ(sound.played, QStringList{G.SoundPath + "Mistake.wav"}) << c.name;
    }
    if (c.check) c.check(G);
  }
}

TEST_F(ExerciseFileTest, MissingFileGivesTheMessage) {
  makeProgramFolder();
  G.FileName = path("nowhere/none.eal");
  ReadExerciseFile();
  EXPECT_EQ(G.FileValid, 0);
  EXPECT_EQ(dialogs.messages, QStringList{"     Invalid file !       "});
  EXPECT_EQ(dialogs.titles, QStringList{"Lexavo"});
}

TEST_F(ExerciseFileTest, ReadClearsTheOldTextsButNotTheKinds) {
  makeProgramFolder();
  G.TextBefore[5] = "old";
  G.ChoiceCount[5] = 4;
  G.QuestionKind[5] = 8;
  G.FileName = path("x.eal");
  writeFile(G.FileName, lines({" 0 "}));
  ReadExerciseFile();
  EXPECT_EQ(G.TextBefore[5], "");
  EXPECT_EQ(G.ChoiceCount[5], 2);
  EXPECT_EQ(G.QuestionKind[5], 8);
}

TEST_F(ExerciseFileTest, LongLinesAreReadWhole) {
  makeProgramFolder();
  const QByteArray big(200000, 'a');
  G.FileName = path("x.eal");
  writeFile(G.FileName, lines({" 1 ", " 9 ", " 0 ", " 9 "}) + "\"" + big + "\"\r\n" + lines({"\"b\"", "\"\"", " 0 "}));
  ReadExerciseFile();
  ASSERT_EQ(G.FileValid, -1);
  EXPECT_EQ(G.TextBefore[1].size(), big.size());
}

TEST_F(ExerciseFileTest, ShuffleGivesEveryOrderAboutEqually) {
  const QByteArray file = lines({" 1 ", " 0 ", " 0 ", " 1 ", "\"\"", "\"\"", " 3 ", "\"a\"", "\"b\"", "\"c\"",
                                 "\"\"", " 0 "});
  std::map<QString, int> seen;
  const int reads = 6000;
  for (int i = 0; i < reads; ++i) {
    Shared s;
    ASSERT_TRUE(ParseExercise(file, s));
    const QString order = s.Choices[0][1] + s.Choices[1][1] + s.Choices[2][1];
    ASSERT_EQ(s.Choices[s.CorrectChoice[1]][1], "a");
    ++seen[order];
  }
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, n] : seen) {
    EXPECT_GT(n, reads / 6 * 0.85) << order.toStdString();
    EXPECT_LT(n, reads / 6 * 1.15) << order.toStdString();
  }
}

}  // namespace
}  // namespace lx
