// Timer semantics over QTimer.
#include "platform/Timer.h"

#include <algorithm>

#include "platform/ErrorReport.h"

// Fires a tick handler either from the timer's own QTimer or from a shared FrameClock. arm() picks
// the source from enabled_, interval_ and clock_, so a setter changes its field first and then
// arms. Both sources end in fire(), which runs the handler and turns what it throws into an error
// report. Timer and clock hold raw pointers to each other, which setFrameClock and the two
// destructors keep in step.
Timer::Timer(QObject* parent, std::string window, std::string name, int interval, bool enabled)
    : QObject(parent), window_(std::move(window)), name_(std::move(name)) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &Timer::fire);
  interval_ = std::max(0, interval);
  enabled_ = enabled;
  arm();
}

Timer::~Timer() {
  if (clock_) clock_->leave(this);
}

void Timer::arm() {
  const bool running = enabled_ && interval_ > 0;
  // With a frame of 16 ms, an interval of 12 goes to the clock, while 16 or 40 stays on the
  // timer's own count.
  if (running && clock_ && interval_ < clock_->frame()) {
    timer_.stop();
    clock_->add(this);
    return;
  }
  if (clock_) clock_->remove(this);
  if (running) {
    preciseTicks_ = 0;
    timer_.start(std::max(interval_, precise_ ? 1 : kShortestInterval));
  } else {
    timer_.stop();
  }
}

void Timer::setEnabled(bool enabled) {
  if (enabled == enabled_) return;  // enabling a running timer keeps its count
  enabled_ = enabled;
  arm();
}

void Timer::setFrameClock(FrameClock* clock) {
  if (clock == clock_) return;
  if (clock_) clock_->leave(this);
  clock_ = clock;
  if (clock_) clock_->join(this);
  arm();
}

void Timer::setPrecise(bool precise) {
  if (precise == precise_) return;
  precise_ = precise;
  if (enabled_) arm();
}

void Timer::setInterval(int milliseconds) {
  interval_ = std::max(0, milliseconds);
  arm();
}

void Timer::fire() {
  // The timer is disabled while its box is up, but other code may enable it again or call fire()
  // directly; such ticks are dropped here.
  if (reporting_) return;
  // At interval 3 the first ten ticks come 3 ms apart and later ones 10 ms. The count is raised
  // last in the condition, so ticks from the clock, which leave timer_ inactive, do not use it up.
  if (precise_ && interval_ < kShortestInterval && timer_.isActive() &&
      ++preciseTicks_ == kPreciseTicks)
    timer_.setInterval(kShortestInterval);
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
      // Read after the failure, so a handler that disabled its timer before throwing leaves it
      // disabled.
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

FrameClock::FrameClock(int frameMilliseconds, QObject* parent)
    : QObject(parent), frame_(std::max(frameMilliseconds, Timer::kShortestInterval)) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(frame_);
  connect(&timer_, &QTimer::timeout, this, &FrameClock::tick);
}

FrameClock::~FrameClock() {
  // Timers that outlive the clock go back to counting for themselves.
  const std::vector<Timer*> timers = std::move(members_);
  members_.clear();
  due_.clear();
  for (Timer* timer : timers) {
    // Cleared before arm(), which would otherwise add a fast timer to the dying clock again.
    timer->clock_ = nullptr;
    timer->arm();
  }
}

void FrameClock::join(Timer* timer) { members_.push_back(timer); }

void FrameClock::leave(Timer* timer) {
  remove(timer);
  members_.erase(std::remove(members_.begin(), members_.end(), timer), members_.end());
}

void FrameClock::add(Timer* timer) {
  if (std::find(due_.begin(), due_.end(), timer) != due_.end()) return;  // keeps its count
  due_.push_back(timer);
  if (!timer_.isActive()) timer_.start();
}

void FrameClock::remove(Timer* timer) {
  due_.erase(std::remove(due_.begin(), due_.end(), timer), due_.end());
  if (due_.empty()) timer_.stop();
}

void FrameClock::tick() {
  // A handler may stop, start or delete timers of this clock: each timer due at the start
  // fires if it is due still; one that became due meanwhile waits for the next frame.
  const std::vector<Timer*> due = due_;
  {
    struct Ticking {  // over however the handlers end
      bool& flag;
      explicit Ticking(bool& ticking) : flag(ticking) { flag = true; }
      ~Ticking() { flag = false; }
    } ticking(ticking_);
    // Walks a copy because handlers change due_. A deleted timer has already left due_, so its
    // stale pointer is compared but not followed.
    for (Timer* timer : due)
      if (std::find(due_.begin(), due_.end(), timer) != due_.end()) timer->fire();
  }
  Q_EMIT passed();
}
