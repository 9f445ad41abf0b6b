// The program's clock, one injectable source: the time of day, the date and the seconds
// since midnight. Tests set a fixed or stepping clock.
#pragma once

#include <QDateTime>
#include <functional>

namespace programclock {

QDateTime now();
// Replaces the clock; an empty function restores the system clock.
void setSource(std::function<QDateTime()> source);

}  // namespace programclock

// Seconds since midnight of the local time, with fractions (the system's `Timer` function).
double SecondsSinceMidnight();
