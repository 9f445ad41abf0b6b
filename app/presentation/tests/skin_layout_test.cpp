// The skin layout of the scene window, the chat window and the console, on a world that
// records what reaches the windows: the keys' units and conversions, the fallbacks of the
// skin chooser, the chat window's state test, the detach rules and the reported errors.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <map>

#include "core/Globals.h"
#include "platform/ErrorReport.h"
#include "platform/ScriptedDialogs.h"
#include "presentation/SkinFile.h"
#include "presentation/SkinLayout.h"
#include "presentation/SkinSizes.h"

namespace {

// Stands in for the windows behind the layout functions. Reads answer from the maps and flags
// below, and writes go back into them, so a later step of the same layout sees what an earlier one
// did. The maps for controls, refreshes and active pictures start empty, so a missing entry shows
// that the layout never touched that item.
class RecordingSkinWorld : public SkinLayoutWorld {
 public:
  QRectF place(SkinControl control) const override {
    const auto it = places.find(control);
    // An unplaced control reports four different numbers, so a test can tell which of left, top,
    // width and height a key changed and which were kept. Looking it up with find leaves the map
    // unchanged, where operator[] would add an entry and spoil the counts.
    return it == places.end() ? QRectF(1, 2, 30, 40) : it->second;
  }
  void setPlace(SkinControl control, const QRectF& place) override { places[control] = place; }
  // Throws std::out_of_range for a window that has no entry in the map; the scene and chat windows
  // are filled in from the start.
  QRectF windowTwips(SkinWindow which) const override { return windows.at(which); }
  void setWindowTwips(SkinWindow which, const QRectF& twips) override { windows[which] = twips; }
  QPointF mainWindowTwips() const override { return main; }
  void refreshOutline(SkinWindow which) override { ++refreshes[which]; }
  bool chatWindowNormal() const override { return chatNormal; }
  bool chatWindowVisible() const override { return chatVisible; }
  void setActivePicture(ActivePicture which, const QImage& picture) override {
    active[which] = picture;
  }
  // Showing the chat here matters to the order of the detach rules: once the start-up rule has
  // detached it, the check of the skin's flag finds it visible and does not detach it a second
  // time.
  void detachChat() override {
    ++detaches;
    chatVisible = true;
  }
  void repaintTexts() override { ++repaints; }

  std::map<SkinControl, QRectF> places;
  // At 15 twips per pixel these are 198 x 605 pixels for the scene window and 525 x 289 for the
  // chat window.
  std::map<SkinWindow, QRectF> windows{{SkinWindow::Scene, {450, 600, 2970, 9075}},
                                       {SkinWindow::Chat, {900, 900, 7875, 4335}}};
  // In twips, which is 200 and 100 pixels; the scene window's start position is counted from here.
  QPointF main{3000, 1500};
  std::map<SkinWindow, int> refreshes;
  bool chatNormal = true, chatVisible = false;
  std::map<ActivePicture, QImage> active;
  int detaches = 0, repaints = 0;
};

class SkinLayoutTest : public ::testing::Test {
 protected:
  // The shared globals outlive a single test, so they are reset before the data root is pointed at
  // this test's own folder. The root ends in a slash because folder names are appended to it
  // directly.
  void SetUp() override {
    g = SharedGlobals{};
    g.DataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkpath("Skins");
    dialogs = &ScriptedDialogs::install();
  }

  // The skin text of `lines`, each ended by CR LF.
  static std::string skin(std::initializer_list<const char*> lines) {
    // The last line needs its CR LF too, since a value without one raises error 5.
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
  }

  // These helpers share one world and one list of reports within a test, so a second call adds to
  // the first one's results unless the test replaces the world or clears the dialogs.
  void scene(const std::string& text) { skinlayout::layOutSceneWindow(text, world, steps); }
  void chat(const std::string& text) { skinlayout::layOutChatWindow(text, world, steps); }
  void console(const std::string& text, SkinStart start = {}) {
    skinlayout::layOutConsole(text, world, steps, start);
  }

  // The error numbers of the reports shown, in order.
  std::vector<std::string> reports() const {
    // Keeps the first line of each report, such as "Error 13"; a text without CR LF would be kept
    // whole.
    std::vector<std::string> numbers;
    for (const auto& shown : dialogs->shown())
      numbers.push_back(shown.text.substr(0, shown.text.find("\r\n")));
    return numbers;
  }

