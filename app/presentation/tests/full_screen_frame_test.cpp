// The full-screen frames over a recording world: the mouth and blink pictures the frame numbers
// choose, the layers painted in their places at 1920 x 1080, the text blocks wrapped and kept
// on the screen, dragging and saving, and the keys (Esc, F2, F3, the arrows at the list's ends).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "core/Globals.h"
#include "platform/Screen.h"
#include "platform/ScriptedDialogs.h"
#include "presentation/FullScreenFrame.h"

namespace {

class RecordingFrameWorld : public FullScreenFrameWorld {
 public:
  void showHint() override {}
  void coverScreen(QSize) override {}
  void makeFonts(const FullScreenFont&, const FullScreenFont&) override {}
  void showAndStart() override { ++shows; }
  void leaveFullScreen() override { ++leaves; }
  bool headViewShown() override { return headShown; }
  void enterRenderLoop() override { ++renderLoops; }
  int sceneCount() override { return static_cast<int>(scenes.size()); }
  std::string sceneAt(int index) override { return scenes.at(static_cast<size_t>(index)); }
  void loadScene() override { loaded.push_back(g.CurrentScene.text()); }

  int shows = 0, leaves = 0, renderLoops = 0;
  bool headShown = false;
  std::vector<std::string> scenes{"Beach", "Forest", "Room"};
  std::vector<std::string> loaded;
};

class FullScreenFrameTest : public ::testing::Test {
 protected:
  FullScreenFrameTest() : dialogs(ScriptedDialogs::install()) {
    g = SharedGlobals{};
    g.DataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkpath("Scenes");
    fullScreen = FullScreenState{};
    FullCoordsChanged = false;
    screen::setSizeForTests({1920, 1080});
  }
  ~FullScreenFrameTest() override { screen::setSizeForTests({}); }

  static QImage solid(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
  }
  // A 700 x 500 grey background with every layer at its own place, frame i of each layer in
  // the colour (layer, i).
  void buildScene() {
    fullScreen.screen = QSize(1920, 1080);
    fullScreen.background = solid({700, 500}, QColor(80, 80, 80));
    for (int index = 0; index < kFullLayerCount; ++index) {
      FullScreenLayer& layer = fullScreen.layers[static_cast<size_t>(index)];
      layer.on = true;
      layer.rect = QRect(20 + index * 100, 100, 50, 40);
      for (int frame = 0; frame < 7; ++frame)
        layer.frames.push_back(solid({50, 40}, colourOf(index, frame)));
    }
  }
  static QColor colourOf(int layer, int frame) {
    return QColor(40 * layer + 10, 30 * frame + 5, 200);
  }
  // The colour at the centre of a layer's place in a painted frame.
  QColor centreOf(const QImage& frame, FullLayer layer) const {
    const QPointF at = scaled.layers[static_cast<size_t>(layer)].place.center();
    return frame.pixelColor(at.toPoint());
  }
  QImage paint(const FullScreenFrameNumbers& numbers, const std::string& typed = {},
               const std::string& reply = {}) {
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&frame);
    PaintFullScreenFrame(painter, scaled, fonts, numbers, typed, reply, [this] { ++emptied; });
    return frame;
  }

  QTemporaryDir root;
  ScriptedDialogs& dialogs;
  RecordingFrameWorld world;
  FullScreenScaled scaled;
  FullScreenFonts fonts{MakeFullScreenFont({}), MakeFullScreenFont({})};
  int emptied = 0;
};

