// The process-wide handler for hardware exceptions (invalid memory access, arithmetic faults,
// illegal instructions). It cannot turn such a fault into a recoverable error safely, so it
// writes the standard error report's text ("Exception: Access Violation" and the like,
// "Unknown Exception" for a signal it does not list) to standard error and lets the default
// action end the process, keeping its core dump.
#pragma once

#include <string>

// Installs the handler once per process; later calls do nothing.
void installCrashHandler();
// The report text for a signal number (what the handler writes).
std::string crashReportText(int signalNumber);
