// What the scene loader and the face players reach of the main window: its scene picture,
// the overlay pictures laid over it, its image lists and the timers that play them. The main
// window implements it and installs it when it loads; until then a world without a window
// keeps the image lists and answers that nothing is shown, so the loader and the players run
// and are tested without a window.
#pragma once

#include <QImage>
#include <QRect>
#include <optional>
#include <string>

#include "presentation/FrameList.h"

// The overlay pictures of the main window, and MainPic itself (the scene picture), which the
// main animation replaces frame by frame.
enum class ScenePicture {
  MorvekMouth,
  UserMouth,
  MorvekBlink,
  UserBlink,
  MiscPic,
  TriggerPic,
  MainPic
};

// The main window's timers of the scene's faces.
enum class SceneTimer {
  Timer2,       // the character's blink, 80 ms
  Timer4,       // the user avatar's blink, 80 ms
  BrowTimer1,   // steps the brows, 80 ms
  BrowTimer2,   // starts brow moves at random, 1 s
  SmileTimer1,  // steps the smile, 50 ms
  SmileTimer2,  // starts smiles at random, 250 ms
  Timer5,       // the misc-picture sequence
  Timer6,       // its pause
  Timer13,      // the trigger picture
  Timer7,       // the main animation
  Timer10,      // its pause, 1 s
  Timer15,      // the ambient sound's repeat, 1 s
};

// The main window's image lists of the faces; ImageList2 is the loader's staging list.
struct SceneImageLists {
  FrameList ImageList2;   // the frames of the group being loaded
  FrameList ImageList8;   // the character's mouth ("XMT"): 1-22 mouths, 23-44 smiling, 45-52 smile
  FrameList ImageList9;   // the user's mouth ("UMT"), 22 positions
  FrameList ImageList10;  // the character's blink ("XBL"): 1-5 blink, 6-15 brows
  FrameList ImageList11;  // the user's blink ("UBL"), 5 positions
  FrameList ImageList1;   // the trigger picture ("TRG"): frame 01, then frames 1 to N
  FrameList ImageList12;  // the misc picture sequence ("MSC"), laid out the same way
  FrameList ImageList13;  // its extra animation ("MSC")
  FrameList ImageList14;  // the main animation ("MSC")
};

class SceneWorld {
 public:
  virtual ~SceneWorld() = default;

  virtual SceneImageLists& imageLists() = 0;

  // MainPic's place and width in pixels.
  virtual QRect mainPicture() const = 0;
  // The scene picture, already at MainPic's width: shown in MainPic and kept in MainMap.
  virtual void setScenePicture(const QImage&) = 0;
  // The alternate picture at MainPic's width, kept in NudyMap.
  virtual void setAlternatePicture(const QImage&) = 0;
  // The scene window's alternate-picture switch (Check2): enabled, or unchecked.
  virtual void enableAlternatePictureSwitch(bool) = 0;
  virtual void uncheckAlternatePictureSwitch() = 0;
  // The news picture's place; a missing coordinate stays as it is.
  virtual void placeNewsPicture(std::optional<int> left, std::optional<int> top) = 0;

  // An overlay picture: its picture, its place in the main window's pixels, shown or hidden.
  virtual void setPicture(ScenePicture, const QImage&) = 0;
  virtual void placePicture(ScenePicture, const QRect& place) = 0;
  virtual void setPictureVisible(ScenePicture, bool) = 0;
  virtual bool pictureVisible(ScenePicture) const = 0;
  // Shows position `position` of the picture's image list (the mouths ImageList8 and
  // ImageList9, the blinks ImageList10 and ImageList11); a position the list does not hold
  // leaves the picture as it is.
  virtual void showPosition(ScenePicture picture, int position);

  virtual void setTimerEnabled(SceneTimer, bool) = 0;
  virtual bool timerEnabled(SceneTimer) const = 0;
  // A timer's interval in milliseconds; 0 keeps an enabled timer from ticking.
  virtual void setTimerInterval(SceneTimer, int milliseconds) = 0;
  virtual int timerInterval(SceneTimer) const = 0;

  // Every sound channel closed and the simple wave player stopped.
  virtual void stopSounds() = 0;
  // Channel 0 opened again on ambient sound 1 and played from its start.
  virtual void replayAmbientSound();
  // The simple wave player's loop of ambient sound 1 stopped.
  virtual void stopAmbientLoop();
  // The skin the scene names dresses the windows.
  virtual void chooseSkin(const std::string&) = 0;
  // The scene window's hue slider moved to `hue` (the slider keeps it within its range).
  virtual void setSkinHue(int hue) = 0;
};

namespace sceneworld {

// The installed world: the main window's, or the one without a window.
SceneWorld& current();
// Installs the main window's world; null puts back the one without a window.
void install(SceneWorld* world);

}  // namespace sceneworld

// The image list an overlay picture shows; null for the pictures of other lists.
FrameList* ListOf(SceneImageLists& lists, ScenePicture picture);