TEST_F(FullScreenFrameTest, FrameNumbersChooseTheMouthAndBlinkPictures) {
  const std::vector<std::vector<int>> visemesByMouth = {
      {1, 22}, {16, 19, 20}, {6, 7, 18, 21}, {4, 5, 12, 13}, {2, 3, 10}, {15}, {8, 9, 11, 14, 17}};
  for (int mouth = 0; mouth < 7; ++mouth)
    for (int viseme : visemesByMouth[static_cast<size_t>(mouth)])
      EXPECT_EQ(MouthForViseme(viseme), mouth) << viseme;
  for (int outside : {0, 23, -1}) EXPECT_EQ(MouthForViseme(outside), -1);
  const std::vector<std::pair<int, int>> blinks = {{0, 0}, {1, 0},  {2, 1},  {3, 2},
                                                   {4, 3}, {5, -1}, {-1, -1}};
  for (const auto& [frame, picture] : blinks) EXPECT_EQ(PictureForBlink(frame), picture) << frame;
}

TEST_F(FullScreenFrameTest, LayersArePaintedInTheirPlacesWithTheChosenFrames) {
  buildScene();
  scaled = ScaleFullScene(fullScreen);
  // 700 x 500 on 1920 x 1080: the height fills the screen, scale 2.16, the 7:5 shape kept.
  EXPECT_EQ(scaled.backgroundPlace, QRectF(QPointF(1, 1), QPointF(1512, 1080)));
  FullScreenFrameNumbers numbers;
  numbers.speaker = "Morvek";
  numbers.viseme = 15;  // mouth 5
  numbers.companionBlink = 3;
  numbers.userBlink = 9;  // no blink picture: the grey shows
  numbers.main = 4;
  numbers.trigger = 0;
  QImage frame = paint(numbers);
  EXPECT_EQ(centreOf(frame, FullLayer::CompanionMouth), colourOf(0, 5));
  EXPECT_EQ(centreOf(frame, FullLayer::CompanionBlink), colourOf(1, 2));
  EXPECT_EQ(centreOf(frame, FullLayer::UserMouth), colourOf(2, 0));  // not speaking: at rest
  EXPECT_EQ(centreOf(frame, FullLayer::UserBlink), QColor(80, 80, 80));
  EXPECT_EQ(centreOf(frame, FullLayer::Main), colourOf(4, 3));
  EXPECT_EQ(centreOf(frame, FullLayer::Trigger), QColor(80, 80, 80));
  EXPECT_EQ(frame.pixelColor(1700, 500), QColor(Qt::black));  // right of the 7:5 picture

  // The user speaking with a SAPI 4 voice: her mouth at rest, his by the mouth shape.
  numbers.speaker = "User";
  numbers.userVersion = 4;
  numbers.mouthShape = 6;
  frame = paint(numbers);
  EXPECT_EQ(centreOf(frame, FullLayer::CompanionMouth), colourOf(0, 0));
  EXPECT_EQ(centreOf(frame, FullLayer::UserMouth), colourOf(2, 6));
}

TEST_F(FullScreenFrameTest, TextsAreWrappedAndKeptOnTheScreen) {
  buildScene();
  scaled = ScaleFullScene(fullScreen);
  const std::string longLine =
      "This reply is much longer than four hundred pixels in a font of this size, so it wraps";
  const std::string wrapped = WrapFullScreenText(longLine, fonts.out, 400, {});
  EXPECT_NE(wrapped.find("\r\n"), std::string::npos);
  for (size_t start = 0, end; start < wrapped.size(); start = end + 2) {
    end = std::min(wrapped.find("\r\n", start), wrapped.size());
    const std::string line = wrapped.substr(start, end - start);
    EXPECT_LE(
        MeasureFullScreenText(line.substr(0, line.find_last_not_of(' ') + 1), fonts.out).width(),
        400)
        << line;
  }
  std::string joined = wrapped;
  for (size_t at; (at = joined.find("\r\n")) != std::string::npos;) joined.erase(at, 2);
  EXPECT_EQ(joined, longLine);
  EXPECT_EQ(WrapFullScreenText("short", fonts.out, 400, {}), "short");

  // Dragged past the right and bottom edges: pulled back; a block without a blank that is too
  // wide is drawn as nothing, empties the box and keeps its place.
  fullScreen.text = {5000, 5000, -40, 20};
  paint({}, "typed", "reply");
  const QSizeF typedSize = MeasureFullScreenText("typed", fonts.in);
  EXPECT_FLOAT_EQ(fullScreen.text.inX, static_cast<float>(1920 - typedSize.width()));
  EXPECT_FLOAT_EQ(fullScreen.text.inY, static_cast<float>(1080 - typedSize.height()));
  EXPECT_FLOAT_EQ(fullScreen.text.outX, 0);
  EXPECT_FLOAT_EQ(fullScreen.text.outY, 20);
  fullScreen.text.inX = 700;
  paint({}, std::string(200, 'w'), "");
  EXPECT_EQ(emptied, 1);
  EXPECT_FLOAT_EQ(fullScreen.text.inX, 700);
}

