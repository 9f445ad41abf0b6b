// The 3D land alive: its start-up (once per run, when the land window is first shown through
// the "Morvek3d" mode of the view start) and its frame, which the render pass draws while the
// land window's view is shown. A frame draws the ground, the characters and the chat text over
// the view, then moves the orbit camera with the mouse and the characters' clips and face.
// A frame never lets window messages run and never runs inside a wait: the speech waits of a
// chat turn do not draw, the render pass goes on drawing on its clock meanwhile.
//
// Our choices: the land's camera is the land viewport's camera; the frame time that paces the
// smile and the eyebrow is the time since the last frame in milliseconds, at most a second; a
// frame whose picture, text and size did not change is not drawn again. The mouse wheel's
// change is taken per frame (120 a notch), so one notch raises the aim point by 6 and moves the
// camera 40 units. While the builder panel is shown every frame is drawn, its guide lines and
// edits being part of the frame; the builder reads the frame's one mouse reading, which the
// camera step then uses too. The characters join the land through LandCharacters: until they exist
// the land shows its ground alone, and the companion's steps do nothing.
#pragma once

#include <QPoint>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Random.h"
#include "threed/irrlicht/Engine3D.h"
#include "threed/land/CompanionStates.h"
#include "threed/land/LandInput.h"
#include "threed/land/OrbitCamera.h"
#include "threed/land/WorldBuilder.h"

namespace threed {

// What the land's start-up and frame need of the land window.
class LandWindowView {
 public:
  virtual ~LandWindowView() = default;
  // The client area's width in pixels.
  virtual int clientWidth() = 0;
  // How far the builder panel covers the view from its left edge, in pixels (0 while hidden).
  virtual int coveredLeft() { return 0; }
  // How far down it covers the view from its top edge, in pixels (0 while hidden).
  virtual int coveredHeight() { return 0; }
  // The hidden chat box emptied (a text too wide to wrap).
  virtual void emptyChatBox() = 0;
  // The builder panel shown or hidden (F5 with F12, F6).
  virtual void showBuilderPanel(bool shown) = 0;
  // The companion's main and activity timers switched on (the land is built).
  virtual void startCompanionTimers() = 0;
  // The cursor's position on the screen.
  virtual QPoint cursorPosition() = 0;
  // The land is built: the builder panel takes the level.
  virtual void builderStarted() {}
  // The builder's step of a frame, drawn into it: the camera's heading (its turn, degrees) and
  // the frame's mouse movement with the buttons as the last camera step stored them.
  virtual void builderFrame(float /*heading*/, const BuilderMouse& /*mouse*/) {}
};

// The characters' side of the land: built once at the land's start (after the ground) and
// drawn in every frame after the ground. Until the characters exist both are empty.
struct LandCharacters {
  std::function<void(Engine3D&)> load;
  std::function<void(Engine3D&)> draw;
};
void setLandCharacters(LandCharacters characters);

// The land's objects that live from its start to the end of the run.
struct LandObjects {
  LandObjects(Engine3D& engine, Id viewport, LandWindowView& view, RandomSource& random);
  Engine3D& engine;
  Id viewport;
  LandWindowView& view;
  std::unique_ptr<ClassCamera> Camera3DControl;
  std::unique_ptr<ClassInput> Input3DControl;
  CompanionStates clips;
};
// The land's objects; none before its start.
LandObjects* landObjects();

// The land window, as it registers itself when it is made.
void setLandWindowView(LandWindowView* view);

// The land's start-up (InitMorvek3DB), once per run with the engine and the land window
// there; later calls only start the render pass. Failures of the ground's loading are reported
// one by one; the start goes on.
void InitMorvek3DB();

// Sets each character's animation actor on the terrain at its x and z: the avatar and the
// companion both with their feet on the ground (the terrain's height).
void SetCharactersOnLand(MeshesActors& shapes, const Terrain3D& terrain);

// The lamp "light" in the land's view stands where it stands to the head's camera: above and
// behind the land's camera, so what faces the viewer is lit from any side of the orbit.
void PlaceLandLamp(SceneViews& engine, Id viewport);

// One frame of the land (RenderLoopMorvek3D); `frameMs` is the time the last frame took.
void RenderLoopMorvek3D(float frameMs);

// The builder keys, as Qt key events: F5 held with F12 shows the builder panel and sets the
// builder mode; F6 hides it, clears the mode and gives the camera back to the companion.
void LandKeys(bool f5Held, bool f12Held, bool f6Held);

// The fonts "inmessage" and "outmessage": "Arial" 26, bold, underlined.
void LoadFonts(ScreenTextInput& engine);

// Back to a land never started (tests).
void ResetLand();

}  // namespace threed
