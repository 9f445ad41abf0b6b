// InStrRev, TextBetween, trimming, replacing and the Windows-1252 case copies.
#include <gtest/gtest.h>

#include <string>

#include "text_helpers.h"

namespace {

TEST(InStrRev, FindsTheLastOccurrenceWithinTheLimit) {
  EXPECT_EQ(xaro::InStrRev("a.b.c", "."), 4);
  EXPECT_EQ(xaro::InStrRev("a.b.c", ".", 3), 2);
  EXPECT_EQ(xaro::InStrRev("abc", ""), 4);
  EXPECT_EQ(xaro::InStrRev("abc", "", 1), 2);
  EXPECT_EQ(xaro::InStrRev("ab", "abc"), 0);
  EXPECT_EQ(xaro::InStrRev("abc", "x"), 0);
  EXPECT_EQ(xaro::InStrRev("a.b.c", ".", 99), 4);  // a limit past the end is clamped
  EXPECT_EQ(xaro::InStrRev("x\r\n\r\ny\r\n\r\nz", "\r\n\r\n", 9), 2);
  EXPECT_EQ(xaro::InStrRev("x\r\n\r\ny\r\n\r\nz", "\r\n\r\n", 10), 7);
}

TEST(TextBetween, CutsBetweenMarkers) {
  EXPECT_EQ(xaro::TextBetween("say hello now", "say", ""), "hello now");
  EXPECT_EQ(xaro::TextBetween("say hello now", "say", "now"), "hello");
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
  EXPECT_EQ(xaro::ReplaceNoCase("xAbBy", "ab", "a"), "xay");
  EXPECT_EQ(xaro::ReplaceNoCase("Hello HELLO", "hello", ""), " ");
}

TEST(TextHelpers, ReplaceFirst) {
  std::string text = "abcb";
  xaro::ReplaceFirst("b", "x", text);
  EXPECT_EQ(text, "axcb");
  xaro::ReplaceFirst("z", "x", text);
  EXPECT_EQ(text, "axcb");
}

TEST(TextHelpers, Windows1252CaseCopies) {
  EXPECT_EQ(xaro::LowerCopy("ABC xyz \xC0\xDE\x8A\x8C\x8E\x9F\xD7"),
            "abc xyz \xE0\xFE\x9A\x9C\x9E\xFF\xD7");
  EXPECT_EQ(xaro::UpperCopy("abc \xE0\xFE\x9A\x9C\x9E\xFF\xF7\xDF\xB5"),
            "ABC \xC0\xDE\x8A\x8C\x8E\x9F\xF7\xDF\xB5");
}

}  // namespace
