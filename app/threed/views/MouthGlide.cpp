// The mouth's glide between lip-sync shapes.
#include "threed/views/MouthGlide.h"

#include <algorithm>
#include <cmath>

namespace threed {

void MouthGlide::start(MouthWeights from, MouthWeights to, double startMs, double lengthMs) {
  from_ = from;
  to_ = to;
  startMs_ = startMs;
  lengthMs_ = std::max(lengthMs, 0.0);
  // Even a jump owes due() one yes, so that its shape gets set.
  endSet_ = false;
}

MouthWeights MouthGlide::at(double nowMs) const {
  if (!moving(nowMs)) return to_;
  // moving() has ruled out a zero length; the clamp holds `from` until a later start. At t = 0.25,
  // eased is 0.15625.
  const double t = std::clamp((nowMs - startMs_) / lengthMs_, 0.0, 1.0);
  // Smoothstep: leaves and reaches its shape at rest, and rises all the way between.
  const float eased = static_cast<float>(t * t * (3 - 2 * t));
  return {from_.ahh + (to_.ahh - from_.ahh) * eased, from_.ooh + (to_.ooh - from_.ooh) * eased};
}

bool MouthGlide::moving(double nowMs) const {
  return lengthMs_ > 0 && nowMs < startMs_ + lengthMs_ && !(from_ == to_);
}

bool MouthGlide::due(double nowMs) {
  const MouthWeights now = at(nowMs);
  if (moving(nowMs)) {
    // Measured from the weights last handed out, not the last tick, so slow steps add up: 0.004 a
    // tick is due on the third, at 0.012.
    if (std::abs(now.ahh - handedOut_.ahh) < kSmallestSeenStep &&
        std::abs(now.ooh - handedOut_.ooh) < kSmallestSeenStep)
      return false;
  } else if (endSet_) {
    return false;
  } else {
    endSet_ = true;
  }
  handedOut_ = now;
  return true;
}

void MouthGlide::stop(MouthWeights weights) {
  from_ = to_ = weights;
  lengthMs_ = 0;
  // due() stays false from here, so the caller sets `weights` itself.
  endSet_ = true;
  handedOut_ = weights;
}

}  // namespace threed
