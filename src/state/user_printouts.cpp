#include "state/user_printouts.h"

#include <QDate>

#include "state/shared_state.h"
#include "state/work_record_layout.h"
#include "toolkit/printer.h"
#include "toolkit/random_source.h"

namespace lx {
namespace {

using tk::Tab;

// One printout: the header, then lines that break to a continued page when
// the page is full.
class Printout {
 public:
  explicit Printout(const QString& heading, int emptyLinesAfter = 1) : p_(tk::printer()), today_(tk::Now().date()) {
    PrintTitle(p_, "Lexavo");
    p_.Print();
    p_.Print({Tab(10), "Name: " + G.UserName});
    p_.Print();
    p_.Print({Tab(10), "Date: ", tk::Date(today_)});
    p_.Print();
    p_.Print({Tab(10), heading});
    for (int i = 0; i < emptyLinesAfter; ++i) p_.Print();
  }

  // A listing line at column 10.
  void listingLine(const QString& text) {
    if (lines_ == kPrintedListingLines) continuedPage();
    keepTogether(1);
    p_.Print({Tab(10), text});
    ++lines_;
  }

  // Goes on a continued page unless `lines` more lines fit on this one, so
  // that no line is pushed alone onto a page without the header.
  void keepTogether(int lines) {
    if (!p_.HasRoomFor(lines)) continuedPage();
  }

  tk::Printer& printer() { return p_; }

  void finish() {
    if (p_.EndDoc()) G.ReportPrinted = -1;
  }

 private:
  void continuedPage() {
    p_.NewPage();
    p_.Print();
    p_.Print();
    p_.Print({Tab(10), G.UserName, "   ", tk::Date(today_), " (continued) "});
    p_.Print();
    lines_ = 0;
  }

  tk::Printer& p_;
  QDate today_;
  int lines_ = 0;
};

void printListing(const char* heading, int mode, const TopicCaptions& captions) {
  Printout out(heading);
  for (const QString& line : ListingLines(mode, G, captions, ListingMedium::Paper)) out.listingLine(line);
  out.finish();
}

// A section of the suggestions: its heading (after an empty line unless it
// comes first) and one block per topic, kept whole on a page.
void printSection(Printout& out, bool first, const char* heading, const std::vector<int>& topics,
                  const std::function<QStringList(int)>& block) {
  if (topics.empty()) return;
  tk::Printer& p = out.printer();
  const int firstBlock = static_cast<int>(block(topics.front()).size());
  // The heading and its empty line stay with the first topic.
  out.keepTogether((first ? 2 : 3) + firstBlock);
  if (!first) p.Print();
  p.Print({Tab(10), QString::fromLatin1(heading) + "\n"});
  for (int t : topics) {
    const QStringList lines = block(t);
    out.keepTogether(static_cast<int>(lines.size()));
    for (const QString& line : lines) p.Print({Tab(15), line});
  }
}

}  // namespace

void PrintAttempted(const TopicCaptions& captions) {
  printListing("Exercises completed to date:", kListAttempted, captions);
}

void PrintFullMarks(const TopicCaptions& captions) {
  printListing("Exercises in which full marks were achieved:", kListFullMarks, captions);
}

void PrintErrors(const TopicCaptions& captions) {
  printListing("Exercises which contained errors:", kListErrors, captions);
}

void PrintListing(int mode, const TopicCaptions& captions) {
  switch (mode) {
    case kListFullMarks: PrintFullMarks(captions); break;
    case kListErrors: PrintErrors(captions); break;
    default: PrintAttempted(captions); break;
  }
}

void PrintSuggestions(const TopicCaptions& captions) {
  const Suggestions g = Suggest(G);
  Printout out("Suggestions for further work:", 2);
  printSection(out, true, "You could try to improve your score on these exercises:", g.improve,
               [&](int t) { return QStringList{ImproveLine(G, captions, t), FindCategory(t, G)}; });
  auto titleAndCategory = [&](int t) { return QStringList{TitleAndCategory(G, captions, t)}; };
  printSection(out, false, "Or you could try some of these exercises:", g.untried, titleAndCategory);
  printSection(out, false, "Or you could try these without reading the sentences first:", g.afterReading,
               titleAndCategory);
  out.finish();
}

}  // namespace lx
