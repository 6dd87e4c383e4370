// Worksheets and answer sheets against the recording printer: what each
// kind prints, where, the shuffles with a queued random source, and lines
// that would not fit.
#include "editor/rules/worksheet.h"

#include <memory>

#include "test_support.h"
#include "toolkit/print_metrics.h"

namespace lx::editor {
namespace {

class WorksheetTest : public test::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    s = std::make_unique<Shared>();
  }
  // Question q of `kind` with the given texts.
  void add(int kind, const QString& before, const QString& sentence, const QString& after = {}) {
    const int q = ++s->QuestionCount;
    s->QuestionKind[q] = static_cast<i16>(kind);
    s->TextBefore[q] = before;
    s->Sentence[q] = sentence;
    s->TextAfter[q] = after;
    s->ChoiceCount[q] = 2;
  }
  const tk::PrintDocument& document() {
    EXPECT_EQ(printed.documents.size(), 1u);
    return printed.documents.back();
  }
  // The printed lines of page 1 from the first question on (the heading and
  // the lines before it left out).
  QStringList questionLines() {
    QStringList lines = document().pages.at(0).lines();
    while (!lines.isEmpty() && !lines.front().startsWith("  1  ")) lines.removeFirst();
    return lines;
  }
  // The runs of the first page whose text contains `part`.
  std::vector<tk::PrintRun> runsWith(const QString& part) {
    std::vector<tk::PrintRun> out;
    for (const tk::PrintRun& r : document().pages.at(0).runs)
      if (r.text.contains(part)) out.push_back(r);
    return out;
  }
  static int column(int n, double points) {
    return static_cast<int>(std::lround((n - 1) * tk::averageCharWidth({"Arial", points, false, false})));
  }

  std::unique_ptr<Shared> s;
};

TEST_F(WorksheetTest, TheHeadingAndTheInstruction) {
  s->ExerciseType = 9;
  add(8, "Anna wears", "red", "shoes.");
  s->Instruction[1] = "Click on the adjective.";
  PrintWorksheet(*s, "Find the adjectives.", " Find the adjective 1");
  const QStringList lines = document().pages.at(0).lines();
  EXPECT_EQ(lines.mid(0, 9), QStringList({"", "", "", "Exercise:  Find the adjective 1", "", "",
                                          "Find the adjectives.", "", ""}));
  EXPECT_EQ(lines.at(9), "  1  Anna wears red shoes.");
  EXPECT_EQ(runsWith("Exercise:").at(0).x, column(3, 14));
  EXPECT_EQ(runsWith("Anna").at(0).x, column(6, 14));
  EXPECT_EQ(runsWith("Anna").at(0).font.size, 14);

  printed.documents.clear();
  s->Instruction[1].clear();  // no stored instruction: none printed
  PrintWorksheet(*s, "Find the adjectives.", " Find the adjective 1");
  EXPECT_EQ(document().pages.at(0).lines().at(6), "  1  Anna wears red shoes.");
}

