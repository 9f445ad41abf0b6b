// The engine's message pump: lets the host service its pending events during long engine
// work. The host's pump belongs to the host's thread: a turn worker of callback mode has no
// window messages of its own, so on such a thread the pump does nothing.
#pragma once

#include <chrono>
#include <cstdint>

namespace xaro {

// Lets the host service its events once, unless the calling thread is a turn worker.
void PumpMessages();

// Marks the calling thread as a turn worker of callback mode for the rest of its life.
void MarkTurnWorkerThread();

// Pauses the calling thread briefly (about a millisecond), for loops that wait for the host.
void WaitBriefly();

// The pump of a loop with many short steps: a step that finds the pump's interval elapsed
// since the loop began or last pumped lets the host service its events. A pass through the
// host's event loop costs far more than one step, so pumping by time instead of once per step
// keeps the host as responsive while the loop runs at its own speed. The clock is read only
// every few steps.
class TimedPump {
 public:
  static constexpr std::chrono::milliseconds kInterval{5};

  TimedPump() : last_(Clock::now()) {}

  // One step of the loop, or `steps` steps taken at once. Returns true when the host serviced
  // its events (which may have changed the engine's settings).
  bool Step(uint32_t steps = 1) {
    const uint32_t before = steps_;
    steps_ += steps;
    if (steps_ / kStepsPerClockReading == before / kStepsPerClockReading) return false;
    const Clock::time_point now = Clock::now();
    if (now - last_ < kInterval) return false;
    PumpMessages();
    last_ = Clock::now();
    return true;
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr uint32_t kStepsPerClockReading = 16;
  Clock::time_point last_;
  uint32_t steps_ = 0;
};

}  // namespace xaro
