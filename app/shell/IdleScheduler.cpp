// The idle scheduler's step, in the order the behaviours are considered.
#include "shell/IdleScheduler.h"

#include <cmath>

#include "platform/ErrorReport.h"
#include "platform/Numbers.h"
#include "shell/BallMotions.h"

namespace {

// A scene value read as a number (never set counts as 0); error 13 when it is not one.
double numberOf(const Variant& value) {
  if (auto number = value.number()) return *number;
  throw RuntimeError(13, "Type mismatch");
}

// An empty result from numbers::toInteger becomes error 6, so a caller gets either a usable 16-bit
// value or an exception. No step catches it, so the rest of the tick is skipped.
int16_t wholeOf(double value) {
  if (auto whole = numbers::toInteger(value)) return *whole;
  throw RuntimeError(6, "Overflow");
}

// Int(Rnd * divisor * 3) as a 16-bit whole number.
int16_t drawScaled(const std::function<float()>& rnd, const Variant& divisor) {
  // With a divisor of 10 the product runs from 0 to just under 30, so a draw of 0.05 gives 1.5 and
  // then 1. Callers waiting for exactly 1 thus succeed about once in 30 ticks, and a divisor of 0
  // never gives them a 1.
  const double draw = std::floor(static_cast<double>(rnd()) * numberOf(divisor) * 3);
  return wholeOf(draw);
}

constexpr IdleTimer kCircleTimers[5] = {IdleTimer::Circle1, IdleTimer::Circle2, IdleTimer::Circle3,
                                        IdleTimer::Circle4, IdleTimer::Circle5};

void startCircles(SharedGlobals& state, BallMotion& balls, IdleWorld& world,
                  const std::function<float()>& rnd) {
  // Leaving here consumes no random draws; the swarm timer excludes spirals because both motions
  // move the balls.
  if (world.timerEnabled(IdleTimer::Swarm) || !state.MagicBallOn || !state.BallSpiralOn) return;
  const IdleRect picture = world.mainPicture();
  for (int n = 1; n <= 5; ++n) {
    if (!ballCounted(state, n)) continue;
    const auto [left, top] = world.buttonPlace(n);
    // The ball's top-left corner must lie strictly more than 150 pixels inside each edge. For a
    // picture at left 47 with width 607, left must be above 197 and below 504.
    const bool inside = picture.left + 150 < left && left < picture.left + picture.width - 150 &&
                        picture.top + 150 < top && top < picture.top + picture.height - 150;
    if (!inside) continue;
    // Gives 1 to 10, so a ball has a one in ten chance. The draw comes before the timer check, so
    // a ball already on its spiral still uses one.
    const int r = static_cast<int>(std::floor(rnd() * 10.0 + 1));
    const IdleTimer circle = kCircleTimers[n - 1];
    if (!world.timerEnabled(circle) && r == 1) {
      world.loadSpiral(n);
      // The ring flag makes the bounce leave the ball alone, so it is set before the spiral's
      // timer starts moving the ball.
      balls(n).InRing = true;
      world.enableTimer(circle);
    }
  }
}

void playAmbientSounds(SharedGlobals& state, IdleWorld& world, const std::function<float()>& rnd) {
  if (!state.SoundOn) return;
  if (!state.Sound1File.empty()) {
    const double delay = numberOf(state.Sound1LoopDelay);
    // Sound 1 has three modes. A zero delay with the first flag set loops it, and Sound1Looping
    // keeps later ticks from restarting the loop.
    if (delay == 0 && state.Sound1Flags[0]) {
      if (!state.Sound1Looping) {
        world.playWaveLooping(state.Sound1File);
        state.Sound1Looping = true;
      }
    } else if (delay != 0) {
      // With a nonzero delay no draw is made: once channel 0 has finished, the repeat timer takes
      // over.
      if (world.isSoundDone(0)) world.enableTimer(IdleTimer::SoundRepeat);
    } else {
      // Both 0 and 1 count as a hit here, so a Sound1R of 0 plays the sound again whenever its
      // channel is done.
      const int16_t r = drawScaled(rnd, state.Sound1R);
      if ((r == 0 || r == 1) && world.isSoundDone(0)) world.loadAndPlaySound(0);
    }
  }
  if (!state.Sound2File.empty() && !state.SensorOption) {
    if (drawScaled(rnd, state.Sound2R) == 1 && world.isSoundDone(1)) world.loadAndPlaySound(1);
  }
  if (!state.Sound3File.empty()) {
    if (drawScaled(rnd, state.Sound3R) == 1 && world.isSoundDone(2)) world.loadAndPlaySound(2);
  }
}

void changeAnimationSpeed(SharedGlobals& state, IdleWorld& world,
                          const std::function<float()>& rnd) {
  if (!(numberOf(state.MainAnimRS) > 0) || state.SensorOption) return;
  if (std::floor(rnd() * numberOf(state.MainAnimRS) * 3) != 1) return;
  const int16_t low = wholeOf(numberOf(state.MainAnimRSSMin));
  // Both bounds can be drawn: a minimum of 50 and a maximum of 100 give a span of 51, and a draw
  // of 0.5 then yields 25 + 50 = 75.
  const double span = numberOf(state.MainAnimRSSMax) - low + 1;
  const int16_t interval = wholeOf(std::floor(span * rnd()) + low);
  if (interval < 0) throw RuntimeError(380, "Invalid property value");
  world.setMainAnimationInterval(interval);
}

void startPictureSequences(SharedGlobals& state, IdleWorld& world,
                           const std::function<float()>& rnd) {
  if (world.characterBlinkShown()) {
    const float b = rnd() * 1000.0f;
    // The threshold passes about 2.5 percent of the draws, roughly one blink in four seconds at
    // 100 ms a tick.
    if (!world.timerEnabled(IdleTimer::Blink) && !world.timerEnabled(IdleTimer::Brow) && b > 975)
      world.enableTimer(IdleTimer::Blink);
  }
  if (world.miscPictureShown()) {
    // This draw is made even while a sequence runs. The step only sets the flag and never clears
    // it.
    if (std::floor(rnd() * numberOf(state.ExtraRandom) * 3) == 1) state.ExtraArmed = true;
    const bool sequenceRunning = world.timerEnabled(IdleTimer::MiscSequence) ||
                                 world.timerEnabled(IdleTimer::MiscPause) ||
                                 world.timerEnabled(IdleTimer::MainAnimation) ||
                                 world.timerEnabled(IdleTimer::MainAnimSwitch);
    if (!sequenceRunning) {
      if (state.MiscDelay != 0) {
        if (std::floor(rnd() * state.MiscRandom + 1) == 1)
          world.enableTimer(IdleTimer::MiscSequence);
      }
      // A MiscRandom of 0 starts the sequence without chance, whatever MiscDelay is. With
      // MiscDelay 0 and a nonzero MiscRandom, nothing starts it here.
      if (state.MiscRandom == 0) world.enableTimer(IdleTimer::MiscSequence);
    }
  }
  if (state.MainAnimLastFrame > 0 && !world.timerEnabled(IdleTimer::MainAnimation) &&
      !world.timerEnabled(IdleTimer::MainAnimSwitch)) {
    if (std::floor(rnd() * numberOf(state.MainAnimR) * 3) == 1)
      world.enableTimer(IdleTimer::MainAnimation);
  }
  if (world.userBlinkShown()) {
    const float b = rnd() * 1000.0f;
    if (!world.timerEnabled(IdleTimer::UserBlink) && b > 965)
      world.enableTimer(IdleTimer::UserBlink);
  }
}

}  // namespace

void IdleSchedulerTick(SharedGlobals& state, BallMotion& balls, IdleWorld& world,
                       const std::function<float()>& rnd) {
  startCircles(state, balls, world, rnd);
  playAmbientSounds(state, world, rnd);
  changeAnimationSpeed(state, world, rnd);
  startPictureSequences(state, world, rnd);
}
