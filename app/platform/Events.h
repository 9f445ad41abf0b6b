// Event pumping and bounded waits. `DoEvents` is one pass of the event loop; every wait of
// the program is a loop that services events and ends at a time limit.
#pragma once

#include <functional>

// Processes the events that are pending now, once.
void DoEvents();

namespace events {

// Services events until `done` answers true or `timeoutMs` has passed; true when done. `done`
// is asked after each pass, and the passes come every `pollMs`; with `pollMs` 0 (for a `done`
// that only the window thread's events change) the wait sleeps from one event to the next.
bool waitUntil(const std::function<bool()>& done, int timeoutMs, int pollMs = 5);
// Services events for `ms` milliseconds.
void pause(int ms);

// Marks, while it lives, a loop that services events from inside a handler (a DoEvents pass,
// a modal box, a speech wait). An object that such a loop's handlers may still call is not
// deleted while one runs (see forms::unload).
class NestedLoop {
 public:
  NestedLoop();
  ~NestedLoop();
  NestedLoop(const NestedLoop&) = delete;
  NestedLoop& operator=(const NestedLoop&) = delete;
};
// How many such loops are running now.
int nestedLoops();

}  // namespace events
