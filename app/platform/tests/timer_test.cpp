// Timer semantics: interval 0 never fires, enabling a running timer keeps its count, a
// failing handler reports once and stops its timer; fast timers on a frame clock tick together.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/ErrorReport.h"
#include "platform/Events.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Timer.h"

TEST(Timer, IntervalZeroNeverFires) {
  Timer timer(nullptr, "MainInterface", "Timer3", 0, true);
  int ticks = 0;
  timer.onTimer([&] { ++ticks; });
  events::pause(100);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(ticks, 0);
  timer.setInterval(20);
  EXPECT_TRUE(events::waitUntil([&] { return ticks >= 2; }, 1000));
  timer.setEnabled(false);
  const int stopped = ticks;
  events::pause(80);
  EXPECT_EQ(ticks, stopped);
}

TEST(Timer, EnablingARunningTimerDoesNotRestartIt) {
  Timer timer(nullptr, "MainInterface", "Timer7", 200, true);
  int ticks = 0;
  timer.onTimer([&] { ++ticks; });
  QElapsedTimer clock;
  clock.start();
  // Re-enabling every 20 ms would hold off a restarting timer forever.
  EXPECT_TRUE(events::waitUntil(
      [&] {
        timer.setEnabled(true);
        return ticks > 0;
      },
      2000));
  EXPECT_LT(clock.elapsed(), 1000);
}

TEST(Timer, ShortIntervalsAreServedAtTheMinimum) {
  Timer timer(nullptr, "MainInterface", "Timer25", 1, true);
  EXPECT_EQ(timer.Interval(), 1);
  int ticks = 0;
  timer.onTimer([&] { ++ticks; });
  EXPECT_TRUE(events::waitUntil([&] { return ticks >= 2; }, 1000));
}

TEST(Timer, FailingFastTimerReportsOnceAndStops) {
  auto& dialogs = ScriptedDialogs::install();
  Timer timer(nullptr, "MainInterface", "Timer1", 10, true);
  int ticks = 0;
  timer.onTimer([&] {
    ++ticks;
    throw RuntimeError(9, "Subscript out of range");
  });
  dialogs.answerMessage(vbIgnore);
  events::pause(150);
  EXPECT_EQ(ticks, 1);
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_NE(dialogs.shown()[0].text.find("Location: MorvekGIRL.MainInterface.Timer1_Timer"),
            std::string::npos);
  EXPECT_FALSE(timer.Enabled());
}

TEST(Timer, RetryRunsTheHandlerAgainAndKeepsTicking) {
  auto& dialogs = ScriptedDialogs::install();
  Timer timer(nullptr, "MainInterface", "Timer2", 10, true);
  int ticks = 0;
  timer.onTimer([&] {
    if (++ticks == 1) throw RuntimeError(5, "Invalid procedure call or argument");
  });
  dialogs.answerMessage(vbRetry);
  EXPECT_TRUE(events::waitUntil([&] { return ticks >= 4; }, 1000));
  EXPECT_EQ(dialogs.shown().size(), 1u);
  EXPECT_TRUE(timer.Enabled());
}

// Fast timers on one frame clock tick in the same pass, once per frame, and `passed` follows
// them; a timer stopped by another's handler misses that tick; a slow timer, one taken off the
// clock and one that outlives it count for themselves.
TEST(Timer, FastTimersOnAFrameClockTickTogether) {
  std::vector<std::string> order;
  auto clock = std::make_unique<FrameClock>(20);
  Timer bounce(nullptr, "MainInterface", "Timer18", 1, false);
  Timer spiral(nullptr, "MainInterface", "Timer20", 1, false);
  Timer slow(nullptr, "MainInterface", "Timer16", 60, false);
  for (Timer* timer : {&bounce, &spiral, &slow}) timer->setFrameClock(clock.get());
  bool stopSpiral = false;
  bool bounceOnClock = true;
  bounce.onTimer([&] {
    order.push_back("bounce");
    if (bounceOnClock) EXPECT_TRUE(clock->ticking());
    if (stopSpiral) spiral.setEnabled(false);
  });
  spiral.onTimer([&] { order.push_back("spiral"); });
  slow.onTimer([&] { order.push_back("slow"); });
  QObject::connect(clock.get(), &FrameClock::passed, [&] { order.push_back("passed"); });

  bounce.setEnabled(true);
  spiral.setEnabled(true);
  ASSERT_TRUE(events::waitUntil([&] { return order.size() >= 6; }, 2000));
  const std::vector<std::string> frames(order.begin(), order.begin() + 6);
  EXPECT_EQ(frames,
            (std::vector<std::string>{"bounce", "spiral", "passed", "bounce", "spiral", "passed"}));

  // About one tick per frame of 20 ms, not one per millisecond.
  order.clear();
  events::pause(200);
  const auto bounces = std::count(order.begin(), order.end(), "bounce");
  EXPECT_GE(bounces, 4);
  EXPECT_LE(bounces, 11);

  stopSpiral = true;
  order.clear();
  ASSERT_TRUE(events::waitUntil([&] { return order.size() >= 2; }, 2000));
  EXPECT_EQ(order[0], "bounce");
  EXPECT_EQ(order[1], "passed") << "a timer stopped during the tick still fired";
  EXPECT_FALSE(spiral.Enabled());

  // The slow timer keeps its own count; the clock stops once nothing on it is due.
  stopSpiral = false;
  bounce.setEnabled(false);
  slow.setEnabled(true);
  order.clear();
  events::pause(150);
  EXPECT_GE(std::count(order.begin(), order.end(), "slow"), 1);
  EXPECT_EQ(std::count(order.begin(), order.end(), "passed"), 0);
  slow.setEnabled(false);

  // Taken off the clock, and with the clock gone, a fast timer still ticks.
  bounce.setFrameClock(nullptr);
  bounceOnClock = false;
  bounce.setEnabled(true);
  order.clear();
  EXPECT_TRUE(events::waitUntil([&] { return order.size() >= 2; }, 1000));
  EXPECT_EQ(std::count(order.begin(), order.end(), "passed"), 0);
  spiral.setEnabled(true);
  clock.reset();
  order.clear();
  EXPECT_TRUE(events::waitUntil(
      [&] { return std::count(order.begin(), order.end(), "spiral") >= 2; }, 1000));
  // So does one that was not due when the clock went.
  slow.setInterval(1);
  slow.setEnabled(true);
  EXPECT_TRUE(
      events::waitUntil([&] { return std::count(order.begin(), order.end(), "slow") >= 2; }, 1000));
}

TEST(Events, WaitsAreBoundedAndServiceEvents) {
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(events::waitUntil([] { return false; }, 60));
  EXPECT_GE(clock.elapsed(), 60);
  EXPECT_LT(clock.elapsed(), 1000);
  bool delivered = false;
  QTimer::singleShot(0, [&] { delivered = true; });
  DoEvents();
  EXPECT_TRUE(delivered);
}
