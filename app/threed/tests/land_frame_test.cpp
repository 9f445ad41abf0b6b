// The land's frame against the recording fake (text measured 10 pixels a character, 20 a line)
// on the shipped "Sanctuary": the chat text placed and faded by its counts, the mouse wheel's
// aim height and the camera's tilt kept within its bounds, and a frame that changed nothing
// not drawn again.
#include <QDir>
#include <QFile>
#include <QTest>
#include <cmath>

#include "core/settings/DefaultDataRoot.h"
#include "threed/irrlicht/IrrlichtEngine.h"
#include "threed/land/LandFrameLoop.h"
#include "threed/land/LandLevel.h"
#include "threed/land/LandModels.h"
#include "threed/land/LandState.h"
#include "threed/land/OrbitCamera.h"
#include "threed/land/WorldBuilder.h"
#include "threed_fixture.h"

namespace {

using threed::Vector3;

class LandView : public threed::LandWindowView {
 public:
  int emptied = 0;
  bool panel = true, timers = false;
  int covered = 0;
  int clientWidth() override { return 966; }
  int coveredLeft() override { return covered; }
  void emptyChatBox() override { ++emptied; }
  void showBuilderPanel(bool shown) override { panel = shown; }
  void startCompanionTimers() override { timers = true; }
  QPoint cursorPosition() override { return {}; }
};

class MouseSurface : public FakeSurface {
 public:
  threed::MouseState next;
  threed::MouseState takeMouse() override {
    const threed::MouseState taken = next;
    next = {};
    return taken;
  }
};

class LandFrameTest : public ThreeDFixture {
 protected:
  // The land's own engine (the software renderer) in place of the recording fake.
  virtual bool realEngine() const { return false; }
  void SetUp() override {
    ThreeDFixture::SetUp();
    if (realEngine())
      threed::setEngineMaker([] { return threed::CreateEngine3D(threed::Renderer::Software); });
    const QString from = shippedDataFolder() + "/3DMedia/Data/Levels";
    const QString to = root.path() + "/3DMedia/Data/Levels";
    ASSERT_TRUE(QDir().mkpath(to));
    for (const QString& name : QDir(from).entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(from + "/" + name, to + "/" + name));
    surface.width = 966;
    surface.height = 731;
    threed::RegisterView(threed::kLandView, &surface);
    threed::setLandWindowView(&view);
    threed::Init3DEngine();
    g.Engine3DStarted = true;
    threed::InitMorvek3DB();
    ASSERT_NE(threed::landObjects(), nullptr);
    EXPECT_TRUE(view.timers);
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shown().front().text;
    viewport = threed::threeD().ViewportBody;
  }
  void TearDown() override {
    g.Engine3DStarted = false;
    threed::setLandWindowView(nullptr);
    threed::UnregisterView(threed::kLandView, &surface);
    threed::ResetLand();
    threed::ResetLandLevel();
    ThreeDFixture::TearDown();
  }
  // The text drawn by the last frame.
  std::vector<std::string> drawnText() {
    std::vector<std::string> texts = fake->callsStartingWith({"DrawText("});
    fake->calls.clear();
    return texts;
  }

  LandView view;
  MouseSurface surface;
  threed::Id viewport = 0;
};

TEST_F(LandFrameTest, TheChatTextIsPlacedAndFadedByItsCounts) {
  g.OutMessage3D = "Hello there";
  threed::LandState& land = threed::land();
  land.LandInMessage = "Hi";
  const int out = fake->FontIndex("outmessage"), in = fake->FontIndex("inmessage");
  struct Case {
    int16_t fade;
    const char* line;
  };
  // The reply is 20 pixels high: the line stands at 15 + the count, its opacity count / 50.
  const Case cases[] = {{50, "\"Hi\", 10, 65, (1 1 1 1)"},
                        {25, "\"Hi\", 10, 40, (1 1 1 0.5)"},
                        {0, "\"Hi\", 10, 15, (1 1 1 0)"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.fade);
    land.LandInMessageFade = test.fade;
    fake->calls.clear();
    threed::RenderLoopMorvek3D(20);
    const std::vector<std::string> texts = drawnText();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0],
              "DrawText(\"Hello there\", 10, 25, (1 1 1 1), " + std::to_string(out) + ")");
    EXPECT_EQ(texts[1], std::string("DrawText(") + test.line + ", " + std::to_string(in) + ")");
  }
  EXPECT_FLOAT_EQ(land.LandOutMessageHeight, 20);
  // Nothing changed: the frame is not drawn again.
  threed::RenderLoopMorvek3D(20);
  EXPECT_TRUE(drawnText().empty());
}

