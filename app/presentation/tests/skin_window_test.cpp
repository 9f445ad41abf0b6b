// The skin on the real windows, offscreen: the default skin dresses the main, chat and scene
// windows and the console and cuts their outlines; the scene's hue and the hue slider recolour
// them without moving an outline; a resize keeps the hue; scaling leaves no fringe of the key
// colour; picture names that leave the skins folder are refused and empty ones skipped.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "core/Globals.h"
#include "core/settings/DefaultDataRoot.h"
#include "platform/PictureControl.h"
#include "platform/ScriptedDialogs.h"
#include "platform/tests/keep_screenshot.h"
#include "platform/tests/picture_difference.h"
#include "presentation/windows/SceneManager.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"

namespace {

const QRgb kKey = qRgb(255, 0, 255) & 0xFFFFFF;

struct SkinWindowTest : ::testing::Test {
  QTemporaryDir root;
  ScriptedDialogs* dialogs = nullptr;

  void SetUp() override {
    g = SharedGlobals{};
    g.DataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkpath("Skins");
    QDir(root.path()).mkpath("Scenes");
    const QDir shipped(shippedDataFolder() + "/Skins");
    for (const QString& file : shipped.entryList(QDir::Files))
      QFile::copy(shipped.filePath(file), root.path() + "/Skins/" + file);
    g.CurrentScene = "Mira";
    writeScene("Name=Mira;");
    dialogs = &ScriptedDialogs::install();
    main().resize(700, 528);
  }
  void TearDown() override { forms::unloadAllExcept(""); }

  static MainInterface& main() { return forms::get<MainInterface>(); }
  static ChatWindow& chat() { return forms::get<ChatWindow>(); }
  static SceneManager& scenes() { return forms::get<SceneManager>(); }

  void write(const QString& relative, const std::string& text) {
    QFile file(root.path() + "/" + relative);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), qint64(text.size()));
  }
  void writeScene(const std::string& text) { write("Scenes/Mira.scn", text); }
  int errorBoxes() const {
    int boxes = 0;
    for (const auto& shown : dialogs->shown()) boxes += shown.text.rfind("Error ", 0) == 0;
    return boxes;
  }
};

// Whether a window's outline holds exactly the pixels of its picture that are not magenta.
::testing::AssertionResult OutlineCutsTheKeyExactly(const QWidget& window, const QImage& picture) {
  const QRegion outline = window.mask();
  if (outline.isEmpty()) return ::testing::AssertionFailure() << "no outline";
  for (int y = 0; y < std::min(picture.height(), window.height()); ++y)
    for (int x = 0; x < std::min(picture.width(), window.width()); ++x) {
      const bool key = (picture.pixel(x, y) & 0xFFFFFF) == kKey;
      if (outline.contains(QPoint(x, y)) == key)
        return ::testing::AssertionFailure() << "at " << x << "," << y;
    }
  return ::testing::AssertionSuccess();
}

