// The settings reader: defaults of an empty text, the edge cases of reading, the controls it
// sets (and their handlers), and the round trip with SaveSettings.
#include <gtest/gtest.h>

#include <QFile>

#include "core/DataFolder.h"
#include "core/settings/SettingsReader.h"
#include "core/settings/SettingsWriter.h"
#include "core/windows/LoadPersonality.h"
#include "core/windows/POptions.h"
#include "core/windows/WordWeights.h"
#include "online/windows/DizevirEdod.h"
#include "platform/Files.h"
#include "presentation/windows/SceneManager.h"
#include "settings_fixture.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"

namespace {

class SettingsReader : public SettingsFixture {
 protected:
  // ReadSettings takes its input from the shared state, not from a parameter. Nothing is reset in
  // between, so a second read in the same test works on what the first one left behind.
  void read(const std::string& text) {
    g.SettingsText = text;
    ReadSettings();
  }
  POptions& options() { return forms::get<POptions>(); }
};

}  // namespace

TEST_F(SettingsReader, EmptyTextGivesTheDefaults) {
  // Set beforehand because an empty text has no default for this flag; the check near the end
  // expects it to be left alone.
  g.Talkative = false;
  read("");
  EXPECT_FALSE(g.SoundOn);
  EXPECT_EQ(forms::get<SceneManager>().Check3.Value(), 0);
  EXPECT_FALSE(g.VistaPain);
  EXPECT_EQ(g.CurrentScene.text(), "Morvek-Universe");
  EXPECT_FALSE(g.ChatWithUserVoice);
  EXPECT_EQ(g.MessageDelay, 5);
  EXPECT_FALSE(g.ReturnImmediately);
  EXPECT_EQ(g.MemoryType, "Short");
  // Option3 is the button for short memory and Option4 the one for long memory. They belong to a
  // different choice than the elaboration buttons Option1, Option2 and Option5.
  EXPECT_TRUE(options().Option3.Value());
  EXPECT_EQ(g.Scope.text(), "333");
  // The text "333" alone would not show the kind of value stored. The default has to be held as a
  // number, not as a string of digits.
  EXPECT_TRUE(g.Scope.isNumber());
  EXPECT_EQ(g.ECValue, 1);
  // Several defaults have to reach both the shared state and the control that shows them. Here the
  // slider must agree with ECValue; the same holds below for SavePersonalityValue and Weight.
  EXPECT_EQ(forms::get<DizevirEdod>().ucSlider4.Value(), 1);
  EXPECT_FALSE(g.WordWeightsOn);
  EXPECT_EQ(g.BotFontDreamName, "Arial");
  EXPECT_FLOAT_EQ(g.BotFontDreamSize, 36.0f);
  EXPECT_FALSE(g.BotFontDreamBold || g.BotFontDreamItalic || g.BotFontDreamUnderline);
  EXPECT_FLOAT_EQ(g.BotFontDreamColorR, 1.0f);
  EXPECT_FLOAT_EQ(g.BotFontDreamColorG, 1.0f);
  EXPECT_FLOAT_EQ(g.BotFontDreamColorB, 1.0f);
  EXPECT_EQ(g.DreamerType, "O");
  EXPECT_EQ(g.SavePersonalityValue, 2);
  EXPECT_EQ(forms::get<LoadPersonality>().Text2.Text(), "2");
  EXPECT_EQ(g.Weight, 1);
  EXPECT_EQ(forms::get<WordWeights>().ucSlider1.Value(), 1);
  EXPECT_EQ(g.SceneSize, 700);
  EXPECT_EQ(g.NLGRandom, 5);
  EXPECT_TRUE(g.NLGOption1);
  EXPECT_EQ(g.NLGScanDepth, 25);
  EXPECT_EQ(g.Recursion, 1);
  // The default picture path is the data root with a fixed tail joined on as plain text, so the
  // backslashes are expected unchanged.
  EXPECT_EQ(g.DreamLandImagePath,
            g.DataRoot + "\\3DMedia\\Textures\\MorvekLand\\DreamBackground7.jpg");
  // Every other target unchanged.
  EXPECT_TRUE(g.UsersName.isEmpty());
  EXPECT_FALSE(g.Talkative);
  EXPECT_TRUE(g.Elaborate.empty());
  EXPECT_FALSE(forms::get<MainInterface>().Timer3.Enabled());
}

