// Word-pair lookups over the word-weight map and the word-relations library, and word-pair
// learning into the library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state.h"
#include "word_pairs.h"

namespace {

using xaro::g;
using V = std::vector<std::string>;
using W = std::vector<int32_t>;

// Looks up and learns word pairs held as "first-second count" lines in two texts of the shared
// state. LookupWordWeights reads dt3Text and LookupWordWebPairs reads ww3Text; both give rows of
// second words with their counts. LearnWordWebPairs takes currentInput and rawOutMessage and
// writes ww3Text, which the library lookup then reads. The state is reset before each test because
// these texts and the trivial lists would otherwise carry over.
class WordPairs : public ::testing::Test {
 protected:
  void SetUp() override { xaro::ResetEngineState(); }
};

TEST_F(WordPairs, MapLinesGiveSecondWordsWithCounts) {
  // A line is found by the line break in front of it, which "big-bird" at the very start lacks.
  g.dt3Text = "big-bird 7\r\r\nbig-cat 1\r\r\nbig-dog 3\r\r\n";
  const xaro::PairRows rows = xaro::LookupWordWeights("Big dogs.");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].word, "big");
  EXPECT_EQ(rows[0].seconds, (V{"cat", "dog"}));  // the first line is never found
  EXPECT_EQ(rows[0].weights, (W{1, 3}));
  EXPECT_EQ(rows[1].word, "dogs");
  EXPECT_TRUE(rows[1].seconds.empty());
}

TEST_F(WordPairs, CountsOnPlainLineEndsAreReadWhole) {
  // Three endings in one map: CR LF after 12, CR CR LF after 7, and the end of the text after 5.
  g.dt3Text = "\r\nbig-cat 12\r\nbig-dog 7\r\r\nbig-ox 5";
  const xaro::PairRows rows = xaro::LookupWordWeights("big");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].weights, (W{12, 7, 5}));
  EXPECT_EQ(rows[0].seconds, (V{"cat", "dog", "ox"}));
}

TEST_F(WordPairs, AOneCharacterSecondWordRunsToTheNextBlank) {
  g.dt3Text = "\r\nbig-a\r\nbig-bb 2\r\n";
  const xaro::PairRows rows = xaro::LookupWordWeights("big");
  // The blank that ends "a" is the one before 2 on the next line, so both entries get the count 2.
  // The search then still finds the "big-bb" line by itself.
  EXPECT_EQ(rows[0].seconds, (V{"a\r\nbig-bb", "bb"}));
  EXPECT_EQ(rows[0].weights, (W{2, 2}));
}

TEST_F(WordPairs, AnUnreadableLineEndsTheLookupSilently) {
  // "big-x" has no blank after it, so no count can be read. The rows of "big" and "ox" stay in the
  // result, and "dog", found earlier, is kept.
  g.dt3Text = "\r\ncat-dog 2\r\nbig-x";
  const xaro::PairRows rows = xaro::LookupWordWeights("cat big ox");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].seconds, (V{"dog"}));
  EXPECT_TRUE(rows[1].seconds.empty());
  EXPECT_EQ(rows[2].word, "ox");
}

TEST_F(WordPairs, AWordTakesAtMost798Lines) {
  std::string map;
  // Lines are taken in text order, so the 798 kept are w0 to w797 and the other 102 are dropped.
  for (int i = 0; i < 900; ++i) map += "\r\nsun-w" + std::to_string(i) + " 1";
  g.dt3Text = map + "\r\n";
  const xaro::PairRows rows = xaro::LookupWordWeights("sun");
  EXPECT_EQ(rows[0].seconds.size(), 798u);
  EXPECT_EQ(rows[0].seconds.back(), "w797");
}

TEST_F(WordPairs, TrivialWordsAndPunctuationGetNoRows) {
  g.trivialList1 = "the\r\n";
  g.dt3Text = "\r\ncat-dog 1\r\n";
  const xaro::PairRows rows = xaro::LookupWordWeights("the cat, he said!");
  // "he" stands inside the listed "the" but is no listed word.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].word, "cat");
  EXPECT_EQ(rows[1].word, "he");
  EXPECT_EQ(rows[2].word, "said");
  g.dt3Text.Edit().clear();
  // An empty map gives no rows at all, not a row without second words.
  EXPECT_TRUE(xaro::LookupWordWeights("cat").empty());
}

TEST_F(WordPairs, LibraryLookupFollowsLearnedLines) {
  g.ww3Text = "\r\nsun-moon 2\r\n";
  EXPECT_EQ(xaro::LookupWordWebPairs("sun")[0].seconds, (V{"moon"}));
  // The text already ends in a line break, which the added line needs in front of it to be found.
  g.ww3Text.Edit() += "sun-star 4\r\n";
  const xaro::PairRows rows = xaro::LookupWordWebPairs("sun");
  EXPECT_EQ(rows[0].seconds, (V{"moon", "star"}));
  EXPECT_EQ(rows[0].weights, (W{2, 4}));
}

TEST_F(WordPairs, LearningCountsShortWordPairsInBothOrders) {
  g.currentInput = "go up now";
  g.rawOutMessage = "ok, we go";
  // "go" meets itself in the reply and gives no pair, so 2 input words and 4 reply words make 7
  // pairs, each written in both orders.
  xaro::LearnWordWebPairs();
  // Input words "go", "up" (the run ends at "now"); reply words "ok", ",", "we", "go".
  EXPECT_EQ(g.ww3Text,
            "\r\ngo-ok 1\r\nok-go 1\r\ngo-, 1\r\n,-go 1\r\ngo-we 1\r\nwe-go 1"
            "\r\nup-ok 1\r\nok-up 1\r\nup-, 1\r\n,-up 1\r\nup-we 1\r\nwe-up 1"
            "\r\nup-go 1\r\ngo-up 1");
  // The same turn again raises the counts in place instead of adding lines.
  xaro::LearnWordWebPairs();
  EXPECT_NE(g.ww3Text.str().find("\r\ngo-ok 2\r\nok-go 2\r\n"), std::string::npos);
  // The last line has no line end, so the searched text stops at the count.
  EXPECT_NE(g.ww3Text.str().find("\r\nup-go 2\r\ngo-up 2"), std::string::npos);
}

TEST_F(WordPairs, LearningSkipsTrivialWordsAndEmptyTurns) {
  g.trivialList3 = "we\r\ngone\r\n";  // "we" is listed; "go" only stands inside "gone"
  g.currentInput = "go up";
  g.rawOutMessage = "we do";
  xaro::LearnWordWebPairs();
  const std::string learned = "\r\ngo-do 1\r\ndo-go 1\r\nup-do 1\r\ndo-up 1";
  EXPECT_EQ(g.ww3Text, learned);
  g.rawOutMessage.clear();
  xaro::LearnWordWebPairs();
  EXPECT_EQ(g.ww3Text, learned);
}

}  // namespace
