// The engine's pseudo-random source: the C runtime generator that the engine's results rely
// on, reproduced exactly (state * 214013 + 2531011, values 0..32767). Each thread has its own
// state; a thread that never seeded starts from seed 1, as the C runtime does.
#pragma once

#include <cstdint>

namespace xaro {

inline constexpr int kRandomMax = 32767;

// Seeds the calling thread's generator.
void SeedRandom(uint32_t seed);

// The next value of the calling thread's generator, 0..32767.
int RandomInt();

// RandomInt() / 32767 in single precision: 0.0 to 1.0, both ends included.
float RandomFraction();

}  // namespace xaro