TEST_F(SettingsReader, LetterCaseOfKeysAndSwitchesDoesNotMatter) {
  read("soundon=true\r\nUSERSNAME=Ann\r\n");
  EXPECT_TRUE(g.SoundOn);
  EXPECT_EQ(forms::get<SceneManager>().Check3.Value(), 1);
  EXPECT_EQ(g.UsersName.text(), "Ann");
  EXPECT_EQ(options().Text2.Text(), "Ann");
}

TEST_F(SettingsReader, AKeyInsideAnotherLineSetsNothing) {
  // The name runs up to the first CR LF and so swallows "Love=9 Talkative=True". Love then comes
  // from the second line as 3, and neither switch is set, because neither entry starts a line.
  read("UsersName=Ann Love=9 Talkative=True\r\nLove=3\r\nDefaultReply1=x=y Suggestible=True\r\n");
  EXPECT_EQ(g.UsersName.text(), "Ann Love=9 Talkative=True");
  EXPECT_EQ(g.Love.text(), "3");
  EXPECT_FALSE(g.Talkative);
  EXPECT_FALSE(g.Suggestible);
  EXPECT_EQ(g.DefaultReply1, "x=y Suggestible=True");
}

// A file that lost its last line break (an editor, a cut-off copy) keeps its last value.
TEST_F(SettingsReader, LastEntryWithoutLineEndStillCounts) {
  // Zero is neither the 9 in the text nor the default 5, so the check tells a value that was read
  // from a fallback and from an untouched field. lookUp reports such a last line as Uncut with an
  // empty value, yet the reader has to arrive at 9.
  g.MessageDelay = 0;
  read("Talkative=True\r\nSuggestible=True\r\nMessageDelay=9");
  EXPECT_EQ(g.MessageDelay, 9);
  read("Talkative=True\r\nSuggestible=True");
  EXPECT_TRUE(g.Suggestible);
  EXPECT_TRUE(options().Check8.Value() == 1);
  // A different name is set first, so an entry that was passed over would show up as "Bob" still
  // standing.
  g.UsersName = "Bob";
  read("UsersName=Ann");
  EXPECT_EQ(g.UsersName.text(), "Ann");
  EXPECT_EQ(options().Text2.Text(), "Ann");
}

struct NumberCase {
  const char* text;
  // The expected results after reading. A questFreq of -1 means that the stored text is not
  // compared; slider is the expected position of ucSlider4, which starts at 10.
  int16_t messageDelay, recursion, ecValue, questFreq, slider;
  int32_t nlgRandom;
};

class SettingsReaderNumbers : public SettingsFixture,
                              public ::testing::WithParamInterface<NumberCase> {};

TEST_P(SettingsReaderNumbers, ConvertFallBackAndFix) {
  const NumberCase& c = GetParam();
  // As at start-up, the options window is loaded with its slider at 10 before the reader runs.
  forms::get<POptions>().ucSlider4.setValue(10);
  g.SettingsText = c.text;
  ReadSettings();
  EXPECT_EQ(g.MessageDelay, c.messageDelay);
  EXPECT_EQ(g.Recursion, c.recursion);
  EXPECT_EQ(g.ECValue, c.ecValue);
  EXPECT_EQ(forms::get<POptions>().ucSlider4.Value(), c.slider);
  EXPECT_EQ(g.NLGRandom, c.nlgRandom);
  // The row with an empty "QuestFreq=" uses -1 to skip this check; its slider is still expected to
  // stay at 10.
  if (c.questFreq >= 0) {
    EXPECT_EQ(g.QuestFreq.text(), std::to_string(c.questFreq));
  }
}

// Text, an empty value and 99999, which does not fit 16 bits, all give the default delay 5, while
// 2.5 becomes 2. Zero is replaced for Recursion, ECValue and NLGRandom, but -3 is kept.
// QuestFreq=150 stays in the state although the slider remains at 10; with 99 both follow.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsReaderNumbers,
    ::testing::Values(
        NumberCase{"MessageDelay=abc\r\nRecursion=0\r\nECValue=0\r\nQuestFreq=7\r\nNLGRandom=0\r\n",
                   5, 1, 1, 7, 7, 5},
        NumberCase{"MessageDelay=99999\r\nRecursion=3\r\nECValue=-3\r\nQuestFreq=150\r\n", 5, 3, -3,
                   150, 10, 5},
        NumberCase{
            "MessageDelay=2.5\r\nRecursion=x\r\nECValue=7\r\nQuestFreq=99\r\nNLGRandom=12\r\n", 2,
            1, 7, 99, 99, 12},
        NumberCase{"MessageDelay=\r\nECValue=\r\nQuestFreq=\r\n", 5, 1, 1, -1, 10, 5}));