TEST_F(LandFrameTest, TheChatTextStandsRightOfTheBuilderPanelWhileItShows) {
  // 74 characters: one line across the whole view (10 pixels a character), two beside the panel.
  g.OutMessage3D = "Tell me about the walk and the sea and the gulls over the old harbour wall";
  threed::land().LandInMessage = "Hi";
  struct Case {
    int covered;
    const char* x;
    size_t lines;
  };
  const Case cases[] = {{362, "372", 2}, {0, "10", 1}, {362, "372", 2}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.covered);
    view.covered = test.covered;
    fake->calls.clear();
    // Only the panel changed since the last frame: the frame is drawn again all the same.
    threed::RenderLoopMorvek3D(20);
    const std::vector<std::string> texts = drawnText();
    ASSERT_EQ(texts.size(), 2u);
    for (const std::string& text : texts)
      EXPECT_NE(text.find(std::string("\", ") + test.x + ", "), std::string::npos) << text;
    size_t lines = 1;
    for (size_t at = texts[0].find("\r\n"); at != std::string::npos;
         at = texts[0].find("\r\n", at + 2))
      ++lines;
    EXPECT_EQ(lines, test.lines) << texts[0];
  }
}

TEST_F(LandFrameTest, TheWheelRaisesTheAimWithinItsBoundsAndTheTiltStaysWithin45Degrees) {
  threed::LandState& land = threed::land();
  struct Case {
    int32_t height, wheel, expected;
  };
  const Case cases[] = {{100, 10, 100},   {101, 10, 102},  {100, 120, 106},
                        {100, 4000, 200}, {100, -4000, 0}, {100, 0, 100}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.wheel);
    land.CompanionLookHeight = test.height;
    surface.next.wheel = test.wheel;
    threed::RenderLoopMorvek3D(20);
    EXPECT_EQ(land.CompanionLookHeight, test.expected);
  }
  // A wheel notch forward takes the camera 40 units nearer (the aim rises by 6 with it).
  const auto distance = [&] {
    const Vector3 a = fake->GetCameraPosition(viewport), b = fake->GetCameraLookAt(viewport);
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
  };
  land.CompanionLookHeight = 100;
  threed::RenderLoopMorvek3D(20);
  const double before = distance();
  surface.next.wheel = 120;
  threed::RenderLoopMorvek3D(20);
  EXPECT_NEAR(distance(), before - 40, 1.0);

  struct Tilt {
    float tilt, expected;
  };
  for (const Tilt& test : {Tilt{-45.5f, -44}, Tilt{-45, -45}, Tilt{45.5f, 44}, Tilt{30, 30}}) {
    SCOPED_TRACE(test.tilt);
    threed::SetCameraRotation(*fake, viewport, {test.tilt, 20, 0});
    threed::RenderLoopMorvek3D(20);
    EXPECT_NEAR(threed::CameraRotation(*fake, viewport).x, test.expected, 0.01);
  }
}

// The lamp stands to the land's camera as it stands to the head's: 300 above and 200 behind,
// from whichever side the camera looks; a frame places it for the land's view only.
TEST_F(LandFrameTest, TheLampFollowsTheCameraAboveAndBehindIt) {
  const auto Show = [](auto value) { return threed::RecordingEngine::Show(value); };
  const threed::Id lamp = threed::threeD().LightIds[0];
  struct Case {
    Vector3 eye, target, expected;
  };
  const Case cases[] = {
      {{0, 100, -500}, {0, 100, 0}, {0, 400, -700}},     // looking along +z, as the head's
      {{50, 120, 600}, {50, 90, 0}, {50, 420, 800}},     // from her other side, looking down
      {{-300, 0, 0}, {0, 0, 0}, {-500, 300, 0}},         // from the side
      {{10, 900, 20}, {10, 100, 20}, {10, 1200, -180}},  // straight down: behind is -z
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.expected.x);
    fake->SetCameraPosition(viewport, test.eye);
    fake->SetCameraLookAt(viewport, test.target);
    fake->calls.clear();
    threed::PlaceLandLamp(*fake, viewport);
    EXPECT_EQ(fake->callsStartingWith({"SetViewLight("}),
              std::vector<std::string>{"SetViewLight(" + Show(viewport) + ", " + Show(lamp) + ", " +
                                       Show(test.expected) + ")"});
  }
  fake->calls.clear();
  threed::RenderLoopMorvek3D(20);
  const std::vector<std::string> placed = fake->callsStartingWith({"SetViewLight("});
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed.front().rfind("SetViewLight(" + Show(viewport) + ", " + Show(lamp) + ", ", 0),
            0u);
  EXPECT_TRUE(fake->callsStartingWith({"SetLightPosition("}).empty());
}

