// The four tokenisers: the shared cutting rule, the keep rules and a full word list.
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

TEST(SplitWords, FullListKeepsCapacityMinusTwoTokens) {
  WordList small{"x", "y", "old"};
  xaro::SplitWords("a b c", small);
  EXPECT_EQ(small, (V{"a", "", "old"}));

  WordList big{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  xaro::SplitWords("a b", big);
  EXPECT_EQ(big, (V{"a", "b", "", "3", "4", "5", "6", "7", "8", "9"}));
}

}  // namespace