TEST_F(SkinWindowTest, DefaultSkinDressesEveryWindowAndCutsItsOutline) {
  g.CurrentSkin = "Old";
  scenes().ChooseSkin("Mira");
  EXPECT_EQ(errorBoxes(), 0);
  EXPECT_EQ(g.CurrentSkin, "Mira");
  EXPECT_EQ(g.MainWindowSkinImage, "MiraMain.png");
  ASSERT_EQ(main().SkinPicture().size(), QSize(700, 528));
  EXPECT_TRUE(OutlineCutsTheKeyExactly(main(), main().SkinPicture()));
  EXPECT_FALSE(main().mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(main().mask().contains(QPoint(350, 264)));
  keepScreenshot(main(), "skin_main_window");
  keepScreenshot(scenes(), "skin_scene_window");
  ASSERT_EQ(chat().SkinPicture().size(), QSize(525, 289));
  chat().resize(525, 289);
  chat().ShapedForm1.Apply();
  EXPECT_TRUE(OutlineCutsTheKeyExactly(chat(), chat().SkinPicture()));
  ASSERT_EQ(scenes().SkinPicture().size(), QSize(198, 605));
  EXPECT_EQ(main().chatPanel().pixmap().size(), QSize(285, 91));
  // The buttons lie where the picture draws them, scaled from 800 x 630 to 700 x 528.
  const QRect exit = main().exitButton().geometry();
  const QImage shipped(root.path() + "/Skins/MiraMain.png");
  const QRgb face =
      shipped.pixel(int(exit.center().x() * 800 / 700.0), int(exit.center().y() * 630 / 528.0));
  EXPECT_NE(face & 0xFFFFFF, kKey);
  EXPECT_GT(exit.left(), 600);
  EXPECT_LT(exit.right(), 700);
}

TEST_F(SkinWindowTest, SceneHueShiftsThePicturesButNotTheOutlines) {
  scenes().ChooseSkin("Mira");
  const QImage plain = main().SkinPicture();
  const QRegion plainOutline = main().mask();
  const QImage plainChat = chat().SkinPicture();

  writeScene("Name=Mira;SkinHue=30;");
  scenes().ChooseSkin("Mira");
  EXPECT_EQ(scenes().hueSlider().Value(), 30);
  EXPECT_EQ(g.SkinHue, 30);
  keepScreenshot(main(), "skin_main_window_hue_30");
  EXPECT_EQ(main().mask(), plainOutline);
  // The main picture is shifted before it is resampled, which moves a channel a little more.
  EXPECT_LE(LargestDifference(main().SkinPicture(), picture::shiftHue(plain, 30)), 4);
  EXPECT_GT(LargestDifference(main().SkinPicture(), plain), 40);
  EXPECT_LE(LargestDifference(chat().SkinPicture(), picture::shiftHue(plainChat, 30)), 2);

  writeScene("Name=Mira;SkinHue=250;");
  scenes().ChooseSkin("Mira");
  EXPECT_EQ(g.SkinHue, 100);  // the slider's maximum

  // Without a hue of its own the scene shows the pictures as their files hold them: the hue
  // they carry is 0 again, and the slider says so.
  writeScene("Name=Mira;");
  scenes().ChooseSkin("Mira");
  EXPECT_EQ(scenes().hueSlider().Value(), 0);
  EXPECT_EQ(g.SkinHue, 0);
  EXPECT_EQ(LargestDifference(main().SkinPicture(), plain), 0);
}

TEST_F(SkinWindowTest, HueSliderRecoloursOnceAfterReleaseAndLocksMeanwhile) {
  scenes().ChooseSkin("Mira");
  const QImage before = main().SkinPicture();
  const QImage border = main().chatPanel().pixmap().toImage();
  const QRegion outline = main().mask();
  ucSlider& slider = scenes().hueSlider();
  slider.setValue(30);
  scenes().ucSlider2_MouseUp();
  EXPECT_TRUE(scenes().hueTimer().Enabled());
  slider.setValue(35);  // touched while the change is pending: locked
  EXPECT_FALSE(slider.Enabled());
  scenes().ucSlider2_MouseUp();  // a second release does not restart the count
  QTRY_VERIFY_WITH_TIMEOUT(!scenes().hueTimer().Enabled(), 3000);
  EXPECT_TRUE(slider.Enabled());
  EXPECT_EQ(g.SkinHue, 35);
  EXPECT_LE(LargestDifference(main().SkinPicture(), picture::shiftHue(before, 35)), 2);
  EXPECT_LE(LargestDifference(main().chatPanel().pixmap().toImage(), picture::shiftHue(border, 35)),
            2);
  EXPECT_EQ(main().mask(), outline);

  // Back to 10: the pictures turn by -25 from where they are.
  slider.setValue(10);
  scenes().ucSlider2_MouseUp();
  QTRY_VERIFY_WITH_TIMEOUT(!scenes().hueTimer().Enabled(), 3000);
  EXPECT_EQ(g.SkinHue, 10);
  EXPECT_LE(LargestDifference(main().SkinPicture(), picture::shiftHue(before, 10)), 3);
}

TEST_F(SkinWindowTest, ResizeKeepsTheHueAndTheOutline) {
  g.ActiveSkin = "Mira";
  scenes().ChooseSkin("Mira");
  scenes().hueSlider().setValue(30);
  scenes().ucSlider2_MouseUp();
  QTRY_VERIFY_WITH_TIMEOUT(!scenes().hueTimer().Enabled(), 3000);

  main().resize(900, 679);
  scenes().ResetSkinForResize();
  ASSERT_EQ(main().SkinPicture().size(), QSize(900, 679));
  const QImage resized = main().SkinPicture();
  const QRegion outline = main().mask();
  // The menu button follows the size in whole pixels: 612 x 900 / 800 = 688.5, halves to even.
  EXPECT_EQ(main().menuButton().geometry().left(), 688);
  EXPECT_TRUE(OutlineCutsTheKeyExactly(main(), resized));

  // The same size and hue straight from the skin.
  writeScene("Name=Mira;SkinHue=30;");
  scenes().ChooseSkin("Mira");
  EXPECT_LE(LargestDifference(main().SkinPicture(), resized), 2);
  EXPECT_EQ(main().mask(), outline);
}

// A blue disc on magenta, stretched to odd sizes: inside the outline every pixel is the disc's
// blue, with no pink blend of the two along the edge.
TEST_F(SkinWindowTest, ScaledOutlineHasNoFringeOfTheKeyColour) {
  QImage disc(800, 630, QImage::Format_RGB32);
  disc.fill(QColor(255, 0, 255));
  {
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 255));
    painter.drawRoundedRect(QRect(20, 20, 760, 590), 60, 60);
  }
  ASSERT_TRUE(disc.save(root.path() + "/Skins/Disc.png"));
  write("Skins/Disc.skn", "MainWindowImage=Disc.png\r\n");
  g.ActiveSkin = "Disc";
  scenes().ChooseSkin("Disc");
  for (const QSize size : {QSize(1013, 765), QSize(333, 251)}) {
    main().resize(size);
    scenes().ResetSkinForResize();
    const QImage picture = main().SkinPicture();
    ASSERT_EQ(picture.size(), size);
    EXPECT_TRUE(OutlineCutsTheKeyExactly(main(), picture));
    int fringe = 0;
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) {
        const QRgb pixel = picture.pixel(x, y) & 0xFFFFFF;
        fringe += pixel != kKey && pixel != 0x0000FF;
      }
    EXPECT_EQ(fringe, 0) << size.width();
  }
}

