// Records the message boxes the engine shows through the host service, for tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RecordedBox {
  std::string text;
  std::string caption;
  int32_t style;
};

// The boxes shown since the last Clear().
std::vector<RecordedBox>& RecordedBoxes();

// The host function to hand to SetHostMessageBox.
void RecordMessageBox(const char* text, const char* caption, int32_t style);
