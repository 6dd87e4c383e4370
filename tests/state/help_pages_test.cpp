#include "state/help_pages.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace lx {
namespace {

// The lines the pages must carry word for word, in this order.
struct GivenLines {
  int page;
  QStringList lines;
};

const GivenLines kGiven[] = {
    {0,
     {"How to use the exercises:", "Choose an exercise from the menu. You now have three options:",
      "1  Read a note explaining the grammar practised in the exercise.", "2  Read and hear the correct sentences.",
      "3  Try the exercise."}},
    {1,
     {"If your answers were not all correct, there are three things you", "can do before you go back to the exercise:",
      "1  Read the note explaining the grammar practised in the exercise.", "2  Read and hear all of the sentences.",
      "3  Read and hear only the sentences that were not correct."}},
    {3, {"The Editor interface offers seven question types:"}},
    {4,
     {"Types of question:", "1  Gap-fill, with or without multiple-choice answers",
      "2  Substitution, with or without multiple-choice answers",
      "3  Rearanging words in a sentence or sentences in a text",
      "4  Changing sentences by correction (e.g. punctuation) or re-", "    writing",
      "5  Multiple-choice questions about sentences, e.g. their meaning",
      "6  Selecting a word or words, e.g. \"Find the verb\"", "7  Matching two words, two halves of a sentence, etc.",
      "Foreign characters and symbols:"}},
    {5, {"Pictures, sound and notes:"}},
    {6, {"Pictures, sound and notes (optional):"}},
    {7, {"  Lexavo Version 1.5"}},
    {8, {"You can print an answer sheet in the same way."}},
};

TEST(HelpPages, CarryTheGivenLinesUnchangedAndInOrder) {
  for (const GivenLines& g : kGiven) {
    SCOPED_TRACE(g.page);
    const QStringList page = help::PageLines(g.page);
    qsizetype from = 0;
    for (const QString& line : g.lines) {
      const qsizetype at = page.indexOf(line, from);
      EXPECT_GE(at, 0) << line.toStdString();
      if (at >= 0) from = at + 1;
    }
  }
}

// Runs of lines between blank lines, top to bottom; a leading 0 is a blank
// first line.
std::vector<int> blocksOf(const QStringList& lines) {
  std::vector<int> blocks;
  if (!lines.isEmpty() && lines.first().isEmpty()) blocks.push_back(0);
  int run = 0;
  for (const QString& l : lines) {
    if (!l.isEmpty()) {
      ++run;
    } else if (run > 0) {
      blocks.push_back(run);
      run = 0;
    }
  }
  if (run > 0) blocks.push_back(run);
  return blocks;
}

TEST(HelpPages, ParagraphsHaveTheirLengthsAndLinesStayWithinSeventyCharacters) {
  const std::vector<int> blocks[help::kPageCount] = {
      {1, 3, 4, 2},     // heading; Options; the three options; what is remembered
      {3, 5, 3},        // the score; three things to do; starting again
      {3, 2, 3, 3},     // records; report; User information; full marks
      {5, 3, 1},        // new exercise; Browse and printing; question types
      {1, 8, 1},        // heading; the seven types; next heading
      {3, 2, 2, 1},     // characters; questions; joining files; next heading
      {1, 3, 4, 2},     // heading; pictures; sounds; notes
      {1, 4, 2, 1},     // version; three groups
      {0, 2, 3, 1},     // blank first line; printing; instructions; answer sheet
  };
  for (int p = 0; p < help::kPageCount; ++p) {
    SCOPED_TRACE(p);
    const QStringList lines = help::PageLines(p);
    EXPECT_EQ(blocksOf(lines), blocks[p]);
    for (const QString& l : lines) {
      EXPECT_LE(l.size(), 70) << l.toStdString();
      if (l.trimmed().isEmpty()) {
        EXPECT_TRUE(l.isEmpty()) << "a blank line holds no blanks";
      }
    }
    if (p != help::kAboutPage) continue;
    for (const QString& l : lines) {
      if (!l.isEmpty()) {
        EXPECT_TRUE(l.startsWith("  ") && l[2] != ' ') << l.toStdString();
      }
    }
  }
  EXPECT_TRUE(help::PageLines(9).isEmpty());
  EXPECT_TRUE(help::PageLines(-1).isEmpty());
}

TEST(HelpPages, TheLinkIsTheReadmeBesideTheProgramAsAFileAddress) {
  const QUrl u = help::LinkAddress("/opt/lexavo/");
  EXPECT_TRUE(u.isLocalFile());
  EXPECT_EQ(u.toLocalFile(), "/opt/lexavo/README.md");
  EXPECT_EQ(help::LinkAddress("/a b/#x/").toLocalFile(), "/a b/#x/README.md") << "odd characters survive";
}

}  // namespace
}  // namespace lx
