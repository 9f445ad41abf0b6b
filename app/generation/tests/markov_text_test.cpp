// The Markov text generator: the tokens and table of small sources, the message for a source
// without a chain, and what the writer appends (start row, spacing and capitals, its end) with
// a scripted random source.
#include <gtest/gtest.h>

#include <deque>

#include "generation/MarkovText.h"
#include "platform/ScriptedDialogs.h"

namespace {

class StringTarget : public MarkovTarget {
 public:
  std::string text() const override { return box; }
  void append(const std::string& more) override { box += more; }
  std::string box;
};

class MarkovTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialogs = &ScriptedDialogs::install();
    ResetMarkovTable();
  }
  // Builds the table of `source` with `order`; returns ChainCount.
  int32_t generate(const std::string& source, int32_t order = 1) {
    int32_t count = 99;
    GenerateMarkovChain(source, count, order);
    return count;
  }
  static std::vector<std::string> rows() {
    std::vector<std::string> shown;
    const auto table = CurrentMarkovTable();
    for (size_t i = 0; i < table->MarkovKeys.size(); ++i)
      shown.push_back(table->MarkovKeys[i] + " => " + table->MarkovFollowers[i]);
    return shown;
  }
  // Writes into `box` with the draws `draws` (each a number in [0, 1)), then 0.
  std::string write(std::deque<double> draws, std::string box = {}, bool lineBreaks = false) {
    StringTarget target;
    target.box = std::move(box);
    MarkovWriterServices services;
    services.random = [&draws] {
      if (draws.empty()) return 0.0;
      const double r = draws.front();
      draws.pop_front();
      return r;
    };
    services.serviceEvents = [this] { ++serviced; };
    WriteMarkovText(target, lineBreaks, services);
    return target.box;
  }
  ScriptedDialogs* dialogs = nullptr;
  int serviced = 0;
};

TEST_F(MarkovTextTest, TwoSentencesGiveTheirRowsAndCount) {
  EXPECT_EQ(generate("The cat sat. The dog sat."), 8);
  EXPECT_EQ(rows(), (std::vector<std::string>{". => the|T3RM!NAL", "cat => sat", "dog => sat",
                                              "sat => .|.", "the => cat|dog"}));
  // From the "." row: "the", then "cat" or "dog", "sat", "." and the end or "the" again.
  EXPECT_EQ(write({0.0, 0.9, 0.0, 0.0, 0.9}), "The dog sat.  ");
  EXPECT_EQ(write({0.0, 0.0, 0.0, 0.0, 0.0, 0.9, 0.0, 0.0, 0.9}), "The cat sat.  The dog sat.  ");
  EXPECT_GT(serviced, 0);
  EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(MarkovTextTest, TokensOfMarksHyphensAndLineBreaks) {
  struct Case {
    const char* source;
    std::vector<std::string> tokens;
  };
  const Case cases[] = {
      {"Hello, World! (yes)", {"hello", ",", "world", "!", "(", "yes", ")", kMarkovEnd}},
      {"a - b well-known", {"a-b", "well-known", kMarkovEnd}},
      {"a -b a- b", {"a", "-b", "a-", "b", kMarkovEnd}},
      {"one\ttwo\r\nthree\nfour", {"one", "\t", "two", "\r\n", "three\nfour", kMarkovEnd}},
      {"", {"", kMarkovEnd}},
      {"   ", {"", kMarkovEnd}},
  };
  for (const auto& c : cases) EXPECT_EQ(MarkovTokens(c.source), c.tokens) << c.source;
}

TEST_F(MarkovTextTest, EmptySourceWritesOneBlank) {
  EXPECT_EQ(generate("   "), 1);
  EXPECT_EQ(rows(), (std::vector<std::string>{" => T3RM!NAL"}));
  EXPECT_EQ(write({0.5}), " ");
}

TEST_F(MarkovTextTest, OrderTwoChainsAndTheSourceWithoutOne) {
  EXPECT_EQ(generate("a b c", 2), 2);
  EXPECT_EQ(rows(), (std::vector<std::string>{"a b => c T3RM!NAL", "b c => T3RM!NAL"}));
  EXPECT_EQ(write({0.0, 0.0}), "A B c ");

  EXPECT_EQ(generate("one two", 2), 0);
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_EQ(dialogs->shown()[0].text, "There are no Markov chains in this text");
  EXPECT_EQ(rows().size(), 2u) << "the earlier table stays";

  int32_t count = 5, order = 0;
  GenerateMarkovChain("x y x z", count, order);
  EXPECT_EQ(order, 1);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(rows(), (std::vector<std::string>{"x => y|z", "y => x", "z => T3RM!NAL"}));
}

TEST_F(MarkovTextTest, WriterSpacingCapitalsAndStops) {
  // No sentence end: the start is a random row, never the last of several.
  generate("Bring (tea), then-sugar");
  for (double r : {0.0, 0.5, 0.99}) {
    const std::string text = write({r, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    EXPECT_NE(text.rfind("Then", 0), 0u) << "then-sugar is the last row";
    EXPECT_FALSE(text.empty());
  }
  // From the first row "(": brackets after a blank like words, a comma with none before it.
  EXPECT_EQ(write({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}, "So"), "So ( tea ),  then-sugar ");

  generate("go. stop! Now\r\nthen");
  const std::string lines = write({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}, "", true);
  EXPECT_EQ(lines, "Stop!  Now \r\n Then ");
  EXPECT_EQ(write({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}, "", false), "Stop!  Now \r\n then ");

  const std::string full(kMarkovTextLimit + 1, 'x');
  EXPECT_EQ(write({0.0}, full), full);
  const std::string exact(kMarkovTextLimit, 'x');
  EXPECT_EQ(write({0.0, 0.0}, exact).size(), kMarkovTextLimit + std::string(" Stop").size());
}

TEST_F(MarkovTextTest, WriterWithoutTableAndPipesInTokens) {
  EXPECT_EQ(write({0.0}), "");
  // "a|b" splits: its row's key ends at the bar, and as a follower it counts twice.
  EXPECT_EQ(generate("x a|b"), 4);
  EXPECT_EQ(rows(), (std::vector<std::string>{"a => b|T3RM!NAL", "x => a|b"}));
}

TEST_F(MarkovTextTest, ArrayHelpers) {
  const std::vector<std::string> sorted = {"b", "d", "f", "h"};
  for (const auto& v : sorted) EXPECT_EQ(BinaryStrSearch(sorted, v), PosInArray(sorted, v)) << v;
  for (size_t n = 0; n <= sorted.size(); ++n)
    EXPECT_EQ(BinaryStrSearch(std::vector<std::string>(sorted.begin(), sorted.begin() + n), "a"),
              -1);
  EXPECT_EQ(PosInArray({"a", "b", "a"}, "a"), 0);
  EXPECT_EQ(CountSubString("", "a"), -1);
  EXPECT_EQ(CountSubString("abc", ""), 0);
  EXPECT_EQ(CountSubString("aaaa", "aa"), 2);
  EXPECT_EQ(UniqueArray({"b", "", "a", "b"}), (std::vector<std::string>{"b", "a"}));
}

}  // namespace
