// The scene window and the scene properties window offscreen, over a data root of their own:
// the lists they fill, the scene pick, the switches, and every edit of the scene file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/Globals.h"
#include "platform/Files.h"
#include "platform/ScriptedDialogs.h"
#include "platform/windows/Forms.h"
#include "presentation/MainSpeech.h"
#include "presentation/windows/SceneManager.h"
#include "presentation/windows/SceneProps.h"
#include "shell/windows/MainInterface.h"

namespace {

// Each test builds its own world: no forms loaded, fresh globals and an empty data root. Forms and
// `g` outlive a single test, so without the reset one test's windows and settings would reach the
// next. The windows fill their lists from the folders, so a test writes its files before its first
// `forms::get` of a window.
class SceneWindows : public ::testing::Test {
 protected:
  // Windows left over from an earlier test go before `g` is replaced, so none of them lives on
  // with state taken from the old globals.
  void SetUp() override {
    forms::unloadAllExcept("");
    g = SharedGlobals{};
    g.DataRoot = root.path().toStdString() + "/";
    for (const char* folder : {"Data", "Scenes", "3DMedia/Scenes", "Skins", "Personalities"})
      QDir(root.path()).mkpath(folder);
    dialogs = &ScriptedDialogs::install();
  }
  // The windows are unloaded while the temporary folder still exists; `root` deletes it only when
  // the fixture object is destroyed, after TearDown.
  void TearDown() override { forms::unloadAllExcept(""); }

  // `writeWhole` returns something that tests false on success. A failed ASSERT here leaves only
  // this helper: the failure is recorded, but the calling test runs on.
  void write(const QString& relative, const std::string& text) {
    ASSERT_FALSE(files::writeWhole(root.path() + "/" + relative, text));
  }
  // The marker text keeps a file that could not be read apart from an empty one in a comparison.
  std::string read(const QString& relative) {
    return files::readWhole(root.path() + "/" + relative).value_or("<missing>");
  }
  // The texts come in the order of the dialogs' record, which grows until `dialogs->clear()`. A
  // test that expects an exact list must clear it after earlier steps that showed something.
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs->shown()) texts.push_back(shown.text);
    return texts;
  }
  // The texts keep the order on screen, so comparing them also checks the sorting unless the
  // caller sorts them first.
  static QStringList rows(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) texts << list.item(row)->text();
    return texts;
  }
  // Clicks the control in the middle, as the user would.
  static void click(QWidget& control) { QTest::mouseClick(&control, Qt::LeftButton); }

  QTemporaryDir root;
  ScriptedDialogs* dialogs = nullptr;
};

TEST_F(SceneWindows, SceneWindowListsScenesAndSkinsAndTakesTheSettingsScene) {
  write("3DMedia/Scenes/Hall.scn", "");
  write("Scenes/Hall.scn", "BG=a;\r\n");
  write("Scenes/Park.scn", "NI=alt.jpg;\r\n");
  // This name ends in .bak but is still listed: cutting four characters from "Old.scn.bak" leaves
  // "Old.scn".
  write("Scenes/Old.scn.bak", "");
  write("Skins/Mira.skn", "");
  write("Skins/Locked,1.skn", "");
  write("Data/Settings.dat", "RunNumber=3\r\nsceneui=Park\r\nSoundOn=True\r\n");
  g.SoundOn = true;
  SceneManager& scenes = forms::get<SceneManager>();
  // The "3DMedia" scenes first; a name loses exactly its last four characters.
  EXPECT_EQ(rows(scenes.List1), (QStringList{"Hall", "Hall", "Old.scn", "Park"}));
  // The scene from the settings becomes the current one without a row being selected in the list.
  EXPECT_EQ(scenes.List1.currentRow(), -1);
  EXPECT_EQ(g.CurrentScene.text(), "Park");
  EXPECT_EQ(g.SceneText, "NI=alt.jpg;\r\n");
  EXPECT_TRUE(scenes.Check2.isEnabled());
  EXPECT_EQ(scenes.Check3.Value(), 1);
  // A skin whose name holds a comma is not listed; with one skin the index slider ends at 2.
  EXPECT_EQ(g.SkinNames, std::vector<std::string>{"Mira"});
  // The one entry is the skin itself. "Choose Skin" is only the text shown, not a row, so index 0
  // is already the first skin.
  EXPECT_EQ(scenes.Combo1.count(), 1);
  EXPECT_EQ(scenes.Combo1.currentText(), "Choose Skin");
  EXPECT_EQ(scenes.ucSlider1.Max(), 2);
  // `isVisibleTo` asks whether the slider would appear once the window is shown. Plain `isVisible`
  // would be false here for every control, because the window has not been shown yet.
  EXPECT_FALSE(scenes.ucSlider1.isVisibleTo(&scenes));

  scenes.show();
  scenes.grab().save("/tmp/scenes-windows-scene-list.png");
  // Hidden by its close button, shown again with the same lists and switches.
  click(scenes.Image2);
  EXPECT_FALSE(scenes.isVisible());
  scenes.Show();
  EXPECT_EQ(scenes.List1.count(), 4);
  EXPECT_EQ(scenes.Check3.Value(), 1);
}

