// The land's mouse input (`ClassInput`): once a frame it takes one reading of the mouse and,
// while the third button is held, turns the orbit camera around its target by half a degree
// per pixel of movement; any of the three buttons makes the camera recompute its place. It
// also keeps the cursor's screen position. The buttons are Qt's left, right and middle.
#pragma once

#include <cstdint>
#include <functional>

#include "threed/irrlicht/Engine3D.h"

class QPoint;

namespace threed {

class ClassCamera;

class ClassInput {
 public:
  // `cursor` answers the cursor's screen position (the system's query).
  ClassInput(ClassCamera& camera, std::function<QPoint()> cursor);

  // Factors set, mouse active, one reading done; IsInit from then on.
  void Initialize(const MouseState& reading);
  bool IsInit() const { return isInit_; }
  bool MouseActive() const { return isInit_ && mouseActive_; }
  // Stored also before Initialize.
  void setMouseActive(bool on) { mouseActive_ = on; }
  bool ScreenShotRequested() const { return isInit_ && screenShot_; }
  int32_t MouseX() const { return isInit_ ? mouseX_ : 0; }
  int32_t MouseY() const { return isInit_ ? mouseY_ : 0; }
  // Ignored before Initialize.
  void setMouseX(int32_t x);
  void setMouseY(int32_t y);

  // One reading of the mouse and its effect on the camera.
  void FrameUpdate(const MouseState& reading);

  // The last reading's movement and buttons (1 left, 2 right, 3 middle).
  int32_t MouseMoveX = 0, MouseMoveY = 0;
  bool MouseButton1 = false, MouseButton2 = false, MouseButton3 = false;

 private:
  ClassCamera& camera_;
  std::function<QPoint()> cursor_;
  float thetaFactor_ = 0, phiFactor_ = 0;
  bool isInit_ = false;
  bool mouseActive_ = false;
  bool screenShot_ = false;
  int32_t mouseX_ = 0, mouseY_ = 0;
};

}  // namespace threed
