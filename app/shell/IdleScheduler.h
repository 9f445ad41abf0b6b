// The idle scheduler's decision step: on each 100 ms tick of the main window it decides, by
// fresh random draws, whether to send a magic ball on a spiral, an ambient sound, a new speed of
// the main animation, a blink or a picture sequence. It animates nothing itself: it only
// switches on the timers (and sets the flags) of the behaviours that other code carries out.
// The step sees the window through IdleWorld, so it runs without widgets.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/Globals.h"
#include "shell/MagicBallWorld.h"

// The timers the scheduler reads or starts.
enum class IdleTimer {
  Blink,           // Timer2: the character's blink
  UserBlink,       // Timer4: the user avatar's blink
  MiscSequence,    // Timer5
  MiscPause,       // Timer6
  MainAnimation,   // Timer7
  MainAnimSwitch,  // Timer10
  SoundRepeat,     // Timer15
  Swarm,           // Timer16
  Brow,            // BrowTimer1
  Circle1,         // Timer17, Timer19 .. Timer22: spirals of balls 1 to 5
  Circle2,
  Circle3,
  Circle4,
  Circle5,
};

struct IdleRect {
  double left = 0, top = 0, width = 0, height = 0;
};

// What the scheduler reads of the main window and calls on it.
class IdleWorld {
 public:
  virtual ~IdleWorld() = default;
  virtual bool timerEnabled(IdleTimer timer) const = 0;
  virtual void enableTimer(IdleTimer timer) = 0;
  virtual void setMainAnimationInterval(int milliseconds) = 0;
  // The main picture: its place and its inner size (ScaleWidth, ScaleHeight), in pixels.
  virtual IdleRect mainPicture() const = 0;
  // The top-left corner of ball n (1 to 5), in pixels.
  virtual std::pair<double, double> buttonPlace(int n) const = 0;
  virtual bool characterBlinkShown() const = 0;  // MorvekBlink visible
  virtual bool userBlinkShown() const = 0;       // UserBlink visible
  virtual bool miscPictureShown() const = 0;     // MiscPic visible
  // Begins the spiral of ball n where it stands (Loadspiral .. Loadspiral5).
  virtual void loadSpiral(int n) = 0;
  // Sound channels 0 to 2 carry the scene's sounds 1 to 3.
  virtual bool isSoundDone(int channel) = 0;
  virtual void loadAndPlaySound(int channel) = 0;
  // Plays sound 1's file ("Sounds\" + name below the data root) over and over.
  virtual void playWaveLooping(const std::string& soundFile) = 0;
};

// One tick of the scheduler. `rnd` is the program's uniform generator (Rnd, [0, 1)); each
// call is one draw, made in the order of the steps. A scene value that is not a number
// raises run-time error 13, an interval outside the 16-bit range error 6.
// `state` is the program's shared values (read, and the flags Sound1Looping and ExtraArmed
// set); `balls` the main window's ball state, whose ring flags it sets.
void IdleSchedulerTick(SharedGlobals& state, BallMotion& balls, IdleWorld& world,
                       const std::function<float()>& rnd);
