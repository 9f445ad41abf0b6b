// The texts the shell rewrites: the scene file's news position and the chat log's transcript.
#include <gtest/gtest.h>

#include "core/ChatLogText.h"
#include "shell/NewsPosition.h"

TEST(NewsPosition, ReplacesTheNumberUpToTheNextSemicolonOrAppends) {
  struct Case {
    std::string scene, expected;
  };
  const Case cases[] = {
      {"Name=A;\r\nNewsX=10;\r\nNewsY=20;\r\n", "Name=A;\r\nNewsX=140;\r\nNewsY=75;\r\n"},
      // An entry whose number only begins like another is replaced whole.
      {"NewsX=104;NewsY=2;", "NewsX=140;NewsY=75;"},
      {"newsx=1;\r\nNEWSY=2;\r\n", "newsx=140;\r\nNEWSY=75;\r\n"},
      {"Name=A;\r\n", "Name=A;\r\nNewsX=140;\r\nNewsY=75;\r\n"},
      {"NewsX=9;\r\n", "NewsX=140;\r\nNewsY=75;\r\n"},
      // A key that merely ends in NewsX is another key.
      {"OldNewsX=5;\r\n", "OldNewsX=5;\r\nNewsX=140;\r\nNewsY=75;\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithNewsPosition(c.scene, 140, 75), c.expected) << c.scene;
  EXPECT_EQ(WithNewsPosition("NewsX=1;NewsY=1;", -3, 0), "NewsX=-3;NewsY=0;");
}

TEST(ChatLogText, DropsTheOldestWholeLines) {
  std::string transcript;
  for (int i = 0; i < 5000; ++i) transcript += "User: line number " + std::to_string(i) + "\r\n";
  const std::string trimmed = TrimmedTranscript(transcript);
  EXPECT_LE(trimmed.size(), kChatLogLimit);
  EXPECT_GT(trimmed.size(), kChatLogLimit - 40);
  EXPECT_EQ(trimmed.rfind("User: line number 4999\r\n"), trimmed.size() - 24);
  EXPECT_EQ(trimmed.substr(0, 6), "User: ");
  EXPECT_EQ(TrimmedTranscript("short\r\n"), "short\r\n");
  EXPECT_EQ(TrimmedTranscript("abc\r\ndef\r\n", 5), "def\r\n");
  EXPECT_EQ(TrimmedTranscript("abcdefgh\r\n", 5), "");
}
