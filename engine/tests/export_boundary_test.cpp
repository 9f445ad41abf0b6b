// The guard every export runs in: an exception becomes the engine's error box and the
// export's zero result, never a crash across the C boundary.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "export_boundary.h"
#include "state.h"

namespace {

std::vector<std::string> g_boxes;
void RecordBox(const char* text, const char* caption, int32_t style) {
  g_boxes.push_back(std::string(caption) + "|" + text + "|" + std::to_string(style));
}

TEST(ExportGuard, AnExceptionIsReportedAndGivesZero) {
  xaro::ResetEngineState();
  xaro::g.hostMessageBox = &RecordBox;
  g_boxes.clear();
  const int32_t result =
      xaro::Guarded("GetDT2String", []() -> int32_t { throw std::runtime_error("no room"); });
  EXPECT_EQ(result, 0);
  xaro::Guarded("LoadMemory", [] { throw 42; });
  EXPECT_EQ(g_boxes, (std::vector<std::string>{"xarocore|Error in GetDT2String: no room|16",
                                               "xarocore|Error in LoadMemory: unknown error|16"}));
  EXPECT_EQ(xaro::Guarded("GetDT2Length", [] { return 7; }), 7);
  xaro::ResetEngineState();
}

}  // namespace
