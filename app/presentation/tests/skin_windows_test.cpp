// The skin's layout on the real windows offscreen: the scene window, the chat window and the
// console placed by a skin, the chat detached by the skin's flag and on a tall screen at the
// start, and the scene window's size and volume sliders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "core/Globals.h"
#include "platform/AudioSystem.h"
#include "platform/Screen.h"
#include "platform/ScriptedDialogs.h"
#include "platform/tests/keep_screenshot.h"
#include "platform/windows/Forms.h"
#include "presentation/windows/SceneManager.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"

namespace {

class SkinWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g = SharedGlobals{};
    g.DataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkpath("Skins");
    QDir(root.path()).mkpath("Scenes");
    write("Scenes/Room.scn", "Name=Room;");
    g.CurrentScene = "Room";
    dialogs = &ScriptedDialogs::install();
    screen::setSizeForTests(QSize(1280, 800));
  }

  void TearDown() override {
    forms::unloadAllExcept("");
    screen::setSizeForTests({});
    g = SharedGlobals{};
  }

  void write(const QString& name, const std::string& text) {
    QFile file(root.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }

  // Writes the skin "Test" of `lines` and applies it.
  void applySkin(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    write("Skins/Test.skn", text);
    scenes().ChooseSkin("Test");
  }

  static SceneManager& scenes() { return forms::get<SceneManager>(); }
  static ChatWindow& chat() { return forms::get<ChatWindow>(); }
  static MainInterface& main() { return forms::get<MainInterface>(); }

  QTemporaryDir root;
  ScriptedDialogs* dialogs = nullptr;
};

TEST_F(SkinWindowsTest, ASkinPlacesTheSceneWindowTheChatWindowAndTheConsole) {
  main().move(200, 100);
  const QPoint replyBefore = main().replyBox().pos(), inputBefore = main().inputBox().pos();
  const QPoint frameBefore = main().chatPanel().pos();
  applySkin({"SceneWindowStartPositionX=10", "SceneWindowStartPositionY=-4",
             "SceneWindowWidth=2970", "SceneWindowListBoxX=5", "SceneWindowListBoxY=30",
             "SceneWindowListBoxWidth=121", "SceneWindowListBoxHeight=173",
             "SceneWindowExitButtonX=101", "ChatWindowWidth=500", "ChatWindowHeight=280",
             "ChatWindowUserTextX=1", "ChatWindowUserTextY=89", "ChatWindowUserTextWidth=363",
             "ConsoleBorderX=100", "ConsoleBorderY=400", "ConsoleRButtonX=0", "ConsoleRButtonY=9"});
  EXPECT_TRUE(dialogs->shown().empty());
  EXPECT_EQ(scenes().pos(), QPoint(210, 96));
  EXPECT_EQ(scenes().width(), 198);
  EXPECT_EQ(scenes().List1.geometry(), QRect(5, 30, 121, 173));
  EXPECT_EQ(scenes().Image2.x(), 101);
  // Without chooser keys the skin chooser goes to its fixed place.
  EXPECT_EQ(scenes().Combo1.pos(), QPoint(41, 250));
  EXPECT_EQ(chat().size(), QSize(500, 280));
  EXPECT_EQ(chat().inputBox().geometry().topLeft(), QPoint(1, 89));
  EXPECT_EQ(chat().inputBox().width(), 363);
  // The frame moves in the main window's pixels and carries its controls; the R button is
  // placed from the frame's corner.
  const QPoint frame = main().chatPanel().pos();
  EXPECT_EQ(frame, QPoint(100, 400));
  EXPECT_EQ(main().correctionButton().pos(), frame + QPoint(0, 9));
  EXPECT_EQ(main().replyBox().pos(), replyBefore + (frame - frameBefore));
  EXPECT_EQ(main().inputBox().pos(), inputBefore + (frame - frameBefore));
  EXPECT_FALSE(chat().Visible());
  keepScreenshot(scenes(), "skin-scene-window");
}

TEST_F(SkinWindowsTest, TheActivePicturesOfTheConsoleButtonsComeFromTheSkin) {
  for (const auto& [name, colour] : {std::pair{"Busy.bmp", Qt::red}, {"Rest.bmp", Qt::blue}}) {
    QImage picture(21, 22, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(root.filePath(QStringLiteral("Skins/") + name)));
  }
  applySkin({"Console!ButtonActiveImage=Busy.bmp", "ConsolePauseButtonActiveImage=Rest.bmp"});
  EXPECT_EQ(main().thinkingLook().toImage().pixelColor(3, 3), QColor(Qt::red));
  EXPECT_EQ(main().pausedLook().toImage().pixelColor(3, 3), QColor(Qt::blue));
}