TEST_F(SkinWindowTest, PictureNamesOutsideTheSkinsFolderAreRefusedAndEmptyOnesSkipped) {
  QImage outside(800, 630, QImage::Format_RGB32);
  outside.fill(Qt::red);
  ASSERT_TRUE(outside.save(root.path() + "/Scenes/Outside.png"));
  write("Skins/Bad.skn",
        "MainWindowImage=../Scenes/Outside.png\r\nChatWindowImage=\r\nSceneWindowImage=\r\n");
  scenes().ChooseSkin("Bad");
  EXPECT_EQ(errorBoxes(), 1);  // the main picture's name; the empty names are skipped
  EXPECT_TRUE(main().SkinPicture().isNull());
  EXPECT_TRUE(chat().SkinPicture().isNull());
  // The resize step refuses the same name and leaves the window as it was.
  g.ActiveSkin = "Bad";
  scenes().ResetSkinForResize();
  EXPECT_EQ(errorBoxes(), 2);
  EXPECT_TRUE(main().SkinPicture().isNull());

  // A skin without a main picture: the resize step has no picture to load and says nothing.
  write("Skins/Plain.skn", "MainWindowImage=\r\nChatWindowImage=MiraChat.png\r\n");
  g.ActiveSkin = "Plain";
  scenes().ChooseSkin("Plain");
  scenes().ResetSkinForResize();
  EXPECT_EQ(errorBoxes(), 2);
  EXPECT_FALSE(chat().SkinPicture().isNull());
}

}  // namespace
