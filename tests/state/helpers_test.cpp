#include "state/helpers.h"

#include <QFile>

#include "state/shared_state.h"
#include "test_support.h"

namespace lx {
namespace {

const QString kYen = QString(QChar(165));

struct QuoteCase {
  const char* name;
  QString in;
  QString encoded;
  QString decoded;
};

TEST(QuotingTest, EncodeAndDecode) {
  const QuoteCase cases[] = {
      {"blanks and quotes", "  say \"hi\" now \"x\"  ", "say " + kYen + "hi" + kYen + " now " + kYen + "x" + kYen,
       "  say \"hi\" now \"x\"  "},
      {"empty", "", "", ""},
      {"only blanks", "    ", "", "    "},
      {"already 165", "a" + kYen + "b", "a" + kYen + "b", "a\"b"},
      {"tabs are not trimmed", "\tx\t", "\tx\t", "\tx\t"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeQuotes(c.in), c.encoded) << c.name;
    EXPECT_EQ(G.ConvertedText, c.encoded) << c.name;
    EXPECT_EQ(DecodeQuotes(c.in), c.decoded) << c.name;
    EXPECT_EQ(G.ConvertedText, c.decoded) << c.name;
  }
}

TEST(QuotingTest, RoundTripThroughEncodeThenDecode) {
  EXPECT_EQ(DecodeQuotes(EncodeQuotes(" He said \"yes\". ")), "He said \"yes\".");
}

class SoundTest : public test::AppTest {};

TEST_F(SoundTest, PlayWaveJoinsTheSoundFolderWithoutChecking) {
  makeProgramFolder();
  PlayWave("blank.wav");
  PlayWave("missing.wav");
  ASSERT_EQ(sound.played.size(), 2);
  EXPECT_EQ(sound.played[0], G.SoundPath + "blank.wav");
  EXPECT_EQ(sound.played[1], G.SoundPath + "missing.wav");
}

TEST_F(SoundTest, PlayWaveFileOnlyPlaysFilesThatOpen) {
  makeProgramFolder();
  const QString there = path("here 1.wav");
  writeFile(there, "RIFF");
  PlayWaveFile(path("nowhere.wav"));
  EXPECT_TRUE(sound.played.isEmpty());
  PlayWaveFile(there);
  EXPECT_EQ(sound.played, QStringList{there});
}

}  // namespace
}  // namespace lx
