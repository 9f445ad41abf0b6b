// Starting and stopping the magic-ball toy, the random scattering of its balls and swarm
// members, and the Number of Balls visibility.
#include "shell/BallMotions.h"

// Turns the toy on or off as one toggle and places its moving parts at random. A running toy is
// always stopped first, whichever boxes are ticked; otherwise bouncing wins over the swarm when
// both are ticked, and with neither ticked nothing changes. MagicBallOn holds the state between
// calls, and the bounce and swarm timers are switched so that at most one of them runs.
void ScatterBalls(MagicBallWorld& world, const BallRandom& rnd) {
  for (int n = 1; n <= 5; ++n) {
    const BallBox area = world.picture();
    world.setBallLeft(n, area.left + (area.width + 1) * rnd());
    world.setBallTop(n, area.top + (area.height + 1) * rnd());
  }
}

void ScatterMen(SharedGlobals& state, MagicBallWorld& world, const BallRandom& rnd) {
  const auto [width, height] = world.windowSize();
  // All three X values are drawn before the first Y, so merging the loops would assign the same
  // random sequence differently.
  for (int k = 1; k <= 3; ++k) state.Men(k).X = rnd() * width;
  for (int k = 1; k <= 3; ++k) state.Men(k).Y = rnd() * height;
}

void ShowBalls(MagicBallWorld& world, int count) {
  for (int n = 1; n <= 5; ++n) world.setBallVisible(n, n <= count);
}

SwitchOutcome MagicBallSwitch(SharedGlobals& state, MagicBallWorld& world, bool bounceTicked,
                              bool swarmTicked, const BallRandom& rnd,
                              const std::function<void(bool on)>& showOn) {
  if (state.MagicBallOn) {
    showOn(false);
    state.MagicBallOn = false;
    world.setTimerEnabled(BallTimer::Swarm, false);
    world.setTimerEnabled(BallTimer::Bounce, false);
    for (int n = 1; n <= 5; ++n) world.setBallVisible(n, false);
    return SwitchOutcome::Stopped;
  }
  if (!bounceTicked && !swarmTicked) return SwitchOutcome::Refused;
  if (bounceTicked) {
    showOn(true);
    state.MagicBallOn = true;
    world.setTimerEnabled(BallTimer::Bounce, true);
    world.setTimerEnabled(BallTimer::Swarm, false);
    // A BallCount equal to none of 1 to 5 leaves the balls' visibility as it was.
    for (int count = 1; count <= 5; ++count)
      if (state.BallCount.equals(count)) ShowBalls(world, count);
    ScatterBalls(world, rnd);
    return SwitchOutcome::StartedBouncing;
  }
  showOn(true);
  state.MagicBallOn = true;
  // The members get their places before InitSwarm runs and before the timer can move them.
  ScatterMen(state, world, rnd);
  InitSwarm(state, world, rnd);
  world.setTimerEnabled(BallTimer::Swarm, true);
  world.setTimerEnabled(BallTimer::Bounce, false);
  world.setBallVisible(1, true);
  world.setBallVisible(2, true);
  return SwitchOutcome::StartedSwarm;
}