TEST_F(SkinWindowsTest, TheSkinsFlagDetachesTheChatWithWhatWasTyped) {
  main().replyBox().setText("Hello.");
  main().inputBox().setText("half typed");
  applySkin({"Skin=Test", "forcedetachwindow=TRUE"});
  EXPECT_TRUE(chat().Visible());
  EXPECT_FALSE(main().inputBox().isVisibleTo(&main()));
  EXPECT_FALSE(main().chatPanel().isVisibleTo(&main()));
  EXPECT_EQ(chat().replyBox().Text(), "Hello.");
  EXPECT_EQ(chat().inputBox().Text(), "half typed");
  EXPECT_EQ(main().inputBox().Text(), "");
  // Applied again while detached: the texts are not copied again.
  chat().inputBox().setText("more");
  main().inputBox().setText("left behind");
  applySkin({"ForceDetachWindow=True"});
  EXPECT_EQ(chat().inputBox().Text(), "more");
}

TEST_F(SkinWindowsTest, AtStartUpOnlyAScreenTallerThan1000PixelsDetachesTheChat) {
  g.StartingUp = true;
  screen::setSizeForTests(QSize(1600, 1000));
  applySkin({"Skin=Test"});
  EXPECT_FALSE(chat().Visible());
  screen::setSizeForTests(QSize(1280, 1024));
  applySkin({"Skin=Test"});
  EXPECT_TRUE(chat().Visible());
  EXPECT_FALSE(main().inputBox().isVisibleTo(&main()));
}

TEST_F(SkinWindowsTest, TheSizeSliderResizesTheMainWindowOnceTheOpeningLineWasGiven) {
  write("Skins/Test.skn", "MainWindowExitButtonX=769\r\n");
  g.ActiveSkin = "Test";
  const QSize before = main().size();
  scenes().sizeSlider().setValue(900);
  EXPECT_EQ(main().size(), before);

  g.OpeningLineDone = true;
  struct Case {
    int value;
    QSize size;
  };
  // A size the screen holds is taken as it is; a larger one is made smaller in the same
  // ratio until the whole window fits the screen, and the window stays on it.
  const QRect area = freeScreenArea();
  const double widest = std::min({1920.0, double(area.width()), area.height() * 1.325});
  const QSize largest(int(widest), int(widest / 1.325));
  for (const Case& c : {Case{700, {700, 528}}, Case{1920, largest}, Case{700, {700, 528}}}) {
    scenes().sizeSlider().setValue(c.value);
    EXPECT_NEAR(main().width(), c.size.width(), 2) << c.value;
    EXPECT_NEAR(main().height(), c.size.height(), 2) << c.value;
    EXPECT_TRUE(area.contains(main().frameGeometry())) << c.value;
    // The skin follows: the exit button's Left is 769 in 800.
    EXPECT_NEAR(main().exitButton().x(), main().width() * 769 / 800.0, 1) << c.value;
  }

  // The release of a press on the slider lays out the scene picture and loads the scene
  // again.
  write("Scenes/Room.scn", "Name=Room again;");
  main().MainPic.setGeometry(0, 0, 10, 10);
  ucSlider& slider = scenes().sizeSlider();
  const QPoint thumb(static_cast<int>(slider.thumbLeft()) + slider.thumbWidth() / 2,
                     static_cast<int>(slider.thumbTop()) + slider.thumbHeight() / 2);
  QTest::mousePress(&slider, Qt::LeftButton, {}, thumb);
  QTest::mouseRelease(&slider, Qt::LeftButton, {}, thumb);
  EXPECT_EQ(main().MainPic.geometry(), QRect(47, 44, 607, 433));
  EXPECT_EQ(g.SceneText, "Name=Room again;");
}

TEST_F(SkinWindowsTest, TheVolumeSliderSetsTheProgramsOwnVolumeOnBothChannels) {
  struct Case {
    int percent;
    uint32_t level;
  };
  for (const Case& c : {Case{100, 65535}, Case{0, 0}, Case{1, 655}, Case{50, 32768}}) {
    scenes().volumeSlider().setValue(c.percent);
    EXPECT_EQ(platform::applicationVolumeLeft(), c.percent);
    EXPECT_EQ(platform::applicationVolumeRight(), c.percent);
    EXPECT_EQ(platform::applicationVolumeWord(), c.level * 65537u) << c.percent;
  }
  platform::setApplicationVolume(100, 100);
}

}  // namespace
