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

class Timer : public QObject {
  Q_OBJECT
 public:
  // Intervals below this many milliseconds are served at this interval.
  static constexpr int kShortestInterval = 10;

  Timer(QObject* parent, std::string window, std::string name, int interval = 0,
        bool enabled = false);

  bool Enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  int Interval() const { return interval_; }
  void setInterval(int milliseconds);
  const std::string& name() const { return name_; }
  // Serves intervals below `milliseconds` at that interval (never below kShortestInterval):
  // a timer that moves pictures ticks no faster than the display shows them.
  void setShortestInterval(int milliseconds);

  // The tick handler (the window's TimerN_Timer).
  void onTimer(std::function<void()> handler) { handler_ = std::move(handler); }
  // Runs one tick now, as the timer would.
  void fire();

 Q_SIGNALS:
  void ticked();

 private:
  void arm();

  QTimer timer_;
  std::string window_;
  std::string name_;
  std::function<void()> handler_;
  int interval_ = 0;
  int shortest_ = kShortestInterval;
  bool enabled_ = false;
  bool reporting_ = false;
};
