// The land's orbit camera and mouse input on the real 3D layer's viewport camera: the defaults
// and bounds, the wraps and clamps, the re-anchoring on the selected object and the turn by the
// third mouse button.
#include <gtest/gtest.h>

#include <QFile>
#include <QPoint>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <memory>

#include "model_files.h"
#include "threed/irrlicht/IrrlichtEngine.h"
#include "threed/land/LandInput.h"
#include "threed/land/LandLevel.h"
#include "threed/land/LandState.h"
#include "threed/land/OrbitCamera.h"

namespace {

using threed::Vector3;

// A software engine, one viewport and a ClassCamera on it are built afresh for each test, which
// then checks the camera's own reads and, where it matters, the viewport camera in the engine.
// Initialize has to come before the reads mean anything. Land state and level are globals shared
// by the tests and the camera, so the fixture resets them on both sides of a test. Places and axes
// are compared within a tolerance, as they come out of trigonometry, while clamped and wrapped
// values are compared exactly.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class OrbitCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    threed::ResetLandState();
    threed::ResetLandLevel();
    threed::EngineStart start = threed::CreateEngine3D(threed::Renderer::Software);
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on a null engine.
    ASSERT_NE(start.engine, nullptr) << start.failure;
    engine = std::move(start.engine);
    view = engine->CreateViewport("land");
    camera = std::make_unique<threed::ClassCamera>(*engine, view);
  }
  // The globals may still hold ids handed out by this test's engine, which mean nothing to the
  // next one.
  void TearDown() override {
    threed::ResetLandState();
    threed::ResetLandLevel();
  }

  // An actor or mesh of the square model, placed at `at`.
  threed::Id placed(bool actor, Vector3 at) {
    const QString file = folder.filePath("square.x");
    // The model is written once per test; later calls load the same file from the fixture's own
    // folder.
    if (!QFile::exists(file)) {
      QFile out(file);
      EXPECT_TRUE(out.open(QIODevice::WriteOnly));
      out.write(QByteArray::fromStdString(SquareModel()));
    }
    const threed::Id id = actor ? engine->CreateActor("a") : engine->CreateMesh("m");
    EXPECT_TRUE(engine->LoadActorFile(id, file.toStdString(), false, false));
    engine->SetActorPosition(id, at);
    return id;
  }

  // Members are destroyed in reverse order: the camera goes before the engine it was built on, and
  // the folder with the model file goes last. Keep this order of declaration.
  QTemporaryDir folder;
  std::unique_ptr<threed::Engine3D> engine;
  threed::Id view = 0;
  std::unique_ptr<threed::ClassCamera> camera;
};

TEST_F(OrbitCameraTest, ReadsAnswerZeroUntilInitializedAndThenTheDefaults) {
  // Writes made before Initialize do not last: the length reads 10 afterwards, not 50, and theta
  // 90, not 30.
  camera->setLength(50);
  camera->setDraw(true);
  camera->setTheta(30);
  EXPECT_FALSE(camera->IsInit());
  EXPECT_EQ(camera->Distance(), 0);
  EXPECT_EQ(camera->Theta(), 0);
  EXPECT_EQ(camera->Position(), Vector3{});
  EXPECT_FALSE(camera->Draw());
  EXPECT_EQ(camera->Length(), 0);

  camera->Initialize();
  EXPECT_TRUE(camera->IsInit());
  EXPECT_EQ(camera->Distance(), 500);
  EXPECT_EQ(camera->Target(), (Vector3{0, 103, -800}));
  EXPECT_EQ(camera->Angles(), (Vector3{90, -19, 0}));
  EXPECT_EQ(camera->LengthMin(), 1);
  EXPECT_EQ(camera->LengthMax(), 1000);
  EXPECT_EQ(camera->Length(), 10);
  EXPECT_TRUE(camera->Draw());
  // The place is the target plus distance times the forward axis. With phi -19 that axis is (0,
  // sin 19, -cos 19), so y is 103 + 500 * 0.32557 = 265.784 and z is -800 - 500 * 0.94552 =
  // -1272.759. The axis therefore points from the target to the camera.
  ExpectNear(camera->Position(), {0, 265.784f, -1272.759f});
  ExpectNear(camera->ForwardAxis(), {0, 0.32557f, -0.94552f});
  ExpectNear(camera->LateralAxis(), {1, 0, 0});
  ExpectNear(camera->VerticalAxis(), {0, 0.94552f, 0.32557f});
  // The viewport's camera stands there, looking at the target.
  ExpectNear(engine->GetCameraPosition(view), camera->Position());
  ExpectNear(engine->GetCameraLookAt(view), {0, 103, -800});
}

