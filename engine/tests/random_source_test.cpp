// The pseudo-random source reproduces the C runtime generator, per thread.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "random_source.h"

namespace {

TEST(RandomSource, ReproducesTheRuntimeSequence) {
  xaro::SeedRandom(1);
  // The first values of the runtime generator from its default seed.
  EXPECT_EQ(xaro::RandomInt(), 41);
  EXPECT_EQ(xaro::RandomInt(), 18467);
  EXPECT_EQ(xaro::RandomInt(), 6334);
  xaro::SeedRandom(12345);
  const int first = xaro::RandomInt();
  xaro::SeedRandom(12345);
  EXPECT_EQ(xaro::RandomInt(), first);
}

TEST(RandomSource, FractionSpansZeroToOne) {
  xaro::SeedRandom(7);
  for (int i = 0; i < 100000; ++i) {
    const float f = xaro::RandomFraction();
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
  }
}

TEST(RandomSource, EachThreadStartsFromTheDefaultSeed) {
  xaro::SeedRandom(999);
  xaro::RandomInt();
  std::vector<int> fromThread;
  std::thread worker([&fromThread] {
    for (int i = 0; i < 3; ++i) fromThread.push_back(xaro::RandomInt());
  });
  worker.join();
  EXPECT_EQ(fromThread, (std::vector<int>{41, 18467, 6334}));
}

}  // namespace
