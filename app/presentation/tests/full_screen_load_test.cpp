// The full-screen mode's start and scene load, over a recording world in place of the windows.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/Globals.h"
#include "platform/Screen.h"
#include "platform/ScriptedDialogs.h"
#include "presentation/FullScreenLoad.h"
#include "scene_test_support.h"

namespace {

// Each call adds one word to a single list, so a test can compare the order of the whole start in
// one go. The list holds no arguments, so the covered size and the two fonts are kept in fields of
// their own.
class RecordingFullScreenWorld : public FullScreenWorld {
 public:
  void showHint() override { calls.push_back("hint"); }
  void coverScreen(QSize size) override {
    calls.push_back("cover");
    covered = size;
  }
  void makeFonts(const FullScreenFont& out, const FullScreenFont& in) override {
    calls.push_back("fonts");
    outFont = out;
    inFont = in;
  }
  void showAndStart() override { calls.push_back("show"); }

  std::vector<std::string> calls;
  QSize covered;
  FullScreenFont outFont, inFont;
};

class FullScreenLoadTest : public ::testing::Test, protected SceneFixture {
 protected:
  // The full-screen state is global, and a ready flag left by an earlier test would make the next
  // entry skip the cover and fonts steps. It is therefore reset here, along with the scene name
  // and the screen size.
  FullScreenLoadTest() : dialogs(ScriptedDialogs::install()) {
    fullScreen = FullScreenState{};
    g.CurrentScene = std::string("Room");
    screen::setSizeForTests({1280, 1024});
  }
  ~FullScreenLoadTest() override { screen::setSizeForTests({}); }

  // A mask whose left half is opaque and right half clear.
  void writeMask() {
    // Columns 0 to 3 stay white and 4 to 7 turn black. The mask is smaller than the 20 x 10 frames
    // and is stretched over them, so frame column 2 falls in the white part and column 18 in the
    // black.
    QImage mask(8, 8, QImage::Format_RGB32);
    mask.fill(Qt::white);
    for (int y = 0; y < 8; ++y)
      for (int x = 4; x < 8; ++x) mask.setPixel(x, y, 0xFF000000);
    mask.save(root.path() + "/Images/FullAlpha1.jpg", "JPG", 100);
  }
  // Eight characters hold "Error " and a two-digit number, so the checks do not depend on the rest
  // of the message.
  std::vector<std::string> errorsShown() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs.shown()) texts.push_back(shown.text.substr(0, 8));
    return texts;
  }

  ScriptedDialogs& dialogs;
  RecordingFullScreenWorld world;
};

TEST_F(FullScreenLoadTest, HintFirstThenSetUpOnceThenOnlyTheScene) {
  writeMask();
  writePicture("Room.jpg", {70, 50}, Qt::darkBlue);
  writeFrames("Mouth", 7, {20, 10});
  writeScene("Room", "BG=Room.jpg;XM=Mouth01.bmp;XMx=5;XMy=6;FullInTextCoordsX=33;\r\n");
  // Set beforehand so that the check after EnterFullScreen proves the entry clears it.
  g.Engine3DStarted = true;

  // With the hint on, entering stops after showing it: the mode already counts as active but is
  // not ready, and nothing is covered or loaded until ContinueFullScreen.
  EnterFullScreen(world);
  EXPECT_EQ(world.calls, std::vector<std::string>{"hint"});
  EXPECT_TRUE(g.FullscreenActive);
  EXPECT_FALSE(g.Engine3DStarted);
  EXPECT_FALSE(fullScreen.FullscreenReady);

  ContinueFullScreen(world);
  EXPECT_EQ(world.calls, (std::vector<std::string>{"hint", "cover", "fonts", "show"}));
  EXPECT_TRUE(dialogs.shown().empty());  // no settings file: the defaults, without a box
  EXPECT_EQ(world.covered, QSize(1280, 1024));
  EXPECT_EQ(world.outFont, FullScreenFont{});
  EXPECT_TRUE(fullScreen.FullscreenReady);
  EXPECT_EQ(fullScreen.screen, QSize(1280, 1024));
  EXPECT_EQ(fullScreen.background.size(), QSize(70, 50));
  // The scene gives only the typed line's x, 33; the other three values are the starting ones.
  EXPECT_EQ(fullScreen.text, (FullScreenTextPositions{33, 10, 10, 200}));

  const FullScreenLayer& mouth = fullScreen.layer(FullLayer::CompanionMouth);
  ASSERT_TRUE(mouth.on);
  ASSERT_EQ(mouth.frames.size(), 7u);
  // The corner comes from XMx= and XMy=, the size from the frame pictures.
  EXPECT_EQ(mouth.rect, QRect(5, 6, 20, 10));
  // Each frame is its own picture, opaque where the mask is white and clear where it is black.
  const QImage& second = mouth.frames[1];
  EXPECT_EQ(QColor(second.pixel(2, 5)).rgb(), frameColour(2).rgb());
  // The mask went through JPEG, which does not keep exact values, so the alpha is checked against
  // limits near 255 and 0.
  EXPECT_GT(qAlpha(second.pixel(2, 5)), 240);
  EXPECT_LT(qAlpha(second.pixel(18, 5)), 15);
  EXPECT_FALSE(fullScreen.layer(FullLayer::CompanionBlink).on);

  // A moved text block survives the next entry; a scene without the mouth switches it off.
  fullScreen.text.outY = 321;
  writeScene("Room", "XB=Mouth01.bmp;\r\n");
  world.calls.clear();
  // Without the hint one call runs through to the show step. Cover and fonts are missing from the
  // list because the first entry already made the mode ready.
  g.DoNotShowFullscreenInfo = true;
  EnterFullScreen(world);
  EXPECT_EQ(world.calls, std::vector<std::string>{"show"});
  EXPECT_FALSE(fullScreen.layer(FullLayer::CompanionMouth).on);
  EXPECT_TRUE(fullScreen.layer(FullLayer::CompanionBlink).on);
  EXPECT_EQ(fullScreen.text.outY, 321);
  EXPECT_EQ(fullScreen.background.size(), QSize(70, 50));  // no "BG=": the background stays
}

