#include "state/work_record_layout.h"

namespace lx {
namespace {

constexpr int kLastExercise = 220;
// A page that ends below this line goes on on a new page.
constexpr int kPageEndMark = 14500;

bool hasBlock(const Shared& s, int e) { return s.Attempts[e] > 0 || s.ReadNote[e] != 0 || s.ReadText[e] != 0; }

int blockLines(const Shared& s, int e) {
  int lines = 2;  // the name and the empty line after the block
  if (s.ReadNote[e] != 0) ++lines;
  if (s.ReadText[e] != 0) ++lines;
  if (s.Attempts[e] == 1) lines += 2;
  if (s.Attempts[e] >= 2) lines += 3;
  return lines;
}

void continueOnNewPage(tk::Printer& p) {
  p.NewPage();
  p.Print();
  p.Print();
}

void printBlock(tk::Printer& p, const Shared& s, int e, const QString& name) {
  const QString outOf = "out of " + QString::number(s.MaxScore[e]) + ".";
  p.Print({tk::Tab(10), "Exercise: " + name});
  if (s.ReadNote[e] != 0) p.Print({tk::Tab(15), "I read the note."});
  if (s.ReadText[e] != 0) p.Print({tk::Tab(15), "I read the text."});
  const int attempts = s.Attempts[e];
  if (attempts > 0) {
    if (attempts == 1) {
      p.Print({tk::Tab(15), "I completed the exercise", "."});
      p.Print({tk::Tab(15), "My score was", tk::Num(s.BestScore[e]), outOf});
    } else {
      if (attempts == 2)
        p.Print({tk::Tab(15), "I completed the exercise", " twice."});
      else
        p.Print({tk::Tab(15), "I completed the exercise", tk::Num(s.Attempts[e]), "times."});
      p.Print({tk::Tab(15), "My first score was", tk::Num(s.FirstScore[e]), outOf});
      p.Print({tk::Tab(15), "My best score was", tk::Num(s.BestScore[e]), outOf});
    }
  }
  p.Print();
}

}  // namespace

void PrintTitle(tk::Printer& p, const QString& title) {
  p.ForeColor = 0;
  p.FontUnderline = false;
  p.CurrentY = 900;
  p.FontName = "Times New Roman";
  p.FontSize = 14;
  p.FontBold = true;
  p.Print({tk::Tab(8), title});
  p.FontSize = 12;
  p.FontBold = false;
}

void WriteWorkRecord(tk::Printer& p, const Shared& s, const TopicCaptions& caption, const QDate& date) {
  PrintTitle(p, "Lexavo Work Record");
  p.Print();
  p.Print();
  p.Print({tk::Tab(10), "Date: ", tk::Date(date)});
  p.Print();
  // The learner whose work it is, logged in or not.
  p.Print({tk::Tab(10), "Name: " + s.SessionUser});
  p.Print();
  for (int e = 0; e <= kLastExercise; ++e) {
    if (!hasBlock(s, e)) continue;
    // A block never starts where it would run off the paper.
    if (!p.HasRoomFor(blockLines(s, e))) continueOnNewPage(p);
    QString name = e <= 200 ? caption(e) : s.BrowsedNames[e - 200];
    printBlock(p, s, e, name.remove('&'));
    if (p.CurrentY > kPageEndMark) continueOnNewPage(p);
  }
}

}  // namespace lx