TEST_F(OrbitCameraTest, AnglesWrapAndClampAndDistanceAndLengthKeepTheirBounds) {
  camera->Initialize();
  struct Case {
    void (threed::ClassCamera::*write)(float);
    float (threed::ClassCamera::*read)() const;
    float value, expected;
  };
  using C = threed::ClassCamera;
  // Wrapping takes off or adds a single turn: 190 becomes -170, but 600 becomes 240 and stays
  // above 180. Both 180 and -180 are kept as they are. Phi is clamped short of 90, where the
  // camera would stand straight above or below its target. A distance that is not a number falls
  // to the minimum, 1.
  const Case cases[] = {
      {&C::setTheta, &C::Theta, 190, -170},
      {&C::setTheta, &C::Theta, -190, 170},
      {&C::setTheta, &C::Theta, 180, 180},
      {&C::setTheta, &C::Theta, -180, -180},
      {&C::setTheta, &C::Theta, 600, 240},
      {&C::setPhi, &C::Phi, 95, 89.9f},
      {&C::setPhi, &C::Phi, -95, -89.9f},
      {&C::setRho, &C::Rho, 200, -160},
      {&C::setDistance, &C::Distance, 0.5f, 1},
      {&C::setDistance, &C::Distance, 5000, 3000},
      {&C::setDistance, &C::Distance, std::numeric_limits<float>::quiet_NaN(), 1},
      {&C::setLength, &C::Length, 0, 1},
      {&C::setLength, &C::Length, 2000, 1000},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.value);
    const Vector3 before = camera->Position();
    ((*camera).*test.write)(test.value);
    EXPECT_EQ(((*camera).*test.read)(), test.expected);
    // Rho and the length move nothing.
    if (test.write == &C::setRho || test.write == &C::setLength)
      EXPECT_EQ(camera->Position(), before);
    // Each row starts from the default angles, not from what the row before it wrote.
    camera->ResetCamera();
  }
}

TEST_F(OrbitCameraTest, MoveCameraCarriesTargetAndPlaceAlongTheAxes) {
  camera->Initialize();
  const Vector3 target = camera->Target(), place = camera->Position();
  // Read before the move: the first component of MoveCamera runs along this axis, so 10 adds about
  // 3.256 to y and -9.455 to z, for target and place alike.
  const Vector3 forward = camera->ForwardAxis();
  camera->MoveCamera({0, 0, 0});
  EXPECT_EQ(camera->Target(), target);
  ExpectNear(camera->Position(), place);
  camera->MoveCamera({10, 0, 0});
  ExpectNear(camera->Target(),
             {target.x + 10 * forward.x, target.y + 10 * forward.y, target.z + 10 * forward.z});
  ExpectNear(camera->Position(),
             {place.x + 10 * forward.x, place.y + 10 * forward.y, place.z + 10 * forward.z});
}

