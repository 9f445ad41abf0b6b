// Independence factors and memory priority words.
#include "tuning.h"

#include <cmath>

#include "state.h"

namespace xaro {

void SetIndependenceValue(int16_t value) {
  // Both factors are cleared first because each test below writes only its own; 10 meets neither.
  g.independenceFactorLow = 0;
  g.independenceFactorHigh = 0;
  if (value <= 9) g.independenceFactorLow = (10 - value) / 10.0;
  if (value >= 11) g.independenceFactorHigh = (value - 10) / 10.0;
}

int32_t IndependenceValue() {
  // A low factor of 0 selects the high side, so two cleared factors read back as 10; a low factor
  // of 0.7 gives 10 - 7 = 3.
  const double value = g.independenceFactorLow == 0 ? g.independenceFactorHigh * 10 + 10
                                                    : 10 - g.independenceFactorLow * 10;
  return static_cast<int32_t>(std::trunc(value));
}

void SetMemoryTypeFromCode(std::string_view code) {
  if (code == "shrt") {
    g.memoryType = "Short";
  } else if (code == "long") {
    g.memoryType = "Long";
  } else if (code.find("long") == std::string_view::npos &&
             code.find("shrt") == std::string_view::npos) {
    // An empty text lands here, while "long " with its trailing blank matches no branch and
    // changes nothing.
    g.memoryType = "Short";
  }
}

std::string MemoryTypeCode() {
  // Matching is case-sensitive: "short" would give the empty text.
  if (g.memoryType == "Short") return "shrt";
  if (g.memoryType == "Long") return "long";
  return std::string();
}

}  // namespace xaro
