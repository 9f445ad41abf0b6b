// Rules that turn the host's tuning numbers into the engine state and back: the independence
// value kept as two factors, and the memory priority words.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace xaro {

// Independence v (10 neutral): v = 10 clears both factors; v <= 9 sets the low factor to
// (10 - v) / 10; v >= 11 sets the high factor to (v - 10) / 10; the other factor becomes 0.
void SetIndependenceValue(int16_t value);

// The independence value back from the factors, truncated toward zero.
int32_t IndependenceValue();

// "shrt" gives "Short" and "long" gives "Long"; a text holding neither word gives "Short";
// any other text leaves the memory priority as it is.
void SetMemoryTypeFromCode(std::string_view code);

// "shrt" for "Short", "long" for "Long", empty otherwise.
std::string MemoryTypeCode();

}  // namespace xaro