TEST_F(FullScreenFrameTest, DraggingMovesTheBlocksAndLettingGoSavesThem) {
  g.CurrentScene = std::string("Room");
  fullScreen.text = {10, 10, 10, 200};
  FullScreenMouseStep({QPoint(5, 7), false, true});  // the right button: the typed line
  EXPECT_EQ(fullScreen.text, (FullScreenTextPositions{15, 17, 10, 200}));
  FullScreenMouseStep({QPoint(-3, 2), true, true});  // both: both blocks
  EXPECT_EQ(fullScreen.text, (FullScreenTextPositions{12, 19, 7, 202}));
  EXPECT_FALSE(QFile::exists(root.path() + "/Scenes/Room.scn"));
  FullScreenMouseStep({QPoint(100, 100), false, false});
  EXPECT_FALSE(FullCoordsChanged);
  QFile saved(root.path() + "/Scenes/Room.scn");
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_NE(saved.readAll().toStdString().find("FullInTextCoordsX=12;\r\nFullInTextCoordsY=19;"),
            std::string::npos);
  EXPECT_EQ(fullScreen.text, (FullScreenTextPositions{12, 19, 7, 202}));
}

TEST_F(FullScreenFrameTest, KeysActOncePerPressAndStopAtTheListsEnds) {
  g.FullscreenActive = true;
  g.SceneListIndex = -1;
  FullScreenKeyPressed(FullScreenKey::Up, world);
  EXPECT_TRUE(world.loaded.empty());
  for (int press = 0; press < 5; ++press) FullScreenKeyPressed(FullScreenKey::Down, world);
  EXPECT_EQ(world.loaded, (std::vector<std::string>{"Beach", "Forest", "Room"}));
  EXPECT_EQ(world.shows, 3);  // each scene's pictures made once
  EXPECT_EQ(g.SceneListIndex, 2);
  FullScreenKeyPressed(FullScreenKey::Up, world);
  EXPECT_EQ(g.CurrentScene.text(), "Forest");

  FullScreenKeyPressed(FullScreenKey::F3, world);
  EXPECT_FALSE(fullScreen.layer(FullLayer::CompanionBlink).on);
  FullScreenKeyPressed(FullScreenKey::F2, world);
  EXPECT_TRUE(fullScreen.layer(FullLayer::CompanionBlink).on);

  // Esc leaves once; the head view's render pass starts only when a head view is on.
  g.Closing3DView = true;
  FullScreenKeyPressed(FullScreenKey::Escape, world);
  FullScreenKeyPressed(FullScreenKey::Escape, world);
  EXPECT_EQ(world.leaves, 1);
  EXPECT_FALSE(g.FullscreenActive);
  EXPECT_TRUE(g.Engine3DStarted);
  EXPECT_EQ(world.renderLoops, 1);
  g.FullscreenActive = true;
  g.Closing3DView = false;
  g.Engine3DStarted = false;
  FullScreenKeyPressed(FullScreenKey::Escape, world);
  EXPECT_EQ(world.renderLoops, 1);
  EXPECT_FALSE(g.Engine3DStarted);
}

}  // namespace