  QTemporaryDir root;
  ScriptedDialogs* dialogs = nullptr;
  RecordingSkinWorld world;
  // These two names end the location line of a report, which the bad value test looks for.
  errorreport::Steps steps{"SceneManager", "ChooseSkin"};
};

TEST(SkinFile, KeysAreFoundAnywhereInAnyCaseAndConvertedByTheirKind) {
  // One key is in capitals and another stands in the middle of a line. Short keys such as "A="
  // work only because no earlier text here ends in the same letters.
  const std::string text = "SKIN=Blue\r\nnote SceneWindowListBoxX=7.25\r\nA=10.5\r\nB=11.5\r\n";
  EXPECT_EQ(skin::value(text, "skin="), "Blue");
  EXPECT_EQ(skin::numberAt(text, "SceneWindowListBoxX="), 7.25f);
  EXPECT_EQ(skin::integerAt(text, "A="), 10);  // halves to the even neighbour
  EXPECT_EQ(skin::integerAt(text, "B="), 12);
  EXPECT_FALSE(skin::numberAt(text, "C="));
  // A value runs to the next CR LF, so LF-only lines swallow what follows.
  EXPECT_EQ(skin::value("X=1\nY=2\r\n", "X="), "1\nY=2");
  struct Bad {
    const char* text;
    int number;
  };
  // Empty and non-numeric text are type errors (13), and 40000 overflows a 16-bit integer, whose
  // maximum is 32767 (6). The last row fails with 5 because its line end is missing, not because
  // of its value.
  for (const Bad& bad :
       {Bad{"A=\r\n", 13}, Bad{"A=wide\r\n", 13}, Bad{"A=40000\r\n", 6}, Bad{"A=5", 5}}) {
    try {
      skin::integerAt(bad.text, "A=");
      ADD_FAILURE() << bad.text;
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.number(), bad.number) << bad.text;
    }
  }
}

TEST(SkinSizes, TheSizeSliderKeepsTheWindowAndItsScenePictureInProportion) {
  // The height is the width divided by 1.325, so 700 gives 528.30 and 1920 gives 1449.06.
  struct Case {
    int value;
    double height;
  };
  for (const Case& c : {Case{700, 528.30}, Case{1920, 1449.06}, Case{200, 150.94}}) {
    const QSizeF window = skinsizes::mainWindowForSlider(c.value);
    EXPECT_EQ(window.width(), c.value);
    EXPECT_NEAR(window.height(), c.height, 0.01) << c.value;
  }
  // In twips on a screen of 15 twips per pixel: 10500 x about 7924.5.
  EXPECT_NEAR(skinsizes::mainWindowForSlider(700).height() * 15, 7924.5, 0.1);
  // The picture takes 13/15 of the width and is centred: 700 x 13 / 15 = 606.67 leaves 46.67 on
  // each side. Its height is 606.67 / 1.4 = 433.33.
  const QRectF picture = skinsizes::scenePicturePlace({700, 528.3}, 700);
  EXPECT_NEAR(picture.left(), 46.67, 0.01);
  EXPECT_NEAR(picture.top(), 44.0, 0.05);
  EXPECT_NEAR(picture.width(), 700.0 * 13 / 15, 1e-9);
  EXPECT_NEAR(picture.height(), picture.width() / 1.4, 1e-9);
}

