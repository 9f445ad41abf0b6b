// Capital, closing period and re-spacing of replies.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/text/ReplyFormatting.h"

namespace {

// Runs the in-place text procedures for replies over one table of inputs and compares the complete
// resulting string. Each row carries its procedure as a std::function, so a single parameterized
// test serves them all, and the result is read back from the string that was passed in.
struct FormatCase {
  const char* name;
  std::function<void(std::string&)> procedure;
  std::string in;
  std::string out;
};

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, RewritesInPlace) {
  // GetParam() is const and the procedure rewrites its argument, so it works on a copy; the
  // untouched input also appears in the failure message.
  std::string text = GetParam().in;
  GetParam().procedure(text);
  EXPECT_EQ(text, GetParam().out) << GetParam().name << ": [" << GetParam().in << "]";
}

// The capital is decided before the blanks are trimmed: " hello" starts with a blank, so it ends
// as "hello." with a small h. A question mark at any position holds back the period, but an
// exclamation mark does not. Blanks alone become ".", while an empty text stays empty. The
// accented rows use single-byte characters, \xE9 becoming \xC9. In the row with a closing double
// quote and then an apostrophe, the blanks inside the quotes go, and so does the one after the
// apostrophe.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatTable,
    ::testing::Values(
        FormatCase{"format", FormatOutMessage, "hello there", "Hello there."},
        FormatCase{"format question", FormatOutMessage, "are you ok?", "Are you ok?"},
        FormatCase{"question mark anywhere", FormatOutMessage, "why? because", "Why? because"},
        FormatCase{"exclamation gets a period", FormatOutMessage, "wow!", "Wow!."},
        FormatCase{"leading blank keeps small letter", FormatOutMessage, " hello", "hello."},
        FormatCase{"format empty", FormatOutMessage, "", ""},
        FormatCase{"accented capital", FormatOutMessage, "\xE9t\xE9", "\xC9t\xE9."},
        FormatCase{"period blanks only", AddPeriod, "   ", "."},
        FormatCase{"period three dots", AddPeriod, "wait...", "wait..."},
        FormatCase{"period trims", AddPeriod, "  ok  ", "ok."},
        FormatCase{"period empty", AddPeriod, "", ""},
        FormatCase{"capitalise", Capitalise, "anna", "Anna"},
        FormatCase{"capitalise kept", Capitalise, "Anna", "Anna"},
        FormatCase{"capitalise empty", Capitalise, "", ""},
        FormatCase{"spaces before marks", RemoveUnwantedSpaces, "hello ,  world .",
                   "hello, world."},
        FormatCase{"runs of blanks", RemoveUnwantedSpaces, "wait   here", "wait here"},
        FormatCase{"semicolon keeps blank", RemoveUnwantedSpaces, "a ; b : c", "a ; b : c"},
        FormatCase{"apostrophe quotes", RemoveUnwantedSpaces, "she said ' hi ' and left",
                   "she said 'hi' and left"},
        FormatCase{"double quotes", RemoveUnwantedSpaces, "she said \" hi \" and left",
                   "she said \"hi\" and left"},
        FormatCase{"inner apostrophes", RemoveUnwantedSpaces, "don't worry it's fine",
                   "don't worry it's fine"},
        FormatCase{"apostrophe after capital", RemoveUnwantedSpaces, "I'll go ' now",
                   "I'll go' now"},
        FormatCase{"closing double quote then apostrophe", RemoveUnwantedSpaces, "\" a \"' b",
                   "\"a\"'b"},
        FormatCase{"spaces empty", RemoveUnwantedSpaces, "", ""}));

}  // namespace
