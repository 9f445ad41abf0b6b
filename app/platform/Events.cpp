// DoEvents and the bounded waits, over the Qt event loop.
#include "platform/Events.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>

namespace {

int g_nestedLoops = 0;  // only the window thread runs event loops

}  // namespace

void DoEvents() {
  if (!QCoreApplication::instance()) return;
  const events::NestedLoop nested;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace events {

NestedLoop::NestedLoop() { ++g_nestedLoops; }
NestedLoop::~NestedLoop() { --g_nestedLoops; }
int nestedLoops() { return g_nestedLoops; }

bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
  QDeadlineTimer deadline(timeoutMs < 0 ? 0 : timeoutMs);
  while (true) {
    if (done()) return true;
    if (deadline.hasExpired()) return false;
    DoEvents();
    if (done()) return true;
    // Sleep a little between passes instead of spinning; timers still fire on time at the
    // next pass because the loop processes everything that became due.
    QThread::msleep(static_cast<unsigned long>(std::min<qint64>(5, deadline.remainingTime())));
  }
}

void pause(int ms) {
  waitUntil([] { return false; }, ms);
}

}  // namespace events
