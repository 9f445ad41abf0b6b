// The bounce of the magic balls over the character picture, and the speeds every motion reads.
#include <algorithm>
#include <cmath>

#include "shell/BallMotions.h"

namespace {

int32_t wholeOrZero(const Variant& value) {
  const auto number = value.number();
  if (!number || !std::isfinite(*number)) return 0;
  return static_cast<int32_t>(std::clamp(std::nearbyint(*number), -1e6, 1e6));
}

// The bounce sound of ball n, when sound is on and the ball has a sound name. A missing file
// is said once per name and skipped; the ball bounces silently.
void bounceSound(const SharedGlobals& state, BallMotion& motion, MagicBallWorld& world, int n) {
  if (!state.BallSoundOn) return;
  const std::string* names[] = {&state.BallSound1, &state.BallSound2, &state.BallSound3,
                                &state.BallSound4, &state.BallSound5};
  const std::string& name = *names[n - 1];
  if (name.empty()) return;
  if (!world.soundExists(name)) {
    if (motion.missingSounds.insert(name).second) world.reportMissingSound(name);
    return;
  }
  world.playBounce(n, name);
}

}  // namespace

BallTimer spiralTimer(int ball) {
  constexpr BallTimer timers[] = {BallTimer::Spiral1, BallTimer::Spiral2, BallTimer::Spiral3,
                                  BallTimer::Spiral4, BallTimer::Spiral5};
  return timers[ball - 1];
}

void BallMotion::load() {
  for (BallFlight& ball : balls) ball.ring.RingTicks = 1;
  balls[0].ring.RingAngle = 30;
}

BallSteps ballSteps(const SharedGlobals& state) {
  BallSteps steps;
  steps.speedX = std::clamp<int16_t>(state.BallSpeedX, 1, 50);
  steps.speedY = std::clamp<int16_t>(state.BallSpeedY, 1, 50);
  steps.towardsTopLeft = std::clamp(wholeOrZero(state.XYInterloper), 0, 50);
  steps.towardsBottomRight = std::clamp(wholeOrZero(state.YXInterloper), 0, 50);
  return steps;
}

bool ballCounted(const SharedGlobals& state, int n) {
  if (n == 1) return true;
  const auto count = state.BallCount.number();
  return count && *count > n - 1;
}

void BounceTick(const SharedGlobals& state, BallMotion& motion, MagicBallWorld& world) {
  const BallSteps steps = ballSteps(state);
  for (int n = 1; n <= 5; ++n) {
    BallFlight& flight = motion(n);
    if (flight.InRing || !ballCounted(state, n)) continue;
    BallBox ball = world.ball(n);
    const double up = double(steps.speedY) + steps.towardsTopLeft;
    const double down = double(steps.speedY) + steps.towardsBottomRight;
    const double left = double(steps.speedX) + steps.towardsTopLeft;
    const double right = double(steps.speedX) + steps.towardsBottomRight;
    world.setBallTop(n, float(flight.up ? ball.top - up : ball.top + down));
    ball = world.ball(n);
    world.setBallLeft(n, float(flight.lef ? ball.left - left : ball.left + right));

    // The walls in the order bottom, right, top, left; each test sees the steps before it.
    // A hit puts the ball 2 units inside the wall and turns it back on that axis.
    for (const auto& [vertical, far] : {std::pair{true, true}, std::pair{false, true},
                                        std::pair{true, false}, std::pair{false, false}}) {
      ball = world.ball(n);
      const BallBox area = world.picture();
      const double start = vertical ? area.top : area.left;
      const double length = vertical ? area.height : area.width;
      const double position = vertical ? ball.top : ball.left;
      const double size = vertical ? ball.height : ball.width;
      const bool hit = far ? position + size >= start + length - 1 : position <= start + 1;
      if (!hit) continue;
      const float place = float(far ? start + length - 2 - size : start + 2);
      if (vertical)
        world.setBallTop(n, place);
      else
        world.setBallLeft(n, place);
      bounceSound(state, motion, world, n);
      (vertical ? flight.up : flight.lef) = far;
    }
  }
}