struct ChoiceCase {
  const char* text;
  const char* elaborate;
  const char* option;  // the elaboration button selected ("" none)
};

class SettingsReaderElaboration : public SettingsFixture,
                                  public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(SettingsReaderElaboration, SelectsOneOptionButton) {
  g.SettingsText = GetParam().text;
  ReadSettings();
  auto& options = forms::get<POptions>();
  EXPECT_EQ(g.Elaborate, GetParam().elaborate);
  // Looks only at the three elaboration buttons and names the first one selected, so an empty
  // string means that none of them is on.
  const std::string selected = options.Option1.Value()   ? "Option1"
                               : options.Option2.Value() ? "Option2"
                               : options.Option5.Value() ? "Option5"
                                                         : "";
  EXPECT_EQ(selected, GetParam().option);
}

// The letter must be a capital R: "r" falls back to 1, as does the out-of-range 3. "2.0" is read
// as a number and stored as "2". With no entry at all there is no fallback, and the value and the
// buttons stay empty.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsReaderElaboration,
                         ::testing::Values(ChoiceCase{"Elaborate=R\r\n", "R", "Option5"},
                                           ChoiceCase{"Elaborate=r\r\n", "1", "Option1"},
                                           ChoiceCase{"Elaborate=3\r\n", "1", "Option1"},
                                           ChoiceCase{"Elaborate=2.0\r\n", "2", "Option2"},
                                           ChoiceCase{"Elaborate=1\r\n", "1", "Option1"},
                                           ChoiceCase{"", "", ""}));

TEST_F(SettingsReader, ControlsRunTheirHandlers) {
  // Two keys occur twice with different values. Their entries are looked for as whole switches, so
  // an earlier line with the same key does not hide a later one.
  read(
      "Learning=0\r\nTeaching=True\r\nSecsBtwnComments=abc\r\nAutoTrig=on\r\nAutoTrig=off\r\n"
      "ChatWithUserVoice=True\r\nTalkative=True\r\nMemoryPriority=shrt\r\n"
      "MemoryPriority=Long\r\nSavePersonalityValue=5\r\nWeight=4\r\n");
  EXPECT_EQ(g.Learning.text(), "1");  // the learning box ends checked whatever the value
  EXPECT_EQ(options().Check4.Value(), 1);
  EXPECT_TRUE(g.Teaching);
  // "abc" is no number, so the interval falls back to 8 in both the text box and the state.
  EXPECT_EQ(options().Text3.Text(), "8");
  EXPECT_EQ(g.SecsBtwnComments.text(), "8");
  EXPECT_EQ(forms::get<SceneManager>().Check1.Value(), 0);  // both AutoTrig entries: off last
  EXPECT_FALSE(g.AutoTrig);
  EXPECT_TRUE(g.ChatWithUserVoice);
  EXPECT_TRUE(g.Talkative);
  EXPECT_EQ(g.Speaker, "User");
  // An empty text leaves this timer off, so it is the entries of this text that start it.
  EXPECT_TRUE(forms::get<MainInterface>().Timer3.Enabled());
  // "MemoryPriority=shrt" comes first but matches neither the Short nor the Long entry, so the
  // second line decides. The writer puts out such a pair of rows itself.
  EXPECT_EQ(g.MemoryType, "Long");
  EXPECT_TRUE(options().Option4.Value());
  EXPECT_EQ(g.SavePersonalityValue, 5);
  EXPECT_EQ(forms::get<LoadPersonality>().Text2.Text(), "5");
  EXPECT_EQ(g.Weight, 4);
  EXPECT_EQ(forms::get<WordWeights>().ucSlider1.Value(), 4);
}

