#include "state/user_printouts.h"

#include <cmath>

#include "app/menu.h"
#include "state/user_records.h"
#include "test_support.h"
#include "toolkit/printer.h"

namespace lx {
namespace {

using test::Attempt;
using test::AttemptTopics;
using test::MenuCaption;
using tk::PrintPage;

class UserPrintoutsTest : public test::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    SetTopicOrder();
    G.UserName = "Tom";
  }

  const tk::PrintDocument& onlyDocument() const {
    EXPECT_EQ(printed.documents.size(), 1u);
    return printed.documents.back();
  }
  static QString today() { return tk::ShortDate(tk::Now().date()); }
  static QStringList header(const QString& heading) {
    return {"Lexavo", "", "Name: Tom", "", "Date: " + today(), "", heading, ""};
  }
  static int column(const tk::PrintFont& f, int n) { return static_cast<int>(std::lround((n - 1) * tk::averageCharWidth(f))); }
  static QString continued() { return "Tom   " + today() + " (continued) "; }
};

TEST_F(UserPrintoutsTest, EachListingUnderItsHeaderAtItsColumns) {
  Attempt(0, 10, 10, true);
  Attempt(2, 7, 10, false, {2, 5, 9});
  Attempt(101, 3, 5, false, {1});
  const struct {
    int mode;
    const char* heading;
    QStringList lines;
  } cases[] = {
      {kListAttempted, "Exercises completed to date:",
       {"Parts of speech 1 - Full marks without reading the sentences.", "Present simple 1 - Best Score: 7 out of 10",
        "Sentence order 1 - Best Score: 3 out of 5"}},
      {kListFullMarks, "Exercises in which full marks were achieved:",
       {"Parts of speech 1 (without reading the sentences)"}},
      {kListErrors, "Exercises which contained errors:", {"Present simple 1 (7/10)  Incorrect: 2,5,9", "Sentence order 1"}},
  };
  for (const auto& c : cases) {
    printed.documents.clear();
    PrintListing(c.mode, MenuCaption);
    const tk::PrintDocument& doc = onlyDocument();
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(doc.pages[0].lines(), header(c.heading) + c.lines) << c.mode;

    const auto& runs = doc.pages[0].runs;
    const tk::PrintFont title{"Times New Roman", 14, true}, body{"Times New Roman", 12};
    EXPECT_EQ(runs[0].font, title);
    EXPECT_EQ(runs[0].x, column(title, 8));
    EXPECT_EQ(runs[0].y, 900);
    for (std::size_t i = 1; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].font, body) << i;
      EXPECT_EQ(runs[i].x, column(body, 10)) << i;
    }
  }
}

TEST_F(UserPrintoutsTest, NoWorkPrintsTheHeaderAndHeadingOnly) {
  PrintAttempted(MenuCaption);
  EXPECT_EQ(onlyDocument().pages.size(), 1u);
  EXPECT_EQ(onlyDocument().pages[0].lines(), header("Exercises completed to date:"));
  EXPECT_EQ(G.ReportPrinted, -1);
}

TEST_F(UserPrintoutsTest, FortySevenLinesAPageWhereThePaperHasRoom) {
  printed.paperHeight = 20000;
  AttemptTopics(48, 1, 10);
  PrintAttempted(MenuCaption);
  const auto& pages = onlyDocument().pages;
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].lines().size(), header("").size() + 47);
  EXPECT_EQ(pages[1].lines(), (QStringList{"", "", continued(), "", "Demonstrative adjectives - Best Score: 1 out of 10"}));
  EXPECT_EQ(pages[1].runs[0].x, column({"Times New Roman", 12}, 10));
}

TEST_F(UserPrintoutsTest, AListingOfExactlyFullPagesEndsWithoutAnEmptyContinuation) {
  printed.paperHeight = 20000;
  AttemptTopics(47, 1, 10);
  PrintAttempted(MenuCaption);
  EXPECT_EQ(onlyDocument().pages.size(), 1u);
}

