// The program's start: the platform services installed, then the start-up object, the splash
// window, created and loaded. main() runs this and the event loop; tests run the same start,
// replacing services (the dialogs) before the splash window loads.
#pragma once

#include <functional>

class Splash;

Splash& StartProgram(const std::function<void()>& afterServices = {});
