#include "state/user_listings.h"

#include <algorithm>
#include <cmath>

#include "state/shared_state.h"

namespace lx {
namespace {

constexpr int kLastRecord = 200;
constexpr int kPerSection = 6;

bool attempted(const Shared& s, int t) { return s.Attempted[t] != 0; }
bool fullMarks(const Shared& s, int t) { return s.RecordBest[t] == s.RecordMax[t]; }

QString num(int n) { return QString::number(n); }

QString bestScore(const Shared& s, int t) { return "Best Score: " + num(s.RecordBest[t]) + " out of " + num(s.RecordMax[t]); }

QString attemptedLine(const Shared& s, int t, const QString& title) {
  if (!fullMarks(s, t)) return title + " - " + bestScore(s, t);
  return title + " - Full marks" +
         (s.FullMarksUnseen[t] ? " without reading the sentences." : " after reading the sentences.");
}

QString errorsLine(const Shared& s, int t, const QString& title, ListingMedium medium) {
  // The order exercises are marked as a whole: there is no question to name.
  if (title.startsWith("Sentence order")) return title;
  QString line = title + " (" + num(s.RecordBest[t]) + "/" + num(s.RecordMax[t]) +
                 (medium == ListingMedium::Paper ? ") " : ")") + " Incorrect: ";
  // A damaged file may hold any count; the flags stop at question 20.
  const int last = std::min<int>(s.RecordMax[t], kMaxQuestions);
  for (int q = 1; q <= last; ++q)
    if (s.WrongQuestions[q][t]) line += num(q) + ",";
  line.chop(1);  // the last comma, or the blank after "Incorrect:"
  return line;
}

// The row of the size tables a text size uses: 0 for 12, 1 for 14, 2 for
// 16 and 17; a size from a damaged file takes the nearest.
int sizeRow(int textSize) { return textSize < 13 ? 0 : textSize < 15 ? 1 : 2; }

struct Category {
  int firstPosition;
  const char* caption;
};

// The menu's flyout boxes by the position of their first topic.
constexpr Category kCategories[] = {
    {0, "(Living in the UK)"},
    {8, "(Level 1 - Use of Language)"},
    {11, "(Level 2 - Verbs)"},
    {13, "(Level 1 - Verbs - Present Tenses)"},
    {20, "(Level 1 - Verbs - Simple Past)"},
    {34, "(Level 1 - Other words - Adjectives)"},
    {38, "(Level 1 - Other words - Articles)"},
    {44, "(Level 1 - Other words - Prepositions)"},
    {48, "(Level 1 - Other words - Pronouns)"},
    {51, "(Level 2 - Other words - Adjectives)"},
    {57, "(Level 2 - Other words - Nouns)"},
    {65, "(Level 2 - Other words - Prepositions)"},
    {70, "(Level 2 - Use of Language - Vocabulary)"},
    {74, "(Level 2 - Use of Language - Spelling)"},
    {80, "(Level 2 - Use of Language - Word order)"},
    {84, "(Level 2 - Language - Sentence order)"},
    {90, "(Level 2 - Use of Language - Gap-fill)"},
    {93, "(Level 3 - Verbs - Perfect tense)"},
    {104, "(Level 3 - Verbs - Other tenses)"},
    {107, "(Level 3 - Verbs - Other verb forms)"},
    {111, "(Level 3 - Verbs - Phrasal verbs)"},
    {120, "(Level 3 - Other words - Adjectives)"},
    {122, "(Level 3 - Other words - Adverbs)"},
    {126, "(Level 3 - Use of Language - Spelling)"},
    {134, "(Level 3 - Use of Language - Vocabulary)"},
    {142, "(Level 3 - Use of Language - Idioms)"},
};
constexpr int kMenuPositions = 150;

}  // namespace

bool IsTopic(int t) { return (t >= 0 && t <= 44) || (t >= 67 && t <= 114) || (t >= 134 && t <= 190); }

QString ListedTitle(const QString& caption) {
  QString t = caption;
  t.remove('&');
  return t.trimmed();
}

QString TopicTitle(const TopicCaptions& captions, int t) { return ListedTitle(captions ? captions(t) : QString()); }

QStringList ListingLines(int mode, const Shared& s, const TopicCaptions& captions, ListingMedium medium) {
  QStringList lines;
  for (int t = 0; t <= kLastRecord; ++t) {
    if (!IsTopic(t) || !attempted(s, t)) continue;
    switch (mode) {
      case kListAttempted: lines.append(attemptedLine(s, t, TopicTitle(captions, t))); break;
      case kListFullMarks:
        if (fullMarks(s, t))
          lines.append(TopicTitle(captions, t) + (s.FullMarksUnseen[t] ? " (without reading the sentences)" : ""));
        break;
      case kListErrors:
        if (!fullMarks(s, t)) lines.append(errorsLine(s, t, TopicTitle(captions, t), medium));
        break;
      default: break;
    }
  }
  return lines;
}

int LinesPerPage(int textSize) {
  static constexpr int kLines[3] = {18, 16, 15};
  return kLines[sizeRow(textSize)];
}

QStringList ListingPages(const QStringList& lines, int linesPerPage) {
  const int per = std::max(linesPerPage, 1);
  QStringList pages;
  for (qsizetype i = 0; i < lines.size(); i += per) pages.append(lines.mid(i, per).join('\n'));
  if (pages.isEmpty()) pages.append(QString());
  return pages;
}

QString FindCategory(int t, const Shared& s) {
  int position = -1;
  for (int p = 0; p < kMenuPositions; ++p)
    if (s.TopicOrder[p] == t) {
      position = p;
      break;
    }
  if (position < 0) return {};
  const char* caption = kCategories[0].caption;
  for (const Category& c : kCategories)
    if (position >= c.firstPosition) caption = c.caption;
  return QString::fromLatin1(caption);
}

Suggestions Suggest(const Shared& s) {
  Suggestions g;
  auto take = [](std::vector<int>& list, int t) {
    if (list.size() < kPerSection) list.push_back(t);
  };
  for (int t = 0; t <= kLastRecord; ++t) {
    if (!IsTopic(t)) continue;
    if (!attempted(s, t))
      take(g.untried, t);
    else if (s.RecordBest[t] < s.RecordMax[t])
      take(g.improve, t);
    else if (fullMarks(s, t) && !s.FullMarksUnseen[t])
      take(g.afterReading, t);
  }
  return g;
}

QString ImproveLine(const Shared& s, const TopicCaptions& captions, int t) {
  return TopicTitle(captions, t) + " - " + bestScore(s, t);
}

QString TitleAndCategory(const Shared& s, const TopicCaptions& captions, int t) {
  return TopicTitle(captions, t) + "  " + FindCategory(t, s);
}

SuggestionText SuggestionsOnScreen(const Suggestions& g, const Shared& s, const TopicCaptions& captions) {
  SuggestionText out;
  QString& text = out.text;
  if (!g.improve.empty()) {
    text += "You could try to improve your score on these exercises:\n\n";
    out.lines = 2;
    for (int t : g.improve) {
      text += ImproveLine(s, captions, t) + "\n" + FindCategory(t, s) + "\n";
      out.lines += 2;
    }
  }
  if (!g.untried.empty()) {
    if (!g.improve.empty()) text += "\n";
    text += "You could try some of these exercises:\n\n";
    out.lines += 3;
    for (int t : g.untried) {
      text += TitleAndCategory(s, captions, t) + "\n";
      out.lines += 1;
    }
  }
  if (!g.afterReading.empty()) {
    text += "\nOr you could try these without reading the sentences first:\n\n";
    out.lines += 3;
    for (int t : g.afterReading) {
      text += TitleAndCategory(s, captions, t) + "\n";
      out.lines += 1;
    }
  }
  return out;
}

ListingLayout ListingLayoutFor(int textSize) {
  static constexpr ListingLayout kLayouts[3] = {{8340, 6285, 600, 12}, {9600, 6285, 600, 14}, {10620, 6585, 300, 16}};
  return kLayouts[sizeRow(textSize)];
}

SuggestionLayout SuggestionLayoutFor(int textSize, int lines) {
  struct Row {
    int textWidth, frameHeight, frameTop, perLine, extra;
  };
  static constexpr Row kRows[4] = {
      {7540, 6285, 600, 355, -150}, {8100, 6285, 600, 395, -60}, {9000, 6195, 600, 415, 590}, {9600, 6585, 450, 465, 90}};
  const Row& r = kRows[textSize < 13 ? 0 : textSize < 15 ? 1 : textSize < 17 ? 2 : 3];
  // With no section written the formula alone would give a negative height.
  return {r.textWidth, r.frameHeight, r.frameTop, std::max(0, lines * r.perLine + r.extra)};
}

SuggestionScroll SuggestionScrollFor(int textHeight, int frameHeight) {
  SuggestionScroll sc;
  sc.max = textHeight - frameHeight;
  sc.shown = textHeight > 6375 && sc.max > 0;
  if (!sc.shown) return {};
  sc.largeChange = static_cast<int>(std::lround(sc.max / 8.0));
  sc.smallChange = sc.max / 150.0 < 150 ? 60 : static_cast<int>(std::lround(sc.max / 60.0));
  return sc;
}

}  // namespace lx
