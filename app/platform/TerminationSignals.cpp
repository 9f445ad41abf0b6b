// The self-pipe between the signal handlers and the event loop, and the last-resort end.
#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <thread>

namespace platform {
namespace {

int pipeEnds[2] = {-1, -1};

std::function<void(int)>& handler() {
  static std::function<void(int)> onSignal;
  return onSignal;
}

extern "C" void writeSignalNumber(int signal) {
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  // A full pipe drops the byte: enough signals are already waiting to end the program.
  [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &number, 1);
  errno = saved;
}

void readSignalNumbers() {
  unsigned char numbers[16];
  ssize_t count = 0;
  while ((count = ::read(pipeEnds[0], numbers, sizeof numbers)) > 0)
    for (ssize_t i = 0; i < count; ++i)
      if (handler()) handler()(numbers[i]);
}

}  // namespace

bool installTerminationSignals(std::function<void(int)> onSignal) {
  handler() = std::move(onSignal);
  static QPointer<QSocketNotifier> notifier;
  if (notifier) return true;
  if (pipeEnds[0] < 0) {
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  }
  // Owned by the application object, so it goes before the application does.
  notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, [] { readSignalNumbers(); });
  struct sigaction action {};
  action.sa_handler = &writeSignalNumber;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
}

void endProcessAfter(int milliseconds, int exitCode) {
  static std::once_flag armed;
  std::call_once(armed, [&] {
    std::thread([milliseconds, exitCode] {
      std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
      std::fflush(nullptr);
      ::_exit(exitCode);
    }).detach();
  });
}

}  // namespace platform
