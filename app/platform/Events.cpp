// DoEvents and the bounded waits, over the Qt event loop.
#include "platform/Events.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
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

bool waitUntil(const std::function<bool()>& done, int timeoutMs, int pollMs) {
  QDeadlineTimer deadline(timeoutMs < 0 ? 0 : timeoutMs, Qt::PreciseTimer);
  if (pollMs <= 0 && QCoreApplication::instance()) {
    if (done()) return true;
    // The thread sleeps until an event comes, and the bound wakes it at the deadline.
    QTimer bound;
    bound.setTimerType(Qt::PreciseTimer);
    bound.setSingleShot(true);
    bound.start(static_cast<int>(deadline.remainingTime()));
    while (!deadline.hasExpired()) {
      {
        const NestedLoop nested;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
      }
      if (done()) return true;
    }
    return false;
  }
  while (true) {
    if (done()) return true;
    if (deadline.hasExpired()) return false;
    DoEvents();
    if (done()) return true;
    // Sleep a little between passes instead of spinning; timers still fire at the next pass
    // because the loop processes everything that became due.
    QThread::msleep(static_cast<unsigned long>(
        std::min<qint64>(pollMs > 0 ? pollMs : 5, deadline.remainingTime())));
  }
}

void pause(int ms) {
  waitUntil([] { return false; }, ms);
}

}  // namespace events
