// SaveSettings: the rows in their fixed order and forms, written whole; the golden text below
// is written out from the settings file's key table for the state that `setKnownState` sets.
#include <gtest/gtest.h>

#include <QFile>

#include "core/Globals.h"
#include "core/settings/SettingsWriter.h"
#include "core/windows/POptions.h"
#include "platform/Files.h"
#include "presentation/windows/SceneManager.h"
#include "settings_fixture.h"
#include "shell/windows/MainInterface.h"

namespace {

// The values are chosen to show the form of each row: fractions, a negative colour, zero, empty
// texts and switches left off. A change here needs the matching change in kGoldenLines.
void setKnownState() {
  g.CurrentScene = "Morvek-Universe";
  g.CurrentPersonality = "Morvek";
  g.CurrentSkin = "Default";
  g.Learning = "1";
  g.Teaching = true;
  g.UsersName = "Ann";
  g.BotsName = "Morvek";
  // ChimeraOn stays unset between these two. Such a switch has a row only while it is on, so the
  // golden text goes from OrthrusOn straight to OuroborusOn.
  g.OrthrusOn = true;
  g.OuroborusOn = true;
  g.SecsBtwnComments = 8;
  // This flag is written as "on" or "off", unlike the other switches, which use True and False.
  g.AutoTrig = true;
  g.XSapi4Voice = 1;
  g.XSapi5Voice = 2;
  g.XSapiVers = 5;
  g.USapi4Voice = 1;
  g.USapi5Voice = 0;
  g.USapiVers = 4;
  g.Elaborate = "R";
  g.Talkative = true;
  g.LoveBehave = true;
  g.Idea3Behave = true;
  g.Ego = 5;
  g.Horny = 3;
  g.Love = 7;
  // The first value is 0, which checks that a zero is written as "Idea1Value=0" and not left empty
  // or dropped.
  for (int n = 1; n <= 10; ++n) g.IdeaValue(n) = n - 1;
  g.Idea1Text = "music";
  g.Idea10Text = "the sea";
  // Three of these numbers are written a second time under other keys: 15 as MinimumRel, 40 as
  // MasterRel and 2.5 as SameWord. Distinct values make a mix-up visible.
  g.RelVar = 15;
  g.RelVar2 = 40;
  g.RelVar3 = 2.5;
  for (int n = 4; n <= 10; ++n) g.RelVarN(n) = n;
  g.QuestFreq = 10;
  g.Independence = 10;
  // The three categories also appear twice, as TrivCat1 to TrivCat3 and again as MVCat1 to MVCat3,
  // with 5, 3 and 1 in both groups.
  g.TrivCat1 = 5;
  g.TrivCat2 = 3;
  g.TrivCat3 = 1;
  g.MemoryType = "Long";
  // The value 1 produces the MindTweak row. With 2 the row is left out, as RowsWorkedOutOnWriting
  // checks.
  g.MindTweakActivated = 1;
  auto& main = forms::get<MainInterface>();
  main.Text1.setFontName("Arial");
  main.Text1.setFontSize(9.75);
  main.Text1.setFontItalic(true);
  main.Text1.setForeColor(255);
  main.Text2.setFontName("Courier New");
  main.Text2.setFontSize(12);
  main.Text2.setFontBold(true);
  main.Text2.setForeColor(static_cast<int32_t>(0x80000008u));
  g.DefaultReply1 = "Tell me more.";
  g.DefaultReply10 = "Really?";
  g.DefaultQReply2 = "Why do you ask?";
  g.DefaultQReplyB1 = "Hmm.";
  g.DefaultVoice4 = 1;
  g.DefaultVoice5 = 0;
  // The query returns both channels in one number. The low 16 bits, 0x8000, are the left channel
  // and give MasterVolume=32768; the high 16 bits, 0xFFFF, must not reach the file.
  settingswriter::setVolumeQuery([] { return std::optional<uint32_t>(0xFFFF8000u); });
  g.SoundOn = true;
  // The row holds the stored number plus one, so 5 is written as RunNum=6 while the state keeps 5.
  g.RunNumber = 5;
  g.UseCPPEngine = true;
  g.WordWeightsOn = true;
  g.Scope = 333;
  g.Recursion = 1;
  g.Suggestible = true;
  g.ECValue = 1;
  g.MessageDelay = 5;
  g.BotFontDreamName = "Arial";
  g.BotFontDreamSize = 36;
  g.BotFontDreamUnderline = true;
  g.BotFontDreamColorR = 1;
  g.BotFontDreamColorG = 0.5f;
  g.BotFontDreamColorB = 0.25f;
  g.DreamLandImagePath = "/home/ann/dream.jpg";
  // A lower-case "p" is not accepted as the type. Saving corrects it to "O", both in the row and
  // in the shared state; a capital "P" is kept.
  g.DreamerType = "p";
  g.Weight = 3;
  g.SavePersonalityValue = 2;
  g.NLGRandom = 5;
  // Two mode flags are on at once here. Only one NLGType row is written, and the third flag wins
  // over the first.
  g.NLGOption1 = true;
  g.NLGOption3 = true;
  g.NLGScanDepth = 25;
  forms::get<SceneManager>().ucSlider3.setValue(700);
}

// The order is part of the expectation, since the file is compared as one text. MemoryPriority
// stands here twice on purpose: first in its lower-case form, "long", and much later as MemoryType
// holds it, "Long".
const char* const kGoldenLines[] = {"SceneUI=Morvek-Universe",
                                    "Personality=Morvek",
                                    "Skin=Default",
                                    "Learning=1",
                                    "Teaching=True",
                                    "UsersName=Ann",
                                    "BotsName=Morvek",
                                    "OrthrusOn=True",
                                    "OuroborusOn=True",
                                    "SecsBtwnComments=8",
                                    "AutoTrig=on",
                                    "XSapi4Voice=1",
                                    "XSapi5Voice=2",
                                    "XSapiVers=5",
                                    "USapi4Voice=1",
                                    "USapi5Voice=0",
                                    "USapiVers=4",
                                    "Elaborate=R",
                                    "Talkative=True",
                                    "ChatWithUserVoice=False",
                                    "LoveBehave=True",
                                    "Idea3Behave=True",
                                    "Ego=5",
                                    "Horny=3",
                                    "Love=7",
                                    "Idea1Value=0",
                                    "Idea2Value=1",
                                    "Idea3Value=2",
                                    "Idea4Value=3",
                                    "Idea5Value=4",
                                    "Idea6Value=5",
                                    "Idea7Value=6",
                                    "Idea8Value=7",
                                    "Idea9Value=8",
                                    "Idea10Value=9",
                                    "Idea1Text=music",
                                    "Idea2Text=",
                                    "Idea3Text=",
                                    "Idea4Text=",
                                    "Idea5Text=",
                                    "Idea6Text=",
                                    "Idea7Text=",
                                    "Idea8Text=",
                                    "Idea9Text=",
                                    "Idea10Text=the sea",
                                    "RelVar=15",
                                    "RelVar2=40",
                                    "RelVar3=2.5",
                                    "RelVar4=4",
                                    "RelVar5=5",
                                    "RelVar6=6",
                                    "RelVar7=7",
                                    "RelVar8=8",
                                    "RelVar9=9",
                                    "RelVar10=10",
                                    "QuestFreq=10",
                                    "Independence=10",
                                    "MasterRel=40",
                                    "MinimumRel=15",
                                    "SameWord=2.5",
                                    "RelatedWord=10",
                                    "TrivCat1=5",
                                    "TrivCat2=3",
                                    "TrivCat3=1",
                                    "MVCat1=5",
                                    "MVCat2=3",
                                    "MVCat3=1",
                                    "MemoryPriority=long",
                                    "MindTweak=1",
                                    "MorvFont=Arial",
                                    "MorvFontSize=9.75",
                                    "MorvFontBold=False",
                                    "MorvFontItalic=True",
                                    "MorvFontColor=255",
                                    "UserFont=Courier New",
                                    "UserFontSize=12",
                                    "UserFontBold=True",
                                    "UserFontItalic=False",
                                    "UserFontColor=-2147483640",
                                    "DefaultReply1=Tell me more.",
                                    "DefaultReply2=",
                                    "DefaultReply3=",
                                    "DefaultReply4=",
                                    "DefaultReply5=",
                                    "DefaultReply6=",
                                    "DefaultReply7=",
                                    "DefaultReply8=",
                                    "DefaultReply9=",
                                    "DefaultReply10=Really?",
                                    "DefaultQReply1=",
                                    "DefaultQReply2=Why do you ask?",
                                    "DefaultQReply3=",
                                    "DefaultQReply4=",
                                    "DefaultQReply5=",
                                    "DefaultQReplyB1=Hmm.",
                                    "DefaultVoice4=1",
                                    "DefaultVoice5=0",
                                    "MasterVolume=32768",
                                    "SoundOn=True",
                                    "RunNum=6",
                                    "Intro=False",
                                    "VistaPain=False",
                                    "UseCPPEngine=True",
                                    "WordWeights=True",
                                    "MemoryPriority=Long",
                                    "38FirstOver=True",
                                    "Scope=333",
                                    "Recursion=1",
                                    "CurrentFractal=0",
                                    "MultiThreaded=False",
                                    "DizevirEdodOn=False",
                                    "Suggestible=True",
                                    "ECValue=1",
                                    "MessageDelay=5",
                                    "BotFontDreamName=Arial",
                                    "BotFontDreamSize=36",
                                    "BotFontDreamBold=False",
                                    "BotFontDreamItalic=False",
                                    "BotFontDreamUnderline=True",
                                    "BotFontDreamColorR=1",
                                    "BotFontDreamColorG=0.5",
                                    "BotFontDreamColorB=0.25",
                                    "DreamLandImagePath=/home/ann/dream.jpg",
                                    "DreamerType=O",
                                    "Weight=3",
                                    "SavePersonalityValue=2",
                                    "NLGRandom=5",
                                    "NLGType=3",
                                    "NLGScanDepth=25",
                                    "DoNotShowFullscreenInfo=False",
                                    "SceneSize=700"};

// Joins the rows with CR LF and adds one more at the end, so the expected file closes with an
// empty line.
std::string golden() {
  std::string text;
  for (const char* line : kGoldenLines) text += std::string(line) + "\r\n";
  return text + "\r\n";
}

class SettingsWriter : public SettingsFixture {
 protected:
  // The volume query is held by the writer and not by the fixture. Left in place, it would go on
  // giving 32768 to later tests that expect the program's own volume.
  void TearDown() override {
    settingswriter::setVolumeQuery({});
    SettingsFixture::TearDown();
  }
  std::string saved() {
    return files::readWhole(QString::fromStdString(g.DataRoot) + "Data/Settings.dat")
        .value_or("<none>");
  }
  std::string saveAndRead() {
    SaveSettings();
    return saved();
  }
};

}  // namespace

