// InStrRev, TextBetween, trimming, replacing and the Windows-1252 case copies.
#include <gtest/gtest.h>

#include <string>

#include "text_helpers.h"

namespace {

// Pins down the text helpers with literal inputs and expected results, and no test depends on
// another. The cases dwell on empty search text, absent markers, touching matches and bytes above
// 127. Search positions count from 1 and 0 means not found, so the last dot of "a.b.c" is at 4.
TEST(InStrRev, FindsTheLastOccurrenceWithinTheLimit) {
  EXPECT_EQ(xaro::InStrRev("a.b.c", "."), 4);
  EXPECT_EQ(xaro::InStrRev("a.b.c", ".", 3), 2);
  // Empty search text matches just behind the searched part: 3 characters give 4, and a limit of 1
  // gives 2.
  EXPECT_EQ(xaro::InStrRev("abc", ""), 4);
  EXPECT_EQ(xaro::InStrRev("abc", "", 1), 2);
  EXPECT_EQ(xaro::InStrRev("ab", "abc"), 0);
  EXPECT_EQ(xaro::InStrRev("abc", "x"), 0);
  EXPECT_EQ(xaro::InStrRev("a.b.c", ".", 99), 4);  // a limit past the end is clamped
  // The whole match has to fit within the limit: the second separator covers positions 7 to 10, so
  // 9 still yields the one at 2.
  EXPECT_EQ(xaro::InStrRev("x\r\n\r\ny\r\n\r\nz", "\r\n\r\n", 9), 2);
  EXPECT_EQ(xaro::InStrRev("x\r\n\r\ny\r\n\r\nz", "\r\n\r\n", 10), 7);
}

TEST(TextBetween, CutsBetweenMarkers) {
  EXPECT_EQ(xaro::TextBetween("say hello now", "say", ""), "hello now");
  EXPECT_EQ(xaro::TextBetween("say hello now", "say", "now"), "hello");
  // An absent start marker gives the same result here as "say" does at the front, while an absent
  // end marker, as in the "." case below, keeps the rest of the text.
  EXPECT_EQ(xaro::TextBetween("say hello now", "xyz", ""), "hello now");
  EXPECT_EQ(xaro::TextBetween("cat=dog", "", "="), "cat");
  EXPECT_EQ(xaro::TextBetween("cat=dog", "=", "."), "dog");
  EXPECT_EQ(xaro::TextBetween("a=b", "=", "a"), "b");  // end searched from the start on
  EXPECT_EQ(xaro::TextBetween("ab", "abc", ""), "");
  EXPECT_EQ(xaro::TextBetween("x[]y", "[", "]"), "");
}

TEST(TextHelpers, TrimAndReplace) {
  EXPECT_EQ(xaro::TrimText(" \t\r\n a b \v\f"), "a b");
  EXPECT_EQ(xaro::TrimText("   "), "");
  // Matches are taken from the left without overlap: the first two letters become "b" and the
  // single "a" stays.
  EXPECT_EQ(xaro::ReplaceAll("aaa", "aa", "b"), "ba");
  EXPECT_EQ(xaro::ReplaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(xaro::ReplaceNoCase("Hello HELLO hello", "hello", "bye"), "bye bye bye");
  EXPECT_EQ(xaro::ReplaceNoCase("\xC9T\xC9", "\xE9t\xE9", "x"), "x");
}

TEST(TextHelpers, ReplaceNoCaseResumesAtTheReplacement) {
  EXPECT_EQ(xaro::ReplaceNoCase("I'M here, i'm fine", "i'm", "I am"), "I am here, I am fine");
  EXPECT_EQ(xaro::ReplaceNoCase("me", "me", "me too"), "me too");  // resumes behind it
  EXPECT_EQ(xaro::ReplaceNoCase("abc", "", "x"), "abc");
  // The inserted replacement and the rest of the text can make the next match.
  EXPECT_EQ(xaro::ReplaceNoCase("abb", "ab", "a"), "a");
  // The first match leaves "xaBy", whose "aB" matches again across the inserted letter and leaves
  // "xay".
  EXPECT_EQ(xaro::ReplaceNoCase("xAbBy", "ab", "a"), "xay");
  EXPECT_EQ(xaro::ReplaceNoCase("Hello HELLO", "hello", ""), " ");
}

// The characters on both sides of a match decide: "no." inside "piano." fails because a letter
// precedes it. Blanks in the sought text must be present themselves, so " it " is not found at the
// very start of "it works".
TEST(TextHelpers, ContainsWordsFindsWholeWordsOnly) {
  const struct {
    const char* text;
    const char* sought;
    bool found;
  } cases[] = {
      {"ok then", "ok", true},
      {"a book", "ok", false},
      {"yesterday", "yes", false},
      {"yes, sure", "yes", true},
      {"can you tell me more", "tell me", true},
      {"tell meg", "tell me", false},
      {"hotell me", "tell me", false},
      {"I play the piano.", "no.", false},
      {"oh no.", "no.", true},
      {"thats it", "that", false},
      {"is that so", "that", true},
      {"he told me", "old", false},
      {"task something", "ask", false},
      {"it works", " it ", false},
      {"so it is", " it ", true},
      {"caf\xE9s", "caf", false},
      {"x", "", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(xaro::ContainsWords(c.text, c.sought), c.found) << c.text << " / " << c.sought;
}

TEST(TextHelpers, ATrivialWordIsAWholeListedLine) {
  // The first word has no line end before it, and "told" stands where two lists are joined; both
  // still count as whole lines, while its tail "old" does not.
  const std::string lists = "the\r\nthats\r\nok\r\n" + std::string("told\r\nyes\r\n");
  const struct {
    const char* word;
    bool trivial;
  } cases[] = {{"the", true}, {"thats", true}, {"that", false},     {"he", false}, {"ok", true},
               {"o", false},  {"old", false},  {"told", true},      {"yes", true}, {"Yes", false},
               {"es", false}, {"", true},      {"ok\r\ntold", true}};
  for (const auto& c : cases) EXPECT_EQ(xaro::IsTrivialWord(lists, c.word), c.trivial) << c.word;
}

TEST(TextHelpers, ReplaceFirst) {
  std::string text = "abcb";
  xaro::ReplaceFirst("b", "x", text);
  EXPECT_EQ(text, "axcb");
  xaro::ReplaceFirst("z", "x", text);
  EXPECT_EQ(text, "axcb");
}

// Accented letters do not share one offset: 0xC0 pairs with 0xE0, but 0x8A with 0x9A and 0x9F with
// 0xFF. The signs 0xD7 and 0xF7 lie among the letters and stay unchanged, as do 0xDF and 0xB5,
// which have no capital in this code page.
TEST(TextHelpers, Windows1252CaseCopies) {
  EXPECT_EQ(xaro::LowerCopy("ABC xyz \xC0\xDE\x8A\x8C\x8E\x9F\xD7"),
            "abc xyz \xE0\xFE\x9A\x9C\x9E\xFF\xD7");
  EXPECT_EQ(xaro::UpperCopy("abc \xE0\xFE\x9A\x9C\x9E\xFF\xF7\xDF\xB5"),
            "ABC \xC0\xDE\x8A\x8C\x8E\x9F\xF7\xDF\xB5");
}

}  // namespace
