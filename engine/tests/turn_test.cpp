// The turn's input preparation and history, through the static build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state.h"
#include "turn.h"
#include "xarocore.h"

namespace {

using xaro::g;

// Drives whole turns through DeliverLine and reads the outcome from the shared state g, after a
// direct check of PrepareInputText. Each DeliverLine test resets that state first, since memory,
// history and the busy flag all live there. The tests that expect replies fill memoryList and then
// memoryText from it before the first line is delivered.
TEST(Turn, InputPreparationRepairsPunctuation) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"hello", "hello."}, {"hello?", "hello?"},     {"hello!", "hello!"}, {"a,.b", "a.b."},
      {" hi", "hi."},      {"  hi", " hi."},         {"x", "x"},           {"", ""},
      {"a\r\nb", "ab."},   {"see./you", "see.you."}, {"ok/.", "ok."},      {"a.,b.", "a.b."},
  };
  for (const auto& c : cases) EXPECT_EQ(xaro::PrepareInputText(c.in), c.out) << c.in;
}

TEST(Turn, HistoryShiftsAfterEachTurn) {
  xaro::ResetEngineState();
  xaro::SetMemoryList({"apples are red", "bananas are yellow", "cherries are dark", "last"});
  for (const std::string_view r : g.memoryList) g.memoryText.append(r).append("\r\n\r\n");
  g.questionFrequency = -1;
  ASSERT_TRUE(xaro::DeliverLine("first line"));
  const std::string firstReply = g.rawOutMessage;
  ASSERT_TRUE(xaro::DeliverLine("second line"));
  // Inputs are kept in prepared form, with the added period, and the newest one already stands in
  // prevInput once its turn has ended.
  EXPECT_EQ(g.prevPrevInput, "first line.");
  EXPECT_EQ(g.prevInput, "second line.");
  EXPECT_EQ(g.prevRawOutMessage, firstReply);
  EXPECT_EQ(g.rawOutMessage, "bananas are yellow");
  EXPECT_EQ(firstReply, "apples are red");
  EXPECT_TRUE(g.rawReply.empty());
  EXPECT_EQ(g.busy.load(), 0);
}

// The related words a turn weighs are the ones loaded or taught last, also when a new text
// is as long as the old one.
TEST(Turn, ATurnWeighsTheRelatedWordsLeftLast) {
  xaro::ResetEngineState();
  xaro::SetMemoryList({"apples are red", "cherries are dark", "roses are pink", "last"});
  for (const std::string_view r : g.memoryList) g.memoryText.append(r).append("\r\n\r\n");
  g.questionFrequency = -1;
  // Row 0 starts at cell 0 of the table, so the column alone is the index.
  auto firstRow = [] {
    std::vector<std::string> row;
    for (int column = 0; column < g.matchWordCounts[0]; ++column)
      row.push_back(g.matchWordTable[column]);
    return row;
  };
  using V = std::vector<std::string>;
  LoadDT2("%kiwi{|fruit|cherry|\r\n\r\n");
  ASSERT_TRUE(xaro::DeliverLine("kiwi"));
  EXPECT_EQ(firstRow(), (V{"kiwi", "fruit", "cherry", "cher"}));
  // "apples" is as long as "cherry", so both texts have the same length and a check of length
  // alone would miss the change.
  LoadDT2("%kiwi{|fruit|apples|\r\n\r\n");
  ASSERT_TRUE(xaro::DeliverLine("kiwi"));
  EXPECT_EQ(firstRow(), (V{"kiwi", "fruit", "apples", "apple"}));
  ASSERT_TRUE(xaro::DeliverLine("fig=pink"));
  ASSERT_TRUE(xaro::DeliverLine("fig"));
  EXPECT_EQ(firstRow(), (V{"fig", "pink"}));
}

TEST(Turn, ALineDeliveredWhileBusyIsRefusedUntouched) {
  xaro::ResetEngineState();
  // A marker that would be lost if the refused call stored its own line.
  g.currentInput = "running turn";
  g.busy = 1;
  EXPECT_FALSE(xaro::DeliverLine("intruder"));
  EXPECT_EQ(g.currentInput, "running turn");
  EXPECT_EQ(g.busy.load(), 1);
  EXPECT_EQ(g.forceReturn.load(), 0);
  // Cleared by hand, because no real turn is running here that would do it.
  g.busy = 0;
}

}  // namespace
