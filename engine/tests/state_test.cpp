// The engine state: empty on load, fixed table sizes, and a reset that tests rely on.
#include <gtest/gtest.h>

#include "state.h"

namespace {

// Sizes are read after a reset, so they hold whatever an earlier test left in the shared state. A
// size of 100001 makes 0 to 100000 the valid slots.
TEST(EngineState, TablesHaveTheirCapacities) {
  xaro::ResetEngineState();
  EXPECT_EQ(xaro::g.matchWordTable.size(), 80601u);
  EXPECT_EQ(xaro::g.logicWordTable1.size(), 8241u);
  EXPECT_EQ(xaro::g.candidateStatements.size(), 100001u);
  EXPECT_EQ(xaro::g.candidateScores.size(), 100001u);
  EXPECT_EQ(xaro::g.recentReplies2.size(), 101u);
  EXPECT_EQ(xaro::g.niallSuccessorTable.size(), 20002u);
  EXPECT_EQ(xaro::g.dt3WordTable.size(), 500u);
}

// Dirties one member of each kind, a text, a list, a number, a flag and a table slot, so each kind
// of clearing is exercised.
TEST(EngineState, ResetEmptiesEverything) {
  xaro::g.memoryText = "x";
  xaro::g.memoryList.push_back("x");
  xaro::g.loveValue = 4;
  xaro::g.busy = 1;
  xaro::g.candidateStatements.SetText(5, "y");
  xaro::ResetEngineState();
  EXPECT_TRUE(xaro::g.memoryText.empty());
  EXPECT_TRUE(xaro::g.memoryList.empty());
  EXPECT_EQ(xaro::g.loveValue, 0);
  EXPECT_EQ(xaro::g.busy.load(), 0);
  EXPECT_TRUE(xaro::g.candidateStatements[5].empty());
  // Slot 5 loses its text but the table keeps its length, so code may index it right after a reset
  // without resizing.
  EXPECT_EQ(xaro::g.candidateStatements.size(), 100001u);
}

}  // namespace
