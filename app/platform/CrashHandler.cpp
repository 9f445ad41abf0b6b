// Signal handlers that report a hardware exception in the standard error box's words and let
// the process end as the signal's default action ends it.
#include "platform/CrashHandler.h"

#include <unistd.h>
#include <csignal>
#include <cstring>

#include "platform/ErrorReport.h"

namespace {

const char* exceptionName(int signalNumber) {
  switch (signalNumber) {
    case SIGSEGV: return "Exception: Access Violation";
    case SIGBUS: return "Exception: Datatype Misalignment";
    case SIGFPE: return "Exception: Float Divide By Zero";
    case SIGILL: return "Exception: Illegal Instruction";
    default: return "Unknown Exception";
  }
}

// The texts are made before any fault, so the handler only writes bytes (async-signal-safe).
char reportTexts[4][256];
const int kSignals[4] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};

void handler(int signalNumber) {
  for (int i = 0; i < 4; ++i) {
    if (kSignals[i] != signalNumber) continue;
    const ssize_t ignored = write(STDERR_FILENO, reportTexts[i], strlen(reportTexts[i]));
    (void)ignored;
  }
  signal(signalNumber, SIG_DFL);
  raise(signalNumber);
}

}  // namespace

std::string crashReportText(int signalNumber) {
  // Where the fault happened is not known inside a signal handler.
  return errorreport::text(signalNumber, exceptionName(signalNumber), "Program", "Unknown", 0) +
         "\r\n";
}

void installCrashHandler() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (int i = 0; i < 4; ++i) {
    const std::string text = crashReportText(kSignals[i]);
    std::strncpy(reportTexts[i], text.c_str(), sizeof reportTexts[i] - 1);
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(kSignals[i], &action, nullptr);
  }
}
