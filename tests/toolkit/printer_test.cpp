#include "toolkit/printer.h"

#include <QFontInfo>

#include "test_support.h"
#include "toolkit/services.h"

namespace lx::tk {
namespace {

class PrinterTest : public test::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    printer() = Printer{};
    services().setPrintOutput(&rec);
  }
  void TearDown() override {
    printer() = Printer{};
    services().setPrintOutput(nullptr);
    AppTest::TearDown();
  }
  static int column(const PrintFont& f, int n) { return static_cast<int>(std::lround((n - 1) * averageCharWidth(f))); }
  const PrintDocument& onlyDocument() const {
    EXPECT_EQ(rec.documents.size(), 1u);
    return rec.documents.back();
  }

  Printer& p = printer();
  RecordingPrintOutput rec;
};

TEST_F(PrinterTest, NumbersCarryTheirBlanks) {
  const struct {
    std::int16_t n;
    const char* text;
  } cases[] = {{14, " 14 "}, {0, " 0 "}, {-1, "-1 "}, {32767, " 32767 "}, {-32768, "-32768 "}};
  for (const auto& c : cases) EXPECT_EQ(Num(c.n).text, c.text) << c.n;

  // The literals beside a number carry no blanks of their own.
  p.Print({Tab(15), "My first score was", Num(7), "out of " + QString::number(10) + "."});
  p.EndDoc();
  EXPECT_EQ(onlyDocument().pages[0].lines(), QStringList{"My first score was 7 out of 10."});
}

TEST_F(PrinterTest, TabColumnsFollowTheCurrentFontsAverageWidth) {
  const PrintFont fonts[] = {{"Times New Roman", 14, true}, {"Times New Roman", 12}, {"Arial", 12}, {"Arial", 14}};
  const int columns[] = {0, 1, 5, 10, 15};
  for (const PrintFont& f : fonts) {
    p.FontName = f.name;
    p.FontSize = f.size;
    p.FontBold = f.bold;
    for (int n : columns) p.Print({Tab(n), "x"});
  }
  p.EndDoc();
  const auto& runs = onlyDocument().pages[0].runs;
  ASSERT_EQ(runs.size(), std::size(fonts) * std::size(columns));
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].font, fonts[i / std::size(columns)]) << i;
    EXPECT_EQ(runs[i].x, column(runs[i].font, std::max(1, columns[i % std::size(columns)]))) << i;
  }
  EXPECT_GT(column({"Arial", 14}, 10), column({"Arial", 12}, 10));
}

TEST_F(PrinterTest, ColumnWidthIsTheClassicAverageOfTheLetters) {
  // Metric-compatible faces give the platform's own columns: 904/2048 em for
  // Arial, not the wider average that newer font files store.
  const QString family = QFontInfo(printQFont({"Arial", 12})).family();
  if (family != "Arial" && family != "Liberation Sans") GTEST_SKIP() << "no Arial-compatible font";
  EXPECT_NEAR(averageCharWidth({"Arial", 12}), 904.0 / 2048 * 240, 1.0);
}

TEST_F(PrinterTest, TabToAPassedColumnGoesToTheNextLine) {
  p.Print({Tab(6), "A rather long first part of the pair "}, false);
  const int y = p.CurrentY;
  p.Print({Tab(8), "second"});
  p.EndDoc();
  const auto& runs = onlyDocument().pages[0].runs;
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].x, column(p.font(), 8));
  EXPECT_EQ(runs[1].y, y + lineHeight(p.font()));
}

TEST_F(PrinterTest, LinesEndOrStayOpen) {
  const int h = lineHeight(p.font());
  p.CurrentY = 900;
  p.Print({Tab(10), "Name: "}, false);
  EXPECT_EQ(p.CurrentX, column(p.font(), 10) + std::lround(textWidth(p.font(), "Name: ")));
  EXPECT_EQ(p.CurrentY, 900);
  p.Print({"Tom"});
  EXPECT_EQ(p.CurrentX, 0);
  EXPECT_EQ(p.CurrentY, 900 + h);
  p.Print({"I completed the exercise"}, false);
  p.Print();  // ends the open line
  p.Print();  // an empty line
  p.Print({"end"});
  EXPECT_EQ(p.CurrentY, 900 + 4 * h);
  p.EndDoc();
  const PrintPage& page = onlyDocument().pages[0];
  EXPECT_EQ(page.lines(), (QStringList{"Name: Tom", "I completed the exercise", "", "end"}));
  EXPECT_EQ(page.runs[0].text, "Name: Tom");
  EXPECT_EQ(page.runs.back().y, 900 + 3 * h);
}

TEST_F(PrinterTest, LineBreakInsideATextEndsTheLine) {
  p.Print({Tab(10), "Or you could try some of these exercises:\n"});
  p.Print({Tab(15), "Nouns"});
  p.Print({Tab(6), "Where is it?\n              (here)"});
  p.EndDoc();
  const PrintPage& page = onlyDocument().pages[0];
  EXPECT_EQ(page.lines(),
            (QStringList{"Or you could try some of these exercises:", "", "Nouns", "Where is it?", "              (here)"}));
  EXPECT_EQ(page.runs.back().x, 0);
}

