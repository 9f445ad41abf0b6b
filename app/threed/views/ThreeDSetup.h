// The 3D engine's set-up, run once per run by the first 3D command: the engine, the five named
// viewports with their cameras, the dream text's font, the input, three lights and three
// materials. The windows that show a view attach their picture boxes to the viewport's name
// when they are made; the set-up creates no window.
//
// An engine that does not start is reported once, naming the step and why; the run goes on,
// Engine3DReady is set all the same (the set-up is not tried again) and the 3D windows show
// the failure in place of their picture (threeD().Failure).
#pragma once

#include <array>
#include <string>

#include "threed/irrlicht/Engine3D.h"
#include "threed/views/ThreeDState.h"

namespace threed {

struct ViewportRow {
  const char* name;
  Id ThreeDState::*kept;
  bool frustum;  // angle 12, far 30000, near 1; otherwise the engine's own camera
};

struct LightRow {
  const char* name;
  Vector3 position;
  bool on;
};

struct MaterialRow {
  const char* name;
  Colour4 ambient, diffuse, specular;
  float power;
  Colour4 emissive;
};

// In creation order.
extern const std::array<ViewportRow, 5> kViewports;
inline constexpr float kFrustumAngle = 12, kFrustumFar = 30000, kFrustumNear = 1;
extern const std::array<LightRow, 3> kLights;
inline constexpr float kLightRange = 100000;
// The lamp "light" as the talking head's fixed camera sees it: 300 above the camera and 200
// behind it. The land keeps the lamp there to its roaming camera.
inline constexpr float kLampAboveCamera = 300, kLampBehindCamera = 200;
extern const MaterialRow kHairMaterial, kMat2Material, kSkinMaterial;
inline constexpr Colour4 kRedMaterial{1, 0, 0, 1};

// The dream font's size: the setting rounded to a whole number, halves to even.
int DreamFontSize(float setting);

void Init3DEngine();

// The dream view made ready to draw: the engine set up when it is not yet, and the dream
// background loaded when none is.
void EnsureDreamView();
// The dream background read again from DreamLandImagePath (a night-blue blend without one);
// the texture held before is let go.
void LoadDreamBackground();
// The dream background loaded when none is, or when DreamLandImagePath names another picture
// than the one it was loaded from.
void LoadDreamBackgroundOnce();

}  // namespace threed
