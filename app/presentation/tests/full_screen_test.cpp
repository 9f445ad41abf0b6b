// The full-screen mode's settings file, and what it reads from a scene: layers, frame files,
// text positions and their block, and where the scene lies on screens of several sizes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "core/Globals.h"
#include "platform/Files.h"
#include "presentation/FullScreenScene.h"
#include "presentation/FullScreenSettings.h"
#include "scene_test_support.h"

namespace {

// The path is built from MORVEK_SOURCE_DIR, so these tests read the data in the source tree;
// without the variable the path would begin at the file system's root.
QString SourcePath(const QString& relative) {
  return QString::fromLocal8Bit(std::getenv("MORVEK_SOURCE_DIR")) + "/" + relative;
}

// value() throws when the file cannot be read, so a missing file fails the test at once instead of
// being parsed as an empty text.
std::string ShippedSettings() {
  return files::readWhole(SourcePath("data/Data/FullScreenSettings.dat")).value();
}

// A data root of its own for each test.
class FullScreenRoot : public ::testing::Test, protected SceneFixture {
 protected:
  // The settings are read and written under Data in the test's own root, so the shipped file is
  // never touched.
  FullScreenRoot() { QDir(root.path()).mkpath("Data"); }
  QString path(const QString& relative) const { return root.path() + "/" + relative; }
  std::optional<std::string> read(const QString& relative) const {
    return files::readWhole(path(relative));
  }
};

// --- The settings file ---

TEST_F(FullScreenRoot, ShippedSettingsReadAndWriteBackByteForByte) {
  const std::string shipped = ShippedSettings();
  const FullScreenSettingsRead parsed = ParseFullScreenSettings(shipped);
  EXPECT_TRUE(parsed.refused.empty());
  const FullScreenFont& bot = parsed.settings.bot;
  EXPECT_EQ(bot.name, "Arial");
  EXPECT_EQ(bot.size, 30);
  EXPECT_TRUE(bot.bold);
  EXPECT_FALSE(bot.italic);
  EXPECT_FALSE(bot.underline);
  EXPECT_FLOAT_EQ(bot.red, 1);
  EXPECT_FLOAT_EQ(bot.green, 0.94f);
  EXPECT_FLOAT_EQ(bot.blue, 0.62f);
  const FullScreenFont& user = parsed.settings.user;
  EXPECT_EQ(user.size, 28);
  EXPECT_FALSE(user.bold);
  EXPECT_EQ(user.name, "Arial");

  // Comparing the whole text also fixes the key order, the line ends and the way numbers are
  // written, which the field checks above would not notice.
  EXPECT_EQ(FullScreenSettingsText(parsed.settings), shipped);
  // The write returns something only on failure, so a false result means success.
  ASSERT_FALSE(WriteFullScreenSettings(parsed.settings));
  EXPECT_EQ(read("Data/FullScreenSettings.dat"), shipped);
  EXPECT_EQ(ReadFullScreenSettings().settings, parsed.settings);
}

TEST_F(FullScreenRoot, EveryKeyRoundTrips) {
  FullScreenSettings settings;
  // The name ends in a blank, which must survive the round trip. The sizes and colours are exact
  // in binary, so the settings can be compared for equality, and 0 and 1 cover both ends of the
  // colour range.
  settings.bot = {"DejaVu Serif ", 48.5f, true, true, true, 0.25f, 0.5f, 0.75f};
  settings.user = {"Liberation Sans", 12, false, true, false, 0, 1, 0.125f};
  ASSERT_FALSE(WriteFullScreenSettings(settings));
  const FullScreenSettingsRead back = ReadFullScreenSettings();
  EXPECT_TRUE(back.refused.empty());
  EXPECT_EQ(back.settings, settings);
}

TEST_F(FullScreenRoot, MissingFileGivesTheDefaults) {
  const FullScreenSettingsRead read = ReadFullScreenSettings();
  // A missing file is no fault: nothing is listed as refused and both fonts get their defaults.
  EXPECT_TRUE(read.refused.empty());
  EXPECT_EQ(read.settings, FullScreenSettings{});
  EXPECT_EQ(read.settings.bot.name, "Arial");
  EXPECT_EQ(read.settings.user.size, 36);
  EXPECT_EQ(read.settings.bot.blue, 1);
}

TEST_F(FullScreenRoot, NameWithALineEndIsNotWritten) {
  FullScreenSettings settings;
  // Written as it stands, this name would add a second line that reads back as the bot font's bold
  // switch. The write fails with number 5 and leaves no file behind.
  settings.user.name = "Arial\r\nBotFontFullBold=True";
  const auto failure = WriteFullScreenSettings(settings);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->number, 5);
  EXPECT_FALSE(files::fileExists(path("Data/FullScreenSettings.dat")));
}