TEST_F(SettingsReader, GeneratorModeAndDreamValues) {
  read(
      "NLGType=2\r\nBotFontDreamSize=20.5\r\nBotFontDreamItalic=True\r\nDreamerType=P\r\n"
      "DreamLandImagePath=/pictures/sky.jpg\r\n");
  // Mode 2 must set its own flag and clear the other two, including the first, which is the
  // default.
  EXPECT_FALSE(g.NLGOption1);
  EXPECT_TRUE(g.NLGOption2);
  EXPECT_FALSE(g.NLGOption3);
  EXPECT_FLOAT_EQ(g.BotFontDreamSize, 20.5f);
  EXPECT_TRUE(g.BotFontDreamItalic);
  EXPECT_EQ(g.DreamerType, "P");
  EXPECT_EQ(g.DreamLandImagePath, "/pictures/sky.jpg");
  // The default mode would turn this flag on. Its staying false shows that "x" is ignored rather
  // than replaced by mode 1.
  g.NLGOption1 = false;
  read("NLGType=x\r\n");  // a letter leaves the three flags as they were
  EXPECT_FALSE(g.NLGOption1);
  EXPECT_TRUE(g.NLGOption2);
}

TEST_F(SettingsReader, FontsAndTheSmallScreenRule) {
  // The screen size has to be set before reading, because the font size given to the main window
  // depends on it.
  screen::setSizeForTests(QSize(1366, 768));
  read(
      "MorvFont=Arial\r\nMorvFontSize=12\r\nMorvFontColor=-2147483640\r\nUserFont=Courier New\r\n"
      "UserFontSize=14\r\nUserFontColor=255\r\n");
  auto& main = forms::get<MainInterface>();
  auto& chat = forms::get<ChatWindow>();
  EXPECT_EQ(main.Text1.FontName(), "Arial");
  EXPECT_EQ(chat.Text1.FontName(), "Arial");
  // On this screen Morvek's text box in the main window gets 9 instead of the 12 in the text,
  // while the chat window keeps 12. The user's box is not reduced and takes its 14.
  EXPECT_DOUBLE_EQ(main.Text1.FontSize(), 9);
  EXPECT_DOUBLE_EQ(chat.Text1.FontSize(), 12);
  // Colours are signed 32-bit numbers: 0x80000008 reads as -2147483640, and the sign must survive
  // the conversion.
  EXPECT_EQ(chat.Text1.ForeColor(), -2147483640);
  EXPECT_DOUBLE_EQ(main.Text2.FontSize(), 14);
  EXPECT_EQ(chat.Text2.FontName(), "Courier New");
  EXPECT_EQ(main.Text2.ForeColor(), 255);
}

TEST_F(SettingsReader, SceneThatNamesItsPersonalitySkipsThePersonalityKey) {
  QFile scene(root.path() + "/Scenes/Beach.scn");
  ASSERT_TRUE(scene.open(QIODevice::WriteOnly));
  scene.write("Title=Beach;Associated=Sandy;");
  scene.close();
  // A marker value: the personality key in the text would change it to "Morvek", so "Before" shows
  // that the key was skipped.
  g.CurrentPersonality = "Before";
  read("SceneUI=beach\r\nPersonality=Morvek\r\n");  // shipped names match without regard to case
  EXPECT_TRUE(g.SceneHasPersonality);
  EXPECT_EQ(g.CurrentPersonality, "Before");

  // Opening with WriteOnly empties the file, so the second content replaces the first instead of
  // following it.
  ASSERT_TRUE(scene.open(QIODevice::WriteOnly));
  scene.write("Title=Beach;associated=Sandy;");  // the marker in other letter case does not count
  scene.close();
  read("SceneUI=Beach\r\nPersonality=Morvek\r\n");
  EXPECT_FALSE(g.SceneHasPersonality);
  EXPECT_EQ(g.CurrentPersonality, "Morvek");
}

TEST_F(SettingsReader, SceneNameFromTheSettingsCannotLeaveTheScenesFolder) {
  // The file lies beside the Scenes folder and names a personality. If the path in SceneUI were
  // followed, SceneText would change and the personality key would be skipped; the two checks at
  // the end catch both.
  QFile outside(root.path() + "/Data/Secret.scn");
  ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
  outside.write("Associated=Evil;");
  outside.close();
  g.SceneText = "previous";
  read("SceneUI=..\\Data\\Secret\r\nPersonality=Morvek\r\n");
  EXPECT_EQ(g.SceneText, "previous");
  EXPECT_EQ(g.CurrentPersonality, "Morvek");
}

