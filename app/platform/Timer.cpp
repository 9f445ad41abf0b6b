// Timer semantics over QTimer.
#include "platform/Timer.h"

#include <algorithm>

#include "platform/ErrorReport.h"

Timer::Timer(QObject* parent, std::string window, std::string name, int interval, bool enabled)
    : QObject(parent), window_(std::move(window)), name_(std::move(name)) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &Timer::fire);
  interval_ = std::max(0, interval);
  enabled_ = enabled;
  arm();
}

void Timer::arm() {
  if (enabled_ && interval_ > 0) {
    timer_.start(std::max(interval_, shortest_));
  } else {
    timer_.stop();
  }
}

void Timer::setEnabled(bool enabled) {
  if (enabled == enabled_) return;  // enabling a running timer keeps its count
  enabled_ = enabled;
  arm();
}

void Timer::setShortestInterval(int milliseconds) {
  shortest_ = std::max(milliseconds, kShortestInterval);
  if (timer_.isActive() && timer_.interval() < shortest_) arm();
}

void Timer::setInterval(int milliseconds) {
  interval_ = std::max(0, milliseconds);
  arm();
}

void Timer::fire() {
  if (reporting_) return;
  Q_EMIT ticked();
  if (!handler_) return;
  const std::string procedure = name_ + "_Timer";
  while (true) {
    try {
      handler_();
      return;
    } catch (const ProgramAborted&) {
      throw;
    } catch (...) {
      const RuntimeError error = errorreport::fromCurrentException();
      const bool wasEnabled = enabled_;
      setEnabled(false);
      reporting_ = true;
      errorreport::Answer answer;
      try {
        answer = errorreport::report(window_, procedure, error);
      } catch (...) {
        reporting_ = false;
        throw;
      }
      reporting_ = false;
      if (answer == errorreport::Answer::Retry) {
        setEnabled(wasEnabled);
        continue;
      }
      if (interval_ >= 1000) setEnabled(wasEnabled);
      return;
    }
  }
}
