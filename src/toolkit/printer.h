#pragma once
// The printing surface: one printer object, one document per printout.
// Positions are twips from the top-left corner of the printable area.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "toolkit/print_metrics.h"

namespace lx::tk {

// The printable area every printout is laid out on: A4 less a quarter inch
// all round. A device with less room gets the page scaled down to fit.
constexpr int kPageWidth = 11180;
constexpr int kPageHeight = 16120;
// The printable height of US Letter with the same margins.
constexpr int kLetterPageHeight = 15120;

// A piece of text as it lands on the page; (x, y) is the top-left corner of
// its line box. Items printed straight after each other in the same font and
// colour make one run.
struct PrintRun {
  int x = 0;
  int y = 0;
  QString text;
  PrintFont font;
  quint32 color = 0;  // &H00BBGGRR&
};

struct PrintPage {
  std::vector<PrintRun> runs;
  // Tops of the lines that were ended with nothing printed on them.
  std::vector<int> emptyLines;

  // The page as text, one entry per line from top to bottom: the runs of a
  // line joined in order of x, "" for an empty line.
  QStringList lines() const;
  bool hasText() const;
};

struct PrintDocument {
  std::vector<PrintPage> pages;
  // The printable height the pages were laid out for.
  int pageHeight = kPageHeight;
};

// Where a finished document goes: the default printer, a PDF file, or a
// recorder in tests.
class PrintOutput {
 public:
  virtual ~PrintOutput() = default;
  // Receives a finished document that has text on it. True when it was
  // delivered (printed or saved).
  virtual bool send(const PrintDocument& doc) = 0;
  // Height of the printable area of the paper it prints on, in twips.
  virtual int pageHeight() { return kPageHeight; }
};

// Keeps every document it is sent, for tests; its paper and whether the
// delivery succeeds are set by the test.
class RecordingPrintOutput : public PrintOutput {
 public:
  bool send(const PrintDocument& doc) override {
    documents.push_back(doc);
    return delivers;
  }
  int pageHeight() override { return paperHeight; }
  std::vector<PrintDocument> documents;
  int paperHeight = kPageHeight;
  bool delivers = true;
};

// One item of a printed line.
struct PrintItem {
  enum class Kind { Text, Tab };
  PrintItem(const QString& s) : text(s) {}
  PrintItem(const char* s) : text(QString::fromUtf8(s)) {}

  Kind kind = Kind::Text;
  QString text;
  int column = 1;
};

// Moves to column n of the line (column 1 at the left edge); a column
// already passed is taken on the next line.
PrintItem Tab(int column);
// A 16-bit number: a blank or minus sign in front, one blank after.
PrintItem Num(std::int16_t n);
// A date in the system's short form.
PrintItem Date(const QDate& d);
QString ShortDate(const QDate& d);

// The program's printer. Settings stay in force across lines, pages and
// documents until changed; the position starts at 0, 0 in every document.
class Printer {
 public:
  QString FontName = "Arial";
  double FontSize = 12;
  bool FontBold = false;
  bool FontUnderline = false;
  quint32 ForeColor = 0;
  int CurrentX = 0;
  int CurrentY = 0;

  // Prints the items one after another, then ends the line unless endLine is
  // false. Without items it ends the current line or prints an empty one.
  // A line break inside a text ends the line there.
  void Print(std::initializer_list<PrintItem> items = {}, bool endLine = true);
  // Ends the page; printing goes on at the top-left corner of the next.
  void NewPage();
  // Sends the document to the printer. A document without text sends
  // nothing. True when the document was delivered.
  bool EndDoc();
  // Abandons the document.
  void KillDoc();

  PrintFont font() const { return {FontName, FontSize, FontBold, FontUnderline}; }
  // Height of the printable area of the paper the document goes on.
  int ScaleHeight();
  // True when `lines` more lines in the current font fit below CurrentY: a
  // printout that decides its own page breaks asks before a line or block.
  bool HasRoomFor(int lines);

 private:
  void tabTo(int column);
  void printText(const QString& text);
  void placeRun(const QString& text);
  void endLine();
  PrintPage& page();
  void reset();

  PrintDocument doc_;
  // The paper's printable height, asked once per document (0: not yet).
  int pageHeight_ = 0;
  // Where the page's last run ended, so that text printed straight after it
  // in the same look joins it.
  int joinX_ = -1;
};

Printer& printer();

}  // namespace lx::tk
