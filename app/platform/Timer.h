// The program's timer control. Interval 0 never fires; `Enabled` is readable; enabling a
// running timer does not restart it, while a new interval restarts the count; intervals below
// the event loop's practical minimum are raised to it. The tick handler runs under the
// standard error report named after the timer (window.TimerN_Timer); a failing handler stops
// its timer while its one box is up, so boxes never stack. After Ignore a fast timer (below
// one second) stays stopped; Retry runs the handler again and lets the timer go on.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

class FrameClock;

class Timer : public QObject {
  Q_OBJECT
 public:
  // Intervals below this many milliseconds are served at this interval, unless the timer
  // is a precise one (setPrecise).
  static constexpr int kShortestInterval = 10;

  Timer(QObject* parent, std::string window, std::string name, int interval = 0,
        bool enabled = false);
  ~Timer() override;

  bool Enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  int Interval() const { return interval_; }
  void setInterval(int milliseconds);
  const std::string& name() const { return name_; }
  // Hands the timer to `clock` (none: back to its own count): while its interval is shorter
  // than the clock's frame it ticks on the clock's ticks, once per frame, in the same pass as
  // the clock's other timers. A timer that moves pictures ticks no faster than the display
  // shows them, and what several such timers move is drawn once per frame.
  void setFrameClock(FrameClock* clock);
  // A precise timer is served at its interval down to 1 ms, the event loop's real minimum, for
  // its first kPreciseTicks ticks after it is enabled: the few short ticks that pace a user's
  // turn, where every millisecond is the user's wait. Ticking on past them (a turn held back
  // while another runs), it goes on at the floor of kShortestInterval.
  void setPrecise(bool precise);
  static constexpr int kPreciseTicks = 10;

  // The tick handler (the window's TimerN_Timer).
  void onTimer(std::function<void()> handler) { handler_ = std::move(handler); }
  // Runs one tick now, as the timer would.
  void fire();

 Q_SIGNALS:
  void ticked();

 private:
  friend class FrameClock;
  void arm();

  QTimer timer_;
  FrameClock* clock_ = nullptr;
  std::string window_;
  std::string name_;
  std::function<void()> handler_;
  int interval_ = 0;
  bool enabled_ = false;
  bool precise_ = false;
  int preciseTicks_ = 0;  // ticks at the precise interval since the timer was last armed
  bool reporting_ = false;
};

// One precise tick per display frame for the fast timers handed to it (see
// Timer::setFrameClock). It runs only while one of them is due; on each tick the timers due at
// its start fire in the order they became due, then `passed` is emitted.
class FrameClock : public QObject {
  Q_OBJECT
 public:
  explicit FrameClock(int frameMilliseconds, QObject* parent = nullptr);
  ~FrameClock() override;
  int frame() const { return frame_; }
  // Whether the clock's timers are firing right now.
  bool ticking() const { return ticking_; }

 Q_SIGNALS:
  // Every timer due at this tick has fired.
  void passed();

 private:
  friend class Timer;
  void join(Timer* timer);
  void leave(Timer* timer);
  void add(Timer* timer);
  void remove(Timer* timer);
  void tick();

  QTimer timer_;
  int frame_;
  std::vector<Timer*> members_;  // every timer handed to the clock
  std::vector<Timer*> due_;      // those it ticks now, in the order they became due
  bool ticking_ = false;
};
