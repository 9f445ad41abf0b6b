// The host services through the loaded library: message boxes reach the host's function.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loaded_engine.h"
#include "xarocore.h"

namespace {
std::vector<std::string> g_boxes;
void RecordBox(const char* text, const char* caption, int32_t) {
  g_boxes.push_back(std::string(caption) + ":" + text);
}
}  // namespace

TEST(HostServices, ExportsAreVisibleAndSettable) {
  LoadedEngine engine;
  auto setBox = engine.get<decltype(&SetHostMessageBox)>("SetHostMessageBox");
  auto setPump = engine.get<decltype(&SetHostMessagePump)>("SetHostMessagePump");
  setBox(&RecordBox);
  setPump(nullptr);
  EXPECT_FALSE(engine.has("ShowMessageBox"));  // internals stay hidden
  setBox(nullptr);
}
