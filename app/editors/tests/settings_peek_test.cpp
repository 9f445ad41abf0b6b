// The settings peek: its text line by line from the shared state, the learning line that only
// 0 and 1 give, and the window that each opening fills afresh.
#include <gtest/gtest.h>

#include "core/Globals.h"
#include "editors/SettingsPeek.h"
#include "editors/windows/QuickPeek.h"
#include "keep_screenshot.h"
#include "platform/ScriptedDialogs.h"
#include "platform/windows/Forms.h"
#include "shell/windows/MainMenus.h"

namespace {

class SettingsPeekTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g = SharedGlobals{};
    ScriptedDialogs::install();
    g.DizevirEdodOn = true;
    g.ECValue = 3;
    g.RelVar = 40;
    g.RelVar3 = "12";  // as the settings reader stores it
    g.RelVar10 = 7;
    g.Scope = 333;
    g.Independence = 10;
    g.QuestFreq = 25;
    g.Learning = 1;
    g.Elaborate = "R";
  }
};

}  // namespace

TEST_F(SettingsPeekTest, TextShowsEachValueOnItsLine) {
  EXPECT_EQ(settingspeek::PeekText(),
            "DizevirEdod = True\r\n"
            "DizevirEdod Multiplier = 3\r\n"
            "MinimumRelevance = 40\r\n"
            "StayOnTopic = 12\r\n"
            "RelatedValue = 7\r\n"
            "Scope = 333\r\n"
            "Independence = 10\r\n"
            "WordWeights = False\r\n"
            "Curiosity = 25\r\n"
            "Learning = ON\r\n"
            "TALKATIVE = False\r\n"
            "ElaborateLevel = R\r\n"
            "\r\n"
            "LAST RELEVANCE = \r\n");  // no reply yet
  g.Learning = "0";
  g.Talkative = true;
  g.LastRelevanceText = "12.50";
  const std::string off = settingspeek::PeekText();
  EXPECT_NE(off.find("\r\nLearning = OFF\r\nTALKATIVE = True\r\n"), std::string::npos);
  const std::string end = "ElaborateLevel = R\r\n\r\nLAST RELEVANCE = 12.50\r\n";
  EXPECT_EQ(off.substr(off.size() - end.size()), end);
  g.Learning = 2;  // no learning line at all
  const std::string other = settingspeek::PeekText();
  EXPECT_EQ(other.find("Learning"), std::string::npos);
  EXPECT_EQ(std::count(other.begin(), other.end(), '\n'), 13);
}

TEST_F(SettingsPeekTest, EachOpeningReplacesTheWholeText) {
  MainMenus& menus = forms::get<MainMenus>();
  menus.mnuQuickPeek_Click();
  QuickPeek& peek = forms::get<QuickPeek>();
  EXPECT_TRUE(peek.Visible());
  EXPECT_EQ(peek.Text1.Text(), settingspeek::PeekText());
  keepScreenshot(peek, "settings-peek");
  peek.Text1.setText(peek.Text1.Text() + "typed by the user");
  g.RelVar = 41;
  menus.mnuQuickPeek_Click();
  EXPECT_EQ(peek.Text1.Text(), settingspeek::PeekText());
  EXPECT_NE(peek.Text1.Text().find("MinimumRelevance = 41\r\n"), std::string::npos);
  // Closing unloads it; the next opening builds it again.
  peek.close();
  EXPECT_FALSE(forms::isLoaded<QuickPeek>());
  forms::unloadAllExcept("");
}
