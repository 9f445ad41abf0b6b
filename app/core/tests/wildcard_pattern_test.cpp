// The wildcard matcher and the quoting of literal text for it.
#include <gtest/gtest.h>

#include <string>

#include "core/text/WildcardPattern.h"

namespace {

// One row for either table, with fits as the expected answer. Both suites share it, so the same
// pair can be set against both matchers: "goodbye" fits "*bye*" under Like but not under
// LikeWords.
struct LikeCase {
  std::string text;
  std::string pattern;
  bool fits;
};

class LikeTable : public ::testing::TestWithParam<LikeCase> {};

TEST_P(LikeTable, Matches) {
  EXPECT_EQ(Like(GetParam().text, GetParam().pattern), GetParam().fits)
      << "[" << GetParam().text << "] like [" << GetParam().pattern << "]";
}

// A question mark takes exactly one character, so "ac" fails "a?c", and "#" takes one digit.
// Inside brackets a star or a question mark is plain text and a hyphen at the end is itself. A set
// turned round by "!" still needs a character to take: "it is Bob" fails "*t is Bob[!a-z]*"
// because nothing follows the name. Empty brackets take up no text, so "ab" fits "a[]b".
INSTANTIATE_TEST_SUITE_P(
    Cases, LikeTable,
    ::testing::Values(
        LikeCase{"", "", true}, LikeCase{"", "*", true}, LikeCase{"a", "", false},
        LikeCase{"hello there", "hello*", true}, LikeCase{"Hello there", "hello*", false},
        LikeCase{"goodbye", "*bye*", true}, LikeCase{"Bye.", "*bye*", false},
        LikeCase{"abc", "a?c", true}, LikeCase{"ac", "a?c", false}, LikeCase{"a7c", "a#c", true},
        LikeCase{"axc", "a#c", false}, LikeCase{"what is your name?", "*your name*[?]*", true},
        LikeCase{"what is your name.", "*your name*[?]*", false},
        LikeCase{"It is Bob.", "*t is Bob[!a-z]*", true},
        LikeCase{"it is Bobby.", "*t is Bob[!a-z]*", false},
        LikeCase{"it is Bob", "*t is Bob[!a-z]*", false}, LikeCase{"m", "[a-z]", true},
        LikeCase{"M", "[a-z]", false}, LikeCase{"-", "[a-]", true}, LikeCase{"b", "[!abc]", false},
        LikeCase{"d", "[!abc]", true}, LikeCase{"x", "[*]", false}, LikeCase{"*", "[*]", true},
        LikeCase{"ab", "a[]b", true}, LikeCase{"a]b", "a]b", true},
        LikeCase{"abc", "[a", false},   // unclosed bracket
        LikeCase{"b", "[z-a]", false},  // backward range
        LikeCase{"aaaaaaaaab", "*a*a*a*b", true},
        LikeCase{"\xE9", "[\xE0-\xFF]", true}));  // compared by code, beyond ASCII too

class LikeWordsTable : public ::testing::TestWithParam<LikeCase> {};

TEST_P(LikeWordsTable, MatchesWholeWordsOnly) {
  EXPECT_EQ(LikeWords(GetParam().text, GetParam().pattern), GetParam().fits)
      << "[" << GetParam().text << "] like words [" << GetParam().pattern << "]";
}

// A literal piece may not begin or stop in the middle of a run of letters: "hi*" fits "hi-fi",
// where a hyphen follows, but not "history". In "talkative, talk to you later" the first "talk"
// runs on into more letters, so the match has to move to the second one. Without a star the
// pattern still covers the whole text, which is why "xabc" fails "abc".
INSTANTIATE_TEST_SUITE_P(
    Cases, LikeWordsTable,
    ::testing::Values(LikeCase{"bye now.", "*bye*", true}, LikeCase{"The byelaws.", "*bye*", false},
                      LikeCase{"goodbye", "*bye*", false}, LikeCase{"ok, bye", "*bye*", true},
                      LikeCase{"hi.", "hi*", true}, LikeCase{"history", "hi*", false},
                      LikeCase{"hi", "hi*", true}, LikeCase{"hi-fi", "hi*", true},
                      LikeCase{"talk to you later.", "*talk*you*later*", true},
                      LikeCase{"talking to youth relaters", "*talk*you*later*", false},
                      // A piece placed too early inside a word is looked for again further on.
                      LikeCase{"talkative, talk to you later", "*talk*you*later*", true},
                      LikeCase{"How's it going?", "*[Hh]ow* it going[?]*", true},
                      LikeCase{"However it going?", "*[Hh]ow* it going[?]*", false},
                      LikeCase{"It is Bob.", "*[Ii]t is Bob[!a-z]*", true},
                      LikeCase{"what is Bob doing", "*[Ii]t is Bob[!a-z]*", false},
                      LikeCase{"sit is Bob.", "*[Ii]t is Bob[!a-z]*", false},
                      LikeCase{"your names?", "*your name*[?]*", false},
                      LikeCase{"your name?", "*your name*[?]*", true},
                      LikeCase{"I caf\xE9s", "*caf*", false},  // accented letters are letters
                      LikeCase{"abc", "abc", true}, LikeCase{"xabc", "abc", false},
                      LikeCase{"", "*", true}));

// Names that hold pattern signs must fit their own quoted form. Unquoted, "[Bob]" would be a set
// that takes a single character, and "No#1" would want a digit where the name has its "#".
TEST(LikeLiteral, FitsExactlyTheLiteralText) {
  for (const std::string name : {"Bob", "[Bob]", "B*b", "Who?", "No#1", "a[!b]c", "]x["}) {
    EXPECT_TRUE(Like(name, LikeLiteral(name))) << name;
    EXPECT_FALSE(Like(name + "x", LikeLiteral(name))) << name;
  }
  // Left unquoted, both patterns would fit: the star would take "ob" and the "#" would take the 1.
  EXPECT_FALSE(Like("Bob", LikeLiteral("B*")));
  EXPECT_FALSE(Like("Box1", LikeLiteral("Box#")));
}

}  // namespace
