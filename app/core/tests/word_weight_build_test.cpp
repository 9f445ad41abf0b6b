// Collecting the word pairs of a memory for the word-weight map.
#include <gtest/gtest.h>

#include "core/personality/WordWeightBuild.h"

namespace {

// Ends each memory item, the last one included.
const std::string sep = "\r\n\r\n";

// Splits at each CR LF. After the loop, start must stand at the end of the text, so a last line
// without its line end fails the test instead of being lost.
std::vector<std::string> Lines(const std::string& pairs) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = pairs.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(pairs.substr(start, end - start));
  EXPECT_EQ(start, pairs.size()) << "every line ends in CR LF";
  return lines;
}

// The array has a fixed number of slots, and the first empty one marks the end of the words.
std::vector<std::string> Words(const std::string& text) {
  WordArray words = MakeWordArray(kWordSlots);
  BreakUpSentenceW(text, words);
  std::vector<std::string> result;
  for (const auto& word : words) {
    if (word.empty()) break;
    result.push_back(word);
  }
  return result;
}

using Texts = std::vector<std::string>;

// "I", "me" and the punctuation drop out, which leaves love, you, you, love. Each is paired with
// the three others, repeats included: 4 x 3 = 12 lines. "Hi" drops out too, so "there" has no
// partner.
TEST(WordPairs, EveryOrderedPairOfQualifyingWords) {
  EXPECT_EQ(Lines(CollectWordPairs("I love you, you love me." + sep, false)),
            (Texts{"love-you", "love-you", "love-love", "you-love", "you-you", "you-love",
                   "you-love", "you-you", "you-love", "love-love", "love-you", "love-you"}));
  EXPECT_EQ(CollectWordPairs("Hi there." + sep, false), "");
  EXPECT_EQ(CollectWordPairs("", false), "");
  // A use counter's "#" and a line break's CR keep a word out; case is kept.
  EXPECT_EQ(Lines(CollectWordPairs("Love love #[3]#" + sep, false)),
            (Texts{"Love-love", "love-Love"}));
  EXPECT_EQ(Lines(CollectWordPairs("the end.\r\nnext cat" + sep, false)),
            (Texts{"the-cat", "cat-the"}));
}

TEST(WordPairs, ItemsFromTheEndTowardsTheStart) {
  EXPECT_EQ(Lines(CollectWordPairs("one two" + sep + "red sky" + sep, false)),
            (Texts{"red-sky", "sky-red", "one-two", "two-one"}));
}

// An apostrophe stays inside "it's" but becomes a word of its own in the other three cases,
// "O'Neil" among them. A point within a number does not split it, while a full stop after a word
// does.
TEST(WordPairs, SplittingRules) {
  EXPECT_EQ(Words("I love you, you love me."),
            (Texts{"I", "love", "you", ",", "you", "love", "me", "."}));
  EXPECT_EQ(Words("it's"), (Texts{"it's"}));
  EXPECT_EQ(Words("'hello"), (Texts{"'", "hello"}));
  EXPECT_EQ(Words("dogs' bone"), (Texts{"dogs", "'", "bone"}));
  EXPECT_EQ(Words("O'Neil"), (Texts{"O", "'", "Neil"}));
  EXPECT_EQ(Words("end. end."), (Texts{"end", ".", "end", "."}));
  EXPECT_EQ(Words("3.14"), (Texts{"3.14"}));
}

// The 250 words run from "w1000", all of five characters so that length rules none out. The 199th
// is "w1198", the rest are dropped, and the pairs come to 199 x 198 = 39402.
TEST(WordPairs, AnItemGivesAtMost199Words) {
  std::string item;
  for (int i = 0; i < 250; ++i) item += "w" + std::to_string(1000 + i) + " ";
  const Texts words = Words(item);
  ASSERT_EQ(words.size(), 199u);
  EXPECT_EQ(words.back(), "w1198");
  EXPECT_EQ(Lines(CollectWordPairs(item + sep, false)).size(), 199u * 198u);
}

// Both items are paired as one text with the later item first, so words of the same item are
// paired as well: five words give 5 x 4 = 20 lines.
TEST(WordPairs, TwoItemBuildPairsNeighbours) {
  // "Hello there." and "How are you" taken together lose their ".".
  EXPECT_EQ(Lines(CollectWordPairs("How are you" + sep + "Hello there." + sep, true)),
            (Texts{"Hello-there", "Hello-How", "Hello-are", "Hello-you", "there-Hello",
                   "there-How",   "there-are", "there-you", "How-Hello", "How-there",
                   "How-are",     "How-you",   "are-Hello", "are-there", "are-How",
                   "are-you",     "you-Hello", "you-there", "you-How",   "you-are"}));
  EXPECT_EQ(CollectWordPairs("only one item" + sep, true), "");
  // A middle item takes part in two passes.
  const std::string three = "aaa" + sep + "bbb" + sep + "ccc" + sep;
  // "bbb" is paired with "ccc" and then with "aaa", but "ccc" and "aaa" never meet, as they are
  // not neighbours.
  EXPECT_EQ(Lines(CollectWordPairs(three, true)),
            (Texts{"ccc-bbb", "bbb-ccc", "bbb-aaa", "aaa-bbb"}));
}

TEST(WordPairs, ProgressReportsEachItemAndPumpsPerWord) {
  std::vector<int32_t> cursors;
  int pumps = 0;
  WordPairProgress progress{[&](int32_t cursor) { cursors.push_back(cursor); }, [&] { ++pumps; }};
  CollectWordPairs("one two" + sep + "red sky" + sep, false, progress);
  // Positions count from 1: "one two" is 7 characters and the separator 4, so "red sky" starts at
  // 12. It is reported first because the items run from the end.
  EXPECT_EQ(cursors, (std::vector<int32_t>{12, 1}));
  EXPECT_EQ(pumps, 6);  // two words and the end mark, per item
}

}  // namespace
