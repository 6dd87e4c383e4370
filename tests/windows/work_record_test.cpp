#include "state/work_record_layout.h"

#include <QTest>

#include "app/forms.h"
#include "app/menu.h"
#include "state/shared_state.h"
#include "test_support.h"
#include "toolkit/printer.h"
#include "windows/work_record.h"

namespace lx {
namespace {

class WorkRecordTest : public test::AppTest {
 protected:
  const tk::PrintDocument& print(const Shared& s) {
    tk::Printer& p = tk::printer();
    WriteWorkRecord(p, s, [](int e) { return e == 7 ? QString(" Salt & pepper") : " Topic " + QString::number(e); },
                    QDate(2027, 3, 4));
    EXPECT_TRUE(p.EndDoc());
    EXPECT_EQ(printed.documents.size(), 1u);
    return printed.documents.back();
  }
  static int column(const tk::PrintFont& f, int n) {
    return static_cast<int>(std::lround((n - 1) * tk::averageCharWidth(f)));
  }
};

TEST_F(WorkRecordTest, HeaderAndOneBlockOfEachKind) {
  Shared s;
  s.SessionUser = "Ann Lee";
  s.ReadNote[3] = -1;  // read only
  s.ReadText[3] = -1;
  s.Attempts[7] = 1;
  s.BestScore[7] = 7;
  s.MaxScore[7] = 10;
  s.Attempts[9] = 2;
  s.FirstScore[9] = 4;
  s.BestScore[9] = 9;
  s.MaxScore[9] = 12;
  s.Attempts[201] = 3;
  s.FirstScore[201] = 0;
  s.BestScore[201] = 20;
  s.MaxScore[201] = 20;
  s.ReadNote[201] = -1;
  s.BrowsedNames[1] = "My own";
  s.Attempts[0] = 0;
  s.MaxScore[0] = 5;  // opened, never done: no block
  const tk::PrintDocument& doc = print(s);
  ASSERT_EQ(doc.pages.size(), 1u);
  const QStringList expected = {
      "Lexavo Work Record", "", "", "Date: " + tk::ShortDate(QDate(2027, 3, 4)), "", "Name: Ann Lee", "",
      "Exercise:  Topic 3", "I read the note.", "I read the text.", "",
      "Exercise:  Salt  pepper", "I completed the exercise.", "My score was 7 out of 10.", "",
      "Exercise:  Topic 9", "I completed the exercise twice.", "My first score was 4 out of 12.",
      "My best score was 9 out of 12.", "",
      "Exercise: My own", "I read the note.", "I completed the exercise 3 times.",
      "My first score was 0 out of 20.", "My best score was 20 out of 20.", ""};
  EXPECT_EQ(doc.pages[0].lines(), expected);

  const auto& runs = doc.pages[0].runs;
  const tk::PrintFont title{"Times New Roman", 14, true};
  const tk::PrintFont body{"Times New Roman", 12, false};
  EXPECT_EQ(runs[0].y, 900);
  EXPECT_EQ(runs[0].font, title);
  EXPECT_EQ(runs[0].x, column(title, 8));
  for (std::size_t i = 1; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].font, body);
    const bool indented = runs[i].text.startsWith("I ") || runs[i].text.startsWith("My ");
    EXPECT_EQ(runs[i].x, column(body, indented ? 15 : 10)) << runs[i].text.toStdString();
  }
}

TEST_F(WorkRecordTest, NoWorkPrintsTheHeaderOnly) {
  Shared s;
  s.SessionUser = "Bo";
  EXPECT_EQ(print(s).pages[0].lines(),
            (QStringList{"Lexavo Work Record", "", "", "Date: " + tk::ShortDate(QDate(2027, 3, 4)), "", "Name: Bo", ""}));
}

