#include "player/rules/marking.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace lx::player {
namespace {

struct TypedCase {
  const char* typed;
  const char* key;
  const char* alternatives;
  bool right;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
  *os << '"' << c.typed << "\" for \"" << c.key << "\" / \"" << c.alternatives << '"';
}

class TypedAnswer : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedAnswer, IsMarkedByTheRule) {
  const TypedCase& c = GetParam();
  EXPECT_EQ(TypedAnswerRight(QString::fromUtf8(c.typed), QString::fromUtf8(c.key), QString::fromUtf8(c.alternatives)),
            c.right)
      << "typed \"" << c.typed << "\" key \"" << c.key << "\" alternatives \"" << c.alternatives << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Table, TypedAnswer,
    ::testing::Values(
        // Case follows the key; letters swapped are wrong.
        TypedCase{"cold", "cold", "", true}, TypedCase{"COLD", "cold", "", true},
        TypedCase{"  London ", "London", "", true}, TypedCase{"london", "London", "", true},
        TypedCase{"clod", "cold", "", false}, TypedCase{"colder", "cold", "", false},
        TypedCase{"CAFÉ", "café", "", true}, TypedCase{"ÉCOLE", "école", "", true},
        TypedCase{"straße", "STRASSE", "", false},
        // One final mark of the answer is dropped before the key.
        TypedCase{"cold.", "cold", "", true}, TypedCase{"cold?", "cold", "", true},
        TypedCase{"cold..", "cold", "", false}, TypedCase{"cold!", "cold", "", false},
        // A key ending in the mark itself: right with or without it.
        TypedCase{"Mr.", "Mr.", "", true}, TypedCase{"Mr", "Mr.", "", true}, TypedCase{"mr.", "Mr.", "", true},
        TypedCase{"Are you?", "Are you?", "", true}, TypedCase{"are you", "Are you?", "", true},
        TypedCase{"Are you.", "Are you?", "", true}, TypedCase{"Are yo", "Are you?", "", false},
        // Alternatives: "*" separated, trimmed, case from the alternative.
        TypedCase{"do not like", "don't like", "do not like", true},
        TypedCase{"DO NOT LIKE", "don't like", "do not like", true},
        TypedCase{"second", "first", "one * second *third", true},
        // ... met as the key is: blanks at the ends and one final mark of the
        // answer do not count.
        TypedCase{"  second  ", "first", "one*second", true}, TypedCase{" second. ", "first", "one*second", true},
        TypedCase{"second.", "first", "one*second", true}, TypedCase{"Crimson.", "crimson", "", true},
        TypedCase{"Crimson.", "red", "crimson", true}, TypedCase{"Do not.", "don't", "do not", true},
        TypedCase{"second?", "first", "second", true}, TypedCase{"second!", "first", "second", false},
        TypedCase{"second..", "first", "second", false},
        // An alternative ending in the mark matches with or without it.
        TypedCase{"one", "first", "one.", true}, TypedCase{"one.", "first", "one.", true},
        TypedCase{"one?", "first", "one.", true},
        // A line break separates alternatives and is never part of one.
        TypedCase{"second", "first", "one\r\nsecond", true}, TypedCase{"one", "first", "one\r\nsecond", true},
        TypedCase{"second", "first", "one*\r\nsecond", true}, TypedCase{"second", "first", "one\nsecond*", true},
        // Empty alternatives and blank boxes.
        TypedCase{"", "first", "one*", false}, TypedCase{"   ", "first", "one**two", false},
        TypedCase{"   ", "", "", false}, TypedCase{"", "", "*", false}, TypedCase{"two", "first", "one**two", true},
        TypedCase{"x", "first", " * ", false}));

TEST(Alternatives, CountAtMostTheFirst99AndTheLast) {
  QStringList parts;
  for (int i = 1; i <= 150; ++i) parts << QString("a%1").arg(i);
  const QString all = parts.join('*');
  const QStringList kept = SplitAlternatives(all);
  ASSERT_EQ(kept.size(), 100);
  EXPECT_EQ(kept.front(), "a1");
  EXPECT_EQ(kept[98], "a99");
  EXPECT_EQ(kept.back(), "a150");
  for (const auto& [typed, right] : {std::pair{"a1", true}, {"a99", true}, {"a100", false}, {"a149", false}, {"a150", true}})
    EXPECT_EQ(TypedAnswerRight(typed, "key", all), right) << typed;
}

TEST(Alternatives, SplitKeepsEmptyStarPartsButDropsLineEnds) {
  EXPECT_EQ(SplitAlternatives("a**b"), (QStringList{"a", "", "b"}));
  EXPECT_EQ(SplitAlternatives("a*\r\nb\r\n"), (QStringList{"a", "b"}));
  EXPECT_EQ(SplitAlternatives(" a b *c "), (QStringList{"a b", "c"}));
  EXPECT_TRUE(SplitAlternatives("").size() <= 1);
}

TEST(Alternatives, ExactRuleComparesAsItStands) {
  EXPECT_TRUE(MatchesAlternative("Wait . Stop.", "x*Wait . Stop.", AlternativeMatch::Exact));
  EXPECT_FALSE(MatchesAlternative("wait . stop.", "Wait . Stop.", AlternativeMatch::Exact));
  EXPECT_FALSE(MatchesAlternative("Go", "Go.", AlternativeMatch::Exact));
  EXPECT_FALSE(MatchesAlternative("", "a**b", AlternativeMatch::Exact));
}

TEST(Whom, ReadsAsWhoAtTheStartOnly) {
  EXPECT_EQ(WhomAsWho("Whom did you see"), "Who did you see");
  EXPECT_EQ(WhomAsWho("whomever"), "whoever");
  EXPECT_EQ(WhomAsWho("Whom"), "Who");
  EXPECT_EQ(WhomAsWho("To whom"), "To whom");
  EXPECT_TRUE(TypedAnswerRight("Whom did you see?", "Who did you see", "", &WhomAsWho));
  EXPECT_FALSE(TypedAnswerRight("Whom did you see?", "Who did you see", ""));
}

}  // namespace
}  // namespace lx::player
