// The land's start-up and frame.
#include "threed/land/LandFrameLoop.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "platform/ErrorReport.h"
#include "threed/land/CompanionFace.h"
#include "threed/land/LandLevel.h"
#include "threed/land/LandModels.h"
#include "threed/land/LandState.h"
#include "threed/land/OrbitCamera.h"
#include "threed/land/WorldBuilder.h"
#include "threed/views/RenderPass.h"
#include "threed/views/TextWrap.h"
#include "threed/views/ThreeDSetup.h"
#include "threed/views/ThreeDState.h"

namespace threed {
namespace {

constexpr const char* kWindow = "Morvek3D";
constexpr const char* kInFont = "inmessage";
constexpr const char* kOutFont = "outmessage";

LandCharacters& characters() {
  static LandCharacters hooks;
  return hooks;
}

// The pointer does not own the window. InitMorvek3DB reads it at the start; a land already built
// keeps its own reference, so a later change here does not reach the objects made before.
LandWindowView*& windowView() {
  static LandWindowView* view = nullptr;
  return view;
}

std::unique_ptr<LandObjects>& objects() {
  static std::unique_ptr<LandObjects> made;
  return made;
}

// What the last drawn frame showed besides the scene.
struct Shown {
  std::string out, in;
  // The -1 sizes match no real view, so the first frame after the start or after ResetLand differs
  // from this record and is drawn.
  int16_t fade = -1, top = -1;
  int width = -1, height = -1, covered = -1, coveredHeight = -1;
  // A value added to the struct must be compared here too; otherwise a change in it alone would
  // leave the old picture standing.
  bool operator==(const Shown& o) const {
    return out == o.out && in == o.in && fade == o.fade && top == o.top && width == o.width &&
           height == o.height && covered == o.covered && coveredHeight == o.coveredHeight;
  }
};
Shown& shown() {
  static Shown last;
  return last;
}

// The texts stand 10 pixels right of the view's free left edge and wrap at 5 pixels short of
// its right edge. The free edge is the builder panel's right side while the panel shows, so
// that her reply is never drawn under it.
void DrawChatText(ScreenTextInput& engine, LandWindowView& view) {
  LandState& state = land();
  const auto empty = [&view] { view.emptyChatBox(); };
  engine.BeginTextBatch(false);
  const int covered = std::max(0, view.coveredLeft());
  // The clamp comes before the cast, so an extreme width cannot wrap round in 16 bits. With a
  // client width of 800 and 200 pixels covered, w is 595 and x is 210.
  const auto w = static_cast<int16_t>(std::clamp(view.clientWidth() - 5 - covered, -32768, 32767));
  const auto x = static_cast<float>(10 + covered);
  const std::string out = WordWrapText(engine, g.OutMessage3D, kOutFont, w, empty);
  const float h = state.LandOutMessageHeight;
  // The reply fades as it moves up past the top edge. With a height of 75, a top of 25 gives
  // opacity 1, -25 gives 0.5 and -75 gives 0. The height is the one the last frame stored, since
  // this frame's text is measured only after it is drawn.
  const float a = (state.LandOutMessageTop + h) / (h + 25);
  engine.DrawText(out, x, state.LandOutMessageTop, Colour4{1, 1, 1, std::clamp(a, 0.0f, 1.0f)},
                  engine.FontIndex(kOutFont));
  const float height =
      static_cast<float>(engine.MeasureText(out, engine.FontIndex(kOutFont)).height());
  state.LandOutMessageHeight = height;
  const std::string in = WordWrapText(engine, state.LandInMessage, kInFont, w, empty);
  const int16_t f = state.LandInMessageFade;
  const float opacity = static_cast<float>(f * 2) / 100;
  // The fade count sets both opacity and place: 50 gives opacity 1, 25 gives 0.5, and each tick
  // down also lifts the line by one pixel. With a reply height of 100 it goes from y 125 at 50
  // towards 75 at 0.
  engine.DrawText(in, x, height - height / 4 + f, Colour4{1, 1, 1, std::clamp(opacity, 0.0f, 1.0f)},
                  engine.FontIndex(kInFont));
  engine.EndTextBatch();
}

// The camera stays over the land: within the terrain's square and kCameraAboveGround over its
// ground, whatever the orbit, the wheel or a moved object asked; a place that is no number
// (an orbit around an object sent to 1e30) takes the land's start place again.
void KeepCameraOverLand(SceneViews& views, const Terrain3D& terrain, Id viewport) {
  const Id ground = landLevel().Land;
  Vector3 low, high;
  terrain.GetLandscapeBox(ground, low, high);
  // Without a terrain box of some width and depth there is nothing to hold the camera to, and
  // std::clamp must not be given a low bound above its high one. Written as a negation, the test
  // also returns when a bound is not a number.
  if (!(high.x > low.x && high.z > low.z)) return;
  Vector3 eye = views.GetCameraPosition(viewport);
  const Vector3 target = views.GetCameraLookAt(viewport);
  const Vector3 was = eye;
  if (!std::isfinite(eye.x) || !std::isfinite(eye.y) || !std::isfinite(eye.z))
    eye = kLandCameraStart;
  eye.x = std::clamp(eye.x, low.x, high.x);
  eye.z = std::clamp(eye.z, low.z, high.z);
  // The ground height is read after x and z are clamped, so it belongs to the place where the
  // camera will really stand. The camera is only ever raised here, never lowered.
  eye.y = std::max(eye.y, terrain.HeightAt(ground, eye.x, eye.z) + kCameraAboveGround);
  if (eye == was) return;
  views.SetCameraPosition(viewport, eye);
  const bool aimed = std::isfinite(target.x) && std::isfinite(target.y) && std::isfinite(target.z);
  // An aim that is not finite is replaced by a level look towards the vertical axis through the
  // world's origin. A finite aim is left alone, even when the eye was moved.
  if (!aimed) views.SetCameraLookAt(viewport, {0, eye.y, 0});
}

// The wheel, the tilt clamp and the orbit, as the frame's camera step.
void CameraMovement(LandObjects& objects, MouseState reading) {
  LandState& state = land();
  Engine3D& engine = objects.engine;
  state.LandMouseButton1 = reading.buttons[0];
  state.LandMouseButton2 = reading.buttons[1];
  Vector3 rotation = CameraRotation(engine, objects.viewport);
  // A pitch past 45 degrees is set back to 44, one degree inside the limit, with the other two
  // angles kept: -50 becomes -44. The rotation is then read again, so the upper test works on the
  // corrected camera.
  if (rotation.x < -45) SetCameraRotation(engine, objects.viewport, {-44, rotation.y, rotation.z});
  rotation = CameraRotation(engine, objects.viewport);
  if (rotation.x > 45) SetCameraRotation(engine, objects.viewport, {44, rotation.y, rotation.z});
  const int32_t d = reading.wheel;
  // The sum is rounded to a whole number, ties going to the even one in the default rounding mode.
  // A full notch of 120 turns 100 into 106, while a change of 10 leaves 100 (100.5 rounds to 100)
  // but turns 101 into 102.
  const double raised = std::nearbyint(state.CompanionLookHeight + d / 20.0);
  state.CompanionLookHeight = static_cast<int32_t>(std::clamp(raised, 0.0, 200.0));
  ClassCamera& camera = *objects.Camera3DControl;
  camera.Init2();
  objects.Input3DControl->FrameUpdate(reading);
  camera.FrameUpdate();
  MoveCameraAlongView(engine, objects.viewport, static_cast<float>(d) / 3);
  // The second reading of the same frame: the buttons held, no further movement.
  reading.dx = reading.dy = 0;
  camera.Init2();
  objects.Input3DControl->FrameUpdate(reading);
  camera.FrameUpdate();
  // This comes last because the orbit and the wheel have both moved the camera by now; an earlier
  // check could be undone by them.
  KeepCameraOverLand(engine, engine, objects.viewport);
}

}  // namespace

void setLandCharacters(LandCharacters hooks) { characters() = std::move(hooks); }

LandObjects::LandObjects(Engine3D& engine, Id viewport, LandWindowView& view, RandomSource& random)
    : engine(engine), viewport(viewport), view(view), clips(random) {}

LandObjects* landObjects() { return objects().get(); }

void LoadFonts(ScreenTextInput& engine) {
  engine.CreateFont(kInFont, "Arial", 26, true, true, false);
  engine.CreateFont(kOutFont, "Arial", 26, true, true, false);
}

void SetCharactersOnLand(MeshesActors& shapes, const Terrain3D& terrain) {
  const LandState& state = land();
  const Id ground = landLevel().Land;
  for (const Id actor : {state.CharBActor, state.CharAActor}) {
    // An id of 0 stands for a character that has no actor, so a land without characters passes
    // through here unchanged. Only the height is replaced; x and z stay as they were.
    if (!actor) continue;
    const Vector3 at = shapes.GetActorPosition(actor);
    shapes.SetActorPosition(actor, {at.x, terrain.HeightAt(ground, at.x, at.z), at.z});
  }
}

void PlaceLandLamp(SceneViews& engine, Id viewport) {
  const Vector3 eye = engine.GetCameraPosition(viewport);
  const Vector3 target = engine.GetCameraLookAt(viewport);
  double x = target.x - eye.x, z = target.z - eye.z;
  // Only the level part of the view direction counts, so tilting the camera does not change how
  // far behind it the lamp stands. An aim 3 along x and 4 along z from the eye gives a distance of
  // 5 and the direction (0.6, 0.8), which is then subtracted from the eye's place.
  const double across = std::hypot(x, z);
  // Looking straight down or up: behind is taken as the head's, towards -z.
  if (across < 1e-6) {
    x = 0;
    z = 1;
  } else {
    x /= across;
    z /= across;
  }
  const Vector3 lamp{static_cast<float>(eye.x - x * kLampBehindCamera), eye.y + kLampAboveCamera,
                     static_cast<float>(eye.z - z * kLampBehindCamera)};
  engine.SetViewLight(viewport, threeD().LightIds[0], lamp);
}

void setLandWindowView(LandWindowView* view) { windowView() = view; }

void InitMorvek3DB() {
  ThreeDState& three = threeD();
  LandState& state = land();
  // Without an engine or a land window there is no land to build: the pass still starts.
  if (!three.Engine || !windowView()) {
    RenderLoop();
    return;
  }
  LandWindowView& view = *windowView();
  if (state.LandBuilt) {
    RenderLoop();
    return;
  }
  Engine3D& engine = *three.Engine;
  const errorreport::Steps step("Morvek3DB", "InitMorvek3DB");
  state.LandLoading = true;
  landLevel().ModelList.clear();
  // The objects are made before the steps below because each step fills or uses them. They hold
  // references to the engine and the window, so both must outlive them.
  objects() = std::make_unique<LandObjects>(engine, three.ViewportBody, view, programRandom());
  LandObjects& made = *objects();
  step(4, [&] {
    made.Camera3DControl = std::make_unique<ClassCamera>(engine, made.viewport);
    made.Camera3DControl->Initialize();
  });
  step(5, [&] {
    // The input control is built on the camera control made in step 4, so the two steps cannot
    // change places. The callback refers to the window itself and not to a copy.
    made.Input3DControl = std::make_unique<ClassInput>(*made.Camera3DControl,
                                                       [&view] { return view.cursorPosition(); });
    made.Input3DControl->Initialize(MouseState{});
  });
  step(6, [&] { engine.SetCameraPosition(made.viewport, kLandCameraStart); });
  g.Character3DOn = true;
  // 50 is the resting value of the count, meaning that no sent line is on show.
  state.LandInMessageFade = 50;
  state.LandOutMessageTop = 25;
  state.CompanionLookHeight = 100;
  step(8, [&] { LoadFonts(engine); });
  for (const files::Failure& failure : LoadLandGround(engine, LevelsFolder()))
    step(10, [&] { throw RuntimeError(failure.number, failure.description); });
  step(13, [&] {
    if (characters().load) characters().load(engine);
  });
  // This needs the ground for its heights and the characters' actors for their ids, so it follows
  // both loads. It also precedes the camera's first anchoring, which would otherwise use
  // characters not yet standing on the terrain.
  step(15, [&] { SetCharactersOnLand(engine, engine); });
  step(21, [&] { view.builderStarted(); });
  state.SelectedObjectKind = "CharA";
  // The camera anchored on her before the first frame, which draws before its camera step.
  step(22, [&] {
    made.Camera3DControl->Init2();
    made.Camera3DControl->FrameUpdate();
  });
  step(23, [&] { view.startCompanionTimers(); });
  g.CharAIdle = true;
  state.LandLoading = false;
  state.LandBuilt = true;
  // The frame is hooked in only when everything it uses has been made, just before the render pass
  // is started.
  setLandFrame([] {
    static QElapsedTimer clock;
    // The first frame finds the clock not yet started and gets 0 ms. Later ones get the time since
    // the frame before, so a pause of 3000 ms counts as 1000 and the face does not jump.
    const float ms = clock.isValid() ? std::min<float>(1000, clock.restart()) : 0;
    if (!clock.isValid()) clock.start();
    RenderLoopMorvek3D(ms);
  });
  RenderLoop();
}

void LandKeys(bool f5Held, bool f12Held, bool f6Held) {
  LandObjects* made = landObjects();
  LandState& state = land();
  if (f5Held && f12Held) {
    if (made) made->view.showBuilderPanel(true);
    state.BuilderMode = true;
  }
  // Tested after the other pair, so F6 wins when all three keys are held. Before the land's start
  // there are no objects, and only the state changes.
  if (f6Held) {
    if (made) made->view.showBuilderPanel(false);
    state.BuilderMode = false;
    state.SelectedObjectKind = "CharA";
  }
}

void RenderLoopMorvek3D(float frameMs) {
  LandObjects* made = landObjects();
  if (!made) return;
  Engine3D& engine = made->engine;
  const errorreport::Steps step(kWindow, "RenderLoopMorvek3D");
  ViewSurface* surface = engine.View(kLandView);
  // The mouse is read in every frame, drawn or not, because the camera step below needs it even
  // when the picture stays.
  const MouseState reading = surface ? surface->takeMouse() : MouseState{};
  const bool building = builder().BuilderPanelShown;
  // The camera was last moved at the end of the frame before, so placing the lamp here lights this
  // picture for the camera it is drawn with.
  PlaceLandLamp(engine, made->viewport);
  const Shown now{g.OutMessage3D,
                  land().LandInMessage,
                  land().LandInMessageFade,
                  land().LandOutMessageTop,
                  surface ? surface->pixelWidth() : 0,
                  surface ? surface->pixelHeight() : 0,
                  made->view.coveredLeft(),
                  made->view.coveredHeight()};
  // SceneChanged is asked only when neither the builder nor the compared values already call for a
  // drawing. The record is renewed only with a drawing, so it describes the picture on screen.
  if (building || !(now == shown()) || engine.SceneChanged(made->viewport)) {
    shown() = now;
    step(2, [&] {
      engine.SetCurrentViewport(made->viewport);
      // Under the builder panel nothing is seen: nothing there is shaded.
      engine.SetViewCovered(made->viewport, now.covered, now.coveredHeight);
      engine.Clear(false);
    });
    step(3, [&] { DrawLandGround(engine, engine); });
    step(4, [&] {
      if (characters().draw) characters().draw(engine);
    });
    step(6, [&] {
      // This leaves only the step, not the frame. The buttons handed over below are those stored
      // by the previous frame's camera step, while the movement is this frame's.
      if (!building) return;
      const BuilderMouse mouse{reading.dx, reading.dy, land().LandMouseButton1,
                               land().LandMouseButton2};
      made->view.builderFrame(CameraRotation(engine, made->viewport).y, mouse);
    });
    // The text is drawn after the ground, the characters and the builder's part, so that it lies
    // over them, and before Present, which ends the drawing.
    step(7, [&] { DrawChatText(engine, made->view); });
    step(8, [&] { engine.Present(); });
  }
  // The camera step sets the builder mode again in every frame.
  land().BuilderMode = true;
  // The reading is passed by value, so the step can zero its movement without touching this
  // frame's copy. The new camera place shows in the next drawn frame.
  step(10, [&] { CameraMovement(*made, reading); });
  // The clip and face steps run outside the drawing condition. Were they inside it, a still
  // picture would stop the very changes that can bring on the next drawing.
  step(11, [&] { made->clips.CheckAnimations(engine); });
  step(12, [&] { made->clips.TalkAnimate(engine); });
  step(13, [&] { SetRotateNeck(engine, engine, made->viewport); });
  step(14, [&] { SetCharASmile(engine, frameMs); });
  step(15, [&] { SetCharARightBrow(engine, frameMs); });
}

void ResetLand() {
  // The frame is unhooked before its objects go, so the render pass is not left with a frame for a
  // land that is gone. The registered window is kept.
  setLandFrame({});
  objects().reset();
  shown() = Shown{};
  characters() = LandCharacters{};
  ResetLandState();
}

}  // namespace threed