// A pick always updates the list index and the current scene's name, but the scene itself loads
// only once `OpeningLineDone` is set.
TEST_F(SceneWindows, APickLoadsTheSceneOnlyAfterTheOpeningLineAndSetsItsTriggers) {
  write("Scenes/Park.scn", "NI=alt.jpg;\r\n");
  write("Scenes/Room.scn", "BG=room;\r\n");
  SceneManager& scenes = forms::get<SceneManager>();
  ASSERT_EQ(rows(scenes.List1), (QStringList{"Park", "Room"}));
  // Switched on beforehand, so that the blocked pick below can be seen to leave it alone.
  scenes.Check1.setValue(1);
  g.OpeningLineDone = false;
  scenes.List1.setCurrentRow(1);
  EXPECT_EQ(g.SceneListIndex, 1);
  EXPECT_EQ(g.CurrentScene.text(), "Room");
  EXPECT_EQ(scenes.Check1.Value(), 1);  // nothing loaded, the switch as it was
  EXPECT_TRUE(g.AutoTrig);

  g.OpeningLineDone = true;
  // The pick goes to the other row because setting the row that is already current would raise no
  // change signal, and nothing would load.
  scenes.List1.setCurrentRow(0);
  EXPECT_EQ(g.SceneText, "NI=alt.jpg;\r\n");
  EXPECT_TRUE(scenes.Check1.isEnabled());
  EXPECT_EQ(scenes.Check1.Value(), 1);
  EXPECT_TRUE(g.AutoTrig);
  EXPECT_TRUE(forms::isLoaded<SceneProps>());  // loaded hidden to follow the scene
  EXPECT_FALSE(forms::get<SceneProps>().isVisible());

  // Room has no NI entry, so the switch that Park left on is cleared and disabled, and `AutoTrig`
  // falls with it.
  scenes.List1.setCurrentRow(1);
  EXPECT_FALSE(scenes.Check1.isEnabled());
  EXPECT_EQ(scenes.Check1.Value(), 0);
  EXPECT_FALSE(g.AutoTrig);
}

