// The land's orbit camera.
#include "threed/land/OrbitCamera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "threed/land/LandLevel.h"
#include "threed/land/LandState.h"

namespace threed {
namespace {

// Places a viewport's camera on an orbit around a target. The free functions read, turn and shift
// a camera directly through its position and look-at point in the engine. ClassCamera keeps its
// own target, distance and angles; each change recomputes the position and the three axes in
// ComputeCameraPosition, and FrameUpdate hands the result to the engine. The limits and defaults
// come from Initialize or Init2, which have to run before the setters can clamp sensibly.
constexpr double kPi = 3.14159265;
double Radians(double degrees) { return degrees * kPi / 180; }
double Degrees(double radians) { return radians * 180 / kPi; }

// -180..180 by one correction each way: 190 becomes -170, 180 and -180 stay, 600 becomes 240.
float WrapOnce(float angle) {
  if (angle < -180) angle += 360;
  if (angle > 180) angle -= 360;
  return angle;
}

Vector3 Add(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector3 Scale(Vector3 v, double by) {
  return {static_cast<float>(v.x * by), static_cast<float>(v.y * by), static_cast<float>(v.z * by)};
}
double Span(Vector3 v) {
  return std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z);
}
Vector3 Difference(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// The unit looking direction of a rotation (x tilt, y turn).
Vector3 Direction(Vector3 rotation) {
  // No rotation looks along +z, a turn of 90 along +x. A tilt of 30 gives y = -0.5, so a positive
  // tilt looks down.
  const double x = Radians(rotation.x), y = Radians(rotation.y);
  return {static_cast<float>(std::sin(y) * std::cos(x)), static_cast<float>(-std::sin(x)),
          static_cast<float>(std::cos(y) * std::cos(x))};
}

}  // namespace

Vector3 CameraRotation(const SceneViews& engine, Id viewport) {
  const Vector3 d =
      Difference(engine.GetCameraLookAt(viewport), engine.GetCameraPosition(viewport));
  // The inverse of Direction, with z always 0. The clamp keeps rounding from pushing the ratio
  // past 1, where asin gives no number. A camera that stands on its look-at point has no direction
  // and gives zeros.
  const double length = Span(d);
  if (length == 0) return {};
  return {static_cast<float>(Degrees(-std::asin(std::clamp(d.y / length, -1.0, 1.0)))),
          static_cast<float>(Degrees(std::atan2(double(d.x), double(d.z)))), 0};
}

void SetCameraRotation(SceneViews& engine, Id viewport, Vector3 rotation) {
  const Vector3 position = engine.GetCameraPosition(viewport);
  // Keeps the distance to the look-at point, but at least 1, so that the point never falls onto
  // the camera and the direction can be read back.
  const double reach = std::max(1.0, Span(Difference(engine.GetCameraLookAt(viewport), position)));
  engine.SetCameraLookAt(viewport, Add(position, Scale(Direction(rotation), reach)));
}

void MoveCameraAlongView(SceneViews& engine, Id viewport, float distance) {
  if (distance == 0) return;
  // The same step goes to both points, so the direction and the distance between them stay. A
  // negative distance moves backwards.
  const Vector3 step = Scale(Direction(CameraRotation(engine, viewport)), distance);
  engine.SetCameraPosition(viewport, Add(engine.GetCameraPosition(viewport), step));
  engine.SetCameraLookAt(viewport, Add(engine.GetCameraLookAt(viewport), step));
}

ClassCamera::ClassCamera(CameraRoles roles, Id viewport) : roles_(roles), viewport_(viewport) {
  // Only the frustum reaches the engine here; the camera is not placed until Initialize or Init2
  // runs.
  roles_.views.SetCameraFrustum(viewport_, 30, kFarPlane, kNearPlane);
}

void ClassCamera::ComputeCameraPosition() {
  theta_ = WrapOnce(theta_);
  // Stopping short of 90 keeps a horizontal part in forward_, so theta_ still decides the side
  // from which the target is seen.
  if (phi_ < -89.9f) phi_ = -89.9f;
  if (phi_ > 89.9f) phi_ = 89.9f;
  rho_ = WrapOnce(rho_);
  // forward_ points from the target to the camera, against the view. With theta 90, phi -19 and
  // distance 500 it is about (0, 0.326, -0.946), which puts the camera 162.8 above the target and
  // 472.8 behind it in z.
  const double t = Radians(-theta_), p = Radians(-phi_);
  forward_ = {static_cast<float>(std::cos(t) * std::cos(p)), static_cast<float>(std::sin(p)),
              static_cast<float>(std::sin(t) * std::cos(p))};
  position_ = Add(target_, Scale(forward_, distance_));
  // Level and at right angles to forward_: theta 90 gives (1, 0, 0). The cross product below then
  // points upwards, about (0, 0.946, 0.326) for phi -19.
  const double a = Radians(WrapOnce(90 - theta_));
  lateral_ = {static_cast<float>(std::cos(a)), 0, static_cast<float>(std::sin(a))};
  // lateral x forward
  vertical_ = {lateral_.y * forward_.z - lateral_.z * forward_.y,
               lateral_.z * forward_.x - lateral_.x * forward_.z,
               lateral_.x * forward_.y - lateral_.y * forward_.x};
}

void ClassCamera::Initialize() {
  defaultDistance_ = 500;
  defaultTarget_ = {0, 103, -800};
  defaultAngles_ = {90, -19, 0};
  distanceMin_ = 1;
  distanceMax_ = 3000;
  lengthDefault_ = 10;
  lengthMin_ = 1;
  lengthMax_ = 1000;
  // The negated test also catches a value that is no number. Lower limits stay above zero and
  // below the upper ones, as the clamps in setDistance and setLength need.
  for (float* bound : {&distanceMin_, &distanceMax_, &lengthMin_, &lengthMax_})
    if (!(*bound >= 0.001f)) *bound = 0.001f;
  if (distanceMin_ > distanceMax_) std::swap(distanceMin_, distanceMax_);
  if (lengthMin_ > lengthMax_) std::swap(lengthMin_, lengthMax_);
  ResetCamera();
  ResetTarget();
  FrameUpdate();
  // Set last; until then setDraw and setLength do nothing.
  isInit_ = true;
}

// Takes over the camera from where it stands and makes the selected model or the companion the
// centre of the orbit. Unlike Initialize it leaves isInit_ alone.
void ClassCamera::Init2() {
  const LandState& state = land();
  Vector3 target;
  bool companion = false;
  if (state.SelectedObjectKind == "Model") {
    const int32_t selected = landLevel().SelectedModel;
    // Throws before any field of the camera has changed, so the old orbit stays whole. The index
    // kMostModels itself is allowed.
    if (selected < 0 || selected > kMostModels) throw std::out_of_range("Subscript out of range");
    const PlacedModel& model = landLevel().Models[selected];
    target = model.line.actor ? roles_.shapes.GetActorPosition(model.object)
                              : roles_.shapes.GetMeshPosition(model.object);
  }
  if (state.SelectedObjectKind == "CharA") {
    // Until she exists, the place on the ground where she will stand.
    target = state.CharAActor ? roles_.shapes.GetActorPosition(state.CharAActor)
                              : Vector3{0, roles_.terrain.HeightAt(landLevel().Land, 0, 0), 0};
    target.y += static_cast<float>(state.CompanionLookHeight);
    companion = true;
  }
  // Measured, not clamped, and ResetCamera takes it as it is. A camera 250 from the companion
  // stays there until setDistance next runs and brings it to 100.
  defaultDistance_ =
      static_cast<float>(Span(Difference(roles_.views.GetCameraPosition(viewport_), target)));
  defaultTarget_ = target;
  const Vector3 rotation = CameraRotation(roles_.views, viewport_);
  // Turns a view rotation into orbit angles: a turn of 0 and a tilt of 19 give theta 90 and phi
  // -19, the angles Initialize starts with. A turn of 180 gives 270, which is wrapped to -90.
  defaultAngles_ = {rotation.y + 90, -rotation.x, -rotation.z};
  distanceMin_ = 1;
  // Our choice for a placed model: the bound the land starts with.
  distanceMax_ = companion ? 100 : 3000;
  lengthDefault_ = 0;
  lengthMin_ = 1;
  lengthMax_ = 1000;
  ResetCamera();
  ResetTarget();
  FrameUpdate();
}

void ClassCamera::setDistance(float value) {
  distance_ = value;
  // Written as a negation so that a value that is no number ends at the minimum.
  if (!(distance_ >= distanceMin_)) distance_ = distanceMin_;
  if (distance_ > distanceMax_) distance_ = distanceMax_;
  ComputeCameraPosition();
}

void ClassCamera::setTarget(Vector3 value) {
  // Angles and distance stay, so the camera moves along with its target.
  target_ = value;
  ComputeCameraPosition();
}
void ClassCamera::setTargetX(float value) { setTarget({value, target_.y, target_.z}); }
void ClassCamera::setTargetY(float value) { setTarget({target_.x, value, target_.z}); }
void ClassCamera::setTargetZ(float value) { setTarget({target_.x, target_.y, value}); }

void ClassCamera::setAngles(Vector3 value) {
  // The values are stored raw; ComputeCameraPosition brings them into range, so a theta of 190
  // becomes -170.
  theta_ = value.x;
  phi_ = value.y;
  rho_ = value.z;
  ComputeCameraPosition();
}
void ClassCamera::setTheta(float value) { setAngles({value, phi_, rho_}); }
void ClassCamera::setPhi(float value) { setAngles({theta_, value, rho_}); }
void ClassCamera::setRho(float value) { setAngles({theta_, phi_, value}); }

void ClassCamera::setDraw(bool value) {
  if (isInit_) draw_ = value;
}

void ClassCamera::setLength(float value) {
  if (!isInit_) return;
  length_ = value;
  if (!(length_ >= lengthMin_)) length_ = lengthMin_;
  if (length_ > lengthMax_) length_ = lengthMax_;
}

void ClassCamera::MoveCamera(Vector3 v) {
  // The parts of `v` run along the camera's own axes: x away from the target, y upwards, z
  // sideways. The target is moved and the position follows from it. At theta 90 a z of 10 shifts
  // both by 10 in x.
  const Vector3 delta = Add(Add(Scale(forward_, v.x), Scale(vertical_, v.y)), Scale(lateral_, v.z));
  target_ = Add(target_, delta);
  ComputeCameraPosition();
}

void ClassCamera::ResetCamera() {
  distance_ = defaultDistance_;
  target_ = defaultTarget_;
  theta_ = defaultAngles_.x;
  phi_ = defaultAngles_.y;
  rho_ = defaultAngles_.z;
  ComputeCameraPosition();
}

void ClassCamera::ResetTarget() {
  // Set directly, because Initialize calls this while setDraw and setLength still refuse.
  draw_ = true;
  length_ = lengthDefault_;
}

namespace {
// Closer than a thousandth of a unit: the same place (the orbit rebuilt every frame differs
// from the last one only by rounding).
bool SamePlace(Vector3 a, Vector3 b) {
  return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f && std::abs(a.z - b.z) < 1e-3f;
}
}  // namespace

// Changes made by the setters stay in this object until this runs. It compares with the engine's
// own values, so a camera moved from elsewhere is put back on the orbit.
void ClassCamera::FrameUpdate() {
  // Placed only when it moved, so a still land is not drawn again.
  if (!SamePlace(roles_.views.GetCameraPosition(viewport_), position_))
    roles_.views.SetCameraPosition(viewport_, position_);
  if (!SamePlace(roles_.views.GetCameraLookAt(viewport_), target_))
    roles_.views.SetCameraLookAt(viewport_, target_);
}

}  // namespace threed
