// The motions of the magic balls, tick by tick: the bounce over the character picture
// (Timer18), the spiral of one ball (Timer17, Timer19 to Timer22), the swarm after a leader
// (Timer16), the scattering of balls and swarm members, the Number of Balls visibility and the
// toy's ON/OFF switch. Each runs over the shared globals, the main window's BallMotion and the
// MagicBallWorld; random numbers come from the BallRandom given.
//
// Speeds are read through ballSteps: the horizontal and vertical speeds are kept to 1..50 and
// the extra steps to 0..50 (a value never set counts as 0), so that a ball always moves and a
// spiral's tick limit is always defined, whatever other code left in the globals.
#pragma once

#include "core/Globals.h"
#include "shell/MagicBallWorld.h"

struct BallSteps {
  int16_t speedX = 1, speedY = 1;
  int32_t towardsTopLeft = 0, towardsBottomRight = 0;  // XYInterloper, YXInterloper
};
BallSteps ballSteps(const SharedGlobals& state);

// Whether ball n takes part by the number of balls: ball 1 always, ball n while BallCount > n - 1
// (a count that holds no number counts as not greater).
bool ballCounted(const SharedGlobals& state, int n);

// The bounce: one tick of Timer18 (every ball in play, in the order 1 to 5).
void BounceTick(const SharedGlobals& state, BallMotion& motion, MagicBallWorld& world);

// The spiral of ball n.
double RAD(double degree);
void Loadspiral(int n, const SharedGlobals& state, BallMotion& motion, MagicBallWorld& world);
void Rotate(int n, BallMotion& motion, MagicBallWorld& world);
void SpiralTick(int n, const SharedGlobals& state, BallMotion& motion, MagicBallWorld& world);

// The swarm.
double FindAng(double x1, double y1, double x2, double y2, int unit);
void InitSwarm(SharedGlobals& state, MagicBallWorld& world, const BallRandom& rnd);
void DoStuffMen(SharedGlobals& state, MagicBallWorld& world, const BallRandom& rnd);
void MoveMan(SharedGlobals& state, int16_t index);
void PaintBoard(SharedGlobals& state, MagicBallWorld& world);
// One tick of Timer16: waits until more than 10 ms have passed since the last step began
// (serving events meanwhile, never longer than 10 ms), then one step and the display.
void SwarmTick(SharedGlobals& state, BallMotion& motion, MagicBallWorld& world,
               const BallRandom& rnd);

// Random places: the five balls inside the character picture, swarm members 1 to 3 inside
// the main window.
void ScatterBalls(MagicBallWorld& world, const BallRandom& rnd);
void ScatterMen(SharedGlobals& state, MagicBallWorld& world, const BallRandom& rnd);

// Balls 1 to count shown and the rest hidden, in the order 1 to 5.
void ShowBalls(MagicBallWorld& world, int count);

// A click on the toy's ON/OFF switch. `showOn` shows the switch's ON (true) or OFF picture.
enum class SwitchOutcome { Stopped, Refused, StartedBouncing, StartedSwarm };
SwitchOutcome MagicBallSwitch(SharedGlobals& state, MagicBallWorld& world, bool bounceTicked,
                              bool swarmTicked, const BallRandom& rnd,
                              const std::function<void(bool on)>& showOn);
