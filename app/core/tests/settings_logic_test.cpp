// The settings reader and writer without a window: what the reader asks the settings view to
// show, key by key, and the fonts the writer takes from it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "core/Globals.h"
#include "core/settings/DefaultDataRoot.h"
#include "core/settings/SettingsLookup.h"
#include "core/settings/SettingsReader.h"
#include "core/settings/SettingsRepair.h"
#include "core/settings/SettingsWriter.h"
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
    // No shipped settings unless a test writes them: each key is then read by itself.
    setShippedDataFolder(root.path() + "/shipped");
    ScriptedDialogs::install();
    screen::setSizeForTests(QSize(1920, 1080));
    views::install(nullptr, &view, nullptr, nullptr);
  }
  void TearDown() override {
    views::install(nullptr, nullptr, nullptr, nullptr);
    screen::setSizeForTests({});
    setShippedDataFolder({});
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
      {"Talkative=True\r\n", "selfTalk:on;talkative;"},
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

constexpr const char* kShipped =
    "SceneUI=Mira\r\nPersonality=Mira\r\nSkin=Mira\r\nUsersName=User\r\nXSapi4Voice=1\r\n"
    "MorvFontSize=11\r\n";

TEST(SettingsRepair, TheShippedValuesStandInForWhatIsMissingAndLongValuesAreCut) {
  const std::string longName(5'000'000, 'x');
  struct Case {
    std::string text;
    const char* personality;  // as the repaired text gives it
    std::vector<std::string> missing;
    std::vector<std::string> cut;
  } cases[] = {
      {"", "Mira", {"SceneUI", "Personality", "Skin", "UsersName", "XSapi4Voice", "MorvFontSize"}},
      // The last value lost only its line break: it is the user's and stays.
      {"Personality=Bob", "Bob", {"SceneUI", "Skin", "UsersName", "XSapi4Voice", "MorvFontSize"}},
      {"Personality=Bob\r", "Bob", {"SceneUI", "Skin", "UsersName", "XSapi4Voice", "MorvFontSize"}},
      // A personality named by nothing opens no file: the shipped one is used.
      {"SceneUI=Mira\r\nPersonality=\r\nSkin=Mira\r\nUsersName=\r\nXSapi4Voice=1\r\n"
       "MorvFontSize=11\r\n",
       "Mira",
       {"Personality"}},
      {"\x01\xff garbage \r\n\r\n=\r\n",
       "Mira",
       {"SceneUI", "Personality", "Skin", "UsersName", "XSapi4Voice", "MorvFontSize"}},
      {std::string(kShipped) + "UsersName2=" + longName + "\r\n", "Mira", {}, {"UsersName2"}},
      {"UsersName=" + longName + "\r\n" + kShipped, "Mira", {}, {"UsersName"}},
      {kShipped, "Mira", {}},
  };
  for (const Case& c : cases) {
    const settings::Repair repair = settings::repairText(c.text, kShipped);
    const std::string shown = c.text.substr(0, 40);
    EXPECT_EQ(settings::lookUp(repair.text, "Personality=").value, c.personality) << shown;
    EXPECT_EQ(repair.missing, c.missing) << shown;
    EXPECT_EQ(repair.cut, c.cut) << shown;
    EXPECT_LE(repair.text.size(), std::string(kShipped).size() + 2'000) << shown;
  }
  EXPECT_EQ(
      settings::lookUp(settings::repairText("UsersName=" + longName, kShipped).text, "UsersName=")
          .value.size(),
      settings::kLongestName);
  EXPECT_EQ(settings::repairText(kShipped, kShipped).text, kShipped);

  // A file that lost most keys names a few and counts the rest.
  const std::string many = settings::repairMessage(
      "Settings.dat", {"", {"A", "B", "C", "D", "E", "F", "G", "H", "I"}, {}}, {"J"});
  EXPECT_NE(many.find(": A, B, C, D, E, F, G, H and 2 more."), std::string::npos) << many;
  EXPECT_EQ(settings::repairMessage("Settings.dat", {}, {}), "");
}

// A damaged settings file starts the program as shipped for what it lacks, says so once,
// naming the file and the keys, and the next save writes values the start can use.
TEST_F(SettingsLogic, ADamagedFileStartsAsShippedAndIsToldOnce) {
  QDir(root.path()).mkpath("shipped/Data");
  QFile shipped(root.path() + "/shipped/Data/Settings.dat");
  ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
  shipped.write(kShipped);
  shipped.close();
  auto& dialogs = ScriptedDialogs::install();

  callsFor("Personality=Mira");
  EXPECT_EQ(g.CurrentPersonality, "Mira");
  EXPECT_EQ(g.UsersName.text(), "User");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  const std::string message = dialogs.shown()[0].text;
  for (const char* part : {"Settings.dat", "SceneUI, Skin, UsersName, XSapi4Voice, MorvFontSize"})
    EXPECT_NE(message.find(part), std::string::npos) << part << " in " << message;
  EXPECT_EQ(message.find("Personality"), std::string::npos) << message;
  EXPECT_NE(BuildSettingsText().find("\r\nPersonality=Mira\r\n"), std::string::npos);

  // A value that cannot be read takes the shipped one; an over-long one is cut.
  g = SharedGlobals{};
  const std::string calls = callsFor(std::string("XSapi4Voice=loud\r\nUsersName=") +
                                     std::string(100'000, 'a') + "\r\n" + kShipped);
  EXPECT_EQ(g.XSapi4Voice.toInteger(), 1);
  EXPECT_EQ(g.UsersName.text(), std::string(settings::kLongestName, 'a'));
  ASSERT_EQ(dialogs.shown().size(), 2u);
  for (const char* part :
       {"unreadable, so the shipped values are used: XSapi4Voice.", "shortened: UsersName."})
    EXPECT_NE(dialogs.shown()[1].text.find(part), std::string::npos) << dialogs.shown()[1].text;

  // A whole file says nothing.
  callsFor(kShipped);
  EXPECT_EQ(dialogs.shown().size(), 2u);
}

}  // namespace
