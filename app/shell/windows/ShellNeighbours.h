// What the main window and its menus ask of the scene and full-screen windows, which lie in a
// folder above this one (they dress and size the main window): the program's wiring implements
// it over those windows and installs it with the views before the first window is made.
#pragma once

#include "platform/windows/Neighbours.h"

class Form;
class FullScreenWorld;

class ShellNeighbours {
 public:
  virtual ~ShellNeighbours() = default;

  // The scene window's "Hold trigger" switch: enabled or disabled, and cleared.
  virtual void enableHoldTrigger(bool on) = 0;
  virtual void clearHoldTrigger() = 0;
  // The scene window's hue slider set to `hue`.
  virtual void setSkinHue(int hue) = 0;
  // The scene window once it is made, else none (asking does not make it).
  virtual Form* madeSceneWindow() = 0;
  // The scene window shown.
  virtual void showSceneWindow() = 0;
  // The full-screen window, which full-screen mode plays in.
  virtual FullScreenWorld& fullScreenWindow() = 0;
};
