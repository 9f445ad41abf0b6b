// The tokeniser: tokens, end marker, capacity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/SentenceSplitting.h"

namespace {

// Checks how BreakUpSentence cuts a sentence into words and punctuation marks inside a
// caller-supplied WordArray. The table cases go through this helper, which copies slots up to the
// first empty one, so anything behind that end marker stays out of the comparison. The last two
// tests read the array directly, because the marker and the slots after it are what they check.
std::vector<std::string> Tokens(const std::string& sentence, std::size_t upperBound = 100) {
  WordArray words = MakeWordArray(upperBound);
  BreakUpSentence(sentence, words);
  std::vector<std::string> tokens;
  for (const std::string& word : words) {
    if (word.empty()) break;
    tokens.push_back(word);
  }
  return tokens;
}

struct SplitCase {
  std::string sentence;
  std::vector<std::string> tokens;
};

class SplitTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTable, GivesTheTokens) { EXPECT_EQ(Tokens(GetParam().sentence), GetParam().tokens); }

// An apostrophe stays inside "don't" but splits "DON'T" into three tokens. Only the final dot
// comes off, so "wait..." gives "wait.." and ".", and tabs and line breaks do not separate words.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTable,
    ::testing::Values(SplitCase{"", {}},
                      SplitCase{"Hello, how are you?", {"Hello", ",", "how", "are", "you", "?"}},
                      SplitCase{"   two   blanks  ", {"two", "blanks"}},
                      SplitCase{"don't", {"don't"}}, SplitCase{"DON'T", {"DON", "'", "T"}},
                      SplitCase{"'cause", {"'", "cause"}},
                      SplitCase{"dogs' bones", {"dogs", "'", "bones"}},
                      SplitCase{"It costs 3.5 dollars.", {"It", "costs", "3.5", "dollars", "."}},
                      SplitCase{"wait...", {"wait..", "."}}, SplitCase{"Mr.Smith", {"Mr.Smith"}},
                      SplitCase{"say \"hi\" now", {"say", "\"", "hi", "\"", "now"}},
                      SplitCase{"wow!great (yes)", {"wow", "!", "great", "(", "yes", ")"}},
                      SplitCase{"tab\there line\nbreak", {"tab\there", "line\nbreak"}},
                      SplitCase{"it's 'ok' I'm", {"it's", "'", "ok", "'", "I'm"}}));

TEST(BreakUpSentence, ClosesTheTokensWithAnEmptySlotAndLeavesLaterSlots) {
  WordArray words = MakeWordArray(10);
  // The filler tells an untouched slot from a cleared one.
  for (auto& word : words) word = "old";
  BreakUpSentence("a b", words);
  EXPECT_EQ(words[0], "a");
  EXPECT_EQ(words[1], "b");
  EXPECT_EQ(words[2], "");
  EXPECT_EQ(words[3], "old");
}

TEST(BreakUpSentence, KeepsRoomForTheEndMarkerWhenTheLineIsLong) {
  std::string line;
  for (int i = 0; i < 150; ++i) line += "w" + std::to_string(i) + " ";
  WordArray words = MakeWordArray(100);
  BreakUpSentence(line, words);
  EXPECT_EQ(words[0], "w0");
  // With 150 words for 100 slots, w0 to w98 fit and w99 gives way to the marker.
  EXPECT_EQ(words[98], "w98");
  EXPECT_EQ(words[99], "");
}

}  // namespace
