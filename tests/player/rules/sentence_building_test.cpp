// The sentence-building rules as tables: the split into labels, the
// scramble, where dropped words land, the packing of the answer row and the
// sentence it spells.
#include "fake_ruler.h"
#include "player/rules/sentence_building.h"
#include "test_support.h"

namespace lx::player {
namespace {

TEST(SplitSentenceTest, WordsMarksAndTheFinalMark) {
  QStringList eighteen;
  for (int k = 1; k <= 18; ++k) eighteen << QString("w%1").arg(k);
  QStringList sixteen = eighteen.mid(0, 15);
  sixteen << "w16 w17 w18" << ".";
  struct Case {
    QString sentence;
    QStringList labels;
  } cases[] = {
      {"I am here", {"I", "am", "here", "."}},
      {"Where are you?", {"Where", "are", "you", "?"}},
      {"Yes, I am.", {"Yes,", "I", "am", "."}},
      {"Don't say \"no\"!", {"Don't", "say", "\"no\"", "!"}},
      {"Wait. Stop.", {"Wait", ".", "Stop", "."}},
      {"Really?!", {"Really", "?", "!"}},
      {"Wait.Stop.", {"Wait", ".Stop", "."}},
      {"Go!", {"Go", "!"}},
      // Runs of blanks make no empty labels that nobody could drag.
      {"I  am .", {"I", "am", "."}},
      {" Go!", {"Go", "!"}},
      {"", {"."}},
      // Past 16 labels the rest of the sentence stays on the 16th.
      {eighteen.join(' ') + ".", sixteen},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitSentence(c.sentence), c.labels) << c.sentence.toStdString();
}

class BuildQuestionTest : public test::AppTest {};

TEST_F(BuildQuestionTest, TheWordsScrambledAndTheMarkLast) {
  Shared s;
  s.Sentence[2] = "I am here";
  random.queue({0.9, 0.1, 0.1, 0.5});  // the words' places: 3, 1, (1 again) 2
  BuildQuestion(s, 2);
  EXPECT_EQ(s.Sentence[2], "I am here.");  // the table keeps the mark
  EXPECT_EQ(s.WordCount[2], 4);
  EXPECT_EQ(s.SentenceWords[4][2], ".");
  EXPECT_EQ(LabelCaptions(s, 2), (QStringList{"here", "I", "am", "."}));
  s.Sentence[3] = "Twenty words are far too many for the screen to show one by one so the rest stays together.";
  BuildQuestion(s, 3);
  EXPECT_EQ(s.WordCount[3], kMaxWordLabels);
  EXPECT_EQ(LabelCaptions(s, 3).back(), ".");
  EXPECT_EQ(s.SentenceWords[16][3], "the rest stays together");
}

// Words 600, 400 and 500 wide and the mark 100, laid out in the pool.
WordBoard fourLabels() { return WordBoard({600, 400, 500, 100}); }

TEST(WordBoardTest, ThePoolFromTheLeftAndASecondLineWhenItCannotFit) {
  const WordBoard b = fourLabels();
  for (auto [k, left] : {std::pair{0, 240}, {1, 960}, {2, 1480}, {3, 2100}}) {
    EXPECT_EQ(b.label(k).left, left);
    EXPECT_EQ(b.label(k).top, kPoolTop);
  }
  const WordBoard wide(std::vector<int>(17, 700), 300);
  EXPECT_EQ(wide.label(11).top, kPoolTop);
  EXPECT_EQ(wide.label(12).left, 240);
  EXPECT_EQ(wide.label(12).top, kPoolTop + 330);
}

TEST(WordBoardTest, WhereADroppedWordLands) {
  struct Case {
    const char* what;
    bool onWord;
    int w, x, y, grabX;
    int left, top;
  } cases[] = {
      {"frame, up to 855: answer row", false, 0, 1000, 855, 100, 900, kAnswerTop},
      {"frame, below 855: pool", false, 0, 1000, 856, 100, 900, kPoolTop},
      {"frame, left of 240", false, 0, 150, 300, 100, 240, kAnswerTop},
      {"frame, beyond the right end", false, 0, 10500, 300, 0, 10605 - 600, kAnswerTop},
      {"another word in the pool: by the pointer's travel", true, 2, 50, 30, 100, 1480 + 50 - 100, kPoolTop},
      {"itself in the pool: by the pointer's travel", true, 0, 300, 10, 100, 240 + 200, kPoolTop},
  };
  for (const Case& c : cases) {
    WordBoard b = fourLabels();
    EXPECT_TRUE(c.onWord ? b.dropOnWord(0, c.w, c.x, c.y, c.grabX) : b.dropOnFrame(0, c.x, c.y, c.grabX)) << c.what;
    EXPECT_EQ(b.label(0).left, c.left) << c.what;
    EXPECT_EQ(b.label(0).top, c.top) << c.what;
  }
  // In the answer row, dropped on itself: by the pointer's travel, or not at
  // all when the pointer did not move.
  WordBoard b = fourLabels();
  b.dropOnFrame(1, 3000, 300, 0);
  EXPECT_TRUE(b.dropOnWord(1, 1, 140, 10, 40));
  EXPECT_EQ(b.label(1).left, 3100);
  EXPECT_FALSE(b.dropOnWord(1, 1, 40, 10, 40));
  EXPECT_EQ(b.label(1).left, 3100);
}

TEST(WordBoardTest, TheAnswerRowPacksAndTheMarkFollows) {
  WordBoard b = fourLabels();
  const QStringList captions{"am", "here", "I", "."};
  b.dropOnFrame(0, 1000, 500, 100);
  EXPECT_FALSE(b.complete());
  b.dropOnFrame(1, 1000, 300, 0);  // overlapping "am": pushed 120 right of it
  EXPECT_EQ(b.label(1).left, 900 + 600 + 120);
  EXPECT_EQ(BuiltAnswer(b, captions, '.'), "am here.");
  b.dropOnWord(2, 0, 50, 10, 0);  // on "am": just after it, the rest moves right
  EXPECT_EQ(b.answerRow(), (std::vector<int>{0, 2, 1, 3}));
  EXPECT_EQ(b.label(2).left, 1620);
  EXPECT_EQ(b.label(1).left, 1620 + 500 + 120);
  EXPECT_EQ(b.label(3).left, 2240 + 400 + 60);  // the mark joined by itself
  EXPECT_TRUE(b.complete());
  EXPECT_EQ(BuiltAnswer(b, captions, '.'), "am I here.");
  b.dropOnFrame(2, 3000, 1200, 0);  // one word back to the pool
  EXPECT_FALSE(b.complete());
  EXPECT_EQ(b.label(3).top, kAnswerTop);  // the mark stays
}

TEST(WordBoardTest, ARowTooLongIsPackedFromTheLeft) {
  WordBoard b({2000, 2000, 2000, 100});
  b.dropOnFrame(0, 8000, 300, 0);
  b.dropOnFrame(1, 8500, 300, 0);  // pushed to 10120, past the end: packed
  EXPECT_EQ(b.label(0).left, 240);
  EXPECT_EQ(b.label(1).left, 2360);
  // The mark that would end past the row is packed in with the rest.
  WordBoard m({3000, 3000, 3000, 200});
  m.dropOnFrame(0, 240, 300, 0);
  m.dropOnFrame(1, 3360, 300, 0);
  m.dropOnFrame(2, 7400, 300, 0);
  EXPECT_TRUE(m.complete());
  EXPECT_EQ(m.label(2).left, 6480);
  EXPECT_EQ(m.label(3).left, 9480 + 60);
}

TEST(WordBoardTest, AOneWordSentenceIsDoneByOneDrop) {
  WordBoard b({400, 80});
  EXPECT_TRUE(b.dropOnFrame(0, 500, 400, 0));
  EXPECT_TRUE(b.complete());
  EXPECT_EQ(BuiltAnswer(b, {"Go", "!"}, '!'), "Go!");
  WordBoard empty;
  EXPECT_EQ(BuiltAnswer(empty, {}, '.'), "");
}

TEST(FitWordsTest, LabelsAndGapsFitOneRow) {
  test::FakeRuler ruler;
  EXPECT_EQ(FitWords(QStringList(5, "abcdefghij"), 14, ruler), 14);
  EXPECT_EQ(FitWords(QStringList(10, "abcdefghij"), 14, ruler), 9);
  EXPECT_EQ(FitWords(QStringList(17, "abcdefghij"), 14, ruler), kFontFloor);
}

TEST(NormaliseBuiltTest, BlanksThatDoNotCount) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"Wait . Stop.", "Wait. Stop."}, {"Really ?!", "Really?!"}, {"I  am.", "I am."},
      {" a b ", "a b"},                {"Yes, I am.", "Yes, I am."},
  };
  for (const Case& c : cases) EXPECT_EQ(NormaliseBuilt(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace lx::player
