// Event pumping and bounded waits. `DoEvents` is one pass of the event loop; every wait of
// the program is a loop that services events and ends at a time limit.
#pragma once

#include <functional>

// Processes the events that are pending now, once.
void DoEvents();

namespace events {

// Services events until `done` answers true or `timeoutMs` has passed; true when done.
bool waitUntil(const std::function<bool()>& done, int timeoutMs);
// Services events for `ms` milliseconds.
void pause(int ms);

}  // namespace events
