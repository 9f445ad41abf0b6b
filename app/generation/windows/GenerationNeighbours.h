// What the dream window asks of the main window, which lies in a folder above this one: the
// program's wiring implements it over that window and installs it with the views before the
// first window is made.
#pragma once

#include <string>

#include "platform/windows/Neighbours.h"

class GenerationNeighbours {
 public:
  virtual ~GenerationNeighbours() = default;

  // `line` added at the end of the main window's dream log.
  virtual void appendDreamLog(const std::string& line) = 0;
  // The main window's dream timer starts or stops.
  virtual void setDreamTimer(bool on) = 0;
};
