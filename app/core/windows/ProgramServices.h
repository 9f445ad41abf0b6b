// The services the program installs before its first window: the real dialogs, the custom
// controls' errors routed to the standard error report, the exit save of the report's Abort,
// the random source seeded from the clock and the sentence generator's hooks.
#pragma once

void InstallProgramServices();