TEST_F(WorksheetTest, EachKindPrintsItsLine) {
  struct Case {
    const char* name;
    int type, kind;
    QString before, sentence, after, extra;
    QStringList lines;
  };
  const Case cases[] = {
      {"typed gap, short answer", 0, 2, "I", "is", "here.", "", {"  1  I .............. here.", ""}},
      {"typed gap, five letters", 0, 2, "They", "lives", "?", "live",
       {"  1  They ....................? (live)", ""}},
      {"amend", 7, 6, "My name is Ann.", "my name is ann.", "", "", {"  1  my name is ann.", ""}},
      {"select", 9, 8, "", "Run", "!", "", {"  1  Run!", ""}},
      {"substitution typed", 2, 4, "I", "adore", "tea.", "", {"  1  I like [...............] tea.", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s = std::make_unique<Shared>();
    s->ExerciseType = static_cast<i16>(c.type);
    add(c.kind, c.before, c.sentence, c.after);
    s->HintText[1] = c.extra;
    s->HighlightText[1] = "like";
    printed.documents.clear();
    PrintWorksheet(*s, "", " X");
    EXPECT_EQ(questionLines(), c.lines);
  }
}

TEST_F(WorksheetTest, ChoicesAreShuffledWithTheRandomSource) {
  s->ExerciseType = 0;
  add(1, "The cat", "sat", "on the mat.");
  s->WrongChoice1[1] = "sit";
  s->ChoiceCount[1] = 3;
  s->WrongChoice2[1] = "";
  random.queue({0.9, 0.1, 0.5});  // slots 2, 0, 1: the answer last
  PrintWorksheet(*s, "", " X");
  EXPECT_EQ(questionLines().at(0), "  1  The cat [sit /     / sat] on the mat.") << "an empty choice stands as blanks";

  s = std::make_unique<Shared>();
  s->ExerciseType = 8;
  add(7, "Where is Cardiff?", "Wales", "");
  s->WrongChoice1[1] = "Scotland";
  printed.documents.clear();
  random.queue({0.1, 0.7});
  PrintWorksheet(*s, "", " X");
  EXPECT_EQ(questionLines().mid(0, 2), QStringList({"  1  Where is Cardiff?", "(Wales / Scotland)"}));
  EXPECT_EQ(runsWith("(Wales").at(0).x, column(6, 12)) << "questions print in 12 points";
}

TEST_F(WorksheetTest, AGapChoiceLineOfMoreThan85CharactersIsSplitThere) {
  s->ExerciseType = 0;
  // Narrow letters, so that 85 characters fit the width of the page.
  const QString before = QString("iiii ").repeated(17);  // 85 characters
  add(1, before.trimmed(), "a", "end");
  s->WrongChoice1[1] = "b";
  random.queue({0.1, 0.6});
  PrintWorksheet(*s, "", " X");
  const QString whole = before.trimmed() + " [a / b] end";
  ASSERT_EQ(whole.size(), 96);
  EXPECT_EQ(questionLines().mid(0, 3), QStringList({"  1  " + whole.left(85), "", whole.mid(85)}));
}

TEST_F(WorksheetTest, TheHighlightedPartTakesTheStyleOfTheType) {
  for (int type = 1; type <= 4; ++type) {
    SCOPED_TRACE(type);
    s = std::make_unique<Shared>();
    s->ExerciseType = static_cast<i16>(type);
    add(3, "My sister", "She", "lives here.");
    s->HighlightText[1] = "Anna";
    s->WrongChoice1[1] = "Her";
    printed.documents.clear();
    random.queue({0.1, 0.6});
    PrintWorksheet(*s, "", " X");
    EXPECT_EQ(questionLines().at(0), "  1  My sister Anna lives here. [She / Her] ");
    const tk::PrintRun anna = runsWith("Anna").at(0);
    EXPECT_EQ(anna.text, "Anna");
    EXPECT_EQ(anna.font.bold, type == 1);
    EXPECT_EQ(anna.font.underline, type == 2);
    EXPECT_EQ(anna.color, type == 3 ? 0x000000FFu : type == 4 ? 0x00FF0000u : 0u);
    const tk::PrintRun rest = runsWith("lives").at(0);
    EXPECT_FALSE(rest.font.bold || rest.font.underline || rest.color != 0) << "back to plain black";
  }
}

TEST_F(WorksheetTest, SubstitutionDotsAndTheHintBelowALongQuestion) {
  s->ExerciseType = 1;
  add(4, "Yesterday we", "were talking", "about it.");  // 12 characters
  s->HighlightText[1] = "talked";
  s->HintText[1] = "be";
  PrintWorksheet(*s, "", " X");
  const QString dots = QString(33, '.');
  EXPECT_EQ(questionLines().mid(0, 2), QStringList({"  1  Yesterday we talked [" + dots + "] about it. (be)", ""}));

  s->TextAfter[1] = "about the new film that we saw.";  // 12 + 12 + 31 characters
  printed.documents.clear();
  PrintWorksheet(*s, "", " X");
  EXPECT_EQ(questionLines().mid(0, 2),
            QStringList({"  1  Yesterday we talked [" + dots + "] about the new film that we saw.", " (be)"}));
  EXPECT_EQ(runsWith(" (be)").at(0).x, column(5, 14));
}

TEST_F(WorksheetTest, LinesAndHalvesAreShuffledAndWordsKeepTheirMarkLast) {
  s->ExerciseType = 5;
  add(5, "", "First line.");
  add(5, "", "Second line.");
  add(5, "", "Third line.");
  random.queue({0.5, 0.5, 0.9, 0.1});  // 2, then 2 again and 3, then 1
  PrintWorksheet(*s, "", " X");
  EXPECT_EQ(questionLines(),
            QStringList({"  1  Second line.", "", "  2  Third line.", "", "  3  First line.", ""}));

  s = std::make_unique<Shared>();
  s->ExerciseType = 6;
  add(5, "", "the dog barked");
  printed.documents.clear();
  random.queue({0.9, 0.1, 0.5});  // barked, the, dog
  PrintWorksheet(*s, "", " X");
  EXPECT_EQ(questionLines().at(0), "  1  barked the dog.");
  EXPECT_EQ(s->Sentence[1], "the dog barked.") << "the sentence gains its full stop";

  s = std::make_unique<Shared>();
  s->ExerciseType = 11;
  add(9, "Too many cooks", "", "spoil the broth.");
  add(9, "Look before", "", "you leap.");
  printed.documents.clear();
  random.queue({0.7, 0.2});
  PrintWorksheet(*s, "", " X");
  EXPECT_EQ(questionLines().mid(0, 3), QStringList({"  1  Too many cooks you leap.", "", "  2  Look before spoil the broth."}));
  EXPECT_EQ(runsWith("you leap").at(0).x, column(35, 14)) << "parts of at most 34 characters: column 35";
}

TEST_F(WorksheetTest, MatchColumnMovesForLongParts) {
  s->ExerciseType = 11;
  add(9, QString(40, 'a'), "", "short end");
  EXPECT_EQ(MatchColumnsOf(*s).MatchColumn, 70 - 9);
  EXPECT_EQ(MatchColumnsOf(*s).MatchFirstWidth, 40);
  s->TextBefore[1] = "short";
  EXPECT_EQ(MatchColumnsOf(*s).MatchColumn, 35);
}

TEST_F(WorksheetTest, ALongSentenceOfManyWordsPrintsWholeWithinThePage) {
  s->ExerciseType = 6;
  QStringList words;
  for (int i = 1; i <= 30; ++i) words << QString("word%1").arg(i);
  add(5, "", words.join(' ') + "?");
  PrintWorksheet(*s, "", " X");
  QString printedText;
  for (const tk::PrintRun& r : document().pages.at(0).runs) {
    EXPECT_LE(r.x + tk::textWidth(r.font, r.text.trimmed()), tk::kPageWidth + 1) << r.text.toStdString();
    if (r.x >= column(6, 14)) printedText += r.text;
  }
  for (const QString& w : words) EXPECT_TRUE(printedText.contains(w + " ") || printedText.contains(w + "?")) << w.toStdString();
  EXPECT_TRUE(printedText.trimmed().endsWith("?")) << "the mark stays last";
}

TEST_F(WorksheetTest, AnswerSheetLinesPerKind) {
  struct Case {
    const char* name;
    int type, kind;
    QString before, sentence, after, alternatives;
    QStringList lines;
  };
  const Case cases[] = {
      {"gap", 0, 2, "I", "like", "tea.", "love*adore", {"  1  I like (love*adore) tea.", ""}},
      {"line", 5, 5, "", "A line.", "", "", {"  1  A line.", ""}},
      {"amend", 7, 6, "My name is Ann.", "my name is ann.", "", "", {"  1  My name is Ann.", ""}},
      {"question", 8, 7, "Where is Cardiff?", "Wales", "", "", {"  1  Where is Cardiff?", "              (Wales)", ""}},
      {"select", 9, 8, "Anna wears", "red", "shoes.", "", {"  1  Anna wears red shoes.", ""}},
      {"one word", 10, 9, "tooth", "", "brush", "", {"  1  toothbrush", ""}},
      {"two words", 11, 9, "Look before", "", "you leap.", "", {"  1  Look before you leap.", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s = std::make_unique<Shared>();
    s->ExerciseType = static_cast<i16>(c.type);
    add(c.kind, c.before, c.sentence, c.after);
    s->Alternatives[1] = c.alternatives;
    printed.documents.clear();
    PrintAnswerSheet(*s, " X");
    EXPECT_EQ(questionLines(), c.lines);
    if (c.kind == 8) {
      const tk::PrintRun red = runsWith("red").at(0);
      EXPECT_EQ(red.text, "red");
      EXPECT_TRUE(red.font.underline) << "only the selected words are underlined";
      EXPECT_FALSE(runsWith("wears").at(0).font.underline);
    }
  }
  EXPECT_EQ(document().pages.at(0).lines().at(3), "Exercise:  X             Answer Sheet");
}

TEST_F(WorksheetTest, AnswerSheetLongLinesAndTitleRules) {
  s->ExerciseType = 0;
  // Narrow letters, so that the lines fit the width of the page.
  // 95 characters with no blank after the 85th: whole at column 5.
  add(6, QString("iiii ").repeated(15) + QString(15, 'l'), "", "");
  // A long line split after the word that reaches its 85th character.
  add(6, QString("iiii ").repeated(20).trimmed(), "", "");
  for (int q = 3; q <= 10; ++q) add(2, "Q", "a", ".");
  PrintAnswerSheet(*s, " X");
  const QString first = "  1  " + QString("iiii ").repeated(15) + QString(15, 'l');
  ASSERT_EQ(first.size(), 95);
  const QStringList lines = questionLines();
  EXPECT_EQ(lines.at(0), first);
  EXPECT_EQ(runsWith("lll").at(0).x, column(5, 14));
  // The 85th character begins the seventeenth word; the line breaks at the
  // blank after that word.
  const QString second = "  2  " + QString("iiii ").repeated(20).trimmed();
  EXPECT_EQ(lines.at(2), second.left(89));
  EXPECT_EQ(lines.at(3), second.mid(90));
  EXPECT_EQ(runsWith(second.mid(90)).back().x, column(9, 14));
  EXPECT_TRUE(lines.contains("10  Q a .")) << lines.join('|').toStdString();

  // A line wider than the page goes on below, within the page.
  s->TextBefore[3] = QString("wide ").repeated(40);
  printed.documents.clear();
  PrintAnswerSheet(*s, " X");
  for (const tk::PrintRun& r : document().pages.at(0).runs)
    EXPECT_LE(r.x + tk::textWidth(r.font, r.text.trimmed()), tk::kPageWidth + 1) << r.text.toStdString();
  EXPECT_EQ(QStringList(document().pages.at(0).lines()).join("").count("wide"), 40);

  s = std::make_unique<Shared>();
  s->ExerciseType = 3;
  s->ExerciseTitle = "Simple past question words";
  add(4, "Where", "did you go", "yesterday.");
  printed.documents.clear();
  PrintAnswerSheet(*s, " X");
  EXPECT_EQ(questionLines().at(0), "  1  Where did you go yesterday?");
}

// A line too wide for the page goes on under its own text, as the
// worksheet's lines do, never under or left of the question's number.
TEST_F(WorksheetTest, AnswerSheetLinesWrapWithAHangingIndent) {
  const QString school = "My brother and his friends walked all the way from the station to the grammar school.";
  const QString capitals = "WE WENT TO SEE THE QUEEN AT BUCKINGHAM PALACE AND THEN WE HAD TEA BY THE RIVER THAMES IN "
                           "LONDON TOWN WITH ALL OUR FRIENDS.";
  struct Case {
    const char* name;
    int kind;
    QString before, sentence, after;
    int column;  // where the number stands
    QString wrapped;  // a word that goes on to the next line
  };
  const Case cases[] = {
      {"90 characters", 6, school, "", "", 6, "school."},
      {"selected words", 8, school.left(school.size() - 16), "grammar school", ".", 6, "school"},
      {"split after the 85th character", 6, capitals, "", "", 5, "RIVER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s = std::make_unique<Shared>();
    s->ExerciseType = c.kind == 8 ? 9 : 7;
    add(c.kind, c.before, c.sentence, c.after);
    printed.documents.clear();
    PrintAnswerSheet(*s, " X");
    const tk::PrintFont arial{"Arial", 14, false, false};
    const int textX = column(c.column, 14) + static_cast<int>(std::lround(tk::textWidth(arial, "  1  ")));
    const std::vector<tk::PrintRun> numbered = runsWith("  1  ");
    ASSERT_EQ(numbered.size(), 1u);
    EXPECT_EQ(numbered[0].x, column(c.column, 14));
    const std::vector<tk::PrintRun> rest = runsWith(c.wrapped);
    ASSERT_EQ(rest.size(), 1u) << document().pages.at(0).lines().join("|").toStdString();
    EXPECT_GT(rest[0].y, numbered[0].y) << "the line wrapped";
    EXPECT_EQ(rest[0].x, textX) << rest[0].text.toStdString();
    for (const tk::PrintRun& r : document().pages.at(0).runs)
      EXPECT_LE(r.x + tk::textWidth(r.font, r.text.trimmed()), tk::kPageWidth + 1) << r.text.toStdString();
  }
}

TEST_F(WorksheetTest, ANewPageBeginsOnceAQuestionEndsLowOnThePage) {
  s->ExerciseType = 8;
  for (int q = 1; q <= 20; ++q) {
    add(7, QString("Question %1?").arg(q), "yes");
    s->WrongChoice1[q] = "no";
  }
  PrintAnswerSheet(*s, " X");
  ASSERT_EQ(document().pages.size(), 2u);
  const int line = tk::lineHeight({"Arial", 12, false, false});
  const tk::PrintPage& first = document().pages.at(0);
  // The last question of the first page ended at 15000 or below it.
  EXPECT_GE(first.emptyLines.back() + line, 15000);
  EXPECT_LT(first.emptyLines.back() + line, 15000 + 3 * line);
  const QStringList second = document().pages.at(1).lines();
  EXPECT_EQ(second.mid(0, 4), QStringList({"", "", "", ""}));
  EXPECT_TRUE(second.at(4).contains("Question")) << second.at(4).toStdString();
}

}  // namespace
}  // namespace lx::editor
