// The phoneme-to-viseme table and the SAPI 4 values derived from each viseme.
#include "platform/SpeechVisemes.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(SpeechVisemes, PhonemesMapToTheirMouthShapes) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"_", 0},   {"_:", 0}, {"_!", 0},  {"", 0},   {"h", 12},  {"@", 1},  {"l", 14}, {"oU", 8},
      {"aU", 9},  {"A@", 2}, {"j", 6},   {"u:", 7}, {"t", 19},  {"d", 19}, {"eI", 4}, {"p", 21},
      {"m", 21},  {"S", 16}, {"tS", 16}, {"T", 17}, {"v", 18},  {"N", 20}, {"r", 13}, {"OI", 10},
      {"aI", 11}, {"3:", 5}, {"s", 15},  {"w", 7},  {"t2", 19},  // a variant of a known phoneme
      {"'a", 1},                                                 // a stress mark in front
      {"#?", 0},                                                 // unknown
  };
  for (const auto& [phoneme, viseme] : cases)
    EXPECT_EQ(visemeForPhoneme(phoneme), viseme) << phoneme;
}

TEST(SpeechVisemes, VisualValuesFollowTheMouthOfEachViseme) {
  // Closed mouths read as a closed jaw, open vowels as a wide one, rounded lips as tension.
  for (int viseme : {0, 21}) EXPECT_EQ(visualForViseme(viseme).jawOpen, 0) << viseme;
  EXPECT_GE(visualForViseme(2).jawOpen, 230);     // aa
  EXPECT_GE(visualForViseme(7).lipTension, 101);  // w/uw
  EXPECT_LE(visualForViseme(2).lipTension, 100);
  for (int viseme = 0; viseme < kVisemeCount; ++viseme) {
    const SpeechVisual visual = visualForViseme(viseme);
    EXPECT_GE(visual.jawOpen, 0);
    EXPECT_LE(visual.jawOpen, 255);
    EXPECT_LE(visual.lipTension, 255);
  }
}
