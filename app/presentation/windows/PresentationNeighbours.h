// What the scene windows ask of the main and chat windows, which live in a folder above them:
// the scene window's alternate-picture switch shows or runs the scene's trigger picture in the
// main window, the scene properties window shows its scene picture, and the skin windows dress,
// lay out and size both windows through their skinned parts. The program's wiring implements it
// over those windows and installs it with the views before the first window is made.
#pragma once

#include "platform/windows/Neighbours.h"
#include "presentation/windows/SkinnedWindowParts.h"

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
  // The parts of the main window and of the chat window the skin dresses.
  virtual SkinnedMainWindow& skinnedMainWindow() = 0;
  virtual SkinnedChatWindow& skinnedChatWindow() = 0;
};

// The skinned parts of the main and chat windows, from the installed neighbours.
inline SkinnedMainWindow& mainWindowParts() {
  return neighbours::of<PresentationNeighbours>().skinnedMainWindow();
}
inline SkinnedChatWindow& chatWindowParts() {
  return neighbours::of<PresentationNeighbours>().skinnedChatWindow();
}
