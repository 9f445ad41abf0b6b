// The program's one pseudo-random source: the classic BASIC generator behind `Rnd` and
// `Randomize` (a 24-bit linear congruential generator), so that a seeded run repeats exactly.
// Tests seed it; the program seeds it from the clock at start-up.
#pragma once

#include <cstdint>

class RandomSource {
 public:
  // The next number in [0, 1).
  float next();
  // `Rnd(x)`: x < 0 reseeds from x's bits and returns the number for that seed; x = 0
  // returns the last number again; x > 0 is `next()`.
  float next(float x);
  // `Randomize seed`: mixes the seed's bits into the state (same seed, same sequence
  // only from the same state, as the original generator does).
  void randomize(double seed);
  // Sets the whole 24-bit state; 327680 is the state at program start.
  void setState(uint32_t state) { state_ = state & 0xFFFFFF; }
  uint32_t state() const { return state_; }

 private:
  uint32_t state_ = 0x50000;
};

// The program's instance.
RandomSource& programRandom();

// The system's names for it.
float Rnd();
float Rnd(float x);
// Seeds from the clock's seconds since midnight.
void Randomize();
void Randomize(double seed);
