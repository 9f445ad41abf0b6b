// The Markov learner's inner steps: how texts are cut into sentences and words, how the
// successor lists grow, and how sentences are drawn under the seeded random source.
#include "markov_learner.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "random_source.h"
#include "state.h"

namespace {

using xaro::g;

std::vector<std::string> Dictionary() {
  std::vector<std::string> words;
  for (int32_t w = 1; w <= g.niallDictCount; ++w) words.push_back(g.niallSuccessorTable[2 * w]);
  return words;
}

const std::string& Successors(int32_t word) { return g.niallSuccessorTable[2 * word + 1]; }

// The first seed whose first draw satisfies `wanted`; the generator is seeded with it.
uint32_t SeedWhere(const std::function<bool(int)>& wanted) {
  for (uint32_t seed = 0;; ++seed) {
    xaro::SeedRandom(seed);
    if (wanted(xaro::RandomInt())) {
      xaro::SeedRandom(seed);
      return seed;
    }
  }
}

class MarkovLearner : public ::testing::Test {
 protected:
  void SetUp() override { xaro::ResetEngineState(); }
  void TearDown() override { xaro::ResetEngineState(); }
};

TEST_F(MarkovLearner, CountsSuccessionsInItsListForm) {
  xaro::NiallRemove();
  xaro::NiallSplitInput("hello there");
  EXPECT_EQ(Dictionary(), (std::vector<std::string>{"hello", "there"}));
  EXPECT_EQ(Successors(0), "1| 1(1)");
  EXPECT_EQ(Successors(1), "1| 2(1)");
  EXPECT_EQ(Successors(2), "1| 3000(1)");
  EXPECT_EQ(g.niallSuccessorTable[0], " ");
  EXPECT_EQ(g.niallSuccessorTable[6000], ".");

  xaro::NiallSplitInput("hello there");
  EXPECT_EQ(Successors(0), " 2| 1( 2)");
  EXPECT_EQ(Successors(1), " 2| 2( 2)");
  EXPECT_EQ(Successors(2), " 2| 3000( 2)");

  xaro::NiallSplitInput("hello you");
  EXPECT_EQ(Successors(1), " 3| 2( 2) 3(1)");
}

struct CuttingCase {
  const char* text;
  std::vector<std::string> dictionary;
};

class MarkovCutting : public MarkovLearner, public ::testing::WithParamInterface<CuttingCase> {};

TEST_P(MarkovCutting, LearnsTheseWords) {
  xaro::NiallSplitInput(GetParam().text);
  EXPECT_EQ(Dictionary(), GetParam().dictionary);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MarkovCutting,
    ::testing::Values(
        CuttingCase{"Hi! How are you?", {"hi", "how", "are", "you"}},
        // Without a final ".", each "." ends a sentence; the next starts with an empty word.
        CuttingCase{"one two. three", {"one", "two", "", "three"}},
        // With a final ".", the dots become blanks and the text is one sentence.
        CuttingCase{"one two. three.", {"one", "two ", "three", ""}},
        CuttingCase{"a  b", {"a ", "b"}}, CuttingCase{" lead", {"", "lead"}},
        CuttingCase{"Caf\xC9 = \"bar\", {ok}", {"caf\xE9 ", "bar,", "ok"}}, CuttingCase{"", {}}));

TEST_F(MarkovLearner, SentenceSplitEmptyWordsAreNewWordsEachTime) {
  xaro::NiallSplitInput("one two. three");
  EXPECT_EQ(Successors(0), " 2| 1(1) 3(1)");
  EXPECT_EQ(Successors(3), "1| 4(1)");
  xaro::NiallSplitInput(" again");
  EXPECT_EQ(Dictionary().size(), 6u);  // a second empty word, then "again"
}

TEST_F(MarkovLearner, GeneratesFromTheStartMarkerUnderTheSeededSource) {
  xaro::NiallSplitInput("hello there");
  g.niallOutput = "previous";
  // Word 0's only successor is word 1, which ends generation at once.
  xaro::NiallMakeSentence();
  EXPECT_EQ(g.niallOutput, "");

  xaro::NiallSplitInput("good morning");
  EXPECT_EQ(Successors(0), " 2| 1(1) 3(1)");
  SeedWhere([](int value) { return value >= 16384; });  // a draw of 2
  xaro::NiallMakeSentence();
  EXPECT_EQ(g.niallOutput, "good morning");
  SeedWhere([](int value) { return value < 16383; });  // a draw of 1
  xaro::NiallMakeSentence();
  EXPECT_EQ(g.niallOutput, "");
}

TEST_F(MarkovLearner, AFractionOfExactlyOneTakesTheLastSuccessor) {
  xaro::NiallSplitInput("hello there");
  xaro::NiallSplitInput("good morning");
  SeedWhere([](int value) { return value == xaro::kRandomMax; });
  xaro::NiallMakeSentence();
  EXPECT_EQ(g.niallOutput, "good morning");
}

TEST_F(MarkovLearner, OutputsIAsCapitalAndKeepsItSoInTheDictionary) {
  xaro::NiallSplitInput("hello there");
  xaro::NiallSplitInput("i am");
  SeedWhere([](int value) { return value >= 16384; });
  xaro::NiallMakeSentence();
  EXPECT_EQ(g.niallOutput, "I am");
  EXPECT_EQ(g.niallSuccessorTable[6], "I");
  xaro::NiallSplitInput("i");
  EXPECT_EQ(Dictionary().back(), "i");
  EXPECT_EQ(g.niallDictCount, 5);
}

TEST_F(MarkovLearner, RemoveEmptiesTheLearnerButKeepsTheLastSentence) {
  xaro::NiallSplitInput("hello there");
  xaro::NiallSplitInput("good morning");
  SeedWhere([](int value) { return value >= 16384; });
  xaro::NiallMakeSentence();
  xaro::NiallRemove();
  EXPECT_EQ(g.niallDictCount, 0);
  EXPECT_EQ(g.niallEndIndex, 0);
  EXPECT_TRUE(g.niallText.empty());
  for (size_t i = 0; i < g.niallSuccessorTable.size(); ++i)
    ASSERT_TRUE(g.niallSuccessorTable[i].empty()) << i;
  // Nothing learnt: generation ends at once and the last sentence stays.
  xaro::NiallMakeSentence();
  EXPECT_EQ(g.niallOutput, "good morning");
}

TEST_F(MarkovLearner, StopsNumberingNewWordsBeforeTheEndMarker) {
  std::string text;
  for (int i = 1; i <= 3100; ++i) text += "w" + std::to_string(i) + " ";
  text.pop_back();
  xaro::NiallSplitInput(text);
  EXPECT_EQ(g.niallDictCount, 2999);
  EXPECT_EQ(g.niallSuccessorTable[2 * 2999], "w2999");
  EXPECT_EQ(g.niallSuccessorTable[2 * 3000], ".");  // the end marker keeps its slot
  EXPECT_EQ(Successors(2999), "1| 3000(1)");
  EXPECT_TRUE(Successors(3000).empty());

  // A full dictionary learns nothing more, while generation goes on over what it has.
  xaro::NiallSplitInput("fresh words");
  EXPECT_EQ(g.niallDictCount, 2999);
  EXPECT_EQ(Successors(0), "1| 1(1)");
  xaro::NiallMakeSentence();
  EXPECT_EQ(g.niallOutput, "");
}

int g_pumps = 0;
void CountPump() { ++g_pumps; }

TEST_F(MarkovLearner, ServicesTheHostTwicePerWord) {
  xaro::NiallSplitInput("hello there");
  xaro::NiallSplitInput("good morning");
  g.hostMessagePump = &CountPump;
  g_pumps = 0;
  SeedWhere([](int value) { return value >= 16384; });
  xaro::NiallMakeSentence();  // the start marker, "good", "morning"
  EXPECT_EQ(g_pumps, 6);
}

}  // namespace