TEST_F(SettingsReader, WhatTheWriterWritesReadsBackTheSame) {
  // A state with a value in every row the reader takes.
  g.CurrentScene = "Morvek-Universe";
  g.CurrentPersonality = "Sandy";
  g.CurrentSkin = "Default";
  g.Learning = 1;
  g.Teaching = true;
  // The "=" inside the name checks that a value ends at CR LF and not at a later equals sign.
  g.UsersName = "Ann = me";
  g.BotsName = "Sandy";
  g.OrthrusOn = g.ChimeraOn = g.OuroborusOn = true;
  g.SecsBtwnComments = 12;
  g.AutoTrig = true;
  g.XSapi4Voice = 2;
  g.XSapi5Voice = 1;
  g.XSapiVers = 5;
  g.USapi4Voice = 3;
  g.USapi5Voice = 2;
  g.USapiVers = 4;
  g.Elaborate = "2";
  g.Talkative = true;
  g.ChatWithUserVoice = true;
  g.LibidoBehave = g.EgoBehave = g.LoveBehave = true;
  // Each number gets its own value and the switches alternate, odd off and even on, so rows that
  // were swapped or shifted by one would not read back the same.
  for (int n = 1; n <= 10; ++n) {
    g.IdeaBehave(n) = n % 2 == 0;
    g.IdeaValue(n) = n;
    g.IdeaText(n) = "idea " + std::to_string(n);
    g.RelVarN(n) = 10 * n;
    g.DefaultReply(n) = "reply " + std::to_string(n);
  }
  for (int n = 1; n <= 5; ++n) g.DefaultQReply(n) = "question " + std::to_string(n) + "?";
  g.DefaultQReplyB1 = "Is it?";
  g.Ego = 4;
  g.Horny = 2;
  g.Love = 9;
  g.QuestFreq = 20;
  g.Independence = 11;
  g.TrivCat1 = 6;
  g.TrivCat2 = 4;
  g.TrivCat3 = 2;
  g.MemoryType = "Long";
  auto& main = forms::get<MainInterface>();
  main.Text1.setFontName("Arial");
  main.Text1.setFontSize(10.5);
  main.Text1.setForeColor(0x00FF00);
  main.Text2.setFontName("Courier New");
  main.Text2.setFontSize(11);
  main.Text2.setForeColor(static_cast<int32_t>(0x80000008u));
  g.DefaultVoice4 = 2;
  g.DefaultVoice5 = 1;
  g.SoundOn = true;
  g.VistaPain = true;
  g.WordWeightsOn = true;
  g.LastWW = "last";
  g.Scope = 250;
  g.Recursion = 3;
  g.Suggestible = true;
  g.ECValue = 6;
  g.FotoliaFirst = true;
  g.MessageDelay = 9;
  g.ReturnImmediately = true;
  g.BotFontDreamName = "Courier";
  g.BotFontDreamSize = 24.5f;
  g.BotFontDreamBold = g.BotFontDreamItalic = g.BotFontDreamUnderline = true;
  // Quarters and halves are exact in binary, so writing them as decimal text and reading them
  // again loses nothing.
  g.BotFontDreamColorR = 0.25f;
  g.BotFontDreamColorG = 0.5f;
  g.BotFontDreamColorB = 0.75f;
  g.DreamLandImagePath = "/pictures/sky.jpg";
  g.DreamerType = "P";
  g.Weight = 7;
  g.SavePersonalityValue = 4;
  g.NLGRandom = 9;
  g.NLGOption3 = true;
  g.NLGScanDepth = 40;
  g.DoNotShowFullscreenInfo = true;
  g.StockWebHost = "stock.example";
  g.StockPartner = "77";
  // The writer takes SceneSize from this slider, so the value is set on the control and not in the
  // shared state.
  forms::get<SceneManager>().ucSlider3.setValue(900);
  const std::string written = BuildSettingsText();

  // A fresh program reads it back.
  forms::unloadAllExcept("");
  // The assignment below resets the whole shared state. The data root must outlive it, since the
  // reader finds the scene files and the default picture through it.
  const std::string dataRoot = g.DataRoot;
  g = SharedGlobals{};
  g.DataRoot = dataRoot;
  g.SettingsText = written;
  ReadSettings();
  // What start-up sets beside the reader, and the rows no reader takes, as before.
  forms::get<SceneManager>().ucSlider3.setValue(g.SceneSize);
  g.CurrentSkin = "Default";
  EXPECT_EQ(g.SceneSize, 900);
  EXPECT_EQ(g.StockWebHost, "stock.example");
  // Comparing the whole texts covers every row at once. RunNum is written one higher than the
  // stored number, so equality also means that the reader does not take that row over.
  EXPECT_EQ(BuildSettingsText(), written);
}
