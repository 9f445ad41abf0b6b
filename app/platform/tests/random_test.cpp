// The classic BASIC generator and the injectable clock.
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Random.h"

TEST(Random, StartsWithTheClassicSequence) {
  RandomSource source;
  EXPECT_NEAR(source.next(), 0.7055475, 1e-7);
  EXPECT_NEAR(source.next(), 0.5334240, 1e-7);
  EXPECT_NEAR(source.next(), 0.5795186, 1e-7);
  EXPECT_NEAR(source.next(0), 0.5795186, 1e-7);  // Rnd(0) repeats the last number
}

// `b` has already drawn a number and `a` has not, yet both give the same one after -1: the
// reseeding doesn't depend on the earlier state. `a.next(0)` repeats the number `a` just drew.
TEST(Random, NegativeArgumentReseeds) {
  RandomSource a;
  RandomSource b;
  b.next();
  EXPECT_NEAR(a.next(-1), 0.2240070, 1e-7);
  EXPECT_FLOAT_EQ(b.next(-1), a.next(0));
}

TEST(Random, RandomizeIsRepeatableAndUsesTheClock) {
  RandomSource a;
  RandomSource b;
  a.randomize(12345);
  b.randomize(12345);
  EXPECT_EQ(a.next(), b.next());
  RandomSource c;
  c.randomize(54321);
  EXPECT_NE(c.state(), RandomSource().state());

  programclock::setSource([] { return QDateTime(QDate(2026, 1, 2), QTime(10, 0, 0)); });
  EXPECT_DOUBLE_EQ(SecondsSinceMidnight(), 36000.0);
  // Both runs start from the same state, so equal numbers show that Randomize() without an
  // argument seeds from the clock: 10:00:00 is 10 * 3600 = 36000 seconds.
  programRandom().setState(0x50000);
  Randomize();
  const float first = Rnd();
  programRandom().setState(0x50000);
  Randomize(36000.0);
  EXPECT_EQ(Rnd(), first);
  programclock::setSource({});
}