TEST_F(PrinterTest, SettingsStayAcrossLinesAndPages) {
  p.FontName = "Times New Roman";
  p.FontSize = 14;
  p.FontBold = true;
  p.ForeColor = 0x000000FF;
  p.Print({"one"});
  p.NewPage();
  p.Print({"two"}, false);
  p.FontUnderline = true;
  p.ForeColor = 0;
  p.Print({"three"});
  p.EndDoc();
  const auto& pages = onlyDocument().pages;
  ASSERT_EQ(pages.size(), 2u);
  const PrintFont bold{"Times New Roman", 14, true, false};
  EXPECT_EQ(pages[0].runs[0].font, bold);
  EXPECT_EQ(pages[1].runs[0].font, bold);
  EXPECT_EQ(pages[1].runs[0].color, 0x000000FFu);
  // A change of look in mid-line starts a run of its own right after.
  ASSERT_EQ(pages[1].runs.size(), 2u);
  EXPECT_TRUE(pages[1].runs[1].font.underline);
  EXPECT_EQ(pages[1].runs[1].color, 0u);
  EXPECT_EQ(pages[1].runs[1].x, std::lround(textWidth(bold, "two")));
  EXPECT_EQ(pages[1].lines(), QStringList{"twothree"});
}

TEST_F(PrinterTest, NewPageStartsAtTheTopLeft) {
  p.CurrentY = 14600;
  p.Print({Tab(10), "last on page 1"}, false);
  p.NewPage();
  EXPECT_EQ(p.CurrentX, 0);
  EXPECT_EQ(p.CurrentY, 0);
  p.Print();
  p.Print();
  p.Print({Tab(10), "first on page 2"});
  p.EndDoc();
  const auto& pages = onlyDocument().pages;
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].runs[0].y, 14600);
  EXPECT_EQ(pages[1].lines(), (QStringList{"", "", "first on page 2"}));
  EXPECT_EQ(pages[1].runs[0].y, 2 * lineHeight(p.font()));
}

TEST_F(PrinterTest, OneDocumentSentOnlyAtEndDoc) {
  p.Print({"page 1"});
  p.NewPage();
  p.Print({"page 2"});
  EXPECT_TRUE(rec.documents.empty());
  p.NewPage();
  p.Print();
  p.Print();
  p.EndDoc();
  // The pages after the last text are left blank, so no sheet is spent.
  ASSERT_EQ(onlyDocument().pages.size(), 2u);
  EXPECT_EQ(p.CurrentY, 0);

  p.Print({"next printout"});
  p.EndDoc();
  ASSERT_EQ(rec.documents.size(), 2u);
  EXPECT_EQ(rec.documents[1].pages.size(), 1u);
  EXPECT_EQ(rec.documents[1].pages[0].runs[0].y, 0);
}

TEST_F(PrinterTest, KillDocAndEmptyDocumentsSendNothing) {
  p.CurrentY = 900;
  p.Print({"abandoned"});
  p.NewPage();
  p.KillDoc();
  EXPECT_EQ(p.CurrentY, 0);
  p.EndDoc();
  p.Print();
  p.Print({"   "});
  p.EndDoc();
  EXPECT_TRUE(rec.documents.empty());

  p.Print({"kept"});
  p.EndDoc();
  ASSERT_EQ(rec.documents.size(), 1u);
  EXPECT_EQ(rec.documents[0].pages[0].lines(), QStringList{"kept"});
}

TEST_F(PrinterTest, TextBelowThePageGoesToANewPage) {
  p.CurrentY = kPageHeight - lineHeight(p.font()) + 1;
  p.Print({Tab(5), "would be cut off"}, false);
  p.Print({" and more"});
  p.EndDoc();
  const auto& pages = onlyDocument().pages;
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(pages[0].runs.empty());
  EXPECT_EQ(pages[1].lines(), QStringList{"would be cut off and more"});
  EXPECT_EQ(pages[1].runs[0].y, 0);
  EXPECT_EQ(pages[1].runs[0].x, column(p.font(), 5));
}

TEST_F(PrinterTest, ThePaperDecidesWhereAPageIsFull) {
  // Where A4 still has room, Letter is full.
  const int y = kLetterPageHeight - lineHeight(p.font()) + 1;
  for (int paper : {kPageHeight, kLetterPageHeight}) {
    rec.paperHeight = paper;
    EXPECT_EQ(p.ScaleHeight(), paper);
    p.CurrentY = y;
    p.Print({"last line"});
    EXPECT_TRUE(p.EndDoc());
    const PrintDocument& doc = rec.documents.back();
    EXPECT_EQ(doc.pageHeight, paper);
    EXPECT_EQ(doc.pages.size(), paper == kPageHeight ? 1u : 2u) << paper;
    EXPECT_EQ(doc.pages.back().runs.at(0).y, paper == kPageHeight ? y : 0) << paper;
  }
}

TEST_F(PrinterTest, EndDocTellsWhetherTheDocumentWasDelivered) {
  p.Print({"kept"});
  EXPECT_TRUE(p.EndDoc());
  rec.delivers = false;
  p.Print({"lost"});
  EXPECT_FALSE(p.EndDoc());
  p.Print();
  EXPECT_FALSE(p.EndDoc());  // nothing to deliver
  EXPECT_EQ(rec.documents.size(), 2u);
}

TEST_F(PrinterTest, DatesInTheShortFormWithTheFullYear) {
  const QDate d = Now().date();
  p.Print({Tab(10), "Date: ", Date(d)});
  p.EndDoc();
  const QString line = onlyDocument().pages[0].lines().value(0);
  EXPECT_TRUE(line.startsWith("Date: ")) << line.toStdString();
  EXPECT_TRUE(line.contains("2027")) << line.toStdString();
  EXPECT_EQ(line, "Date: " + ShortDate(d));
}

}  // namespace
}  // namespace lx::tk
