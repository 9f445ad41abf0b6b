// The settings text's effects on engine state that no export reads back: drives, behaviour
// flags, and the files LoadFiles appends to the dictionary and the trivial-word lists.
#include <gtest/gtest.h>

#include "settings_text.h"
#include "state.h"
#include "temporary_folder.h"

namespace {

using xaro::g;

class SettingsText : public testing::Test {
 protected:
  void SetUp() override { xaro::ResetEngineState(); }
  void TearDown() override { xaro::ResetEngineState(); }
};

TEST_F(SettingsText, DrivesAndUnsavedKeys) {
  xaro::ApplySettingsText(
      "Ego=3\r\nHorny=4.5\r\nLove=6\r\nDefaultQReplyB1=Hm?\r\nIdea2Text= two \r\n");
  EXPECT_EQ(g.egoValue, 3);
  EXPECT_EQ(g.hornyValue, 5);
  EXPECT_EQ(g.loveValue, 6);
  EXPECT_EQ(g.defaultQReplyB1, "Hm?");
  EXPECT_EQ(g.ideaText[2], " two ");  // text values keep their blanks
}

TEST_F(SettingsText, AKeyInsideAnotherValueIsNoKey) {
  xaro::ApplySettingsText("DefaultReply1=I Love=9 you\r\nName=Love=8\r\nLove=3\r\n");
  EXPECT_EQ(g.loveValue, 3);
  EXPECT_EQ(g.defaultReply[1], "I Love=9 you");
  xaro::ApplySettingsText("BotsName=Love=8\r\n");
  EXPECT_EQ(g.loveValue, 3);
}

TEST_F(SettingsText, BehaviourFlagsAreSetAndNeverCleared) {
  xaro::ApplySettingsText("EgoBehave=True\r\nIdea10Behave=True\r\nLoveBehave=False\r\n");
  EXPECT_EQ(g.behaveFlags[xaro::kDriveEgo], 1);
  EXPECT_EQ(g.behaveFlags[xaro::kDriveIdea1 + 9], 1);
  EXPECT_EQ(g.behaveFlags[xaro::kDriveLove], 0);
  EXPECT_EQ(g.behaveFlags[xaro::kDriveIdea1], 0);
  xaro::ApplySettingsText("Scope=1\r\n");
  EXPECT_EQ(g.behaveFlags[xaro::kDriveEgo], 1);
}

TEST_F(SettingsText, SettingsValueFindsLineStarts) {
  EXPECT_EQ(xaro::SettingsValue("Scope=5\r\n", "Scope="), "5");
  EXPECT_EQ(xaro::SettingsValue("x\nScope=5\r", "Scope="), "5");
  EXPECT_EQ(xaro::SettingsValue("Scope=5", "Scope="), "");  // no CR after it
  EXPECT_FALSE(xaro::SettingsValue("MyScope=5\r\n", "Scope=").has_value());
  EXPECT_EQ(xaro::SettingsValue("MyScope=5\r\nScope=6\r\n", "Scope="), "6");
}

TEST_F(SettingsText, LoadFilesAppendsDictionaryAndTrivialLists) {
  TemporaryFolder folder;
  const auto settings = folder.write("s.dat", "Scope=6\r\nLove=2\r\n");
  const auto moby = folder.write("moby.txt", "cat\\N\r\ndog\\N");
  const auto triv1 = folder.write("t1.txt", "the\r\na\r\n");
  const auto triv2 = folder.write("t2.txt", "is");
  const auto triv3 = folder.write("t3.txt", "");
  xaro::LoadSettingsFiles(settings, moby, triv1, triv2, triv3);
  EXPECT_EQ(g.scopeValue, 6);
  EXPECT_EQ(g.loveValue, 2);
  EXPECT_EQ(g.mobyText, "cat\\N\r\ndog\\N\r\n");
  // The end is tested before each read: a final line break, or an empty file, gives one
  // more empty line.
  EXPECT_EQ(g.trivialList1, "the\r\na\r\n\r\n");
  EXPECT_EQ(g.trivialList2, "is\r\n");
  EXPECT_EQ(g.trivialList3, "\r\n");
  xaro::LoadSettingsFiles(settings, moby, triv1, triv2, folder.file("missing.txt"));
  EXPECT_EQ(g.mobyText, "cat\\N\r\ndog\\N\r\ncat\\N\r\ndog\\N\r\n");
  EXPECT_EQ(g.trivialList2, "is\r\nis\r\n");
  EXPECT_EQ(g.trivialList3, "\r\n");  // a file that cannot be opened adds nothing
}

}  // namespace