TEST_F(SkinLayoutTest, ASkinWithoutSceneWindowKeysMovesOnlyTheSkinChooser) {
  scene(skin({"Skin=Plain", "ChatWindowWidth=500"}));
  // Counted before the lookups below, because operator[] on the map would add entries of its own.
  EXPECT_EQ(world.places.size(), 2u);
  EXPECT_EQ(world.places[SkinControl::SceneSkinChooser], QRectF(41, 250, 30, 40));
  // The window is only 605 pixels high, so a top of 1500 puts the slider out of sight.
  EXPECT_EQ(world.places[SkinControl::SceneSkinIndexSlider].top(), 1500);
  EXPECT_EQ(world.windows[SkinWindow::Scene], QRectF(450, 600, 2970, 9075));
  EXPECT_TRUE(world.refreshes.empty());
  EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(SkinLayoutTest, SceneWindowKeysPlaceTheWindowInTwipsAndItsControlsInPixels) {
  scene(
      skin({"SceneWindowWidth=2970", "SceneWindowHeight=9000", "SceneWindowStartPositionX=10.5",
            "SceneWindowStartPositionY=11.5", "SceneWindowMinimizeButtonX=70",
            "SceneWindowMinimizeButtonHeight=33", "SceneWindowListBoxWidth=121",
            "SceneWindowTrigCheckY=423", "SceneWindowSoundSliderX=-1", "SceneWindowHueSliderY=244",
            "SceneWindowComboBoxX=4", "SceneWindowSkinSliderX=100", "SceneWindowComboBoxY=180"}));
  // Size in twips as written; the position in whole pixels from the main window's corner.
  EXPECT_EQ(world.windows[SkinWindow::Scene], QRectF(3150, 1500 + 12 * 15, 2970, 9000));
  EXPECT_EQ(world.refreshes[SkinWindow::Scene], 2);
  EXPECT_EQ(world.places[SkinControl::SceneMinimize], QRectF(70, 2, 30, 33));
  EXPECT_EQ(world.places[SkinControl::SceneList].width(), 121);
  EXPECT_EQ(world.places[SkinControl::SceneTriggerSwitch].top(), 423);
  // A negative position is accepted, unlike a negative size, which is refused with error 380.
  EXPECT_EQ(world.places[SkinControl::SceneVolumeSlider].left(), -1);
  EXPECT_EQ(world.places[SkinControl::SceneHueSlider].top(), 244);
  // The chooser's own keys count over the older slider key, and the hidden slider stays.
  EXPECT_EQ(world.places[SkinControl::SceneSkinChooser].topLeft(), QPointF(4, 180));
  EXPECT_FALSE(world.places.count(SkinControl::SceneSkinIndexSlider));
}

TEST_F(SkinLayoutTest, TheOlderSkinSliderKeysPlaceTheChooserAndHideTheSlider) {
  scene(skin({"SceneWindowSkinSliderX=100", "SceneWindowSkinSliderY=190"}));
  // The older key's X is moved 5 pixels to the right for the chooser, 100 to 105, while Y is taken
  // as it is.
  EXPECT_EQ(world.places[SkinControl::SceneSkinChooser].topLeft(), QPointF(105, 190));
  EXPECT_EQ(world.places[SkinControl::SceneSkinIndexSlider].top(), 1500);
}

TEST_F(SkinLayoutTest, ABadValueIsReportedAndTheNextKeyStillApplies) {
  scene(skin({"SceneWindowMinimizeButtonX=left", "SceneWindowMinimizeButtonY=13",
              "SceneWindowSkinSliderX=32763", "SceneWindowStartPositionX=40000",
              "SceneWindowListBoxHeight=-5"}));
  // Reports come in the order the layout works through its keys, not the order of the lines in the
  // skin, where the word "left" would have come first. The slider's 32763 is a valid integer, but
  // adding 5 gives 32768, one more than 16 bits hold.
  EXPECT_EQ(reports(), (std::vector<std::string>{"Error 6", "Error 13", "Error 6", "Error 380"}));
  EXPECT_EQ(world.places[SkinControl::SceneMinimize], QRectF(1, 13, 30, 40));
  EXPECT_FALSE(world.places.count(SkinControl::SceneList));  // the negative height refused
  // The overflowing chooser step applied nothing; the vertical step's fallback still did.
  EXPECT_EQ(world.places[SkinControl::SceneSkinChooser], QRectF(1, 250, 30, 40));
  EXPECT_NE(dialogs->shown()[0].text.find("Location: MorvekGIRL.SceneManager.ChooseSkin"),
            std::string::npos);
}

TEST_F(SkinLayoutTest, ChatWindowSizeIsPixelsAndOnlyInItsNormalState) {
  const std::string text =
      skin({"ChatWindowWidth=500", "ChatWindowHeight=280", "ChatWindowUserTextWidth=363",
            "ChatWindow!ButtonX=297", "ChatWindowPauseButtonHeight=32"});
  chat(text);
  // Pixels become twips at 15 each, 500 to 7500 and 280 to 4200, and the window's position stays
  // as it was.
  EXPECT_EQ(world.windows[SkinWindow::Chat], QRectF(900, 900, 7500, 4200));
  EXPECT_EQ(world.refreshes[SkinWindow::Chat], 2);
  EXPECT_EQ(world.places[SkinControl::ChatInputBox].width(), 363);
  EXPECT_EQ(world.places[SkinControl::ChatThinking].left(), 297);
  EXPECT_EQ(world.places[SkinControl::ChatPause].height(), 32);

  // Minimized: the size is lost, the controls still move, a bad size is still reported.
  world = RecordingSkinWorld{};
  world.chatNormal = false;
  chat(text + "ChatWindowXaroTextY=9\r\n");
  EXPECT_EQ(world.windows[SkinWindow::Chat], QRectF(900, 900, 7875, 4335));
  EXPECT_TRUE(world.refreshes.empty());
  EXPECT_EQ(world.places[SkinControl::ChatReplyBox].top(), 9);
  // The value is converted before the window's state is considered, so the bad width is reported
  // even though a good one would not have been applied.
  chat(skin({"ChatWindowWidth=wide"}));
  EXPECT_EQ(reports(), std::vector<std::string>{"Error 13"});
}

TEST_F(SkinLayoutTest, ConsoleControlsArePlacedInPixelsOfTheFrame) {
  console(skin({"ConsoleBorderX=100", "ConsoleBorderHeight=91", "ConsoleRButtonX=0",
                "ConsoleUserTextX=38", "ConsoleUserTextY=63", "ConsoleUserTextWidth=244",
                "ConsoleUserTextHeight=50"}));
  EXPECT_EQ(world.places[SkinControl::ConsoleFrame], QRectF(100, 2, 30, 91));
  EXPECT_EQ(world.places[SkinControl::ConsoleCorrection].left(), 0);
  // No key sizes the input box's height: it keeps its own as far as the frame reaches.
  EXPECT_EQ(world.places[SkinControl::ConsoleInputBox], QRectF(38, 63, 244, 91 - 63));
  EXPECT_EQ(world.repaints, 1);
}

TEST_F(SkinLayoutTest, TheChatDetachesOnATallScreenAtStartUpOrByTheSkinsFlag) {
  struct Case {
    bool startingUp;
    double screenHeight;
    const char* flagLine;
    bool chatVisible;
    int detaches;
  };
  // The flag is searched for as plain text in any letter case, so "Trueish" counts because it
  // begins with the wanted text, and "False" does not.
  const Case cases[] = {
      {true, 1024, "", false, 1},
      {true, 1000, "", false, 0},  // exactly 1000 pixels is not taller
      {false, 1440, "", false, 0},
      {false, 768, "ForceDetachWindow=True", false, 1},
      {false, 768, "forcedetachwindow=TRUE", false, 1},
      {false, 768, "ForceDetachWindow=Trueish", false, 1},
      {false, 768, "ForceDetachWindow=False", false, 0},
      {false, 768, "ForceDetachWindow=True", true, 0},   // detached already: nothing happens
      {true, 1200, "ForceDetachWindow=True", false, 1},  // the flag finds it detached
      {true, 1200, "", true, 1},                         // the start-up rule does not look
  };
  for (const Case& c : cases) {
    // Each row needs a new world, since a detach leaves the chat visible and the count raised for
    // the next one.
    world = RecordingSkinWorld{};
    world.chatVisible = c.chatVisible;
    console(skin({"Skin=Any", c.flagLine}), SkinStart{c.startingUp, c.screenHeight});
    EXPECT_EQ(world.detaches, c.detaches)
        << c.startingUp << " " << c.screenHeight << " " << c.flagLine << " " << c.chatVisible;
  }
}

TEST_F(SkinLayoutTest, ActivePicturesComeFromTheSkinsFolderOnly) {
  QImage picture(21, 22, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(root.filePath("Skins/Busy.png")));
  // This file really exists, so the refusal of "../Outside.png" below comes from its name and not
  // from a missing picture.
  ASSERT_TRUE(picture.save(root.filePath("Outside.png")));
  // The name differs from the saved "Busy.png" in letter case, and the picture must still be
  // found.
  console(skin({"Console!ButtonActiveImage=busy.PNG"}));
  ASSERT_TRUE(world.active.count(ActivePicture::Thinking));
  EXPECT_EQ(world.active[ActivePicture::Thinking].size(), QSize(21, 22));

  // An empty name counts as an error here and is reported like the others; each bad name must give
  // exactly one report and leave the active picture unset.
  for (const char* name : {"../Outside.png", "", "Missing.png", "Sub/Busy.png"}) {
    world = RecordingSkinWorld{};
    // Without clearing, the reports of earlier names would add up and the count of one would fail
    // from the second name on.
    dialogs->clear();
    console("ConsolePauseButtonActiveImage=" + std::string(name) + "\r\n");
    EXPECT_FALSE(world.active.count(ActivePicture::Paused)) << name;
    EXPECT_EQ(dialogs->shown().size(), 1u) << name;
  }
}

}  // namespace