TEST_F(LandFrameTest, TheBuilderKeysActOnlyTogetherAndF6GivesTheCameraBackToHer) {
  threed::LandState& land = threed::land();
  threed::LandKeys(true, false, false);
  EXPECT_TRUE(view.panel);
  threed::LandKeys(false, false, true);
  EXPECT_FALSE(view.panel);
  EXPECT_FALSE(land.BuilderMode);
  land.SelectedObjectKind = "Model";
  threed::LandKeys(true, false, false);
  threed::LandKeys(false, true, false);
  EXPECT_FALSE(view.panel);
  threed::LandKeys(true, true, false);
  EXPECT_TRUE(view.panel);
  EXPECT_TRUE(land.BuilderMode);
  threed::LandKeys(true, true, true);  // all three: hidden
  EXPECT_FALSE(view.panel);
  EXPECT_EQ(land.SelectedObjectKind, "CharA");
}

// The camera over the shipped land drawn by its own engine: a middle-button drag up, a wheel
// out from a low view and a place no camera can stand at all leave it over the ground and the
// terrain's square; a model cannot be sent off the land, which would take the camera with it.
class LandCameraTest : public LandFrameTest {
 protected:
  bool realEngine() const override { return true; }
  // Where the camera stands, when it is not over the land.
  std::string offTheLand() {
    threed::Engine3D& engine = *threed::threeD().Engine;
    const Vector3 eye = engine.GetCameraPosition(viewport);
    Vector3 low, high;
    engine.GetLandscapeBox(threed::landLevel().Land, low, high);
    const float ground = engine.HeightAt(threed::landLevel().Land, eye.x, eye.z);
    const bool over = eye.x >= low.x && eye.x <= high.x && eye.z >= low.z && eye.z <= high.z &&
                      eye.y >= ground + threed::kCameraAboveGround - 0.01f;
    if (over) return {};
    return "(" + std::to_string(eye.x) + ", " + std::to_string(eye.y) + ", " +
           std::to_string(eye.z) + ") over ground " + std::to_string(ground);
  }
};

TEST_F(LandCameraTest, TheCameraStaysOverTheLandWhereverItIsSent) {
  threed::Engine3D& engine = *threed::threeD().Engine;
  ASSERT_EQ(offTheLand(), "");
  for (int frame = 0; frame < 40; ++frame) {
    surface.next.buttons[2] = true;
    surface.next.dy = -40;  // the middle button dragged up: the orbit sinks below her
    threed::RenderLoopMorvek3D(20);
    ASSERT_EQ(offTheLand(), "") << "drag frame " << frame;
  }
  for (int frame = 0; frame < 40; ++frame) {
    surface.next.wheel = -1200;  // the wheel out, from that low view
    threed::RenderLoopMorvek3D(20);
    ASSERT_EQ(offTheLand(), "") << "wheel frame " << frame;
  }
  engine.SetCameraPosition(viewport, {1e30f, 1e30f, -1e30f});
  threed::RenderLoopMorvek3D(20);
  EXPECT_EQ(offTheLand(), "");
  for (int frame = 0; frame < 3; ++frame) threed::RenderLoopMorvek3D(20);
  EXPECT_EQ(offTheLand(), "") << "found again for good";

  // A model chosen and given an X beyond the land: refused with a message, the model stays.
  threed::LandLevelState& level = threed::landLevel();
  ASSERT_FALSE(level.ModelList.empty());
  threed::builder().SelectionKind = "Model";
  threed::land().SelectedObjectKind = "Model";
  level.SelectedModel = level.ModelList.front();
  threed::builder().EditPosition = true;
  const threed::PlacedModel& model = level.Models[static_cast<size_t>(level.SelectedModel)];
  const Vector3 before = model.line.actor ? engine.GetActorPosition(model.object)
                                          : engine.GetMeshPosition(model.object);
  for (const char* text : {"1e30", "-90000"}) {
    const auto refusal = threed::SetSelectedComponent(engine, engine, 0, text);
    ASSERT_TRUE(refusal) << text;
    EXPECT_NE(refusal->find("on the land"), std::string::npos) << *refusal;
  }
  EXPECT_FALSE(threed::SetSelectedComponent(engine, engine, 0, "120"));
  const Vector3 after = model.line.actor ? engine.GetActorPosition(model.object)
                                         : engine.GetMeshPosition(model.object);
  EXPECT_EQ(after.x, 120);
  EXPECT_EQ(after.y, before.y);
  threed::RenderLoopMorvek3D(20);
  EXPECT_EQ(offTheLand(), "");
}

}  // namespace