TEST_F(SceneWindows, SwitchesPlayTheTriggerPictureSwapPicturesAndSilenceTheLoop) {
  write("Scenes/Park.scn", "");
  SceneManager& scenes = forms::get<SceneManager>();
  MainInterface& main = forms::get<MainInterface>();
  // Enabled by hand, as the empty scene names no alternate picture.
  scenes.Check2.setEnabled(true);
  // With a trigger picture the switch plays it forward, then backward.
  g.TriggerFrames = 3;
  // The timer is stopped before each switch, so finding it running afterwards proves that this
  // very switch started it.
  main.triggerTimer().setEnabled(false);
  scenes.Check2.setValue(1);
  EXPECT_EQ(g.TriggerState, "Open");
  EXPECT_TRUE(main.triggerTimer().Enabled());
  main.triggerTimer().setEnabled(false);
  scenes.Check2.setValue(0);
  EXPECT_EQ(g.TriggerState, "Closed");
  EXPECT_TRUE(main.triggerTimer().Enabled());
  main.triggerTimer().setEnabled(false);
  // Without one the alternate and the background picture swap at once.
  g.TriggerFrames = -1;
  main.MainPic.resize(40, 20);
  main.MainMap = QImage(40, 20, QImage::Format_RGB32);
  main.MainMap.fill(Qt::blue);
  main.NudyMap = QImage(40, 20, QImage::Format_RGB32);
  main.NudyMap.fill(Qt::red);
  scenes.Check2.setValue(1);
  EXPECT_EQ(main.MainPic.Picture().toImage().pixelColor(5, 5), QColor(Qt::red));
  scenes.Check2.setValue(0);
  EXPECT_EQ(main.MainPic.Picture().toImage().pixelColor(5, 5), QColor(Qt::blue));
  // Still off since the last stop above, so the direct swap did not go through the trigger timer.
  EXPECT_FALSE(main.triggerTimer().Enabled());

  scenes.Check3.setValue(1);
  EXPECT_TRUE(g.SoundOn);
  // Set by hand to stand for a running loop; switching the sound off must clear this flag as well
  // as `SoundOn`.
  g.Sound1Looping = true;
  scenes.Check3.setValue(0);
  EXPECT_FALSE(g.SoundOn);
  EXPECT_FALSE(g.Sound1Looping);
}

TEST_F(SceneWindows, ASkinPickDressesTheWindowsAndSizesTheMainWindowFromTheSizeSlider) {
  write("Scenes/Park.scn", "BG=a;\r\n");
  write("Skins/Blue.skn", "Skin=Blue\r\n");
  write("Skins/Mira.skn", "Skin=Mira\r\n");
  g.CurrentScene = "Park";
  SceneManager& scenes = forms::get<SceneManager>();
  // Two skins give the same end value as the single skin in the first test.
  EXPECT_EQ(scenes.ucSlider1.Max(), 2);
  scenes.ucSlider3.setValue(700);
  scenes.Combo1.setCurrentIndex(1);
  // The test calls the pick handler itself after setting the index. Row 1 is Mira, since Blue
  // sorts first.
  scenes.Combo1_Click();
  EXPECT_EQ(g.ActiveSkin, "Mira");
  EXPECT_EQ(g.CurrentSkin, "Mira");
  EXPECT_EQ(forms::get<MainInterface>().size(), QSize(700, 528));
  EXPECT_TRUE(messages().empty());
}

// Adds a current scene named Park, two personality files and one skin. Park's file does not exist
// until `open` writes it.
class ScenePropsWindow : public SceneWindows {
 protected:
  void SetUp() override {
    SceneWindows::SetUp();
    g.CurrentScene = "Park";
    write("Personalities/Sample.mem.bak", "");
    write("Personalities/Ann.mem", "");
    write("Skins/Mira.skn", "");
  }
  // The scene is written first because the window reads it while loading. A later change to the
  // file or to `g.CurrentScene` shows only after another `Form_Load`.
  SceneProps& open(const std::string& scene) {
    write("Scenes/Park.scn", scene);
    return forms::get<SceneProps>();
  }
};

