// The swarm of the magic balls: five members over the main window, member 1 the leader, each
// heading for a target point, waiting when arrived and pushing away those closer than 50
// pixels. Positions, steps and angles are fixed-point decimals (four decimal places).
#include <cmath>

#include "platform/ErrorReport.h"
#include "platform/Numbers.h"
#include "shell/BallMotions.h"

namespace {

constexpr double kPi = 3.14159265358979;
constexpr int kMembers = 5;

int16_t rounded(double value) {
  if (auto whole = numbers::toInteger(value)) return *whole;
  throw RuntimeError(6, "Overflow");
}

double restlessness(const SharedGlobals& state) {
  const auto value = state.SwarmRestlessness.number();
  return value ? *value : 0.0;
}

// A random point of the character picture; it can lie one pixel past its inner right or
// bottom edge.
void randomTarget(SwarmMan& member, const BallBox& area, const BallRandom& rnd) {
  member.TargetX = rounded(area.left + (double(area.width) + 1) * rnd());
  member.TargetY = rounded(area.top + (double(area.height) + 1) * rnd());
}

bool arrived(const SwarmMan& member) {
  const double x = member.X, y = member.Y;
  return (x - 4 < member.TargetX && member.TargetX < x + 4) ||
         (y - 4 < member.TargetY && member.TargetY < y + 4);
}

}  // namespace

double FindAng(double x1, double y1, double x2, double y2, int unit) {
  const double ex = x1 - x2, ey = y1 - y2;
  FixedDecimal angle;
  if (ey == 0) {
    angle = x1 >= x2 ? 0.0 : 3.1416;
  } else {
    angle = std::atan(ex / ey);
    angle += 1.5708;
    if (y1 >= y2) angle += 3.1416;
  }
  if (unit == 0) angle = angle.value() / kPi * 180;
  return angle;
}

void InitSwarm(SharedGlobals& state, MagicBallWorld& world, const BallRandom& rnd) {
  world.randomize();
  world.pumpEvents();
  const auto [width, height] = world.windowSize();
  SwarmMan& leader = state.Men(1);
  leader.TargetX = rounded(double(width) / 2);
  leader.TargetY = rounded(double(height) / 2);
  leader.Charge = 7;
  for (int i = 2; i <= kMembers; ++i) {
    const BallBox area = world.picture();
    SwarmMan& member = state.Men(i);
    member.X = std::floor(rnd() * area.width + area.left);
    member.Y = std::floor(rnd() * area.height + area.top);
    member.TargetX = rounded(member.X);
    member.TargetY = rounded(member.Y);
    member.Charge = 7;
  }
  world.setTimerEnabled(BallTimer::Swarm, true);
}

void DoStuffMen(SharedGlobals& state, MagicBallWorld& world, const BallRandom& rnd) {
  const double extra = restlessness(state);
  for (int16_t i = 1; i <= kMembers; ++i) {
    SwarmMan& member = state.Men(i);
    member.AtTarget = false;
    if (arrived(member)) {
      if (i == 1) {
        if (rnd() > 0.996 - extra) randomTarget(member, world.picture(), rnd);
      } else if (rnd() > 0.99 - extra) {
        randomTarget(member, world.picture(), rnd);
        int k = 0;
        if (state.SwarmTribeOn)
          k = static_cast<int>(std::floor(rnd() * (state.SwarmLoyaltyOn ? 3 : 2))) + 1;
        if (state.SwarmLeaderOn && (!state.SwarmTribeOn || k != 1)) {
          member.TargetX = rounded(state.Men(1).X);
          member.TargetY = rounded(state.Men(1).Y);
        }
      }
      member.AtTarget = true;
    }
    MoveMan(state, i);
  }
}

void MoveMan(SharedGlobals& state, int16_t index) {
  SwarmMan& member = state.Men(index);
  FixedDecimal dx, dy;
  if (!member.AtTarget) {
    const double a = FindAng(member.X, member.Y, member.TargetX, member.TargetY, 1);
    dx = -2 * std::cos(a);
    dy = 2 * std::sin(a);
  }
  for (int j = 1; j <= kMembers; ++j) {
    if (j == index) continue;
    const SwarmMan& other = state.Men(j);
    const double ex = member.X - other.X, ey = member.Y - other.Y;
    const float distance = float(std::sqrt(ex * ex + ey * ey));
    if (distance < 50) {
      const double a = FindAng(member.X, member.Y, other.X, other.Y, 1);
      float push = 0;
      if (distance > 0)
        push = float(member.Charge * other.Charge * 2) / (distance * distance * distance);
      dx += std::cos(a) * push;
      dy -= std::sin(a) * push;
    }
  }
  if (dx < -2) dx = -2;
  if (dx > 2) dx = 2;
  if (dy < -2) dy = -2;
  if (dy > 2) dy = 2;
  member.X += dx;
  member.Y += dy;
}

void PaintBoard(SharedGlobals& state, MagicBallWorld& world) {
  for (int k = 1; k <= kMembers; ++k) {
    world.setBallLeft(k, float(state.Men(k).X.value()));
    world.setBallTop(k, float(state.Men(k).Y.value()));
  }
}

void SwarmTick(SharedGlobals& state, BallMotion& motion, MagicBallWorld& world,
               const BallRandom& rnd) {
  // Waits while the count has not passed the mark, by a wrap-safe difference; a mark more
  // than 10 ms ahead (the count jumped back or wrapped) ends the wait at once.
  for (int32_t now = world.tickCount();; now = world.tickCount()) {
    const int64_t ahead = int64_t(motion.SwarmNextTick) - now;
    const int32_t wrapped = static_cast<int32_t>(static_cast<uint32_t>(ahead));
    if (wrapped < 0 || wrapped > 10) break;
    world.pumpEvents();
  }
  motion.SwarmNextTick = static_cast<int32_t>(static_cast<uint32_t>(world.tickCount()) + 10u);
  DoStuffMen(state, world, rnd);
  PaintBoard(state, world);
}
