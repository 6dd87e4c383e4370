#include "state/menu_tables.h"

#include <algorithm>
#include <array>

namespace lx::menu {
namespace {

constexpr Topic kTopics[kTopicCount] = {
    // Living in the UK
    {4, "Money 1", 4}, {5, "Money 2", 4}, {19, "The four countries 1", 4}, {67, "The four countries 2", 4},
    {82, "Geography", 4}, {32, "On the road", 4}, {89, "Politics", 4}, {98, "Quiz", 4},
    // Level 1, Use of language
    {20, "Capital letters", 7}, {0, "Parts of speech 1", 7}, {1, "Parts of speech 2", 7},
    // Level 2, Verbs
    {100, "Past continuous", 8}, {99, "Future tense", 8},
    // Level 1, Verbs, Present Tenses
    {2, "Present simple 1", 14}, {3, "Present simple 2", 14}, {15, "Present simple questions", 14},
    {14, "Present simple negative", 14}, {16, "Present continuous", 14}, {21, "Simple or continuous ? 1", 14},
    {22, "Simple or continuous ? 2", 14},
    // Level 1, Verbs, Simple past
    {25, "Simple past regular", 15}, {27, "Simple past irregular 1", 15}, {28, "Simple past irregular 2", 15},
    {30, "Simple past irregular 3", 15}, {31, "Simple past irregular 4", 15}, {33, "Simple past irregular 5", 15},
    {34, "Simple past irregular 6", 15}, {36, "Simple past mixed 1", 15}, {37, "Simple past mixed 2", 15},
    {42, "Simple past questions 1", 15}, {43, "Simple past questions 2", 15},
    {44, "Simple past question words", 15}, {39, "Simple past negative 1", 15},
    {40, "Simple past negative 2", 15},
    // Level 1, Other words
    {8, "Find the adjective 1", 16}, {9, "Find the adjective 2", 16}, {17, "Ordinal numbers", 16},
    {18, "Possessive adjectives", 16},
    {6, "A or An ? 1", 17}, {7, "A or An ? 2", 17}, {12, "The or A ? 1", 17}, {13, "The or A ? 2", 17},
    {23, "The or A ? 3", 17}, {24, "The or A ? 4", 17},
    {10, "Find the preposition", 18}, {26, "Prepositions - time", 18}, {35, "Prepositions - place", 18},
    {38, "Prepositions - other", 18},
    {11, "Find the pronoun", 19}, {29, "Personal pronouns", 19}, {41, "Possessive pronouns", 19},
    // Level 2, Other words
    {70, "Much or many ?", 20}, {69, "Demonstrative adjectives", 20}, {74, "Formation of adjectives", 20},
    {85, "Participles as adjectives", 20}, {83, "Negative adjectives 1", 20}, {84, "Negative adjectives 2", 20},
    {79, "Plurals - regular", 21}, {80, "Plurals - irregular", 21}, {75, "Feminine forms", 21},
    {94, "Formation of nouns 1", 21}, {95, "Formation of nouns 2", 21}, {68, "Compound nouns 1", 21},
    {73, "Compound nouns 2", 21}, {92, "Compound nouns 3", 21},
    {77, "Verbs + prepositions 1", 22}, {78, "Verbs + prepositions 2", 22}, {93, "Verbs + prepositions 3", 22},
    {104, "Verbs + prepositions 4", 22}, {105, "Verbs + prepositions 5", 22},
    // Level 2, Use of language
    {76, "Young animals", 23}, {103, "Prefixes", 23}, {71, "US English 1", 23}, {72, "US English 2", 23},
    {81, "The apostrophe", 24}, {90, "There, their, etc. 1", 24}, {91, "It's and Its", 24},
    {109, "Silent first letter", 24}, {112, "Other silent letters 1", 24}, {113, "Other silent letters 2", 24},
    {96, "Word order 1", 25}, {97, "Word order 2", 25}, {106, "Word order - questions", 25},
    {107, "Word order - negative", 25},
    {101, "Sentence order 1", 26}, {102, "Sentence order 2", 26}, {108, "Sentence order 3", 26},
    {110, "Sentence order 4", 26}, {111, "Sentence order 5", 26}, {114, "Sentence order 6", 26},
    {86, "Gap-fill 1", 27}, {87, "Gap-fill 2", 27}, {88, "Gap-fill 3", 27},
    // Level 3, Verbs
    {138, "Perfect regular", 28}, {139, "Perfect irregular 1", 28}, {140, "Perfect irregular 2", 28},
    {144, "Perfect irregular 3", 28}, {145, "Perfect irregular 4", 28}, {149, "Perfect irregular 5", 28},
    {150, "Perfect irregular 6", 28}, {153, "Perfect mixed 1", 28}, {154, "Perfect mixed 2", 28},
    {157, "Perfect or simple past ? 1", 28}, {158, "Perfect or simple past ? 2", 28},
    {162, "Past perfect", 29}, {163, "The conditional", 29}, {169, "Other compound tenses", 29},
    {166, "Modal verbs", 30}, {161, "Infinitive or gerund ?", 30}, {164, "Formation of verbs", 30},
    {167, "The passive", 30},
    {174, "Verbs + up", 31}, {175, "Verbs + down", 31}, {178, "Verbs + on", 31}, {179, "Verbs + off", 31},
    {176, "Verbs + in", 31}, {177, "Verbs + out", 31}, {181, "More phrasal verbs 1", 31},
    {182, "More phrasal verbs 2", 31}, {183, "More phrasal verbs 3", 31},
    // Level 3, Other words
    {136, "Comparison", 32}, {137, "Superlatives", 32},
    {141, "Adverbs in -ly", 33}, {142, "Other adverbs", 33}, {146, "Comparison of adverbs", 33},
    {148, "Position of adverbs", 33},
    // Level 3, Use of language
    {134, "There, their, etc. 2", 34}, {135, "Who's and Whose", 34}, {156, "Sound-alikes 1", 34},
    {160, "Sound-alikes 2", 34}, {165, "Sound-alikes 3", 34}, {172, "Sound-alikes 4", 34},
    {173, "Sound-alikes 5", 34}, {180, "Sound-alikes 6", 34},
    {184, "Synonyms 1", 35}, {185, "Synonyms 2", 35}, {186, "Synonyms 3", 35}, {187, "Synonyms 4", 35},
    {188, "Antonyms 1", 35}, {189, "Antonyms 2", 35}, {170, "Look-alikes 1", 35}, {171, "Look-alikes 2", 35},
    {143, "As similes 1", 36}, {147, "As similes 2", 36}, {151, "As similes 3", 36}, {152, "As similes 4", 36},
    {155, "Question tags - present", 36}, {159, "Question tags - past", 36},
    {168, "Question tags - other", 36}, {190, "Proverbs", 36},
};

struct Heading {
  const char* caption;
  int box;
};

// Index 0 unused.
constexpr Heading kHeadings[kHeadingCount + 1] = {
    {"", -1},
    {"Language Level 1", 1}, {"Language Level 2", 2}, {"Language Level 3", 3},
    {"Living in the UK", 4}, {"Browse", 0},
    {"    Verbs", 1}, {"    Other words", 1}, {"    Use of language", 1},
    {"    Verbs", 2}, {"    Other words", 2}, {"    Use of language", 2},
    {"    Verbs", 3}, {"    Other words", 3}, {"    Use of language", 3},
    {" Present Tenses", 5}, {" Simple past", 5},
    {" Adjectives", 6}, {" Articles", 6}, {" Prepositions", 6}, {" Pronouns", 6},
    {" Adjectives", 9}, {" Nouns", 9}, {" Prepositions", 9},
    {" Vocabulary", 10}, {" Spelling", 10}, {" Word order", 10}, {" Sentence order", 10}, {" Gap-fill", 10},
    {" Perfect tense", 11}, {" Other tenses", 11}, {" Other verb forms", 11}, {" Phrasal verbs", 11},
    {" Adjectives", 12}, {" Adverbs", 12},
    {" Spelling", 13}, {" Vocabulary", 13}, {" Idioms", 13},
};

// Boxes 5..36.
constexpr int kBoxLines[kBoxCount] = {0, 0, 0, 0, 0,
                                      2, 4, 3, 2, 3, 5, 4, 2, 3,
                                      7, 14, 4, 6, 4, 3, 6, 8, 5, 4, 6, 4, 6, 3, 11, 3, 4, 9, 2, 4, 8, 8, 8};

using Col3 = std::array<int, 3>;

struct Range {
  int first, last;
  Col3 value;
};

constexpr Range kPointerLefts[] = {
    {6, 14, {2220, 2370, 2805}},
    {15, 20, {1860, 1980, 2400}},
    {21, 28, {1850, 1980, 2355}},
    {29, 37, {1995, 2175, 2595}},
};

constexpr Range kBoxWidths[] = {
    {5, 7, {2045, 2225, 2665}},   {8, 10, {2045, 2225, 2605}},  {11, 13, {2235, 2415, 2805}},
    {14, 14, {3120, 3480, 3765}}, {15, 15, {3120, 3480, 4125}}, {16, 19, {2580, 2760, 3330}},
    {20, 22, {2865, 3165, 3765}}, {23, 27, {2650, 3020, 3480}}, {28, 31, {2840, 3180, 3780}},
    {32, 33, {2610, 2910, 3480}}, {34, 36, {2670, 2970, 3540}},
};

// Boxes 5..36.
constexpr Col3 kBoxTops[kBoxCount] = {
    {}, {}, {}, {}, {},
    {855, 855, 855},    {1185, 1185, 1245}, {1515, 1515, 1635}, {1330, 1335, 1335},
    {1665, 1665, 1725}, {1995, 1995, 2115}, {1815, 1815, 1815}, {2145, 2145, 2205},
    {2475, 2475, 2595}, {855, 855, 855},    {1200, 1200, 1260}, {1185, 1185, 1245},
    {1530, 1530, 1650}, {1860, 1860, 2040}, {2190, 2190, 2430}, {1665, 1665, 1725},
    {2010, 2010, 2130}, {2335, 2340, 2520}, {1995, 1995, 2115}, {2340, 2340, 2520},
    {2670, 2670, 2915}, {3000, 3000, 3295}, {3330, 3330, 3685}, {1815, 1815, 1815},
    {2160, 2160, 2220}, {2495, 2495, 2610}, {2840, 2825, 3000}, {2150, 2150, 2210},
    {2495, 2495, 2610}, {2475, 2475, 2595}, {2820, 2820, 2995}, {3150, 3150, 3390},
};

int fromRanges(std::span<const Range> ranges, int index, int column) {
  for (const Range& r : ranges)
    if (index >= r.first && index <= r.last) return r.value[column];
  return 0;
}

bool validColumn(int column) { return column >= 0 && column <= 2; }

}  // namespace

std::span<const Topic> Topics() { return kTopics; }

QString HeadingCaption(int heading) {
  if (heading < 1 || heading > kHeadingCount) return {};
  return QString::fromLatin1(kHeadings[heading].caption);
}

int HeadingBox(int heading) {
  if (heading < 1 || heading > kHeadingCount) return -1;
  return kHeadings[heading].box;
}

bool FirstInBox(int heading) { return heading <= 6 || HeadingBox(heading) != HeadingBox(heading - 1); }

int FirstHeadingTop(int heading) {
  if (heading >= 1 && heading <= 5) return 60;
  if (heading >= 6 && heading <= 14) return 480;
  return 0;
}

int MasterTop(int box) {
  static constexpr int kTops[5] = {2280, 360, 840, 1320, 1800};
  return box >= 0 && box <= 4 ? kTops[box] : 0;
}

int BoxLinesOf(int box) { return box >= 5 && box < kBoxCount ? kBoxLines[box] : 0; }

int SizeColumn(int textSize) {
  switch (textSize) {
    case 12: return 0;
    case 14: return 1;
    case 16:
    case 17: return 2;
    default: return -1;
  }
}

int HeadingFontSize(int textSize) { return std::min(textSize - 1, 15); }

int LineHeight(int column) { return column == 2 ? 390 : 330; }

int PointerLeft(int heading, int column) {
  return validColumn(column) ? fromRanges(kPointerLefts, heading, column) : 0;
}

int MasterWidth(int column) { return validColumn(column) ? Col3{2505, 2685, 3090}[column] : 0; }
int MasterHeight(int column) { return validColumn(column) ? Col3{430, 430, 495}[column] : 0; }

int ExpandedHeightOf(int box, int column) {
  if (!validColumn(column) || box < 1 || box > 4) return 0;
  return box == 4 ? Col3{3150, 3150, 3630}[column] : Col3{1500, 1500, 1680}[column];
}

int ComMasterLeft(int column) { return validColumn(column) ? Col3{2145, 2280, 2745}[column] : 0; }
int ComMasterTop(int column) { return column == 2 ? 90 : 60; }

int BoxWidth(int box, int column) { return validColumn(column) ? fromRanges(kBoxWidths, box, column) : 0; }

int BoxTop(int box, int column) {
  if (!validColumn(column) || box < 5 || box >= kBoxCount) return 0;
  return kBoxTops[box][column];
}

int FlyoutParent(int box) {
  if (box >= 5 && box <= 13) return 1;
  if (box >= 14 && box <= 19) return 5;
  if (box >= 20 && box <= 27) return 8;
  if (box >= 28 && box <= 36) return 11;
  return -1;
}

int OneLineHeight(int textSize) {
  switch (textSize) {
    case 12: return 415;
    case 14: return 430;
    case 16: return 495;
    case 17: return 510;
    default: return 0;
  }
}

Path PathOf(int heading) {
  Path p;
  if (heading < 6 || heading > kHeadingCount) return p;
  p.headings.push_back(heading);
  const int holder = HeadingBox(heading);
  if (holder >= 5) {
    // A category heading: its box is opened by the level heading holder + 1.
    const int level = holder + 1;
    p.headings.push_back(level);
    p.boxes.push_back(HeadingBox(level));
  }
  p.boxes.push_back(holder);
  p.boxes.push_back(heading - 1);
  return p;
}

}  // namespace lx::menu
