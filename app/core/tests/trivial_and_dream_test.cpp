// Trivial-word list parsing and the dream text fixes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/TrivialWords.h"
#include "core/text/DreamTextFixes.h"

namespace {

using Slots = TrivialArray;
// Runs the word-list parser and three text filters over tables of input and expected output. The
// list tests compare slots: an empty string is an empty line of the list, while this value marks a
// slot that holds no entry. The filter tables share one case type, and their expected texts pin
// the exact replacement rules, including results that are not good English.
const std::nullopt_t nothing = std::nullopt;

struct TrivCase {
  std::string text;
  Slots slots;
};

class TrivTable : public ::testing::TestWithParam<TrivCase> {};

// An entry counts only once its CR LF has been read, and an empty slot follows the last one. So
// "a\r\nb\r\nc" gives a and b and drops c, and text without any CR LF gives two empty slots. A
// lone LF stays inside its entry.
TEST_P(TrivTable, SplitsAtCrLf) { EXPECT_EQ(TrivialEntries(GetParam().text), GetParam().slots); }

INSTANTIATE_TEST_SUITE_P(Cases, TrivTable,
                         ::testing::Values(TrivCase{"a\r\nb\r\nc\r\n", {"a", "b", "c", nothing}},
                                           TrivCase{"a\r\nb\r\nc", {"a", "b", nothing}},
                                           TrivCase{"\r\na\r\n", {"", "a", nothing}},
                                           TrivCase{"a\r\n\r\nb\r\n", {"a", "", "b", nothing}},
                                           TrivCase{"two words\r\nx\ny\r\n",
                                                    {"two words", "x\ny", nothing}},
                                           TrivCase{"", {nothing, nothing}},
                                           TrivCase{"no line end", {nothing, nothing}}));

TEST(ParseTriv, FillsOnlyTheNamedList) {
  TrivialArray one{"keep1"}, two{"keep2"}, three{"keep3"};
  // The number picks the list, and the new entries replace the old ones: keep2 is gone afterwards.
  // The later call with 4 matches no list and must leave the first and third as they were.
  ParseTriv("x\r\n", 2, one, two, three);
  EXPECT_EQ(one, TrivialArray{"keep1"});
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(two, (TrivialArray{"x", nothing}));
  EXPECT_EQ(three, TrivialArray{"keep3"});
  ParseTriv("y\r\n", 4, one, two, three);
  EXPECT_EQ(one, TrivialArray{"keep1"});
  EXPECT_EQ(three, TrivialArray{"keep3"});
}

struct DreamCase {
  std::string in;
  std::string out;
};

class ChangeYouTable : public ::testing::TestWithParam<DreamCase> {};
// The match ignores case and word limits, so "young" becomes "Annang" and "yours" becomes
// "Anna'ss". The longer forms must win over the shorter: replacing "you" first would turn "your"
// into "Annar".
TEST_P(ChangeYouTable, TellsAboutTheUser) {
  EXPECT_EQ(ChangeYouForUser(GetParam().in, "Anna"), GetParam().out);
}
INSTANTIATE_TEST_SUITE_P(Cases, ChangeYouTable,
                         ::testing::Values(DreamCase{"I dreamed of you and your house.",
                                                     "I dreamed of Anna and Anna's house."},
                                           DreamCase{"Look at yourself.", "Look at Anna."},
                                           DreamCase{"You are young.", "Anna are Annang."},
                                           DreamCase{"This is yours.", "This is Anna'ss."},
                                           DreamCase{"YOUR turn", "Anna's turn"},
                                           DreamCase{"", ""}));

TEST(ChangeYouForUser, UnknownNameIsUser) {
  EXPECT_EQ(ChangeYouForUser("I see you.", "User"), "I see User.");
}

class FinalFixTable : public ::testing::TestWithParam<DreamCase> {};
// The function changes its argument in place and returns the same text, so both are compared.
TEST_P(FinalFixTable, FixesArgumentAndResult) {
  std::string text = GetParam().in;
  EXPECT_EQ(FinalDreamOutFixes(text), GetParam().out);
  EXPECT_EQ(text, GetParam().out);
}
// A question word anywhere, even inside "somewhere" or "Show", turns every full stop into a
// question mark, the one in 3.5 included. A lower-case "i are" is mended inside the text but not
// at its very start.
INSTANTIATE_TEST_SUITE_P(
    Cases, FinalFixTable,
    ::testing::Values(DreamCase{"I went somewhere. It was dark.", "I went somewhere? It was dark?"},
                      DreamCase{"Show me the way.", "Show me the way?"},
                      DreamCase{"Why does it cost 3.5 dollars.", "Why does it cost 3?5 dollars?"},
                      DreamCase{"WHO is there.", "WHO is there?"},
                      DreamCase{"I are happy and i are sad.", "I am happy and I am sad."},
                      DreamCase{"i are sad.", "i are sad."},
                      DreamCase{"It was dark.", "It was dark."}));

class OnlyLettersTable : public ::testing::TestWithParam<DreamCase> {};
TEST_P(OnlyLettersTable, KeepsReadableCharacters) {
  EXPECT_EQ(OnlyLetters(GetParam().in), GetParam().out);
}
// The pound sign's literal is split because the hex escape would otherwise take in the digit 5.
// Removed signs leave their blanks behind, hence two before "cheap!". A CR LF after a word gets a
// comma and a blank in front, while a lone CR or LF passes unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, OnlyLettersTable,
    ::testing::Values(DreamCase{"Price: \xA3"
                                "5 - cheap!",
                                "Price 5  cheap!"},
                      DreamCase{"Don't stop", "Dont stop"},
                      DreamCase{"Hello\r\nWorld", "Hello, \r\nWorld"}, DreamCase{"a$%b", "ab"},
                      // A line that ends in its own pause, or a removed sign, or no line.
                      DreamCase{"garden.\r\nIt rained!  \r\n\r\nEnd",
                                "garden.\r\nIt rained!  \r\n\r\nEnd"},
                      DreamCase{"\r\nA tree:\r\nB", "\r\nA tree, \r\nB"},
                      DreamCase{"Caf\xE9 \xC9t\xE9", "Caf t"},  // accented letters go
                      DreamCase{"line\nbreak\r", "line\nbreak\r"}));

}  // namespace
