// The settings reader and writer without a window: what the reader asks the settings view to
// show, key by key, and the fonts the writer takes from it.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstring>

#include "core/Globals.h"
#include "core/SettingsReader.h"
#include "core/SettingsWriter.h"
#include "platform/Screen.h"
#include "platform/ScriptedDialogs.h"
#include "recording_views.h"

namespace {

class SettingsLogic : public ::testing::Test {
 protected:
  void SetUp() override {
    g = SharedGlobals{};
    g.DataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkpath("Data");
    QDir(root.path()).mkpath("Scenes");
    ScriptedDialogs::install();
    screen::setSizeForTests(QSize(1920, 1080));
    views::install(nullptr, &view, nullptr, nullptr);
  }
  void TearDown() override {
    views::install(nullptr, nullptr, nullptr, nullptr);
    screen::setSizeForTests({});
  }
  // The view's calls for a settings text, without the calls every text makes (the sound
  // switch, the memory priority, the autosave minutes, the word weight).
  std::string callsFor(const std::string& text) {
    view.calls.clear();
    g.SettingsText = text;
    ReadSettings();
    std::string calls = view.calls;
    for (const char* always : {"sound:off;", "short:on;", "autosave:2;", "weight:1;", "library:1;"})
      if (auto at = calls.find(always); at != std::string::npos) calls.erase(at, strlen(always));
    return calls;
  }

  QTemporaryDir root;
  RecordingSettingsView view;
};

TEST_F(SettingsLogic, EachKeyReachesTheControlThatShowsIt) {
  struct Case {
    const char* text;
    const char* calls;
  } cases[] = {
      {"", ""},
      {"Learning=1\r\n", "learning;"},
      {"Teaching=True\r\n", "teaching;"},
      {"Teaching=False\r\n", ""},
      {"UsersName=Bob\r\nBotsName=Mira\r\n", "user:Bob;bot:Mira;"},
      {"SecsBtwnComments=40\r\n", "idle:40;"},
      {"AutoTrig=on\r\n", "autoTrigger:on;"},
      {"Elaborate=2\r\n", "mode:2;"},
      {"Elaborate=R\r\n", "mode:R;"},
      {"Elaborate=x\r\n", "mode:1;"},
      {"ChatWithUserVoice=True\r\n", "userVoice;"},
      {"Talkative=True\r\n", "selfTalk;talkative;"},
      {"QuestFreq=30\r\n", "questions:30;"},
      {"QuestFreq=120\r\n", ""},
      {"Suggestible=True\r\n", "suggestible;"},
      {"MemoryPriority=Long\r\n", "short:off;"},
      {"MorvFont=Arial\r\nMorvFontSize=12\r\n", "replyFont:Arial;replySize:12;"},
      {"UserFontColor=255\r\n", "inputColour:255;"},
      {"ECValue=3\r\n", "library:3;"},
      {"SoundOn=True\r\n", "sound:on;"},
  };
  for (const Case& c : cases) EXPECT_EQ(callsFor(c.text), c.calls) << c.text;
}

TEST_F(SettingsLogic, ASmallScreenShrinksTheMainReplyBox) {
  screen::setSizeForTests(QSize(1366, 768));
  EXPECT_EQ(callsFor("MorvFontSize=12\r\n"), "replySize:12;mainReplySize:9;");
}

TEST_F(SettingsLogic, TheWriterTakesTheBoxFontsFromTheView) {
  view.reply = {"Georgia", 12, true, false, 255};
  view.input = {"Courier New", 9.75, false, true, 0};
  const std::string text = BuildSettingsText();
  for (const char* line :
       {"MorvFont=Georgia\r\n", "MorvFontSize=12\r\n", "MorvFontBold=True\r\n",
        "MorvFontColor=255\r\n", "UserFont=Courier New\r\n", "UserFontSize=9.75\r\n",
        "UserFontItalic=True\r\n", "MultiThreaded=False\r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
}

}  // namespace
