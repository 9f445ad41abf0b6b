// The spiral of one magic ball: an outward spiral around the place where the ball stood,
// handed back to the bounce in a direction given by the quarter in which it ends.
#include <cmath>

#include "platform/ErrorReport.h"
#include "platform/Numbers.h"
#include "shell/BallMotions.h"

namespace {

int16_t rounded(float value) {
  if (auto whole = numbers::toInteger(value)) return *whole;
  throw RuntimeError(6, "Overflow");
}

void endSpiral(int n, BallMotion& motion, MagicBallWorld& world) {
  world.setTimerEnabled(spiralTimer(n), false);
  motion(n).InRing = false;
  motion(n).ring.RingTicks = 0;
}

}  // namespace

// Pi to fifteen significant digits, as the system takes it.
double RAD(double degree) { return degree * 3.14159265358979 / 180; }

void Loadspiral(int n, const SharedGlobals&, BallMotion& motion, MagicBallWorld& world) {
  const BallBox ball = world.ball(n);
  BallSpiral& ring = motion(n).ring;
  ring.RingCentreX = rounded(ball.left);
  ring.RingCentreY = rounded(ball.top);
  ring.RingRadius = 1;
  Rotate(n, motion, world);
}

void Rotate(int n, BallMotion& motion, MagicBallWorld& world) {
  BallFlight& flight = motion(n);
  BallSpiral& ring = flight.ring;
  ring.RingX = ring.RingRadius * std::cos(RAD(ring.RingAngle)) + ring.RingCentreX;
  ring.RingY = ring.RingRadius * std::sin(RAD(ring.RingAngle)) + ring.RingCentreY;

  const bool left = ring.RingX<ring.RingCentreX, right = ring.RingX> ring.RingCentreX;
  const bool above = ring.RingY<ring.RingCentreY, below = ring.RingY> ring.RingCentreY;
  if (left && above) {
    flight.lef = false;
    flight.up = true;
  } else if (right && above) {
    flight.lef = n == 5;  // ball 5 floats off to the left from this quarter
    flight.up = true;
  } else if (right && below) {
    flight.lef = true;
    flight.up = false;
  } else if (left && below) {
    flight.lef = true;
    flight.up = true;
  }

  const float x = float(ring.RingX), y = float(ring.RingY);
  const BallBox area = world.picture();
  if (x < area.left + 3 || x > area.left + area.width - 3 || y < area.top + 3 ||
      y > area.top + area.height - 3) {
    endSpiral(n, motion, world);
    if (n == 1) world.setTimerEnabled(BallTimer::Bounce, true);
    return;
  }
  world.setBallLeft(n, x);
  world.setBallTop(n, y);
}

void SpiralTick(int n, const SharedGlobals& state, BallMotion& motion, MagicBallWorld& world) {
  const int16_t speed = ballSteps(state).speedX;
  BallSpiral& ring = motion(n).ring;
  ring.RingTicks += 1;
  if (ring.RingTicks > 100.0 / speed) endSpiral(n, motion, world);
  ring.RingAngle += int16_t(10 * speed);
  ring.RingRadius += 1;
  Rotate(n, motion, world);
}