TEST(FullScreenSettingsText, LineEndsReadAlike) {
  // A lone carriage return ends a line just as the pair and the lone line feed do.
  for (const std::string end : {"\r\n", "\n", "\r"}) {
    const std::string text = "UserFontFullName=Liberation Serif" + end + "UserFontFullSize=20" +
                             end + "BotFontFullColorG=0.5" + end + "BotFontFullColorB=0.25";
    const FullScreenSettingsRead read = ParseFullScreenSettings(text);
    // PrintToString shows the control characters as escapes, so a failure tells which line end was
    // in use.
    SCOPED_TRACE(testing::PrintToString(end));
    EXPECT_TRUE(read.refused.empty());
    EXPECT_EQ(read.settings.user.name, "Liberation Serif");
    EXPECT_EQ(read.settings.user.size, 20);
    EXPECT_EQ(read.settings.bot.green, 0.5f);
    EXPECT_EQ(read.settings.bot.blue, 0.25f);  // the last line has no line end
  }
}

TEST(FullScreenSettingsText, KeysAndSwitches) {
  struct Case {
    const char* text;
    FullScreenFont bot;
  };
  const FullScreenFont plain;
  // Builds the expected font from the defaults with one change, so each case also checks that the
  // other fields were left alone.
  const auto with = [&](auto change) {
    FullScreenFont font = plain;
    change(font);
    return font;
  };
  // Keys and the True switch match in any letter case, and the first of two equal keys wins, so
  // size 40 stands and 50 is ignored. A name keeps its trailing blank, and an unknown key is
  // passed over without being refused.
  const Case cases[] = {
      {"", plain},
      {"botfontfullbold=TRUE\r\n", with([](auto& f) { f.bold = true; })},
      {"BotFontFullBold=False\r\n", plain},
      {"BOTFONTFULLSIZE=40\r\nBotFontFullSize=50\r\n", with([](auto& f) { f.size = 40; })},
      {"BotFontFullName=Comic \r\n", with([](auto& f) { f.name = "Comic "; })},
      {"BotFontFullItalic=True\r\nBotFontFullUnderline=True\r\n",
       with([](auto& f) { f.italic = f.underline = true; })},
      {"Other=1\r\nBotFontFullColorR=0\r\n", with([](auto& f) { f.red = 0; })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const FullScreenSettingsRead read = ParseFullScreenSettings(c.text);
    EXPECT_EQ(read.settings.bot, c.bot);
    EXPECT_EQ(read.settings.user, plain);
    EXPECT_TRUE(read.refused.empty());
  }
}

TEST(FullScreenSettingsText, BrokenOrOutOfRangeValuesKeepTheDefault) {
  const std::string text =
      "BotFontFullSize=big\r\nBotFontFullColorR=1.5\r\nBotFontFullColorG=-0.1\r\n"
      "BotFontFullColorB=0.5\r\nUserFontFullSize=0\r\nUserFontFullName=\r\n"
      "UserFontFullColorR=nan\r\nUserFontFullColorG=1e40\r\n";
  // Refused here are text that is no number, colours outside 0 to 1, a size of 0, an empty name,
  // nan, and 1e40, which is too large for a float.
  const FullScreenSettingsRead read = ParseFullScreenSettings(text);
  FullScreenFont bot;
  // Blue is the one good value among the broken ones, and it is still taken.
  bot.blue = 0.5f;
  EXPECT_EQ(read.settings.bot, bot);
  EXPECT_EQ(read.settings.user, FullScreenFont{});
  // The list follows the reader's own key order, not the text's: the user font's name comes before
  // its size although the text has them the other way round.
  EXPECT_EQ(read.refused,
            (std::vector<std::string>{
                "BotFontFullSize=", "BotFontFullColorR=", "BotFontFullColorG=", "UserFontFullName=",
                "UserFontFullSize=", "UserFontFullColorR=", "UserFontFullColorG="}));
}

TEST(FullScreenSettingsText, PointSizeRoundsHalvesToEven) {
  // 36.5 goes down to 36 and 37.5 up to 38, each to the even neighbour; rounding halves up would
  // give 37 for the first. 12.6 becomes 13, which rules out cutting off the fraction.
  for (const auto& [size, points] : {std::pair{36.5f, 36}, {37.5f, 38}, {36.4f, 36}, {12.6f, 13}}) {
    FullScreenFont font;
    font.size = size;
    EXPECT_EQ(font.pointSize(), points) << size;
  }
}

// --- The scene's layers ---

TEST(FullScenePlanTest, ShippedSceneNamesItsBuiltFrameFiles) {
  const std::string scene = files::readWhole(SourcePath("data/Scenes/Mira.scn")).value();
  // The second argument is the main sequence's frame count from the 2D scene. It is used when the
  // scene has a main layer but no MF=; this scene has no main layer, so 0 will do.
  const FullScenePlan plan = PlanFullScene(scene, 0);
  EXPECT_TRUE(plan.problems.empty());
  // Names keep the backslashes of the scene file; they are turned into slashes only when a file is
  // looked up, as in the lambda below.
  EXPECT_EQ(plan.background, "Mira\\MiraBG.jpg");
  const FullLayerPlan& mouth = plan.layer(FullLayer::CompanionMouth);
  ASSERT_TRUE(mouth.on);
  EXPECT_EQ(mouth.frameFiles.front(), "Mira\\Mouth01.bmp");
  EXPECT_EQ(mouth.frameFiles.back(), "Mira\\Mouth07.bmp");
  EXPECT_EQ(std::pair(mouth.x, mouth.y), std::pair(310, 258));
  // A blink layer has four frames and a mouth layer seven, whatever the scene says.
  EXPECT_EQ(plan.layer(FullLayer::CompanionBlink).frameFiles.size(), 4u);
  EXPECT_EQ(plan.layer(FullLayer::UserMouth).frameFiles.size(), 7u);
  EXPECT_EQ(std::pair(plan.layer(FullLayer::UserBlink).x, plan.layer(FullLayer::UserBlink).y),
            std::pair(68, 388));
  EXPECT_FALSE(plan.layer(FullLayer::Main).on);
  EXPECT_FALSE(plan.layer(FullLayer::Trigger).on);

  // Every file named is one the build makes in the default data root.
  const QString images =
      QString::fromLocal8Bit(std::getenv("MORVEK_BINARY_DIR")) + "/bin/data/Images/";
  const auto exists = [&](const std::string& name) {
    return files::fileExists(images + QString::fromStdString(name).replace('\\', '/'));
  };
  EXPECT_TRUE(exists(*plan.background));
  // This ties the scene to the build: renaming a picture or changing the number of frames made on
  // one side alone fails here.
  for (const FullLayerPlan& layer : plan.layers)
    for (const std::string& file : layer.frameFiles) EXPECT_TRUE(exists(file)) << file;
}

TEST(FullScenePlanTest, FrameFilesAndCarriedValues) {
  {
    SCOPED_TRACE("a prefix that holds 01 itself");
    // Only the last 01 is the frame number; the one in "girl01" belongs to the prefix and must
    // stay the same in all seven names.
    const FullScenePlan plan = PlanFullScene("XM=girl01mouth01.jpg;XMx=5;XMy=6;", 0);
    EXPECT_EQ(
        plan.layer(FullLayer::CompanionMouth).frameFiles,
        (std::vector<std::string>{"girl01mouth01.jpg", "girl01mouth02.jpg", "girl01mouth03.jpg",
                                  "girl01mouth04.jpg", "girl01mouth05.jpg", "girl01mouth06.jpg",
                                  "girl01mouth07.jpg"}));
  }
  {
    SCOPED_TRACE("a main sequence of 12 frames: two digits from 10 on");
    // MF=12 in the scene wins over the 3 passed in. The list has 13 entries because the first file
    // stands at both 0 and 1, so from 1 on the index equals the number in the file name.
    const FullScenePlan plan = PlanFullScene("MP=Fire01.bmp;MPx=1;MPy=2;MF=12;", 3);
    const auto& files = plan.layer(FullLayer::Main).frameFiles;
    ASSERT_EQ(files.size(), 13u);
    EXPECT_EQ(files[0], "Fire01.bmp");
    EXPECT_EQ(files[1], "Fire01.bmp");
    EXPECT_EQ(files[9], "Fire09.bmp");
    EXPECT_EQ(files[10], "Fire10.bmp");
    EXPECT_EQ(files[12], "Fire12.bmp");
    EXPECT_EQ(plan.mainFrameCount, 12);
  }
  {
    SCOPED_TRACE("the main sequence's count from the 2D scene; a trigger without TF=");
    // With no MF= the passed count of 2 is used, giving 2 + 1 entries, and mainFrameCount stays
    // empty because the scene itself named none. A trigger without TF= has just its first frame.
    const FullScenePlan plan = PlanFullScene("MP=Fire01.bmp;TP=Bang01.bmp;", 2);
    EXPECT_EQ(plan.layer(FullLayer::Main).frameFiles.size(), 3u);
    EXPECT_EQ(plan.layer(FullLayer::Trigger).frameFiles, std::vector<std::string>{"Bang01.bmp"});
    EXPECT_FALSE(plan.mainFrameCount);
  }
  {
    SCOPED_TRACE("an extension in capitals with none before it: no extension");
    // The extension is recognised in small letters only. Otherwise the one from an earlier layer
    // is used, and here there is none, so the name ends after 01.
    const FullScenePlan plan = PlanFullScene("XM=Mouth01.JPG;", 0);
    EXPECT_EQ(plan.layer(FullLayer::CompanionMouth).firstFrame, "Mouth01");
  }
  {
    SCOPED_TRACE("extension, x and y carried from the layer before");
    // XB has no XBx= and takes 40 from the mouth, while its own y of 7 replaces 50. The user's
    // mouth names no position and inherits 40 and 7. Blink01.BMP gets ".bmp" from the mouth, and
    // U01.jpg brings its own extension. The order in which layers are read therefore matters.
    const FullScenePlan plan =
        PlanFullScene("XM=Mouth01.bmp;XMx=40;XMy=50;XB=Blink01.BMP;XBy=7;UM=U01.jpg;", 0);
    const FullLayerPlan& blink = plan.layer(FullLayer::CompanionBlink);
    EXPECT_EQ(blink.firstFrame, "Blink01.bmp");
    EXPECT_EQ(std::pair(blink.x, blink.y), std::pair(40, 7));
    const FullLayerPlan& user = plan.layer(FullLayer::UserMouth);
    EXPECT_EQ(user.firstFrame, "U01.jpg");
    EXPECT_EQ(std::pair(user.x, user.y), std::pair(40, 7));
  }
  {
    SCOPED_TRACE("no x key in any earlier layer: 0");
    // Positions are whole pixels: 9.5 lies halfway between 9 and 10 and goes to the even 10.
    const FullScenePlan plan = PlanFullScene("XB=Blink01.bmp;XBy=9.5;", 0);
    EXPECT_EQ(plan.layer(FullLayer::CompanionBlink).x, 0);
    EXPECT_EQ(plan.layer(FullLayer::CompanionBlink).y, 10);  // halves to even
    EXPECT_FALSE(plan.layer(FullLayer::CompanionMouth).on);
  }
}

TEST(FullScenePlanTest, BrokenValuesLeaveTheirLayerOff) {
  struct Case {
    const char* text;
    FullLayer layer;
    // A bad file name or position switches the layer off; a bad frame count is reported but leaves
    // it on.
    bool on;
    std::vector<FullSceneProblem> problems;
  };
  // The numbers tell the faults apart: 5 for a name without 01 or without its closing semicolon,
  // 52 for a path that climbs out of the folder, 13 for text that is no number and 9 for a count
  // that is too large.
  const Case cases[] = {
      {"XM=Mouth.bmp;", FullLayer::CompanionMouth, false, {{5, "XM="}}},
      {"XM=Mouth01.bmp", FullLayer::CompanionMouth, false, {{5, "XM="}}},
      {"XM=..\\..\\Mouth01.bmp;", FullLayer::CompanionMouth, false, {{52, "XM="}}},
      {"XB=Blink01.bmp;XBx=left;", FullLayer::CompanionBlink, false, {{13, "XBx="}}},
      {"MP=F01.bmp;MF=many;", FullLayer::Main, true, {{13, "MF="}}},
      {"TP=T01.bmp;TF=600;", FullLayer::Trigger, true, {{9, "TF="}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const FullScenePlan plan = PlanFullScene(c.text, 0);
    EXPECT_EQ(plan.layer(c.layer).on, c.on);
    EXPECT_EQ(plan.problems, c.problems);
  }
  // The count of 600 is cut to kFullMostFrames, and the repeated first entry adds one.
  EXPECT_EQ(PlanFullScene("TP=T01.bmp;TF=600;", 0).layer(FullLayer::Trigger).frameFiles.size(),
            static_cast<size_t>(kFullMostFrames + 1));
  EXPECT_EQ(PlanFullScene("BG=..\\secret;", 0).problems,
            (std::vector<FullSceneProblem>{{52, "BG="}}));
  // The name ends at the first extension, so the second ".jpg" is dropped.
  EXPECT_EQ(PlanFullScene("BG=Room.jpg.jpg;", 0).background, "Room.jpg");
}

// --- Text positions ---

TEST(FullScreenTextPositionsTest, ReadFromTheSceneOrKept) {
  // Four different values, so a kept position cannot be mistaken for a neighbour's.
  const FullScreenTextPositions before{1, 2, 3, 4};
  std::vector<FullSceneProblem> problems;
  const FullScreenTextPositions read = ReadTextPositions(
      "FullInTextCoordsY=215.5;FullOutTextCoordsX=-3;FullOutTextCoordsY=far;", before, &problems);
  // The missing FullInTextCoordsX= keeps 1 and the unreadable "far" keeps 4. A negative x is
  // accepted as it is; pulling a block back onto the screen is left to KeepTextOnScreen.
  EXPECT_EQ(read, (FullScreenTextPositions{1, 215.5f, -3, 4}));
  // A missing key is not a problem; only the value that is no number is reported.
  EXPECT_EQ(problems, (std::vector<FullSceneProblem>{{13, "FullOutTextCoordsY="}}));
}

TEST(FullScreenTextPositionsTest, BlockIsRewrittenOnceAtTheEnd) {
  const FullScreenTextPositions positions{10, 215.5f, 12.25f, 700};
  const std::string block = TextPositionBlock(positions);
  // Numbers are written as short as they can be, 10 and not 10.0, with a point before the
  // fraction.
  EXPECT_EQ(block,
            "//StartFullCoords\r\nFullInTextCoordsX=10;\r\nFullInTextCoordsY=215.5;\r\n"
            "FullOutTextCoordsX=12.25;\r\nFullOutTextCoordsY=700;\r\n//EndFullCoords\r\n");

  // A scene without a block gets one at its end; the next step gives that result back in, and the
  // old block is replaced, not followed by a second.
  const std::string once = WithTextPositions("BG=Room;\r\n", positions);
  EXPECT_EQ(once, "BG=Room;\r\n" + block);
  const FullScreenTextPositions moved{1, 2, 3, 4};
  EXPECT_EQ(WithTextPositions(once, moved), "BG=Room;\r\n" + TextPositionBlock(moved));

  // A block in the middle is taken out and the new one goes to the end, so the lines around it
  // close up.
  const std::string middle = "BG=Room;\r\n" + block + "XM=M01.bmp;\r\n";
  EXPECT_EQ(WithTextPositions(middle, moved),
            "BG=Room;\r\nXM=M01.bmp;\r\n" + TextPositionBlock(moved));
  // The blank lines between A and B go as well, so repeated saving does not let empty lines pile
  // up in the scene.
  EXPECT_EQ(WithTextPositions("A=1;\r\n\r\n\r\nB=2;\r\n", moved),
            "A=1;\r\nB=2;\r\n" + TextPositionBlock(moved));
  // The positions read back as written.
  EXPECT_EQ(ReadTextPositions(WithTextPositions(middle, positions), moved), positions);
}

TEST_F(FullScreenRoot, SaveTextCoordsWritesTheSceneFile) {
  g.CurrentScene = std::string("Park");
  // The held text has no line end after its last key, so the block's first marker follows on the
  // same line.
  g.SceneText = "BG=Park;";
  const FullScreenTextPositions positions{20, 30, 40, 50.5f};
  ASSERT_FALSE(SaveTextCoords(positions));  // no file yet: made from the text held
  // The file ends in one more line end than the text kept in memory, so the two are compared
  // separately.
  EXPECT_EQ(read("Scenes/Park.scn"), "BG=Park;" + TextPositionBlock(positions) + "\r\n");
  EXPECT_EQ(g.SceneText, "BG=Park;" + TextPositionBlock(positions));

  const FullScreenTextPositions again{1, 2, 3, 4};
  ASSERT_FALSE(SaveTextCoords(again));
  const std::string saved = read("Scenes/Park.scn").value();
  // The first and last finds agree when there is one marker, but also when there is none; the read
  // on the next line rules out the second case.
  EXPECT_EQ(saved.find("//StartFullCoords"), saved.rfind("//StartFullCoords"));
  EXPECT_EQ(ReadTextPositions(saved, {}), again);

  // A scene name that leads out of the Scenes folder is refused with 52, the number used for bad
  // paths in the scene itself.
  g.CurrentScene = std::string("../Park");
  EXPECT_EQ(SaveTextCoords(again)->number, 52);
}

// --- Where the scene lies on the screen ---

TEST(FullScreenPlacementTest, BackgroundAndLayersOverScreenSizes) {
  // The shipped scene's 700 x 500 picture, its companion mouth (80 x 54 at 310, 258) and user
  // blink (48 x 22 at 68, 388).
  struct Case {
    // The expected rectangles are QRectF, whose right edge is x plus width, so {1, 1, 1511, 1079}
    // ends at 1512 and 1080. A mouth or blink left empty skips its extra checks.
    QSize screen;
    double scale;
    QRectF background, mouth, blink;
  };
  // The scale is the smaller of the two ratios. At 1920 x 1080 these are 2.74 and 2.16, so the
  // height decides and the right edge is 700 * 2.16 = 1512; at 1280 x 1024 they are 1.83 and 2.05,
  // so the width decides.
  const Case cases[] = {
      {{1920, 1080},
       2.16,
       {1, 1, 1511, 1079},
       {{669.6, 559.28}, QPointF(842.4, 673.92)},
       {{146.88, 838.08}, QPointF(250.56, 885.6)}},
      {{1280, 1024}, 1280.0 / 700, {1, 1, 1279, 1280.0 / 700 * 500 - 1}, {}, {}},
      {{800, 600}, 800.0 / 700, {1, 1, 799, 800.0 / 700 * 500 - 1}, {}, {}},
      {{700, 500}, 1, {1, 1, 699, 499}, {{310, 260}, QPointF(390, 312)}, {68, 388, 48, 22}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::pair(c.screen.width(), c.screen.height())));
    const auto placement = PlaceFullBackground(c.screen, {700, 500});
    ASSERT_TRUE(placement);
    EXPECT_DOUBLE_EQ(placement->scale, c.scale);
    EXPECT_NEAR(placement->background.right(), c.background.right(), 1e-9);
    EXPECT_NEAR(placement->background.bottom(), c.background.bottom(), 1e-9);
    EXPECT_EQ(placement->background.topLeft(), QPointF(1, 1));
    // The mouth's top moves down two screen pixels after scaling, 258 * 2.16 + 2 = 559.28, but its
    // bottom stays at 312 * 2.16 = 673.92, so the layer is two pixels shorter. The blink has no
    // such shift.
    const QRectF mouth = PlaceFullLayer(*placement, {310, 258, 80, 54}, FullLayer::CompanionMouth);
    const QRectF blink = PlaceFullLayer(*placement, {68, 388, 48, 22}, FullLayer::UserBlink);
    // The layers scale with the picture; the companion's mouth sits two pixels lower.
    EXPECT_NEAR(mouth.left(), 310 * c.scale, 1e-9);
    EXPECT_NEAR(mouth.top(), 258 * c.scale + 2, 1e-9);
    EXPECT_NEAR(mouth.bottom(), 312 * c.scale, 1e-9);
    EXPECT_NEAR(blink.top(), 388 * c.scale, 1e-9);
    EXPECT_NEAR(blink.right(), 116 * c.scale, 1e-9);
    // Checks against figures written out by hand, so that a mistake shared by the formulas above
    // and the code would still be seen.
    if (!c.mouth.isNull()) {
      EXPECT_NEAR(mouth.top(), c.mouth.top(), 1e-9);
      EXPECT_NEAR(mouth.right(), c.mouth.right(), 1e-9);
    }
    if (!c.blink.isNull()) {
      EXPECT_NEAR(blink.bottom(), c.blink.bottom(), 1e-9);
    }
    // The whole picture lies on the screen.
    EXPECT_LE(placement->background.right(), c.screen.width());
    EXPECT_LE(placement->background.bottom(), c.screen.height());
  }
  // A 4:3 picture keeps its own shape, so its layers still lie over it.
  EXPECT_EQ(PlaceFullBackground({1920, 1080}, {640, 480})->background,
            QRectF(QPointF(1, 1), QPointF(1440, 1080)));
  // An empty picture or an empty screen has no usable scale, so no placement is returned and a
  // caller must test the result before using it.
  EXPECT_FALSE(PlaceFullBackground({1920, 1080}, {}));
  EXPECT_FALSE(PlaceFullBackground({}, {700, 500}));
}

TEST(FullScreenPlacementTest, TextBlocksStayOnScreen) {
  struct Case {
    QSize screen;
    QPointF corner;
    QSizeF text;
    QPointF kept;
  };
  // 1800 + 300 passes 1920, so x becomes 1620, and y becomes 1080 - 40 = 1040. A text larger than
  // the screen would get -100 by that rule; 0 wins, so its beginning stays visible. In the last
  // case the text ends exactly at 800 and 600, which still counts as on the screen, and it is not
  // moved.
  const Case cases[] = {
      {{1920, 1080}, {10, 200}, {300, 40}, {10, 200}},
      {{1920, 1080}, {1800, 1070}, {300, 40}, {1620, 1040}},
      {{1280, 1024}, {-30, -5}, {300, 40}, {0, 0}},
      {{800, 600}, {700, 100}, {900, 700}, {0, 0}},
      {{800, 600}, {600, 590}, {200, 10}, {600, 590}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeepTextOnScreen(c.corner, c.text, c.screen), c.kept)
        << c.screen.width() << "x" << c.screen.height();
}

}  // namespace
