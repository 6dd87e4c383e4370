#include "state/user_listings.h"

#include <gtest/gtest.h>

#include "app/menu.h"
#include "state/user_records.h"
#include "test_support.h"

namespace lx {
namespace {

using test::Attempt;
using test::AttemptTopics;
using test::MenuCaption;

class UserListingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetShared();
    SetTopicOrder();
  }
  void TearDown() override { resetShared(); }

  static QStringList lines(int mode, ListingMedium medium = ListingMedium::Screen) {
    return ListingLines(mode, G, MenuCaption, medium);
  }
};

TEST_F(UserListingsTest, TopicsAreTheNumbersWithAMenuLabel) {
  int count = 0;
  for (int t = 0; t <= 220; ++t) {
    EXPECT_EQ(IsTopic(t), !MenuCaption(t).isEmpty()) << t;
    count += IsTopic(t);
  }
  EXPECT_EQ(count, menu::kTopicCount);
  EXPECT_EQ(ListedTitle("  &Much or && many ?  "), "Much or  many ?");
}

TEST_F(UserListingsTest, NoWorkListsNothingAndSuggestsTheFirstTopics) {
  for (int mode : {kListAttempted, kListFullMarks, kListErrors}) {
    EXPECT_TRUE(lines(mode).isEmpty()) << mode;
    EXPECT_EQ(ListingPages(lines(mode), 18), QStringList{""});
  }
  const Suggestions g = Suggest(G);
  EXPECT_TRUE(g.improve.empty());
  EXPECT_EQ(g.untried, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(g.afterReading.empty());
  const SuggestionText s = SuggestionsOnScreen(g, G, MenuCaption);
  EXPECT_EQ(s.lines, 9);
  EXPECT_EQ(s.text,
            "You could try some of these exercises:\n\n"
            "Parts of speech 1  (Level 1 - Use of Language)\n"
            "Parts of speech 2  (Level 1 - Use of Language)\n"
            "Present simple 1  (Level 1 - Verbs - Present Tenses)\n"
            "Present simple 2  (Level 1 - Verbs - Present Tenses)\n"
            "Money 1  (Living in the UK)\n"
            "Money 2  (Living in the UK)\n");
}

TEST_F(UserListingsTest, EachListingLineByTheRecords) {
  Attempt(0, 10, 10, true);                 // full marks without reading
  Attempt(1, 8, 8, false);                  // full marks after reading
  Attempt(2, 7, 10, false, {2, 5, 9});      // errors
  Attempt(3, 4, 10, false);                 // errors, none flagged
  Attempt(101, 3, 5, false, {1, 4});        // a sentence-order exercise
  Attempt(190, 19, 20, false, {20});
  const struct {
    int mode;
    ListingMedium medium;
    QStringList expected;
  } cases[] = {
      {kListAttempted, ListingMedium::Screen,
       {"Parts of speech 1 - Full marks without reading the sentences.",
        "Parts of speech 2 - Full marks after reading the sentences.", "Present simple 1 - Best Score: 7 out of 10",
        "Present simple 2 - Best Score: 4 out of 10", "Sentence order 1 - Best Score: 3 out of 5",
        "Proverbs - Best Score: 19 out of 20"}},
      {kListFullMarks, ListingMedium::Screen, {"Parts of speech 1 (without reading the sentences)", "Parts of speech 2"}},
      {kListErrors, ListingMedium::Screen,
       {"Present simple 1 (7/10) Incorrect: 2,5,9", "Present simple 2 (4/10) Incorrect:", "Sentence order 1",
        "Proverbs (19/20) Incorrect: 20"}},
      {kListErrors, ListingMedium::Paper,
       {"Present simple 1 (7/10)  Incorrect: 2,5,9", "Present simple 2 (4/10)  Incorrect:", "Sentence order 1",
        "Proverbs (19/20)  Incorrect: 20"}},
  };
  for (const auto& c : cases) EXPECT_EQ(lines(c.mode, c.medium), c.expected) << c.mode;
}

TEST_F(UserListingsTest, NumbersThatAreNoTopicsAreNeverListed) {
  Attempt(205, 3, 10);  // a browsed file
  Attempt(50, 3, 10);   // no menu label
  Attempt(200, 10, 10);
  for (int mode : {kListAttempted, kListFullMarks, kListErrors}) EXPECT_TRUE(lines(mode).isEmpty()) << mode;
  const Suggestions g = Suggest(G);
  EXPECT_TRUE(g.improve.empty());
  EXPECT_TRUE(g.afterReading.empty());
}

TEST_F(UserListingsTest, ADamagedCountNeverReadsPastQuestion20) {
  Attempt(7, 3, 25, false, {1, 20});
  EXPECT_EQ(lines(kListErrors), QStringList{"A or An ? 2 (3/25) Incorrect: 1,20"});
}

TEST_F(UserListingsTest, ScreenPagesHoldTheLinesOfTheirTextSize) {
  const struct {
    int textSize, perPage;
  } sizes[] = {{12, 18}, {14, 16}, {16, 15}, {17, 15}};
  for (const auto& s : sizes) EXPECT_EQ(LinesPerPage(s.textSize), s.perPage) << s.textSize;

  AttemptTopics(19, 1, 10);
  const QStringList pages = ListingPages(lines(kListAttempted), 18);
  ASSERT_EQ(pages.size(), 2);
  EXPECT_EQ(pages[0].count('\n'), 17);
  EXPECT_EQ(pages[1], "Possessive adjectives - Best Score: 1 out of 10");
  EXPECT_EQ(ListingPages(lines(kListAttempted).mid(0, 18), 18).size(), 1);
}

TEST_F(UserListingsTest, ALongListingBuiltAgainStartsAtPageOne) {
  AttemptTopics(150, 1, 10, false);
  const QStringList first = ListingPages(lines(kListErrors), LinesPerPage(17));
  EXPECT_EQ(first.size(), 10);
  EXPECT_EQ(ListingPages(lines(kListErrors), LinesPerPage(17)), first);
  EXPECT_TRUE(first[0].startsWith("Parts of speech 1 (1/10)"));
}

TEST_F(UserListingsTest, CategoriesFollowTheMenuBoxes) {
  const struct {
    int first, last;
    const char* caption;
  } ranges[] = {
      {0, 7, "(Living in the UK)"},
      {8, 10, "(Level 1 - Use of Language)"},
      {11, 12, "(Level 2 - Verbs)"},
      {13, 19, "(Level 1 - Verbs - Present Tenses)"},
      {20, 33, "(Level 1 - Verbs - Simple Past)"},
      {34, 37, "(Level 1 - Other words - Adjectives)"},
      {38, 43, "(Level 1 - Other words - Articles)"},
      {44, 47, "(Level 1 - Other words - Prepositions)"},
      {48, 50, "(Level 1 - Other words - Pronouns)"},
      {51, 56, "(Level 2 - Other words - Adjectives)"},
      {57, 64, "(Level 2 - Other words - Nouns)"},
      {65, 69, "(Level 2 - Other words - Prepositions)"},
      {70, 73, "(Level 2 - Use of Language - Vocabulary)"},
      {74, 79, "(Level 2 - Use of Language - Spelling)"},
      {80, 83, "(Level 2 - Use of Language - Word order)"},
      {84, 89, "(Level 2 - Language - Sentence order)"},
      {90, 92, "(Level 2 - Use of Language - Gap-fill)"},
      {93, 103, "(Level 3 - Verbs - Perfect tense)"},
      {104, 106, "(Level 3 - Verbs - Other tenses)"},
      {107, 110, "(Level 3 - Verbs - Other verb forms)"},
      {111, 119, "(Level 3 - Verbs - Phrasal verbs)"},
      {120, 121, "(Level 3 - Other words - Adjectives)"},
      {122, 125, "(Level 3 - Other words - Adverbs)"},
      {126, 133, "(Level 3 - Use of Language - Spelling)"},
      {134, 141, "(Level 3 - Use of Language - Vocabulary)"},
      {142, 149, "(Level 3 - Use of Language - Idioms)"},
  };
  for (const auto& r : ranges)
    for (int p : {r.first, r.last}) EXPECT_EQ(FindCategory(G.TopicOrder[p], G), r.caption) << "position " << p;
  EXPECT_EQ(FindCategory(0, G), "(Level 1 - Use of Language)");  // topic 0 stands at position 9
  EXPECT_EQ(FindCategory(101, G), "(Level 2 - Language - Sentence order)");
  EXPECT_EQ(FindCategory(50, G), "");
}

TEST_F(UserListingsTest, SuggestionSectionsTakeTheFirstSixThatQualify) {
  AttemptTopics(150, 10, 10, false);  // everything done, but after reading
  for (int t : {0, 1, 2, 3, 4, 5, 6, 7}) Attempt(t, 5, 10);
  G.Attempted[190] = 0;
  const Suggestions g = Suggest(G);
  EXPECT_EQ(g.improve, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(g.untried, std::vector<int>{190});
  EXPECT_EQ(g.afterReading, (std::vector<int>{8, 9, 10, 11, 12, 13}));
  const SuggestionText s = SuggestionsOnScreen(g, G, MenuCaption);
  EXPECT_EQ(s.lines, 2 + 2 * 6 + 3 + 1 + 3 + 6);
  EXPECT_TRUE(s.text.startsWith("You could try to improve your score on these exercises:\n\n"
                                "Parts of speech 1 - Best Score: 5 out of 10\n"
                                "(Level 1 - Use of Language)\n"));
  EXPECT_TRUE(s.text.contains("(Living in the UK)\n\nYou could try some of these exercises:\n\nProverbs  "
                              "(Level 3 - Use of Language - Idioms)\n\n"
                              "Or you could try these without reading the sentences first:\n\n"
                              "Find the adjective 1  (Level 1 - Other words - Adjectives)\n"));
}

TEST_F(UserListingsTest, AllFullMarksWithoutReadingSuggestNothing) {
  AttemptTopics(150, 10, 10, true);
  EXPECT_EQ(lines(kListFullMarks).size(), menu::kTopicCount);
  EXPECT_TRUE(lines(kListErrors).isEmpty());
  const Suggestions g = Suggest(G);
  EXPECT_TRUE(g.empty());
  const SuggestionText s = SuggestionsOnScreen(g, G, MenuCaption);
  EXPECT_EQ(s.text, "");
  EXPECT_EQ(s.lines, 0);
  for (int size : {12, 14, 16, 17}) EXPECT_GE(SuggestionLayoutFor(size, 0).textHeight, 0) << size;
  EXPECT_EQ(SuggestionLayoutFor(12, 0).textHeight, 0);
}

TEST_F(UserListingsTest, FramesByTextSize) {
  const struct {
    int size;
    ListingLayout listing;
    SuggestionLayout suggestions;  // for 10 lines
  } cases[] = {
      {12, {8340, 6285, 600, 12}, {7540, 6285, 600, 3400}},
      {14, {9600, 6285, 600, 14}, {8100, 6285, 600, 3890}},
      {16, {10620, 6585, 300, 16}, {9000, 6195, 600, 4740}},
      {17, {10620, 6585, 300, 16}, {9600, 6585, 450, 4740}},
  };
  for (const auto& c : cases) {
    const ListingLayout l = ListingLayoutFor(c.size);
    EXPECT_EQ((std::array{l.textWidth, l.frameHeight, l.frameTop, l.fontSize}),
              (std::array{c.listing.textWidth, c.listing.frameHeight, c.listing.frameTop, c.listing.fontSize}))
        << c.size;
    const SuggestionLayout s = SuggestionLayoutFor(c.size, 10);
    EXPECT_EQ((std::array{s.textWidth, s.frameHeight, s.frameTop, s.textHeight}),
              (std::array{c.suggestions.textWidth, c.suggestions.frameHeight, c.suggestions.frameTop,
                          c.suggestions.textHeight}))
        << c.size;
  }
}

TEST_F(UserListingsTest, TallSuggestionsGetAScrollBar) {
  const struct {
    int textHeight, frameHeight;
    bool shown;
    int max, small, large;
  } cases[] = {
      {6375, 6285, false, 0, 0, 0},     // just fits
      {6376, 6285, true, 91, 60, 11},   // just too tall
      {11210, 6285, true, 4925, 60, 616},
      {40000, 6285, true, 33715, 562, 4214},
  };
  for (const auto& c : cases) {
    const SuggestionScroll s = SuggestionScrollFor(c.textHeight, c.frameHeight);
    EXPECT_EQ((std::array{int(s.shown), s.max, s.smallChange, s.largeChange}),
              (std::array{int(c.shown), c.max, c.small, c.large}))
        << c.textHeight;
  }
}

}  // namespace
}  // namespace lx