// Long records on both papers: whole blocks on every page, a page ends after
// the first block below 14500 or before a block that would not fit, and
// every further page starts with two empty lines.
TEST_F(WorkRecordTest, PagesBreakBetweenWholeBlocksOnA4AndLetter) {
  Shared s;
  s.SessionUser = "Cy";
  for (int e = 0; e <= 220; e += 3) {
    s.Attempts[e] = static_cast<i16>(1 + e % 3);
    s.ReadNote[e] = e % 2 ? -1 : 0;
    s.MaxScore[e] = 10;
  }
  for (int height : {tk::kPageHeight, tk::kLetterPageHeight}) {
    SCOPED_TRACE(height);
    printed.documents.clear();
    printed.paperHeight = height;
    const tk::PrintDocument& doc = print(s);
    EXPECT_EQ(doc.pageHeight, height);
    ASSERT_GE(doc.pages.size(), 3u);
    const int line = tk::lineHeight({"Times New Roman", 12, false});
    int blocks = 0;
    for (std::size_t i = 0; i < doc.pages.size(); ++i) {
      SCOPED_TRACE(i);
      const QStringList lines = doc.pages[i].lines();
      if (i > 0) {
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines[0], "");
        EXPECT_EQ(lines[1], "");
        EXPECT_TRUE(lines[2].startsWith("Exercise: ")) << "a page starts with a whole block";
      }
      EXPECT_EQ(lines.back(), "") << "a page ends after a whole block";
      int lastTop = 0;
      for (const tk::PrintRun& r : doc.pages[i].runs) lastTop = std::max(lastTop, r.y);
      EXPECT_LE(lastTop + line, height) << "nothing runs off the paper";
      blocks += static_cast<int>(lines.filter("Exercise: ").size());
      if (i + 1 < doc.pages.size() && height == tk::kPageHeight) {
        EXPECT_GT(lastTop + 2 * line, 14500) << "the page was full by the page rule";
      }
    }
    EXPECT_EQ(blocks, 74);
  }
}

// A block of two or more attempts is five lines; at the foot of a page it
// goes whole onto the paper, its empty line too, or starts the next page.
TEST_F(WorkRecordTest, ABlockOfSeveralAttemptsAtTheFootOfAPageStaysWhole) {
  const int line = tk::lineHeight({"Times New Roman", 12, false});
  for (int height : {tk::kPageHeight, tk::kLetterPageHeight}) {
    // Read-only blocks of three and four lines bring the last block to
    // every line of the foot of the page in turn.
    for (int threes = 10; threes <= 20; ++threes) {
      for (int fours = 0; fours <= 2; ++fours) {
        SCOPED_TRACE(testing::Message() << height << ": " << threes << " + " << fours);
        Shared s;
        s.SessionUser = "Ed";
        int e = 0;
        for (int i = 0; i < threes + fours; ++i, ++e) {
          s.ReadNote[e] = -1;
          if (i < fours) s.ReadText[e] = -1;
        }
        s.Attempts[e] = 2;
        s.MaxScore[e] = 10;
        printed.documents.clear();
        printed.paperHeight = height;
        const tk::PrintDocument& doc = print(s);
        for (const tk::PrintPage& page : doc.pages) {
          for (int y : page.emptyLines) EXPECT_LE(y + line, height) << "an empty line off the paper";
          for (const tk::PrintRun& r : page.runs) EXPECT_LE(r.y + line, height);
        }
        const QStringList last = doc.pages.back().lines();
        ASSERT_GE(last.size(), 5);
        EXPECT_EQ(last.mid(last.size() - 5),
                  (QStringList{"Exercise:  Topic " + QString::number(e), "I completed the exercise twice.",
                               "My first score was 0 out of 10.", "My best score was 0 out of 10.", ""}));
      }
    }
  }
}

TEST_F(WorkRecordTest, TheMenuPrintsWithItsTopicCaptions) {
  G.UserName = "Di";
  G.Attempts[0] = 1;
  G.MaxScore[0] = 8;
  G.BestScore[0] = 8;
  PrintWorkRecord();
  ASSERT_EQ(printed.documents.size(), 1u);
  EXPECT_TRUE(printed.documents[0].pages[0].lines().contains("Exercise:  Parts of speech 1"));
  EXPECT_EQ(G.ReportPrinted, -1);
  EXPECT_EQ(G.ExerciseNumber, -1) << "the walk has its own counter";
}

}  // namespace
}  // namespace lx
