// The mouth's glide as a clock's ticks see it: which steps are handed out while it moves and
// the shape it ends on.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "threed/views/MouthGlide.h"

namespace {

using threed::kSmallestSeenStep;
using threed::MouthGlide;
using threed::MouthWeights;

// The weights a caller sets ticking every `tickMs` from `fromMs` to `toMs`.
std::vector<MouthWeights> Ticks(MouthGlide& glide, double fromMs, double toMs, double tickMs) {
  std::vector<MouthWeights> set;
  for (double now = fromMs; now <= toMs; now += tickMs)
    if (glide.due(now)) set.push_back(glide.at(now));
  return set;
}

float Step(MouthWeights a, MouthWeights b) {
  return std::max(std::abs(a.ahh - b.ahh), std::abs(a.ooh - b.ooh));
}

// Fast ticks on a glide: no step too small to see, yet every part of the way is shown and the
// glide ends on its shape; slow ticks see every tick of it.
TEST(MouthGlideTest, HandsOutTheStepsThatCanBeSeenAndItsEnd) {
  // On 1 ms ticks a 100 ms glide moves a weight by at most 1.5 % of its way a tick.
  constexpr float kLargestFastStep = kSmallestSeenStep + 0.015f;
  struct Case {
    const char* name;
    MouthWeights from, to;
    double tickMs;
    size_t fewest, most;  // steps handed out, its end included
    float largest;        // the largest step short of the end
  } cases[] = {
      {"whole jaw, 1 ms ticks",
       {0, 0},
       {1, 0.5f},
       1,
       size_t(1 / kLargestFastStep),
       size_t(1 / kSmallestSeenStep) + 1,
       kLargestFastStep},
      {"whole jaw, 20 ms ticks", {0, 0}, {1, 0.5f}, 20, 5, 5, 0.4f},
      {"back down, 1 ms ticks",
       {1, 0},
       {0.2f, 0},
       1,
       size_t(0.8f / kLargestFastStep),
       size_t(0.8f / kSmallestSeenStep) + 1,
       kLargestFastStep},
      {"a hair's width", {0.5f, 0.3f}, {0.5f + kSmallestSeenStep / 2, 0.3f}, 1, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MouthGlide glide;
    glide.stop(c.from);
    glide.start(c.from, c.to, 0, 100);
    const std::vector<MouthWeights> set = Ticks(glide, 0, 200, c.tickMs);
    ASSERT_FALSE(set.empty());
    EXPECT_GE(set.size(), c.fewest);
    EXPECT_LE(set.size(), c.most);
    EXPECT_EQ(set.back(), c.to);
    MouthWeights last = c.from;
    for (size_t i = 0; i + 1 < set.size(); ++i) {
      EXPECT_GE(Step(last, set[i]), kSmallestSeenStep) << "step " << i;
      EXPECT_LE(Step(last, set[i]), c.largest) << "step " << i;
      last = set[i];
    }
    EXPECT_FALSE(glide.due(300)) << "nothing more once its end was set";
  }
}

// A new glide begun before the steps of the last were seen measures its first step from what
// was last handed out, not from where the weights stood unseen.
TEST(MouthGlideTest, ANewGlideStepsFromWhatWasShown) {
  MouthGlide glide;
  glide.stop({});
  glide.start({}, {1, 0}, 0, 100);
  ASSERT_TRUE(glide.due(50));
  const MouthWeights shown = glide.at(50);
  EXPECT_FALSE(glide.due(50.2));
  glide.start(glide.at(50.2), {0.9f, 0}, 50.2, 100);
  // The new glide starts within a hair of what is shown and heads away from it slowly at
  // first: nothing is due until it has gone a visible way from the shown shape.
  EXPECT_FALSE(glide.due(51));
  const std::vector<MouthWeights> set = Ticks(glide, 51, 200, 1);
  ASSERT_FALSE(set.empty());
  EXPECT_GE(Step(shown, set.front()), kSmallestSeenStep);
  EXPECT_EQ(set.back(), (MouthWeights{0.9f, 0}));
}

}  // namespace
