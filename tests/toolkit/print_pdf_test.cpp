#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "test_support.h"
#include "toolkit/print_backends.h"
#include "toolkit/services.h"

namespace lx::tk {
namespace {

class PrintPdfTest : public test::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    printer() = Printer{};
    folder = path("Documents/printouts");
    pdf = std::make_unique<PdfPrintOutput>(folder);
    services().setPrintOutput(pdf.get());
  }
  void TearDown() override {
    printer() = Printer{};
    services().setPrintOutput(nullptr);
    AppTest::TearDown();
  }
  bool printTwoPages(const QString& first, const QString& second) {
    Printer& p = printer();
    p.CurrentY = 900;
    p.FontName = "Times New Roman";
    p.FontSize = 14;
    p.FontBold = true;
    p.Print({Tab(8), first});
    p.FontSize = 12;
    p.FontBold = false;
    p.Print({Tab(15), "My score was", Num(9), "out of 10."});
    p.NewPage();
    p.Print({Tab(10), second});
    return p.EndDoc();
  }
  // The text of the PDF, or a null string when pdftotext is not installed.
  static QString pdfText(const QString& file) {
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty()) return {};
    QProcess proc;
    proc.start(tool, {file, "-"});
    if (!proc.waitForFinished(30000)) return {};
    return QString::fromUtf8(proc.readAllStandardOutput());
  }

  QString folder;
  std::unique_ptr<PdfPrintOutput> pdf;
};

TEST_F(PrintPdfTest, PrintoutLandsInANewPdfAndTheUserIsTold) {
  EXPECT_TRUE(printTwoPages("Lexavo Work Record", "Exercise: Nouns"));
  const QString file = folder + "/Lexavo printout 2027-01-01 09.00.pdf";
  EXPECT_EQ(pdf->lastPath, file);
  const QByteArray bytes = readFile(file);
  ASSERT_TRUE(bytes.startsWith("%PDF")) << file.toStdString();
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].contains(QDir::toNativeSeparators(file)));

  const QString text = pdfText(file);
  if (text.isNull()) GTEST_SKIP() << "pdftotext is not installed";
  EXPECT_TRUE(text.contains("Lexavo Work Record"));
  EXPECT_TRUE(text.contains("My score was 9 out of 10."));
  // Pages are separated by form feeds; the second page has its own text.
  EXPECT_TRUE(text.section('\f', 1).contains("Exercise: Nouns"));
  EXPECT_FALSE(text.section('\f', 0, 0).contains("Exercise:"));
}

TEST_F(PrintPdfTest, LaterPrintoutsNeverOverwriteEarlierOnes) {
  printTwoPages("first", "first");
  const QString firstFile = pdf->lastPath;
  const QByteArray firstBytes = readFile(firstFile);
  printTwoPages("second", "second");
  printTwoPages("third", "third");
  EXPECT_EQ(pdf->lastPath, folder + "/Lexavo printout 2027-01-01 09.00 (3).pdf");
  EXPECT_EQ(readFile(firstFile), firstBytes);
  EXPECT_TRUE(QFile::exists(folder + "/Lexavo printout 2027-01-01 09.00 (2).pdf"));

  random.setNow(QDateTime(QDate(2027, 3, 4), QTime(17, 5)));
  printTwoPages("fourth", "fourth");
  EXPECT_EQ(pdf->lastPath, folder + "/Lexavo printout 2027-03-04 17.05.pdf");
  const QString text = pdfText(pdf->lastPath);
  if (!text.isNull()) {
    EXPECT_TRUE(text.contains("fourth"));
  }
}

TEST_F(PrintPdfTest, AFolderThatCannotBeMadeIsReportedNotClaimed) {
  writeFile(path("blocker"), "a file where the folder should be");
  PdfPrintOutput blocked(path("blocker/printouts"));
  services().setPrintOutput(&blocked);
  EXPECT_FALSE(printTwoPages("lost", "lost"));
  EXPECT_TRUE(blocked.lastPath.isEmpty());
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].startsWith("The printout could not be saved"));
}

TEST_F(PrintPdfTest, NothingPrintedWritesNoFile) {
  printer().Print();
  printer().EndDoc();
  printer().Print({"abandoned"});
  printer().KillDoc();
  EXPECT_FALSE(QDir(folder).exists() && !QDir(folder).isEmpty());
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A printer that refuses the job (a queue that takes no jobs, a job the print
// system turned away) never counts as delivered: the printout becomes a PDF
// with its message. One that takes the job leaves no PDF behind.
TEST_F(PrintPdfTest, APrintoutThePrinterRefusesBecomesAPdf) {
  for (const bool accepts : {false, true}) {
    SCOPED_TRACE(accepts ? "accepted" : "refused");
    dialogs.messages.clear();
    const qsizetype before = QDir(folder).entryList({"*.pdf"}, QDir::Files).size();
    int offered = 0;
    SystemPrintOutput system(
        [&](const PrintDocument& doc) {
          ++offered;
          EXPECT_FALSE(doc.pages.empty());
          return accepts;
        },
        folder);
    services().setPrintOutput(&system);
    EXPECT_TRUE(printTwoPages("Lexavo Work Record", "Exercise: Nouns"));
    services().setPrintOutput(pdf.get());
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(QDir(folder).entryList({"*.pdf"}, QDir::Files).size(), before + (accepts ? 0 : 1));
    EXPECT_EQ(dialogs.messages.size(), accepts ? 0 : 1);
    if (!accepts) {
      EXPECT_TRUE(dialogs.messages[0].startsWith("No printer could be used"));
    }
  }
}

}  // namespace
}  // namespace lx::tk
