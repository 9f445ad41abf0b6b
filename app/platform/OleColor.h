// Colour values of the system: a signed 32-bit number 0x00BBGGRR, or a system colour with the
// high bit set and the colour's index in the low byte (0x80000008, the window-text colour).
#pragma once

#include <QColor>
#include <cstdint>

namespace olecolor {

constexpr int32_t kWindowText = static_cast<int32_t>(0x80000008u);
constexpr int32_t kWindowBackground = static_cast<int32_t>(0x80000005u);

QColor toQColor(int32_t value);
// An RGB colour as 0x00BBGGRR.
int32_t fromQColor(const QColor& colour);

}  // namespace olecolor
