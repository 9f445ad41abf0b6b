// Reading skin files: the key lookup, the conversions, the main window's scaled button places,
// the picture names that must stay in the skins folder, and the scene's hue.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/Globals.h"
#include "platform/ErrorReport.h"
#include "platform/tests/error_number.h"
#include "presentation/SkinFile.h"

namespace {

TEST(SkinFileTest, KeysAreFoundAnywhereWithoutRegardToCaseUpToTheLineEnd) {
  const std::string text =
      "skin=Rose Garden \r\nNote: MainWindowImage=main.png\r\nChatWindowImage=\r\n";
  EXPECT_EQ(skin::value(text, "Skin="), "Rose Garden ");  // blanks stay part of the value
  EXPECT_EQ(skin::value(text, "MainWindowImage="), "main.png");
  EXPECT_EQ(skin::value(text, "ChatWindowImage="), "");
  EXPECT_EQ(skin::value(text, "SceneWindowImage="), std::nullopt);
  // With LF line ends a value runs on to the next CR LF.
  EXPECT_EQ(skin::value("Skin=A\nMainWindowImage=b.png\r\n", "Skin="), "A\nMainWindowImage=b.png");
  EXPECT_EQ(ErrorNumber([] { skin::value("Skin=A", "Skin="); }), 5);
  EXPECT_TRUE(skin::contains("x\r\nforcedetachwindow=TRUEly\r\n", "ForceDetachWindow=True"));
  EXPECT_FALSE(skin::contains("ForceDetachWindow=False\r\n", "ForceDetachWindow=True"));
}

TEST(SkinFileTest, NumbersRoundHalvesToEvenAndReportWhatIsNoNumber) {
  EXPECT_EQ(skin::wholeNumber("10.5"), 10);
  EXPECT_EQ(skin::wholeNumber("11.5"), 12);
  EXPECT_EQ(skin::integer(" 250 "), 250);
  EXPECT_FLOAT_EQ(skin::number("12.25"), 12.25f);
  EXPECT_EQ(ErrorNumber([] { skin::wholeNumber("ten"); }), 13);
  EXPECT_EQ(ErrorNumber([] { skin::number(""); }), 13);
  EXPECT_EQ(ErrorNumber([] { skin::integer("40000"); }), 6);
}

TEST(SkinFileTest, MainWindowButtonsScaleFromTheReferenceFrame) {
  const std::string text =
      "MainWindowExitButtonX=769\r\nMainWindowExitButtonY=10\r\nMainWindowMenuX=631\r\n"
      "MainWindowMenuWidth=103\r\n";
  struct Case {
    double width, height;
    const char* prefix;
    bool whole;
    float left;
  } cases[] = {
      {700, 528.3, "MainWindowExitButton", false, 672.875f},
      {1200, 905.7, "MainWindowExitButton", false, 1153.5f},
      {1200, 905.7, "MainWindowMenu", false, 946.5f},
      {1200, 905.7, "MainWindowMenu", true, 946.0f},  // halves to even
  };
  for (const Case& c : cases) {
    const skin::ButtonPlace place =
        skin::mainWindowButton(text, c.prefix, c.width, c.height, c.whole);
    ASSERT_TRUE(place.left) << c.prefix;
    EXPECT_FLOAT_EQ(*place.left, c.left) << c.prefix << " at " << c.width;
  }
  const skin::ButtonPlace exit = skin::mainWindowButton(text, "MainWindowExitButton", 800, 630);
  EXPECT_FLOAT_EQ(*exit.top, 10.0f);
  EXPECT_FALSE(exit.width);  // absent keys leave their values alone
  EXPECT_EQ(
      *skin::mainWindowButton("MainWindowMenuX=630\r\n", "MainWindowMenu", 1200, 900, true).left,
      945.0f);
}

TEST(SkinFileTest, PictureNamesStayInsideTheSkinsFolder) {
  QTemporaryDir root;
  g = SharedGlobals{};
  g.DataRoot = root.path().toStdString() + "/";
  QDir(root.path()).mkpath("Skins");
  EXPECT_EQ(skin::picturePath("Main.png"), root.path() + "/Skins/Main.png");
  for (const char* name :
       {"../Data/Settings.dat", "..", "sub/Main.png", "sub\\Main.png", "/etc/passwd", ""})
    EXPECT_EQ(ErrorNumber([&] { skin::picturePath(name); }), 53) << name;
}

// A skin file far larger than any skin (a picture or another binary chosen by mistake) is
// refused unread, with one error that names the file; an LF-only skin reads as CR LF.
TEST(SkinFileTest, AnOversizedSkinIsRefusedWithItsNameAndLfLinesRead) {
  QTemporaryDir root;
  g = SharedGlobals{};
  g.DataRoot = root.path().toStdString() + "/";
  QDir(root.path()).mkpath("Skins");
  QFile huge(root.path() + "/Skins/Huge.skn");
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  ASSERT_TRUE(huge.resize(100 << 20));  // sparse: takes no room on the disk
  huge.close();
  try {
    skin::read("Huge");
    ADD_FAILURE() << "an oversized skin was read";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 7);
    for (const char* part : {"/Skins/Huge.skn", "100 MB", "skin file", "at most 4 MB"})
      EXPECT_NE(error.description().find(part), std::string::npos) << error.description();
  }
  QFile lfOnly(root.path() + "/Skins/Plain.skn");
  ASSERT_TRUE(lfOnly.open(QIODevice::WriteOnly));
  lfOnly.write("Skin=Plain\nMainPicture=Main.png\n");
  lfOnly.close();
  const std::string text = skin::read("Plain");
  EXPECT_EQ(text, "Skin=Plain\r\nMainPicture=Main.png\r\n");
  EXPECT_EQ(skin::value(text, "Skin="), "Plain");
}

TEST(SkinFileTest, SceneHueRunsToTheSemicolon) {
  EXPECT_EQ(skin::sceneHueText("Name=Mira;SkinHue=40;SkinAssoc=Rose;"), "40");
  EXPECT_EQ(skin::sceneHueText("Name=Mira;skinhue=40;"), std::nullopt);  // letter case counts
  EXPECT_EQ(ErrorNumber([] { skin::sceneHueText("SkinHue=40"); }), 5);
}

}  // namespace
