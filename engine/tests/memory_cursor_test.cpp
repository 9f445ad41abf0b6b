// The memory record cursor walks the memory text backwards, one record per call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_cursor.h"
#include "state.h"

namespace {

using xaro::g;

std::vector<std::string> Walk(const std::string& text) {
  xaro::ResetEngineState();
  g.memoryText = text;
  g.memoryPosition = static_cast<double>(text.size());
  std::vector<std::string> records;
  for (std::string record = xaro::GetMemoryRecordAt(); !record.empty();
       record = xaro::GetMemoryRecordAt())
    records.push_back(record);
  return records;
}

using V = std::vector<std::string>;

TEST(MemoryCursor, WalksRecordsFromTheEnd) {
  EXPECT_EQ(Walk("ab\r\n\r\ncd\r\n\r\nef\r\n\r\n"), (V{"ef", "cd", "ab"}));
  // Without a final separator the last record is skipped.
  EXPECT_EQ(Walk("ab\r\n\r\ncd\r\n\r\nef"), (V{"cd", "ab"}));
  // A first record of one character is never returned.
  EXPECT_EQ(Walk("a\r\n\r\nbc\r\n\r\n"), (V{"bc"}));
  EXPECT_EQ(Walk(""), V{});
  EXPECT_EQ(Walk("no separator"), V{});
}

TEST(MemoryCursor, LeavesTheCursorAtTheReturnedRecord) {
  xaro::ResetEngineState();
  g.memoryText = "ab\r\n\r\ncd\r\n\r\n";
  g.memoryPosition = 12;
  EXPECT_EQ(xaro::GetMemoryRecordAt(), "cd");
  EXPECT_EQ(g.memoryPosition, 7);
  g.memoryPosition = 1;
  EXPECT_EQ(xaro::GetMemoryRecordAt(), "");
}

}  // namespace
