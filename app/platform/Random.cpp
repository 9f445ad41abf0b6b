// The classic BASIC generator: state' = (state * 0x43FD43FD + 0xC39EC3) mod 2^24, and the
// number is state' / 2^24.
#include "platform/Random.h"

#include <cstring>

#include "platform/Clock.h"

namespace {
// Each draw steps a single 24-bit state and divides it by 2^24, so the result is never 1.
// Reseeding rewrites bits of that same state, so the whole sequence afterwards follows from the
// state alone.
constexpr uint32_t kMultiplier = 0x43FD43FD;
constexpr uint32_t kIncrement = 0xC39EC3;
constexpr float kScale = 16777216.0f;
}  // namespace

float RandomSource::next() {
  // Unsigned overflow is harmless here because the low 24 bits survive it: from 0x50000 the state
  // becomes 0xB49EC3, about 0.7055475.
  state_ = (state_ * kMultiplier + kIncrement) & 0xFFFFFF;
  return static_cast<float>(state_) / kScale;
}

float RandomSource::next(float x) {
  if (x < 0) {
    uint32_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    state_ = (bits + (bits >> 24)) & 0xFFFFFF;
    return next();
  }
  if (x == 0) return static_cast<float>(state_) / kScale;
  return next();
}

void RandomSource::randomize(double seed) {
  uint64_t bits = 0;
  std::memcpy(&bits, &seed, sizeof bits);
  uint32_t high = static_cast<uint32_t>(bits >> 32);
  // Folds the double's upper 32 bits to 16 and moves them above the state's low byte, which is
  // kept: seed 1.0 (0x3FF00000) gives 0x3FF000.
  high = ((high & 0xFFFF) ^ (high >> 16)) << 8;
  state_ = (state_ & 0xFF0000FF) | (high & 0x00FFFF00);
}

RandomSource& programRandom() {
  static RandomSource source;
  return source;
}

float Rnd() { return programRandom().next(); }
float Rnd(float x) { return programRandom().next(x); }
void Randomize() { programRandom().randomize(SecondsSinceMidnight()); }
void Randomize(double seed) { programRandom().randomize(seed); }
