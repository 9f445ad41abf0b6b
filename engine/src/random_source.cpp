// The per-thread generator state. It is the one piece of engine state that is not in the
// global state struct, because each thread owns its own.
#include "random_source.h"

namespace xaro {
namespace {
thread_local uint32_t t_randomState = 1;
}  // namespace

void SeedRandom(uint32_t seed) { t_randomState = seed; }

int RandomInt() {
  t_randomState = t_randomState * 214013u + 2531011u;
  return static_cast<int>((t_randomState >> 16) & 0x7fff);
}

float RandomFraction() { return static_cast<float>(RandomInt()) / static_cast<float>(kRandomMax); }

}  // namespace xaro
