// The program's start: the platform services installed, the user's home folder settled, then
// the start-up object, the splash window, created and loaded. main() runs this and the event
// loop; tests run the same start, replacing services (the dialogs) before the splash window
// loads.
#pragma once

#include <functional>

class Splash;

// The splash window, loaded; null when the program cannot start (no home folder the user can
// write to), after a message that says why.
Splash* StartProgram(const std::function<void()>& afterServices = {});
