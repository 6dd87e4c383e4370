#include "player/rules/viewer_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "case_name.h"
#include "test_support.h"

namespace lx::viewer {
namespace {

struct RowCase {
  const char* what;
  const char* title;
  int type;
  int kind;
  int n;
  const char* before;
  const char* sentence;
  const char* after;
  const char* reading;  // layout 1 reading window
  const char* review;   // layout 1 review window
};

const RowCase kRows[] = {
    {"gap", "Present simple 1", 0, 1, 1, "My sister", "works", "in a hospital.", "My sister works in a hospital.",
     "My sister works in a hospital."},
    {"mark after", "Present simple 1", 0, 2, 2, "I gave the book to", "him", ".", "I gave the book to him.",
     "I gave the book to him."},
    {"apostrophe", "The apostrophe", 0, 2, 1, "It", "'s", "cold today.", "It's cold today.", "It's cold today."},
    {"mark then words", "Present simple 1", 0, 1, 1, "He sat down", "quickly", ". Then he ate.",
     "He sat down quickly. Then he ate.", "He sat down quickly . Then he ate."},
    {"hyphen", "Compound nouns 2", 0, 2, 1, "The cake was", "heart", "-shaped.", "The cake was heart-shaped.",
     "The cake was heart-shaped."},
    {"empty before", "Personal pronouns", 3, 4, 1, "", "She", "lives in Leeds.", "She lives in Leeds.",
     "She lives in Leeds."},
    {"replaced part", "Synonyms 1", 1, 3, 1, "We live in a", "large", "house.", "We live in a large house.",
     "We live in a large house."},
    {"line", "Sentence order 1", 5, 5, 3, "", "Then she walked to the bus stop.", "",
     "Then she walked to the bus stop.", "Then she walked to the bus stop. "},
    {"model answer", "Capital letters", 7, 6, 1, "My brother lives in London.", "my brother lives in london.", "",
     "My brother lives in London.", "My brother lives in London."},
    {"halves joined", "Compound nouns 1", 10, 9, 1, "sun", "", "shine", "sunshine", "sunshine"},
    {"halves apart", "Proverbs", 11, 9, 1, "Where are", "", "you going?", "Where are you going?",
     "Where are you going?"},
    {"prefix joined", "Prefixes", 0, 2, 1, "The story was", "un", "believable.", "The story was unbelievable.",
     "The story was unbelievable."},
    {"prefix kept apart", "Prefixes", 0, 2, 2, "She", "rewrote", "the letter.", "She rewrote the letter.",
     "She rewrote the letter."},
    {"question title, reading only", "Simple past questions 1", 0, 2, 1, "Did you", "see", "the film.",
     "Did you see the film?", "Did you see the film."},
    {"question title, both", "Present simple questions", 0, 2, 1, "Does she", "like", "tea.", "Does she like tea?",
     "Does she like tea?"},
    {"question words", "Simple past question words", 0, 2, 4, "Where", "did", "you go.", "Where did you go?",
     "Where did you go?"},
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.what; }

class RowTexts : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowTexts, OneLineRowsInBothWindows) {
  const RowCase& c = GetParam();
  auto s = std::make_unique<Shared>();
  s->ExerciseTitle = c.title;
  s->ExerciseType = static_cast<i16>(c.type);
  s->QuestionKind[c.n] = static_cast<i16>(c.kind);
  s->TextBefore[c.n] = c.before;
  s->Sentence[c.n] = c.sentence;
  s->TextAfter[c.n] = c.after;
  EXPECT_EQ(ReadingSentence(*s, c.n), QString(c.reading));
  EXPECT_EQ(ReviewSentence(*s, c.n), QString(c.review));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RowTexts, ::testing::ValuesIn(kRows), 
                         test::CaseName<::testing::TestParamInfo<RowCase>>);

TEST(RowTexts, TwoLineItems) {
  auto s = std::make_unique<Shared>();
  s->ExerciseType = 8;
  s->TextBefore[1] = "What is the capital city of Wales?";
  s->Sentence[1] = "Cardiff";
  s->WrongChoice1[1] = "Swansea";
  EXPECT_EQ(TwoLineItem(*s, 1), QString("What is the capital city of Wales?\n(Cardiff)"));
  s->ExerciseType = 12;
  s->TextBefore[2] = "He didn't go to school.";
  s->Sentence[2] = "He went to school.";
  s->HintText[2] = "He didn't";
  EXPECT_EQ(TwoLineItem(*s, 2), QString("He went to school.\nHe didn't go to school."));
}

TEST(RowTexts, ThreePartGapBeforeTheTextAfter) {
  const struct {
    const char* after;
    int gap;
  } cases[] = {{".", 0}, {"?", 0}, {"!", 0}, {";", 0}, {":", 0}, {", then", 0}, {"-like", 0},
               {". Then", 90}, {"", 90}, {"in the garden.", 90}, {"..", 90}};
  for (const auto& c : cases) EXPECT_EQ(GapBeforeTextAfter(c.after), c.gap) << c.after;
}

TEST(RowTexts, TextsThatSetTheReadingWidth) {
  auto s = std::make_unique<Shared>();
  s->TextBefore[1] = "We live in a";
  s->Sentence[1] = "large";
  s->TextAfter[1] = "house.";
  s->QuestionKind[1] = 3;
  EXPECT_EQ(ReadingWidthTexts(1, *s, 1), QStringList{"We live in alargehouse.   []"});
  s->QuestionKind[1] = 1;
  EXPECT_EQ(ReadingWidthTexts(1, *s, 1), QStringList{"We live in alargehouse.  "});
  s->QuestionKind[1] = 5;
  EXPECT_EQ(ReadingWidthTexts(1, *s, 1), QStringList{"large"});
  s->QuestionKind[1] = 6;
  EXPECT_EQ(ReadingWidthTexts(1, *s, 1), QStringList{"We live in a"});
  EXPECT_EQ(ReadingWidthTexts(2, *s, 1), (QStringList{"We live in a", "large"}));
  EXPECT_EQ(ReadingWidthTexts(3, *s, 1), QStringList{"We live in alargehouse.  "});
  EXPECT_EQ(PageWidthFor(5000), 6600);
  EXPECT_EQ(PageWidthFor(7000), 7600);
}

TEST(PageHeights, ByLayoutAndTextSize) {
  const struct {
    bool review;
    int layout, rows, size, height;
  } cases[] = {
      {false, 1, 10, 14, 4170}, {false, 1, 11, 14, 4590}, {false, 1, 5, 12, 1890}, {false, 1, 4, 16, 1830},
      {false, 1, 4, 17, 1860},  {false, 2, 6, 12, 4350},  {false, 2, 3, 14, 2505}, {false, 2, 2, 16, 1905},
      {false, 3, 4, 16, 1830},  {true, 1, 3, 12, 1110},   {true, 1, 3, 16, 1350},  {true, 2, 2, 17, 2160},
      {true, 2, 1, 14, 885},    {true, 3, 2, 17, 960},
  };
  for (const auto& c : cases) {
    const int h = c.review ? ReviewPageHeight(c.layout, c.rows, c.size) : ReadingPageHeight(c.layout, c.rows, c.size);
    EXPECT_EQ(h, c.height) << c.review << " layout " << c.layout << " rows " << c.rows << " size " << c.size;
  }
  EXPECT_EQ(RowHeight(1, 17), 465);
  EXPECT_EQ(RowHeight(2, 12), 735);
  EXPECT_EQ(RowHeight(3, 14), 420);
}

// Questions 1..7: 1 (picture) joins 2 joins 3; 4 (picture, stretched)
// joins 5 joins 6; 7 stands alone.
std::unique_ptr<Shared> grouped() {
  auto s = std::make_unique<Shared>();
  s->QuestionCount = 7;
  s->HasPicture[1] = -1;
  s->HasPicture[4] = -1;
  s->StretchPicture[4] = -1;
  for (int q : {1, 2, 4, 5}) s->JoinNext[q] = -1;
  return s;
}

TEST(ReviewRows, TheQuestionsThatDidNotScoreInOrder) {
  auto s = grouped();
  s->ItemCorrect = {};
  for (int q : {1, 3, 6}) s->ItemCorrect[q] = -1;
  const ReviewRows rows = ListWrongQuestions(*s);
  EXPECT_EQ(rows.LastRow, 3);
  EXPECT_EQ((std::vector<int>(rows.RowQuestion.begin(), rows.RowQuestion.begin() + 4)),
            (std::vector<int>{2, 4, 5, 7}));
  for (int q = 1; q <= 7; ++q) s->ItemCorrect[q] = -1;
  EXPECT_EQ(ListWrongQuestions(*s).LastRow, -1);
}

TEST(ReviewRows, JoinedQuestionsBorrowTheirGroupsPicture) {
  auto s = grouped();
  const auto owners = PictureOwners(*s);
  EXPECT_EQ((std::vector<int>(owners.begin() + 1, owners.begin() + 8)), (std::vector<int>{0, 1, 1, 0, 4, 4, 0}));

  // A joined question with a picture of its own owns the rest of its group.
  s->HasPicture[5] = -1;
  EXPECT_EQ(PictureOwners(*s)[6], 5);
}

TEST(ReviewRows, APictureIsStretchedByTheQuestionItBelongsTo) {
  auto s = grouped();
  s->StretchPicture[2] = -1;  // left from another exercise: not this picture's
  const auto owners = PictureOwners(*s);
  const struct {
    int q, picture;
    bool stretch;
  } cases[] = {{1, 1, false}, {2, 1, false}, {3, 1, false}, {4, 4, true}, {5, 4, true}, {7, 0, false}};
  for (const auto& c : cases) {
    const RowPicture p = ReviewPicture(*s, owners, c.q);
    EXPECT_EQ(p.question, c.picture) << c.q;
    EXPECT_EQ(p.stretch, c.stretch) << c.q;
  }
  // An owner whose file was missing no longer lends its picture.
  s->HasPicture[1] = 0;
  EXPECT_EQ(ReviewPicture(*s, owners, 3).question, 0);
}

TEST(ReviewRows, PageGroupStartAndAnyPicture) {
  auto s = grouped();
  const int starts[] = {0, 1, 1, 1, 4, 4, 4, 7};
  for (int q = 1; q <= 7; ++q) EXPECT_EQ(PageGroupStart(*s, q), starts[q]) << q;
  EXPECT_TRUE(AnyPicture(*s));
  s->HasPicture[1] = s->HasPicture[4] = 0;
  s->HasPicture[9] = -1;  // beyond the exercise
  EXPECT_FALSE(AnyPicture(*s));
}

}  // namespace
}  // namespace lx::viewer