TEST_F(ScenePropsWindow, OpeningShowsTheFileAndNeverWritesIt) {
  const std::string scene =
      "Associated=Ann;\r\nSkinAssoc=Gone;\r\nSkinHue=20;\r\nLoveTrig=1;Idea3Trig=1;\r\n"
      "Idea4Trig=0;\r\n";
  SceneProps& properties = open(scene);
  EXPECT_EQ(read("Scenes/Park.scn"), scene);
  EXPECT_EQ(properties.Label1.text1252(), "Ann");
  EXPECT_EQ(properties.Label2.text1252(), " Not Associated");
  // A skin that is not there is said so, and shown as none; the file keeps its entry.
  EXPECT_EQ(properties.Label3.text1252(), " Not Associated");
  EXPECT_EQ(messages(), std::vector<std::string>{"The Skin that this Scene is associated with "
                                                 "was not found on your hard drive."});
  // Idea3Trig ticks box 3 and LoveTrig box 11, even though both stand on one line. Idea4Trig=0
  // leaves box 4 empty, so an entry's presence alone does not tick a box.
  for (int number = 1; number <= 13; ++number)
    EXPECT_EQ(properties.Check(number).Value(), number == 3 || number == 11) << number;
  QStringList people = rows(properties.List1);
  // Sorted here, so the test does not depend on the order in which the window lists personalities.
  people.sort();
  EXPECT_EQ(people, (QStringList{"Ann", "Sample.mem"}));
  EXPECT_GT(properties.Combo1.count(), 0);
  EXPECT_EQ(properties.VoiceNames.size(), static_cast<size_t>(properties.Combo1.count()));

  // Loading another scene clears the boxes of the last one, still without writing.
  write("Scenes/Room.scn", "Idea1Trig=1;\r\n");
  g.CurrentScene = "Room";
  // The window is already loaded, so its load handler is run again to make it read the new scene.
  properties.Form_Load();
  for (int number = 1; number <= 13; ++number)
    EXPECT_EQ(properties.Check(number).Value(), number == 1) << number;
  EXPECT_EQ(read("Scenes/Room.scn"), "Idea1Trig=1;\r\n");
  EXPECT_EQ(properties.Label1.text1252(), " Not Associated");

  properties.show();
  properties.grab().save("/tmp/scenes-windows-scene-properties.png");
}

// A click removes the old entry and puts the new one at the top of the file. From "BG=a;" and
// "Idea1Trig=1;" the first click makes "Idea1Trig=0;" then "BG=a;", and the next entry goes above
// both. The global flag and `g.SceneText` change along with the file.
TEST_F(ScenePropsWindow, TriggerBoxesRewriteTheirEntriesAndFlags) {
  SceneProps& properties = open("BG=a;\r\nIdea1Trig=1;");
  EXPECT_EQ(properties.Check(1).Value(), 1);
  // Boxes count from 1 but the flags from 0. The flag is raised first so that its clearing can be
  // seen.
  g.IdeaTrigger[0] = true;
  click(properties.Check(1));
  EXPECT_EQ(read("Scenes/Park.scn"), "Idea1Trig=0;\r\nBG=a;\r\n");
  EXPECT_FALSE(g.IdeaTrigger[0]);
  click(properties.Check(13));
  EXPECT_EQ(read("Scenes/Park.scn"), "LibidoTrig=1;\r\nIdea1Trig=0;\r\nBG=a;\r\n");
  EXPECT_TRUE(g.LibidoTrigger);
  EXPECT_EQ(g.SceneText, "LibidoTrig=1;\r\nIdea1Trig=0;\r\nBG=a;\r\n");
}

