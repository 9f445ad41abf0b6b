/*
 * Collects message boxes in one function-local list that is built at first use.
 */
#include "message_box_recorder.h"

std::vector<RecordedBox>& RecordedBoxes() {
  static std::vector<RecordedBox> boxes;
  return boxes;
}

void RecordMessageBox(const char* text, const char* caption, int32_t style) {
  RecordedBoxes().push_back({text, caption, style});
}