TEST_F(FullScreenLoadTest, ProblemsAreReportedAndLeaveTheirPartAsItWas) {
  writePicture("Room.jpg", {70, 50}, Qt::darkBlue);
  writeScene("Room", "BG=Room.jpg;\r\n");
  g.DoNotShowFullscreenInfo = true;
  QFile settings(root.path() + "/Data/FullScreenSettings.dat");
  QDir(root.path()).mkpath("Data");
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  // "huge" is refused and the size stays 36, but reading goes on, so the bold switch on the next
  // line still takes effect.
  settings.write("BotFontFullSize=huge\nUserFontFullBold=True\n");
  settings.close();

  EnterFullScreen(world);
  EXPECT_EQ(errorsShown(), std::vector<std::string>{"Error 13"});
  EXPECT_EQ(world.outFont.size, 36);
  EXPECT_TRUE(world.inFont.bold);
  // No mask was written here. It stays null without a box of its own, as the single Error 13 above
  // shows.
  EXPECT_TRUE(fullScreen.alphaMask.isNull());

  dialogs.clear();
  // Three faults in one text: a missing background, missing mouth frames and a position that is no
  // number. Each gives one problem and one box, in the same order, and the seven absent frames
  // count once for their layer.
  writeScene("Room", "BG=Gone.jpg;XM=Lips01.bmp;XMx=4;FullOutTextCoordsX=wide;\r\n");
  const auto problems = LoadFullScene(world);
  EXPECT_EQ(problems,
            (std::vector<FullSceneProblem>{{53, "BG="}, {53, "XM="}, {13, "FullOutTextCoordsX="}}));
  EXPECT_EQ(errorsShown(), (std::vector<std::string>{"Error 53", "Error 53", "Error 13"}));
  // The picture from the first load is kept when the new one cannot be read.
  EXPECT_EQ(fullScreen.background.size(), QSize(70, 50));
  EXPECT_EQ(fullScreen.text.outX, 10);
  // The missing frames are empty pictures; the layer sits where the scene says.
  const FullScreenLayer& mouth = fullScreen.layer(FullLayer::CompanionMouth);
  EXPECT_TRUE(mouth.on);
  EXPECT_TRUE(mouth.frames.front().isNull());
  // XMx= gives 4; there is no XMy=, so y is 0.
  EXPECT_EQ(mouth.rect.topLeft(), QPoint(4, 0));
}

// The default data root the build makes, as a first run installs it.
TEST_F(FullScreenLoadTest, DefaultSceneOnTheBuiltDataRoot) {
  // MORVEK_BINARY_DIR must be set by the test run, since a std::string cannot be built from the
  // null that getenv returns otherwise.
  g.DataRoot = std::string(std::getenv("MORVEK_BINARY_DIR")) + "/bin/data/";
  g.CurrentScene = std::string("Mira");
  g.DoNotShowFullscreenInfo = true;
  EnterFullScreen(world);
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_TRUE(world.outFont.bold);
  // 30 and 28 differ from the default 36, so they show that the settings file was really read.
  EXPECT_EQ(world.outFont.pointSize(), 30);
  EXPECT_EQ(world.inFont.pointSize(), 28);
  EXPECT_FALSE(fullScreen.alphaMask.isNull());
  EXPECT_EQ(fullScreen.background.size(), QSize(700, 500));
  // The corners come from the scene file and the sizes from the pictures, so a change to either in
  // the default data must be matched here.
  const struct {
    FullLayer layer;
    QRect rect;
  } layers[] = {{FullLayer::CompanionMouth, {310, 258, 80, 54}},
                {FullLayer::CompanionBlink, {280, 142, 140, 80}},
                {FullLayer::UserMouth, {74, 415, 36, 22}},
                {FullLayer::UserBlink, {68, 388, 48, 22}}};
  for (const auto& [layer, rect] : layers) {
    const FullScreenLayer& loaded = fullScreen.layer(layer);
    EXPECT_TRUE(loaded.on);
    EXPECT_EQ(loaded.rect, rect);
    for (const QImage& frame : loaded.frames) EXPECT_EQ(frame.size(), rect.size());
  }
  EXPECT_FALSE(fullScreen.layer(FullLayer::Main).on);
}

}  // namespace