// On real paper the page may be full before the 47th line: the next line
// then goes to a continued page, never alone onto a page without header.
TEST_F(UserPrintoutsTest, PagesBreakWhereA4AndLetterAreFull) {
  for (int paper : {tk::kPageHeight, tk::kLetterPageHeight}) {
    printed.documents.clear();
    printed.paperHeight = paper;
    resetShared();
    SetTopicOrder();
    G.UserName = "Tom";
    AttemptTopics(150, 1, 10);
    PrintAttempted(MenuCaption);
    const tk::PrintDocument& doc = onlyDocument();
    const int lh = tk::lineHeight({"Times New Roman", 12});

    QStringList listed;
    for (std::size_t i = 0; i < doc.pages.size(); ++i) {
      const PrintPage& page = doc.pages[i];
      for (const tk::PrintRun& r : page.runs) EXPECT_LE(r.y + lh, paper) << "page " << i + 1;
      QStringList lines = page.lines();
      const int skip = i == 0 ? int(header("").size()) : 4;
      if (i > 0) {
        EXPECT_EQ(lines.mid(0, 4), (QStringList{"", "", continued(), ""})) << "page " << i + 1;
      }
      lines = lines.mid(skip);
      EXPECT_LE(lines.size(), kPrintedListingLines) << "page " << i + 1;
      // Every page but the last is filled as far as its paper allows.
      if (i + 1 < doc.pages.size()) {
        const int firstTop = page.runs.back().y - (lines.size() - 1) * lh;
        EXPECT_EQ(lines.size(), std::min<qsizetype>(kPrintedListingLines, (paper - firstTop) / lh)) << "page " << i + 1;
      }
      listed += lines;
    }
    EXPECT_EQ(listed, ListingLines(kListAttempted, G, MenuCaption, ListingMedium::Paper)) << paper;
  }
}

TEST_F(UserPrintoutsTest, SuggestionsInTheirSectionsAtColumnsTenAndFifteen) {
  Attempt(0, 5, 10);
  Attempt(1, 8, 8, false);
  PrintSuggestions(MenuCaption);
  const PrintPage& page = onlyDocument().pages.at(0);
  QStringList expected = header("Suggestions for further work:");
  expected += QStringList{"",
                          "You could try to improve your score on these exercises:",
                          "",
                          "Parts of speech 1 - Best Score: 5 out of 10",
                          "(Level 1 - Use of Language)",
                          "",
                          "Or you could try some of these exercises:",
                          ""};
  for (const char* t : {"Present simple 1  (Level 1 - Verbs - Present Tenses)",
                        "Present simple 2  (Level 1 - Verbs - Present Tenses)", "Money 1  (Living in the UK)",
                        "Money 2  (Living in the UK)", "A or An ? 1  (Level 1 - Other words - Articles)",
                        "A or An ? 2  (Level 1 - Other words - Articles)"})
    expected += t;
  expected += QStringList{"", "Or you could try these without reading the sentences first:", "",
                          "Parts of speech 2  (Level 1 - Use of Language)"};
  EXPECT_EQ(page.lines(), expected);

  const tk::PrintFont body{"Times New Roman", 12};
  for (std::size_t i = 4; i < page.runs.size(); ++i) {
    const tk::PrintRun& r = page.runs[i];
    const bool heading = r.text.startsWith("You could") || r.text.startsWith("Or you could");
    EXPECT_EQ(r.x, column(body, heading ? 10 : 15)) << r.text.toStdString();
  }
}

TEST_F(UserPrintoutsTest, SuggestionsWithNothingToSuggestPrintTheHeaderOnly) {
  AttemptTopics(150, 10, 10, true);
  PrintSuggestions(MenuCaption);
  EXPECT_EQ(onlyDocument().pages[0].lines(), header("Suggestions for further work:") + QStringList{""});
}

TEST_F(UserPrintoutsTest, ASuggestionNeverSplitsFromItsCategory) {
  printed.paperHeight = 5200;  // room for the header and a few lines
  AttemptTopics(10, 5, 10);
  PrintSuggestions(MenuCaption);
  const auto& pages = onlyDocument().pages;
  ASSERT_GT(pages.size(), 1u);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    QStringList lines = pages[i].lines();
    if (i > 0) {
      EXPECT_EQ(lines.mid(0, 4), (QStringList{"", "", continued(), ""})) << i;
    }
    lines.removeAll("");
    EXPECT_FALSE(lines.last().contains("Best Score")) << "page " << i + 1 << " ends inside a block";
    EXPECT_FALSE(lines.last().contains("could try")) << "page " << i + 1 << " ends with a heading";
  }
}

TEST_F(UserPrintoutsTest, OnlyADeliveredPrintoutCountsAsPrinted) {
  Attempt(0, 5, 10);
  printed.delivers = false;
  for (int mode : {kListAttempted, kListFullMarks, kListErrors}) PrintListing(mode, MenuCaption);
  PrintSuggestions(MenuCaption);
  EXPECT_EQ(printed.documents.size(), 4u);
  EXPECT_EQ(G.ReportPrinted, 0);
  printed.delivers = true;
  PrintErrors(MenuCaption);
  EXPECT_EQ(G.ReportPrinted, -1);
}

}  // namespace
}  // namespace lx
