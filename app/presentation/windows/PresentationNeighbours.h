// What the scene windows ask of the main window, which lives in a folder above them: the scene
// window's alternate-picture switch shows or runs the scene's trigger picture there, and the
// scene properties window shows its scene picture. The program's wiring implements it over the
// main window and installs it with the views before the first window is made.
#pragma once

#include "platform/windows/Neighbours.h"

class PictureImage;

class PresentationNeighbours {
 public:
  virtual ~PresentationNeighbours() = default;

  // The main window's trigger timer runs (it plays the trigger frames).
  virtual void startTriggerTimer() = 0;
  // The main window shows the scene's still trigger picture, or its scene picture again.
  virtual void showStillTriggerPicture() = 0;
  virtual void showScenePicture() = 0;
  // The main window's scene picture once the main window is made, else none (asking does not
  // make it).
  virtual PictureImage* madeScenePicture() = 0;
};
