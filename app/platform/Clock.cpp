// The clock: the system time unless a test set another source.
#include "platform/Clock.h"

namespace programclock {
namespace {
std::function<QDateTime()>& source() {
  static std::function<QDateTime()> current;
  return current;
}
}  // namespace

QDateTime now() { return source() ? source()() : QDateTime::currentDateTime(); }
void setSource(std::function<QDateTime()> replacement) { source() = std::move(replacement); }

}  // namespace programclock

double SecondsSinceMidnight() {
  const QTime time = programclock::now().time();
  return time.msecsSinceStartOfDay() / 1000.0;
}
