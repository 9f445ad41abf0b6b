// The fixed-point decimal of the swarm: a signed 64-bit count of ten-thousandths, so every
// value carries four decimal places. A value stored into it is rounded to the nearest
// ten-thousandth, halves to the even neighbour; arithmetic goes through double and is stored
// back the same way. Also the swarm member record, whose position is kept in it.
#pragma once

#include <cmath>
#include <cstdint>

class FixedDecimal {
 public:
  FixedDecimal() = default;
  FixedDecimal(double value) : units_(static_cast<int64_t>(std::nearbyint(value * 10000.0))) {}

  double value() const { return static_cast<double>(units_) / 10000.0; }
  operator double() const { return value(); }
  int64_t units() const { return units_; }

  FixedDecimal& operator+=(double other) { return *this = FixedDecimal(value() + other); }
  FixedDecimal& operator-=(double other) { return *this = FixedDecimal(value() - other); }
  bool operator==(const FixedDecimal&) const = default;

 private:
  int64_t units_ = 0;
};

// One member of the swarm, fields in the system's order.
struct SwarmMan {
  FixedDecimal X, Y;                 // current place; becomes the Left and Top of its ball
  int16_t TargetX = 0, TargetY = 0;  // the point it heads for
  FixedDecimal Charge;               // repulsion factor (7 once the swarm is set up)
  bool AtTarget = false;             // arrived in this step: no pull towards the target
};
