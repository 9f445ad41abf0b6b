// The number of the run-time error a step raises, for tests of what fails and how.
#pragma once

#include <functional>

#include "platform/ErrorReport.h"

// The error number `step` raises; 0 when it raises none.
inline int ErrorNumber(const std::function<void()>& step) {
  try {
    step();
  } catch (const RuntimeError& error) {
    return error.number();
  }
  return 0;
}
