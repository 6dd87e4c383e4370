#pragma once
// What the user-information screen and its printouts list and suggest,
// worked out from the learner's stored records. Only topic numbers that
// carry a menu label are listed, in increasing number.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace lx {

struct Shared;

// The caption of the menu's topic label t, as it stands.
using TopicCaptions = std::function<QString(int topic)>;

// True for the 150 numbers of 0..200 that carry a menu topic.
bool IsTopic(int t);
// A topic as listed: its caption trimmed, every "&" removed.
QString ListedTitle(const QString& caption);
QString TopicTitle(const TopicCaptions& captions, int t);

// The listings, by the screen's ListMode.
enum ListMode { kListAttempted = 1, kListFullMarks = 2, kListErrors = 3 };

// On paper the errors line has one more blank before "Incorrect:".
enum class ListingMedium { Screen, Paper };

// One line per topic that the mode selects.
QStringList ListingLines(int mode, const Shared& s, const TopicCaptions& captions,
                         ListingMedium medium = ListingMedium::Screen);

// Lines on one screen page: 18 at text size 12, 16 at 14, 15 at 16 and 17.
int LinesPerPage(int textSize);
// The screen pages of a listing, each its lines joined by line feeds. There
// is always a first page, empty when nothing is listed.
QStringList ListingPages(const QStringList& lines, int linesPerPage);

// The menu category of topic t from its menu position in s.TopicOrder, for
// instance "(Level 1 - Use of Language)"; "" for a number not in the menu.
QString FindCategory(int t, const Shared& s);

// Topics for each section of the suggestions, at most six each, the first
// that qualify in topic order.
struct Suggestions {
  std::vector<int> improve;       // attempted, best below the question count
  std::vector<int> untried;       // never attempted
  std::vector<int> afterReading;  // full marks, but only after reading the sentences
  bool empty() const { return improve.empty() && untried.empty() && afterReading.empty(); }
};
Suggestions Suggest(const Shared& s);

// A topic to improve: "Title - Best Score: 3 out of 10" (its category
// follows on a line of its own).
QString ImproveLine(const Shared& s, const TopicCaptions& captions, int t);
// Any other suggested topic: the title, two blanks, the category.
QString TitleAndCategory(const Shared& s, const TopicCaptions& captions, int t);

// The suggestions as the screen shows them, and the line count its height
// is taken from.
struct SuggestionText {
  QString text;
  int lines = 0;
};
SuggestionText SuggestionsOnScreen(const Suggestions& g, const Shared& s, const TopicCaptions& captions);

// Places of the screen's text frame, in twips.
struct ListingLayout {
  int textWidth, frameHeight, frameTop, fontSize;
};
ListingLayout ListingLayoutFor(int textSize);

struct SuggestionLayout {
  int textWidth, frameHeight, frameTop;
  int textHeight;  // never negative
};
SuggestionLayout SuggestionLayoutFor(int textSize, int lines);

// The scroll bar beside suggestions taller than the frame; shown false when
// the text fits.
struct SuggestionScroll {
  bool shown = false;
  int max = 0, smallChange = 0, largeChange = 0;
};
SuggestionScroll SuggestionScrollFor(int textHeight, int frameHeight);

}  // namespace lx
