// The land's mouse input.
#include "threed/land/LandInput.h"

#include <QPoint>

#include "threed/land/OrbitCamera.h"

namespace threed {

ClassInput::ClassInput(ClassCamera& camera, std::function<QPoint()> cursor)
    : camera_(camera), cursor_(std::move(cursor)) {}

// Turns the mouse on and sets the factors before it takes the first reading, because FrameUpdate
// doesn't check isInit_: a third button already held turns the camera within this call. A
// setMouseActive(false) made earlier is overwritten here.
void ClassInput::Initialize(const MouseState& reading) {
  thetaFactor_ = -0.5f;
  phiFactor_ = 0.5f;
  mouseActive_ = true;
  FrameUpdate(reading);
  isInit_ = true;
}

// The stored value lasts until the next FrameUpdate, which replaces it with the cursor's real
// position.
void ClassInput::setMouseX(int32_t x) {
  if (isInit_) mouseX_ = x;
}
void ClassInput::setMouseY(int32_t y) {
  if (isInit_) mouseY_ = y;
}

void ClassInput::FrameUpdate(const MouseState& reading) {
  screenShot_ = false;
  MouseMoveX = reading.dx;
  MouseMoveY = reading.dy;
  MouseButton1 = reading.buttons[0];
  MouseButton2 = reading.buttons[1];
  MouseButton3 = reading.buttons[2];
  if (mouseActive_) {
    if (MouseButton3) {
      // With dx = 10 the angle changes by -0.5 * 10 = -5, so 90 becomes 85; dy = 10 likewise takes
      // 5 off phi.
      camera_.setTheta(static_cast<float>(double(camera_.Theta()) + thetaFactor_ * MouseMoveX));
      camera_.setPhi(static_cast<float>(double(camera_.Phi()) - phiFactor_ * MouseMoveY));
    }
    // Comes after the two setters, so the camera moves with this frame's angles.
    if (MouseButton1 || MouseButton3 || MouseButton2) camera_.MoveCamera({0, 0, 0});
  }
  // Calling an empty std::function would throw, so without a cursor query the position is (0, 0).
  const QPoint at = cursor_ ? cursor_() : QPoint();
  mouseX_ = at.x();
  mouseY_ = at.y();
}

}  // namespace threed
