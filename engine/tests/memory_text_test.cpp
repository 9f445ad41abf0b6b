// The memory list and the parsers, which no export reads back, and the file reading and
// atomic writing beneath the loaders and savers.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

#include "file_io.h"
#include "memory_text.h"
#include "parsers.h"
#include "state.h"
#include "temporary_folder.h"

namespace {

using xaro::g;
using V = std::vector<std::string>;

class MemoryText : public testing::Test {
 protected:
  void SetUp() override { xaro::ResetEngineState(); }
  void TearDown() override { xaro::ResetEngineState(); }
};

// A loaded list ends with an empty closing record, which the scan never reaches in place of
// the memory's last line.
TEST_F(MemoryText, LoadMemoryListsTheNonEmptyLines) {
  xaro::LoadMemoryText("a\r\n\r\nb");
  EXPECT_EQ(g.memoryList, (V{"a", "b", ""}));
  xaro::LoadMemoryText("one\rtwo\nthree\r\n");
  EXPECT_EQ(g.memoryList, (V{"one", "two", "three", ""}));
  xaro::LoadMemoryTextDirect("x\r\ry");
  EXPECT_EQ(g.memoryText, "x\r\ny");
  EXPECT_EQ(g.memoryList, (V{"one", "two", "three", ""}));  // the direct loader keeps the list
  xaro::LoadMemoryText("");
  EXPECT_TRUE(g.memoryList.empty());
}

TEST_F(MemoryText, ParseMemoryTextTakesTheTextBeforeTheTrailer) {
  xaro::ParseMemoryText(
      "a first line\r\n\r\nsecond\r\n\r\nok\r\n\r\n"
      "$ZIZEDE DERODODI VERSION 3.07\r\n");
  EXPECT_EQ(g.memoryText, "a first line\r\n\r\nsecond\r\n\r\nok\r\n");
  EXPECT_EQ(g.memoryList, (V{"a first line", "second", ""}));  // "ok" is too short for the list

  xaro::ParseMemoryText("no trailer\r\n");
  EXPECT_EQ(g.memoryText, "a first line\r\n\r\nsecond\r\n\r\nok\r\n");
  EXPECT_EQ(g.memoryList.size(), 3u);

  xaro::ParseMemoryText("$ZIZEDE DERODODI VERSION 3.07");
  EXPECT_EQ(g.memoryText, "");
  EXPECT_TRUE(g.memoryList.empty());
}

TEST_F(MemoryText, ParseMemoryTextPumpsTheHostPerLine) {
  static int pumps;
  pumps = 0;
  g.hostMessagePump = [] { ++pumps; };
  xaro::ParseMemoryText("abc\r\n\r\ndef\r\n\r\n$ZIZEDE DERODODI VERSION 3.07\r\n");
  EXPECT_EQ(pumps, 4);  // the memory text "abc\r\n\r\ndef\r\n" has four pieces
}

TEST_F(MemoryText, ParseSkipListStoresCrEndedLines) {
  xaro::ParseSkipList("the\r\na\r\nan");
  EXPECT_EQ(g.dt3WordTable[0], "the");
  EXPECT_EQ(g.dt3WordTable[1], "a");
  EXPECT_EQ(g.dt3WordTable[2], "");

  // A shorter list after a longer one: readers stop at the end marker, not at old entries.
  xaro::ParseSkipList("x*\r\n");
  EXPECT_EQ(g.dt3WordTable[0], "x*");
  EXPECT_EQ(g.dt3WordTable[1], "");

  xaro::ParseSkipList("no line break");
  EXPECT_EQ(g.dt3WordTable[0], "");

  std::string many;
  for (int i = 0; i < 600; ++i) many += "w" + std::to_string(i) + "\r\n";
  xaro::ParseSkipList(many);
  EXPECT_EQ(g.dt3WordTable[499], "w499");
  EXPECT_EQ(g.dt3WordTable.size(), 500u);
}

TEST(FileLines, ReadLikeTextMode) {
  std::string out;
  xaro::AppendLines("a\r\nb\nc\rd", "\r\n", xaro::FinalLineBreak::kYieldsEmptyLine, out);
  EXPECT_EQ(out, "a\r\nb\r\nc\rd\r\n");
  out.clear();
  xaro::AppendLines("a\r\n", "\r", xaro::FinalLineBreak::kYieldsEmptyLine, out);
  EXPECT_EQ(out, "a\r\r");
  out.clear();
  xaro::AppendLines("a\r\n", "\r\n", xaro::FinalLineBreak::kEndsLastLine, out);
  EXPECT_EQ(out, "a\r\n");
  out.clear();
  xaro::AppendLines("", "\r\n", xaro::FinalLineBreak::kEndsLastLine, out);
  EXPECT_EQ(out, "");
  xaro::AppendLines("", "\r\n", xaro::FinalLineBreak::kYieldsEmptyLine, out);
  EXPECT_EQ(out, "\r\n");
}

TEST(AtomicWrite, AFailedWriteLeavesTheOldFileWhole) {
  TemporaryFolder folder;
  const std::string path = folder.write("memory.mem", "old contents");
  // A file size limit stands in for a full disk (it holds for root as well).
  struct rlimit old {};
  getrlimit(RLIMIT_FSIZE, &old);
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto failure = xaro::WriteFileAtomically(path, std::string(1000, 'n'));
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previousHandler);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(folder.read("memory.mem"), "old contents");
  EXPECT_EQ(folder.names(), (V{"memory.mem"}));  // the temporary file is gone

  EXPECT_FALSE(xaro::WriteFileAtomically(path, "new\r\n").has_value());
  EXPECT_EQ(folder.read("memory.mem"), "new\r\n");
  EXPECT_EQ(folder.names(), (V{"memory.mem"}));
}

}  // namespace
