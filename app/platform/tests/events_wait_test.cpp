// The bounded waits: a wait that polls asks its condition as time passes, a wait for events
// alone asks it only when events came, and each ends at its bound.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

#include "platform/Events.h"

// True only between 40 ms and 1 s after the clock started: time alone makes it so.
bool inWindow(const QElapsedTimer& clock) {
  const qint64 at = clock.elapsed();
  return at >= 40 && at < 1000;
}

TEST(Wait, APolledWaitSeesAConditionThatOnlyTimeChanges) {
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(events::waitUntil([&] { return inWindow(clock); }, 3000));
}

// Without polling, no event comes in the window: the wait sleeps through it to its bound.
TEST(Wait, AWaitForEventsAloneSleepsUntilAnEventOrItsBound) {
  QElapsedTimer clock;
  clock.start();
  int asked = 0;
  EXPECT_FALSE(events::waitUntil(
      [&] {
        ++asked;
        return inWindow(clock);
      },
      1500, 0));
  EXPECT_GE(clock.elapsed(), 1500);
  // Asked at the start and at the bound, and perhaps after a stray event: not every few ms.
  EXPECT_LT(asked, 10);
}

TEST(Wait, AWaitForEventsAloneEndsAtTheEventThatMakesItTrue) {
  bool arrived = false;
  QTimer::singleShot(60, [&] { arrived = true; });
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(events::waitUntil([&] { return arrived; }, 5000, 0));
  EXPECT_LT(clock.elapsed(), 5000);
}
