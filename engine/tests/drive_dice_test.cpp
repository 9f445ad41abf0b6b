// Drive dice against the engine's seeded random source, and the mood word lists.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "drive_dice.h"
#include "random_source.h"
#include "state.h"
#include "xarocore.h"

namespace {

class DriveDice : public ::testing::Test {
 protected:
  void SetUp() override { xaro::ResetEngineState(); }
  void TearDown() override { xaro::ResetEngineState(); }
};

// The held-back flag that the table gives for a value and a roll from 0 to 10.
int ExpectedFlag(int value, int roll) {
  if (value == 0) return 1;
  if (value == 1) return roll == 9 ? 0 : 1;
  if (value >= 10) return 0;
  return roll >= 10 - value ? 0 : 1;
}

TEST_F(DriveDice, EachValueHoldsBackByItsTable) {
  // Libido, ego and love take values 0 to 10 in turn; every drive draws one number.
  for (int seed = 1; seed <= 40; ++seed) {
    for (int value = 0; value <= 10; ++value) {
      xaro::g.hornyValue = static_cast<int16_t>(value);
      xaro::g.egoValue = static_cast<int16_t>(value);
      xaro::g.loveValue = static_cast<int16_t>(value);
      xaro::SeedRandom(static_cast<uint32_t>(seed));
      xaro::RollTraitDice();
      xaro::SeedRandom(static_cast<uint32_t>(seed));
      for (int drive = 0; drive < 3; ++drive) {
        const int roll = xaro::RandomInt() % 11;
        ASSERT_EQ(xaro::g.driveAct[drive], ExpectedFlag(value, roll))
            << "value " << value << " roll " << roll;
      }
    }
  }
}

TEST_F(DriveDice, IdeasTakePartOnlyWithAText) {
  xaro::g.driveAct.fill(7);
  xaro::g.ideaText[1] = "music";
  xaro::g.ideaValue[1] = 10;
  xaro::g.ideaText[2] = "x";  // one character: not rolled
  xaro::g.ideaValue[2] = 0;
  xaro::g.ideaText[3] = "art";
  xaro::g.ideaValue[3] = 0;
  xaro::g.hornyValue = -1;  // below 0: rolled, flag unchanged
  xaro::RollTraitDice();
  EXPECT_EQ(xaro::g.driveAct[xaro::kDriveLibido], 7);
  EXPECT_EQ(xaro::g.driveAct[xaro::kDriveIdea1], 0);
  EXPECT_EQ(xaro::g.driveAct[xaro::kDriveIdea1 + 1], 7);
  EXPECT_EQ(xaro::g.driveAct[xaro::kDriveIdea1 + 2], 1);
  EXPECT_EQ(xaro::g.driveAct[xaro::kDriveIdea1 + 9], 7);
}

TEST_F(DriveDice, ValueOneActsOnlyOnANine) {
  xaro::g.hornyValue = 1;
  int acted = 0;
  xaro::SeedRandom(99);
  for (int turn = 0; turn < 11000; ++turn) {
    xaro::RollTraitDice();
    acted += xaro::g.driveAct[xaro::kDriveLibido] == 0;
  }
  EXPECT_NEAR(acted, 1000, 150);  // one roll in eleven
}

// A list's word counts where it stands as a word or a form of one, capitals as written; not
// inside another word.
TEST(MoodWords, ListsMatchTheirWordsAndTheirFormsAsWritten) {
  struct Case {
    const char* text;
    bool naughty;
    bool romantic;
  };
  const Case cases[] = {
      {"I care about my car", false, true},
      {"careful", false, false},
      {"I was scared", false, false},
      {"Love you", false, false},
      {"she loves him, loving and loved", false, true},
      {"a lovely day", false, false},
      {"a hug", false, true},
      {"hug me", false, true},
      {"they hugged", false, true},
      {"a huge dog", false, false},
      {"two babies", false, true},
      {"pass me the salt", false, false},
      {"a sexy look", true, false},
      {"kiss my ass now", true, true},
      {"an anal", true, false},
      {"an analysis", false, false},
      {"pumpkin soup, a documentary and a cocktail", false, false},
      {"I give you roses", false, true},
      {"I forgive your mistake", false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(xaro::NaughtyWordList(c.text), c.naughty) << c.text;
    EXPECT_EQ(xaro::RomanticWordList(c.text), c.romantic) << c.text;
  }
}

TEST_F(DriveDice, InputFlagsFollowTheLists) {
  xaro::ScoreRomanticNaughty("you are naughty baby");
  EXPECT_EQ(xaro::g.naughtyFlag, 1);
  EXPECT_EQ(xaro::g.romanticFlag, 1);
  xaro::ScoreRomanticNaughty("hello");
  EXPECT_EQ(xaro::g.naughtyFlag, 0);
  EXPECT_EQ(xaro::g.romanticFlag, 0);
}

TEST_F(DriveDice, LastOutMessageIsTestedForNaughtyWords) {
  EXPECT_EQ(LastOutMessageWasNaughty(), 0);
  xaro::g.finalOutMessage = "Such a naughty idea.";
  EXPECT_EQ(LastOutMessageWasNaughty(), 1);
  xaro::g.finalOutMessage = "Pass the salt.";
  EXPECT_EQ(LastOutMessageWasNaughty(), 0);
}

}  // namespace
