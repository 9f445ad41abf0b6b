// The land's orbit camera (`ClassCamera`): an orbit centre (the target), a distance and three
// angles, from which it derives the camera's place and three unit axes, and places the land's
// viewport camera there looking at the target. Every frame `Init2` re-anchors the orbit on the
// selected object (a placed model or the companion) from wherever the viewport camera stands,
// so the camera follows the object at its current distance and viewing direction.
//
// Conventions: angles in degrees; `Theta` turns the camera about the vertical (y) axis, `Phi`
// raises it (negative above the target), `Rho` is kept and wrapped but used nowhere. A camera's
// rotation is (x tilt, y turn, 0) with the looking direction (sin y cos x, -sin x, cos y cos x):
// turn 0 looks along +z, turn 90 along +x, a positive tilt looks down. Reads marked guarded
// answer zeros until `Initialize` has run; the place and axes are computed in double precision
// and kept as 32-bit floats.
#pragma once

#include "threed/irrlicht/Engine3D.h"

namespace threed {

// The viewport camera's rotation (x tilt, y turn, 0) from where it stands and looks.
Vector3 CameraRotation(const SceneViews& engine, Id viewport);
// Turns the viewport camera to the rotation, at the distance it looked before.
void SetCameraRotation(SceneViews& engine, Id viewport, Vector3 rotation);
// Moves the viewport camera (and the point it looks at) `distance` along its looking direction.
void MoveCameraAlongView(SceneViews& engine, Id viewport, float distance);

// The land camera's depth range. Our choice: a near plane at 10 and a far one at 30000 keep the
// sky sphere inside the depth buffer's precision (with 1 and 100000 OpenGL loses it behind the
// cleared depth); the land and its sky lie well within.
inline constexpr float kNearPlane = 10, kFarPlane = 30000;

// Where the land's camera starts, and how far over the ground it stays wherever it goes (more
// than the near plane, so the ground under it is never cut open); it also stays over the
// terrain's square.
inline constexpr Vector3 kLandCameraStart{0, 100, -500};
inline constexpr float kCameraAboveGround = 15;

// What the camera uses of the engine: the viewport's camera, the places of the shapes it
// anchors on and the ground's height. Made from the whole engine, or from one implementation
// of each role.
struct CameraRoles {
  CameraRoles(Engine3D& engine) : CameraRoles(engine, engine, engine) {}
  CameraRoles(SceneViews& camera, const MeshesActors& places, const Terrain3D& ground)
      : views(camera), shapes(places), terrain(ground) {}
  SceneViews& views;
  const MeshesActors& shapes;
  const Terrain3D& terrain;
};

class ClassCamera {
 public:
  // Sets the viewport camera's frustum: view angle 30, far kFarPlane, near kNearPlane.
  ClassCamera(CameraRoles roles, Id viewport);

  // Re-anchors on the selected object (SelectedObjectKind "Model": the selected placed model,
  // "CharA": the companion raised by CompanionLookHeight, otherwise the origin), keeping the
  // viewport camera's distance and direction; a selected model outside 0..1000 is a run-time
  // error.
  void Init2();
  // The fixed defaults and the first placement; IsInit from then on.
  void Initialize();
  bool IsInit() const { return isInit_; }

  float Distance() const { return guarded(distance_); }
  // Clamped to DistanceMin..DistanceMax (a value that is not a number takes the minimum).
  void setDistance(float value);
  Vector3 Target() const { return guarded(target_); }
  void setTarget(Vector3 value);
  float TargetX() const { return guarded(target_.x); }
  float TargetY() const { return guarded(target_.y); }
  float TargetZ() const { return guarded(target_.z); }
  void setTargetX(float value);
  void setTargetY(float value);
  void setTargetZ(float value);
  Vector3 Position() const { return guarded(position_); }
  Vector3 Angles() const { return guarded(Vector3{theta_, phi_, rho_}); }
  void setAngles(Vector3 value);
  float Theta() const { return guarded(theta_); }
  void setTheta(float value);
  float Phi() const { return guarded(phi_); }
  void setPhi(float value);
  float Rho() const { return guarded(rho_); }
  void setRho(float value);
  Vector3 ForwardAxis() const { return guarded(forward_); }
  Vector3 LateralAxis() const { return guarded(lateral_); }
  Vector3 VerticalAxis() const { return guarded(vertical_); }
  bool Draw() const { return isInit_ && draw_; }
  void setDraw(bool value);
  float Length() const { return guarded(length_); }
  // Ignored before Initialize; clamped to LengthMin..LengthMax; nothing recomputed.
  void setLength(float value);
  float LengthMin() const { return guarded(lengthMin_); }
  float LengthMax() const { return guarded(lengthMax_); }
  float DistanceMax() const { return guarded(distanceMax_); }

  // Moves the target by v along the forward, vertical and lateral axes.
  void MoveCamera(Vector3 v);
  void ResetCamera();
  void ResetTarget();
  // Places the viewport camera at Position looking at Target.
  void FrameUpdate();
  void FrameRender() {}

 private:
  void ComputeCameraPosition();
  template <typename T>
  T guarded(T value) const {
    return isInit_ ? value : T{};
  }

  CameraRoles roles_;
  Id viewport_;
  float distanceMin_ = 0, distanceMax_ = 0, lengthDefault_ = 0, lengthMin_ = 0, lengthMax_ = 0;
  bool isInit_ = false;
  float distance_ = 0;
  Vector3 position_, target_;
  float theta_ = 0, phi_ = 0, rho_ = 0;
  bool draw_ = false;
  float length_ = 0;
  // What ResetCamera restores, and the axes of the last computation.
  float defaultDistance_ = 0;
  Vector3 defaultTarget_, defaultAngles_;
  Vector3 forward_, vertical_, lateral_;
};

}  // namespace threed
