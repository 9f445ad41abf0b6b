// The tokenisers: the shared cutting rule, the keep rules and a full word list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state.h"
#include "tokenisers.h"

namespace {

using xaro::WordList;

// The tokens before the end marker.
std::vector<std::string> Tokens(const WordList& list) {
  std::vector<std::string> tokens;
  for (const auto& entry : list) {
    if (entry.empty()) break;
    tokens.push_back(entry);
  }
  return tokens;
}

std::vector<std::string> Split(void (*splitter)(std::string_view, WordList&),
                               const std::string& text) {
  WordList list(50);
  splitter(text, list);
  return Tokens(list);
}

using V = std::vector<std::string>;

TEST(SplitWords, CutsPunctuationIntoTokens) {
  EXPECT_EQ(Split(xaro::SplitWords, "hello, don't go (now)."),
            (V{"hello", ",", "don't", "go", "(", "now", ")", ". "}));
  EXPECT_EQ(Split(xaro::SplitWords, "wow! nice"), (V{"wow", "nice"}));
  EXPECT_EQ(Split(xaro::SplitWords, "it's his dogs' bone"),
            (V{"it's", "his", "dogs", "'", "bone"}));
  EXPECT_EQ(Split(xaro::SplitWords, "'tis"), (V{"'", "tis"}));
  EXPECT_EQ(Split(xaro::SplitWords, "say \"hi\" now?"), (V{"say", "\"", "hi", "\"", "now", "?"}));
  EXPECT_EQ(Split(xaro::SplitWords, "pi is 3.5 e.g. here"),
            (V{"pi", "is", "3. 5", "e. g", ". ", "here"}));
  EXPECT_EQ(Split(xaro::SplitWords, "tab\there"), (V{"tab\there"}));
  EXPECT_TRUE(Split(xaro::SplitWords, "").empty());
}

TEST(SplitWords, KeepRulesDifferPerTokeniser) {
  EXPECT_EQ(Split(xaro::SplitWordsKeepDots, "the end. really?"),
            (V{"the", "end", ".", "really", "?"}));
  EXPECT_EQ(Split(xaro::SplitWordsNoQuestion, "the end. really? e.g"),
            (V{"the", "end", "really", "eg"}));
}

TEST(SplitWords, SplitWordsBDropsTrivialWordsButNotTheirParts) {
  xaro::ResetEngineState();
  xaro::g.trivialList1 = "the\r\nthat\r\n";
  xaro::g.trivialList2 = "is\r\n";
  // "at" stands inside the listed "that" but is no listed word.
  EXPECT_EQ(Split(xaro::SplitWordsB, "the cat is at home."), (V{"cat", "at", "home"}));
  xaro::ResetEngineState();
}

// Up to its first word longer than the length given, the list holds what SplitWordsB's does
// (dots removed, trivial words dropped, full lists alike), and nothing behind that word.
TEST(SplitWords, SplitWordsBToLongerStopsAfterTheFirstLongerWord) {
  xaro::ResetEngineState();
  xaro::g.trivialList1 = "the\r\nthat\r\n";
  xaro::g.trivialList2 = "is\r\n";
  const struct {
    const char* text;
    size_t capacity;
    V stored;
  } cases[] = {
      {"i a. ok the cat is at home", 50, {"i", "a", "ok", "cat"}},
      {"a.b.c. x", 50, {"abc"}},
      {"the is that", 50, {}},
      {"a b , c", 50, {"a", "b", ",", "c"}},
      {"hello a b", 50, {"hello"}},
      {"a b cat d", 4, {"a", "b"}},  // full as it stores "cat": the end marker replaces it
      {"a b cat d", 5, {"a", "b", "cat"}},
  };
  for (const auto& c : cases) {
    WordList toLonger(c.capacity), whole(c.capacity);
    xaro::SplitWordsBToLonger(c.text, toLonger, 2);
    xaro::SplitWordsB(c.text, whole);
    EXPECT_EQ(Tokens(toLonger), c.stored) << c.text;
    const V all = Tokens(whole);
    EXPECT_EQ(V(all.begin(), all.begin() + static_cast<ptrdiff_t>(c.stored.size())), c.stored)
        << c.text;
  }
  xaro::ResetEngineState();
}

TEST(SplitWords, FullListKeepsCapacityMinusTwoTokens) {
  WordList small{"x", "y", "old"};
  xaro::SplitWords("a b c", small);
  EXPECT_EQ(small, (V{"a", "", "old"}));

  WordList big{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  xaro::SplitWords("a b", big);
  EXPECT_EQ(big, (V{"a", "b", "", "3", "4", "5", "6", "7", "8", "9"}));
}

}  // namespace
