// Ending the program by signal. SIGTERM (a logout, a `kill`) and SIGINT (Ctrl+C in a terminal)
// are carried to the event loop through a pipe: the signal handler only writes the signal's
// number to it, which is all a handler may safely do, and a notifier on the pipe's other end
// calls the program's own handler from the event loop, where the program can save and end.
#pragma once

#include <functional>

namespace platform {

// Catches SIGTERM and SIGINT from now on; `onSignal` runs on the thread of the application
// object (which must exist) with the signal's number, once per signal received. Installing
// again replaces the function. False when the pipe or the handlers cannot be set up.
bool installTerminationSignals(std::function<void(int signal)> onSignal);

// Ends the process with `exitCode` once `milliseconds` have passed, unless it has ended by
// itself: the guarantee that a program whose end was asked for does end, even while a loop
// inside some handler keeps its event loop from returning. The program asks for its end only
// after its files are written whole, so the late end loses nothing. Only the first call counts.
void endProcessAfter(int milliseconds, int exitCode);

}  // namespace platform
