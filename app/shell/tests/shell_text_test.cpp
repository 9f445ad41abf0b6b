// The texts the shell rewrites: the scene file's news position and the chat log's transcript.
#include <gtest/gtest.h>

#include "core/turn/ChatLogText.h"
#include "shell/NewsPosition.h"

TEST(NewsPosition, RemovesEveryEntryByKeyAndAppendsFreshOnes) {
  struct Case {
    std::string scene, expected;
  };
  const std::string fresh = "NewsX=140;\r\nNewsY=75;\r\n";
  const Case cases[] = {
      {"Name=A;\r\nNewsX=10;\r\nNewsY=20;\r\n", "Name=A;\r\n" + fresh},
      {"NewsX=104;NewsY=2;", fresh},
      {"newsx=1;\r\nNEWSY=2;\r\n", fresh},
      {"Name=A;\r\n", "Name=A;\r\n" + fresh},
      // Any line end, or none, goes with its entry; a second entry of another value goes too.
      {"NewsX=1;\nBG=a;\rNewsY=2;NewsX=7;\r\n", "BG=a;\r" + fresh},
      // A key that merely ends in NewsX is another key.
      {"OldNewsX=5;\r\n", "OldNewsX=5;\r\n" + fresh},
  };
  for (const Case& c : cases) EXPECT_EQ(WithNewsPosition(c.scene, 140, 75), c.expected) << c.scene;
  EXPECT_EQ(WithNewsPosition("NewsX=1;NewsY=1;", -3, 0), "NewsX=-3;\r\nNewsY=0;\r\n");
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