TEST_F(OrbitCameraTest, Init2AnchorsOnTheSelectedObjectKeepingDistanceAndDirection) {
  camera->Initialize();
  threed::LandState& land = threed::land();
  land.CharAActor = placed(true, {40, 5, 60});
  const threed::Id mesh = placed(false, {-300, 20, 10});
  const threed::Id actor = placed(true, {200, -10, -50});
  auto& level = threed::landLevel();
  level.Models[3].object = mesh;
  level.Models[4].object = actor;
  // Tells Init2 which kind of object to ask for its position; model 3, a mesh, keeps the flag as
  // the reset left it.
  level.Models[4].line.actor = true;

  // Neither kind: the origin. The camera is carried to look at it from where it looked.
  land.SelectedObjectKind = "Nothing";
  // Taken before Init2: the target jumps to the origin, and an unchanged rotation shows that the
  // camera was shifted, not turned.
  const Vector3 rotation = threed::CameraRotation(*engine, view);
  camera->Init2();
  EXPECT_EQ(camera->Target(), Vector3{});
  ExpectNear(threed::CameraRotation(*engine, view), rotation, 1e-2f);
  ExpectNear(engine->GetCameraLookAt(view), {0, 0, 0});

  // The camera already looking at its target stays where it is.
  const Vector3 place = engine->GetCameraPosition(view);
  camera->Init2();
  ExpectNear(engine->GetCameraPosition(view), place, 1e-2f);

  // The companion, raised by the look height; distance bound 100 from now on.
  land.SelectedObjectKind = "CharA";
  land.CompanionLookHeight = 100;
  camera->Init2();
  ExpectNear(camera->Target(), {40, 105, 60});
  camera->setDistance(150);
  // 150 was within the earlier bound of 3000; after Init2 on the companion it is cut to 100.
  EXPECT_EQ(camera->Distance(), 100);
  // ResetTarget after Init2: the length 0, below its minimum.
  EXPECT_EQ(camera->Length(), 0);

  land.SelectedObjectKind = "Model";
  level.SelectedModel = 4;
  camera->Init2();
  ExpectNear(camera->Target(), {200, -10, -50});
  level.SelectedModel = 3;
  camera->Init2();
  ExpectNear(camera->Target(), {-300, 20, 10});
  level.SelectedModel = 1001;
  // An index outside the models throws instead of falling back to the origin.
  EXPECT_THROW(camera->Init2(), std::out_of_range);
}

TEST_F(OrbitCameraTest, TheThirdButtonTurnsTheCameraAndTheCursorIsAlwaysKept) {
  camera->Initialize();
  QPoint cursor(7, 9);
  // The cursor is captured by reference, so assigning to it later is what the next update reads.
  threed::ClassInput input(*camera, [&cursor] { return cursor; });
  EXPECT_FALSE(input.IsInit());
  EXPECT_FALSE(input.MouseActive());
  EXPECT_FALSE(input.ScreenShotRequested());
  input.setMouseX(5);
  EXPECT_EQ(input.MouseX(), 0);
  // Initialize switches the mouse back on, so this early false does not survive it.
  input.setMouseActive(false);  // stored before initialising
  input.Initialize({});
  EXPECT_TRUE(input.IsInit());
  EXPECT_TRUE(input.MouseActive());
  EXPECT_EQ(input.MouseX(), 7);
  EXPECT_EQ(input.MouseY(), 9);

  struct Case {
    const char* name;
    bool active;
    int button;  // 0 left, 1 right, 2 middle, -1 none
    float theta, phi;
  };
  // Half a degree a unit, taken off: dx 10 turns theta from 90 to 85, and dy 4 turns phi from -19
  // to -21.
  const Case cases[] = {{"no button", true, -1, 90, -19},
                        {"middle", true, 2, 85, -21},
                        {"left", true, 0, 90, -19},
                        {"right", true, 1, 90, -19},
                        {"middle, mouse off", false, 2, 90, -19}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    camera->ResetCamera();
    input.setMouseActive(test.active);
    threed::MouseState reading;
    reading.dx = 10;
    reading.dy = 4;
    if (test.button >= 0) reading.buttons[test.button] = true;
    // The button number doubles as the cursor's x, so neighbouring rows expect different values
    // and a stale one would show, even with the mouse off.
    cursor = QPoint(test.button, 3);
    input.FrameUpdate(reading);
    EXPECT_FLOAT_EQ(camera->Theta(), test.theta);
    EXPECT_FLOAT_EQ(camera->Phi(), test.phi);
    EXPECT_EQ(input.MouseX(), test.button);
    EXPECT_FALSE(input.ScreenShotRequested());
  }
}

}  // namespace