TEST_F(SettingsWriter, KnownStateGivesTheGoldenFile) {
  setKnownState();
  EXPECT_EQ(saveAndRead(), golden());
  EXPECT_EQ(g.DreamerType, "O");       // the correction stays in the state
  EXPECT_EQ(saveAndRead(), golden());  // every call writes the same file
  // Saving does not count the stored number up. That is why the second save above could write
  // RunNum=6 again and match the same golden text.
  EXPECT_EQ(g.RunNumber.text(), "5");
}

TEST_F(SettingsWriter, EveryOldLineIsReplacedAndTheOldFileNeverTruncated) {
  QFile old(QString::fromStdString(g.DataRoot) + "Data/Settings.dat");
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  // The old content is much longer than the new text, so writing over its beginning without
  // dropping the rest would leave a tail of "x" behind. The old key checks that unknown rows are
  // not carried over.
  old.write("EnableETry=True\r\n" + QByteArray(20000, 'x'));
  old.close();
  setKnownState();
  const std::string text = saveAndRead();
  EXPECT_EQ(text.find("EnableETry"), std::string::npos);
  EXPECT_EQ(text, golden());
}

TEST_F(SettingsWriter, SwitchesOffAndConditionalRows) {
  // Nothing set: every switch off, general values never set are empty.
  const std::string text = saveAndRead();
  // Each row is searched with CR LF on both sides, so "UsersName=" matches only when its value is
  // empty. The very first row of the file could not be found this way. An unset run number counts
  // as 0 and gives RunNum=1.
  for (const char* line :
       {"Teaching=False", "AutoTrig=off", "Talkative=False", "ChatWithUserVoice=False",
        "SoundOn=False", "Intro=False", "VistaPain=False", "UseCPPEngine=False",
        "DizevirEdodOn=False", "DoNotShowFullscreenInfo=False", "MultiThreaded=False", "UsersName=",
        "RunNum=1", "NLGType=1", "DreamerType=O", "MemoryPriority=", "MasterVolume=65535"})
    EXPECT_NE(text.find(std::string("\r\n") + line + "\r\n"), std::string::npos) << line;
  // These are searched as bare text anywhere in the file, so the single word "Behave" covers every
  // row whose key contains it. With no memory type set, neither lower-case MemoryPriority form may
  // appear.
  for (const char* absent : {"OrthrusOn", "ChimeraOn", "OuroborusOn", "Behave", "MindTweak",
                             "SwitchChars", "WordWeights", "LastWW", "Suggestible", "FotoliaFirst",
                             "ReturnImmediately", "MemoryPriority=shrt", "MemoryPriority=long"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
  EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
}

TEST_F(SettingsWriter, RowsWorkedOutOnWriting) {
  // One value gives two rows, "shrt" and "Short". The reader's Short entry matches only the second
  // of them.
  g.MemoryType = "Short";
  g.DreamerType = "P";
  g.NLGOption2 = true;
  g.LastWW = "Ann";
  g.MindTweakActivated = 2;
  // The learning mode flag outweighs the stored 0: the row must read Learning=1, and Learning=0
  // must not appear as well.
  g.Learning = 0;
  g.LearningModeOne = true;
  // With this box checked the MultiThreaded row is left out altogether. In the tests that leave
  // the box alone it is written as False.
  forms::get<POptions>().Check7.setValue(1);
  std::string text = saveAndRead();
  for (const char* line : {"MemoryPriority=shrt", "MemoryPriority=Short", "DreamerType=P",
                           "NLGType=2", "LastWW=Ann", "Learning=1"})
    EXPECT_NE(text.find(std::string("\r\n") + line + "\r\n"), std::string::npos) << line;
  EXPECT_EQ(text.find("MultiThreaded"), std::string::npos);
  EXPECT_EQ(text.find("MindTweak"), std::string::npos);
  EXPECT_EQ(text.find("Learning=0"), std::string::npos);
}

TEST_F(SettingsWriter, LineBreaksInValuesCannotInjectKeys) {
  // Line breaks are removed without a replacement, so the name becomes "AnnTalkative=True" on one
  // line. Otherwise its second half would start a line of its own, and the reader would take it as
  // the switch.
  g.UsersName = "Ann\r\nTalkative=True";
  g.DefaultReply3 = "one\ntwo\rthree";
  const std::string text = saveAndRead();
  EXPECT_NE(text.find("\r\nUsersName=AnnTalkative=True\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nDefaultReply3=onetwothree\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nTalkative=False\r\n"), std::string::npos);
}

TEST_F(SettingsWriter, RunNumberOverflowLeavesOutItsLineOnIgnore) {
  // The largest 16-bit number: adding one for the RunNum row overflows and raises the error.
  g.RunNumber = 32767;
  // The answer has to be prepared before saving, because the message comes up during the save.
  // Ignore drops only the failing row, and writing goes on with Intro, the row after it.
  dialogs->answerMessage(vbIgnore);
  const std::string text = saveAndRead();
  EXPECT_EQ(text.find("RunNum="), std::string::npos);
  EXPECT_NE(text.find("\r\nIntro=False\r\n"), std::string::npos);
  ASSERT_GE(dialogs->shown().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this checks the beginning
  // of the message and leaves whatever follows it open.
  EXPECT_EQ(dialogs->shown()[0].text.rfind(
                "Error 6\r\nOverflow\r\nLocation: MorvekGIRL.Module1.SaveSettings\r\nLine 50", 0),
            0u)
      << dialogs->shown()[0].text;
}

TEST_F(SettingsWriter, DataRootWithOrWithoutSeparatorAndAMissingFolder) {
  g.DataRoot = root.path().toStdString();  // no separator at its end
  SaveSettings();
  EXPECT_TRUE(files::fileExists(root.path() + "/Data/Settings.dat"));

  // The folder does not exist, so the save has to end in a message instead of a file.
  g.DataRoot = root.path().toStdString() + "/Missing/";
  // Removes what the first save may have shown, so that the first entry read below belongs to the
  // second save.
  dialogs->clear();
  SaveSettings();
  ASSERT_GE(dialogs->shown().size(), 1u);
  EXPECT_EQ(dialogs->shown()[0].text.rfind("Error 76\r\n", 0), 0u) << dialogs->shown()[0].text;
}

TEST_F(SettingsWriter, MasterVolumeIsTheLeftChannelOfTheProgramsVolume) {
  // Without a query the writer falls back to the program's own volume, which the slider sets. Half
  // of 65535 is 32767.5 and is expected as 32768; 100 gives the full 65535.
  settingswriter::setVolumeQuery({});
  forms::get<SceneManager>().ucSlider4.setValue(100);
  forms::get<SceneManager>().ucSlider4.setValue(50);  // the scene window's volume slider
  EXPECT_NE(saveAndRead().find("\r\nMasterVolume=32768\r\n"), std::string::npos);
  forms::get<SceneManager>().ucSlider4.setValue(100);
  EXPECT_NE(saveAndRead().find("\r\nMasterVolume=65535\r\n"), std::string::npos);
}

TEST_F(SettingsWriter, CharacterSettingsAreSavedFirstWhileTheCharacterIsOn) {
  std::vector<std::string> order;
  settingswriter::setCharacterSettingsSaver([&] { order.push_back(saved()); });
  g.Character3DOn = true;
  SaveSettings();
  // By now the file exists, so a call during this second save would add its content as another
  // entry and the comparison would fail.
  g.Character3DOn = false;
  SaveSettings();
  // The callback refers to the local list, so it must be removed before the test returns; a later
  // call would write to a list that is gone.
  settingswriter::setCharacterSettingsSaver({});
  EXPECT_EQ(order, std::vector<std::string>{"<none>"});  // before the file was written, once
}
