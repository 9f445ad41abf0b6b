// The wildcard matcher: its pattern language and its edge cases.
#include <gtest/gtest.h>

#include <string>

#include "wildcard.h"

namespace {

struct LikeCase {
  std::string text;
  std::string pattern;
  int expected;
};

class MatchLikeTable : public testing::TestWithParam<LikeCase> {};

TEST_P(MatchLikeTable, Answers) {
  const LikeCase& c = GetParam();
  EXPECT_EQ(xaro::MatchLike(c.text, c.pattern), c.expected)
      << "text \"" << c.text << "\" pattern \"" << c.pattern << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchLikeTable,
    testing::Values(
        // empty texts and empty patterns
        LikeCase{"", "", 1}, LikeCase{"", "*", 1}, LikeCase{"", "**", 1}, LikeCase{"", "?", 0},
        LikeCase{"", "#", 0}, LikeCase{"", "[!a]", 0}, LikeCase{"a", "", 0},
        // anchoring and case
        LikeCase{"Hello", "hello", 0}, LikeCase{"hello", "hello", 1},
        LikeCase{"hello there", "hello", 0}, LikeCase{"say hello", "hello", 0},
        LikeCase{"7", "#", 1}, LikeCase{"x", "#", 0}, LikeCase{"77", "#", 0},
        LikeCase{"what?", "*[?]*", 1}, LikeCase{"what", "*[?]*", 0}, LikeCase{"a*b", "a[*]b", 1},
        LikeCase{"axb", "a[*]b", 0},
        // sets and ranges
        LikeCase{"A", "[a-z]", 0}, LikeCase{"q", "[a-z]", 1}, LikeCase{"A", "[!a-z]", 1},
        LikeCase{"1", "[!a-z]", 1}, LikeCase{"'", "[!a-z]", 1}, LikeCase{"\xE9", "[!a-z]", 1},
        LikeCase{"\x80", "[!a-z]", 1}, LikeCase{".", "[()+-/*=]", 1}, LikeCase{",", "[()+-/*=]", 1},
        LikeCase{"=", "[()+-/*=]", 1}, LikeCase{"a", "[()+-/*=]", 0}, LikeCase{"z", "[!]", 1},
        LikeCase{"z", "[]", 0}, LikeCase{"+", "[-/]", 1},  // a leading "-" ranges from code 0
        LikeCase{"\xE9", "[-/]", 0},                       // bytes of 128 and more order below 0
        LikeCase{"\xE9", "[\x80-z]", 1},
        // malformed sets fail instead of reading past the pattern
        LikeCase{"b", "[a-]", 0}, LikeCase{"b", "[ab", 0}, LikeCase{"a", "[a", 0},
        LikeCase{"b", "*[a-]", 0},
        // stars
        LikeCase{"you are fine", "*are[!a-z]*", 1}, LikeCase{"you aren't", "*are[!a-z]*", 0},
        LikeCase{"you are", "*are[!a-z]*", 0}, LikeCase{"abcabd", "*ab?", 1},
        LikeCase{"abcabd", "a*c*d", 1}, LikeCase{"abcabe", "a*c*d", 0},
        LikeCase{"mississippi", "m*iss*ppi", 1}, LikeCase{"mississippi", "m*iss*ppx", 0},
        LikeCase{"abc", "*?*?*?*", 1}, LikeCase{"ab", "*?*?*?*", 0}));

TEST(MatchLike, ManyStarsOnLongTextStayFast) {
  // Exponential backtracking would never finish this; the matcher answers at once.
  const std::string text(20000, 'a');
  std::string pattern;
  for (int i = 0; i < 40; ++i) pattern += "*a";
  EXPECT_EQ(xaro::MatchLike(text, pattern + "*b"), 0);
  EXPECT_EQ(xaro::MatchLike(text, pattern + "*"), 1);
}

}  // namespace
