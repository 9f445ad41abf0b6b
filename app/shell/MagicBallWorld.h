// The magic-ball toy's view of the main window, and the state the main window keeps for its
// five balls. Ball n (1 to 5) is the main window's button EasyButton<n>; its place is the
// button's Left and Top (single precision, pixels of the main window). The motions (bounce,
// spiral, swarm, scattering, the ON/OFF switch) move the balls only through MagicBallWorld,
// which the main window implements, so they run without widgets.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>

// The main window's timers of the toy.
enum class BallTimer {
  Swarm,    // Timer16
  Bounce,   // Timer18
  Spiral1,  // Timer17, Timer19 .. Timer22: the spirals of balls 1 to 5
  Spiral2,
  Spiral3,
  Spiral4,
  Spiral5,
};
BallTimer spiralTimer(int ball);

// A place and a size in pixels of the main window.
struct BallBox {
  float left = 0, top = 0, width = 0, height = 0;
};

class MagicBallWorld {
 public:
  virtual ~MagicBallWorld() = default;
  // MainPic: its Left and Top and its inner size (ScaleWidth, ScaleHeight), read afresh.
  virtual BallBox picture() const = 0;
  // The main window's own inner size (ScaleWidth, ScaleHeight).
  virtual std::pair<float, float> windowSize() const = 0;
  // Ball n's Left, Top, Width and Height.
  virtual BallBox ball(int n) const = 0;
  virtual void setBallLeft(int n, float left) = 0;
  virtual void setBallTop(int n, float top) = 0;
  virtual void setBallVisible(int n, bool visible) = 0;
  virtual bool timerEnabled(BallTimer timer) const = 0;
  virtual void setTimerEnabled(BallTimer timer, bool enabled) = 0;
  // Whether "Sounds\MagicBall\<name>.wav" is on disk under the data root.
  virtual bool soundExists(const std::string& name) const = 0;
  // Opens the sound on ball n's channel (LoadSoundD .. LoadSoundH) and plays it from its start
  // (PlaySound on channel n + 2), without waiting.
  virtual void playBounce(int n, const std::string& name) = 0;
  // Says once that a ball's sound file is missing; the ball then bounces silently.
  virtual void reportMissingSound(const std::string& name) = 0;
  // One pass over the pending window messages (DoEvents).
  virtual void pumpEvents() = 0;
  // The system's millisecond tick count, as a signed 32-bit value (GetTickCount).
  virtual int32_t tickCount() const = 0;
  // Seeds the program's random source from the clock (Randomize).
  virtual void randomize() = 0;
};

// The program's uniform generator (Rnd): one call, one draw in [0, 1).
using BallRandom = std::function<float()>;

// One ball's spiral (Part of the main window's state, ball 1's names without a digit).
struct BallSpiral {
  double RingX = 0, RingY = 0;  // the place last computed on the spiral
  int16_t RingCentreX = 0, RingCentreY = 0;
  int16_t RingRadius = 0;  // 1 at the start, one more at every tick
  double RingAngle = 0;    // degrees; only grows
  int32_t RingTicks = 0;   // ticks of the running spiral
};

// What the main window keeps for one ball.
struct BallFlight {
  bool up = false;      // moving up (Top decreasing)
  bool lef = false;     // moving left (Left decreasing)
  bool InRing = false;  // on a spiral: the bounce leaves the ball alone
  BallSpiral ring;
};

// The main window's state of the toy: the five balls, the swarm tick's pacing and the sound
// names already reported missing.
struct BallMotion {
  std::array<BallFlight, 5> balls{};
  int32_t SwarmNextTick = 0;
  std::set<std::string> missingSounds;

  BallFlight& operator()(int n) { return balls.at(static_cast<size_t>(n - 1)); }
  // The main window's load step: ball 1's spiral angle 30, every spiral counter 1.
  void load();
};
