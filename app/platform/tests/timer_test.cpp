// Timer semantics: interval 0 never fires, enabling a running timer keeps its count, a
// failing handler reports once and stops its timer.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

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