TEST_F(ScenePropsWindow, AssociationsAreSetAndRemoved) {
  SceneProps& properties = open("Associated=Old;\r\nBG=a;\r\n");
  // Nothing chosen: only the request.
  click(properties.Picture1);
  EXPECT_EQ(messages(), std::vector<std::string>{"Please choose a Personality from the list box."});
  EXPECT_EQ(read("Scenes/Park.scn"), "Associated=Old;\r\nBG=a;\r\n");
  EXPECT_EQ(properties.Label1.text1252(), "Old");

  dialogs->clear();
  // `front()` needs a match; the Ann.mem written in SetUp provides it.
  properties.List1.setCurrentItem(properties.List1.findItems("Ann", Qt::MatchExactly).front());
  click(properties.Picture1);
  EXPECT_EQ(read("Scenes/Park.scn"), "Associated=Ann;\r\nBG=a;\r\n");
  EXPECT_EQ(properties.Label1.text1252(), "Ann");
  EXPECT_EQ(messages(), std::vector<std::string>{"Scene 'Park' is now associated with 'Ann'.\r\n"
                                                 "Please reload the scene for changes to take "
                                                 "effect."});
  // A name that would make entries of its own is refused with the error report; the file and
  // the scene text keep the association.
  dialogs->clear();
  properties.List1.addItem(QStringLiteral("Evil;Voice=3"));
  properties.List1.setCurrentRow(properties.List1.count() - 1);
  click(properties.Picture1);
  EXPECT_EQ(read("Scenes/Park.scn"), "Associated=Ann;\r\nBG=a;\r\n");
  EXPECT_EQ(g.SceneText, "Associated=Ann;\r\nBG=a;\r\n");
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_NE(dialogs->shown().front().text.find("SceneProps.Picture1_Click"), std::string::npos);
  click(properties.Picture2);
  EXPECT_EQ(read("Scenes/Park.scn"), "BG=a;\r\n");
  EXPECT_EQ(properties.Label1.text1252(), " Not Associated");

  // A voice chosen from the list; its number counts the SAPI 4 modes first.
  const int modes = ProgramSpeech().DirectSS1().modeCount();
  const int last = properties.Combo1.count() - 1;
  properties.Combo1.setCurrentIndex(last);
  properties.Combo1_Click();
  // SAPI 4 voices are numbered from 1 and SAPI 5 voices from 0. With 2 modes and 5 entries, `last`
  // is 4, so the voice is SAPI 5 number 2; with only 2 entries, `last` is 1 and the voice is SAPI
  // 4 number 2.
  const bool sapi5 = last + 1 > modes;
  const std::string voice = sapi5 ? std::to_string(last - modes) : std::to_string(last + 1);
  EXPECT_EQ(read("Scenes/Park.scn"),
            "Voice=" + voice + ";\r\nVoiceVers=" + (sapi5 ? "5" : "4") + ";\r\nBG=a;\r\n");
  EXPECT_EQ(g.XSapiVers.number(), sapi5 ? 5 : 4);
  EXPECT_EQ(properties.Label2.text1252(), properties.VoiceNames.back());
  // Reopened, the window names the voice from the file.
  properties.Form_Load();
  EXPECT_EQ(properties.Label2.text1252(), properties.VoiceNames.back());
  dialogs->clear();
  click(properties.Picture3);
  EXPECT_EQ(read("Scenes/Park.scn"), "BG=a;\r\n");
  EXPECT_EQ(properties.Label2.text1252(), " Not Associated");
  ASSERT_EQ(messages().size(), 1u);

  // The user's skin with the hue slider's value; a locked skin stays on "Disassociate".
  g.ActiveSkin = "Mira";
  // The hue comes from a slider in the scene window, not from the properties window, so that form
  // is loaded here too.
  forms::get<SceneManager>().ucSlider2.setValue(35);
  click(properties.Picture5);
  EXPECT_EQ(read("Scenes/Park.scn"), "SkinHue=35;\r\nSkinAssoc=Mira;\r\nBG=a;\r\n");
  EXPECT_EQ(properties.Label3.text1252(), "Mira");
  // Removing the skin takes out its hue entry as well.
  click(properties.Picture4);
  EXPECT_EQ(read("Scenes/Park.scn"), "BG=a;\r\n");
  // The file changes behind the open window, with no reload, so the refusal below shows that the
  // click looks at the file itself. The comma in the name marks the skin as locked.
  write("Scenes/Park.scn", "SkinAssoc=Gold,1;\r\n");
  dialogs->clear();
  click(properties.Picture4);
  EXPECT_EQ(read("Scenes/Park.scn"), "SkinAssoc=Gold,1;\r\n");
  EXPECT_EQ(messages(),
            std::vector<std::string>{"This skin cannot be disassociated, it is locked."});
}

TEST_F(ScenePropsWindow, OpensFromTheSceneWindowAndIsDiscardedWhenClosed) {
  write("Scenes/Park.scn", "BG=a;\r\n");
  SceneManager& scenes = forms::get<SceneManager>();
  scenes.show();
  click(scenes.Image3);
  ASSERT_TRUE(forms::isLoaded<SceneProps>());
  EXPECT_TRUE(forms::get<SceneProps>().isVisible());
  // Closing unloads this window, whereas the scene window's close button only hides it. The next
  // opening therefore starts from the scene file again.
  forms::get<SceneProps>().close();
  EXPECT_FALSE(forms::isLoaded<SceneProps>());
  EXPECT_EQ(read("Scenes/Park.scn"), "BG=a;\r\n");
}

}  // namespace
