// The memory walk: items from the end towards the start, runs of blank lines passed over,
// texts without a closing separator, and the item around a position.
#include <gtest/gtest.h>

#include <vector>

#include "core/personality/MemoryWalk.h"

namespace {

// Items in a memory text are parted by one blank line, which is two CR LF pairs or four
// characters; the positions expected below count these.
const std::string sep = "\r\n\r\n";

// Gathers a whole walk, last item first. An empty string ends the loop, so a text that yields
// nothing gives an empty list.
std::vector<std::string> Walk(const std::string& memory) {
  MemoryWalk walk(memory);
  std::vector<std::string> items;
  for (std::string item; !(item = walk.previous()).empty();) items.push_back(item);
  return items;
}

using Items = std::vector<std::string>;

TEST(MemoryWalk, StepsBackOneItemAtATime) {
  MemoryWalk walk("A1" + sep + "B22" + sep + "C333" + sep);
  EXPECT_EQ(walk.previous(), "C333");
  EXPECT_EQ(walk.previous(), "B22");
  EXPECT_EQ(walk.previous(), "A1");
  EXPECT_EQ(walk.previous(), "");
  // Positions count from 1, so a finished walk rests on the first character.
  EXPECT_EQ(walk.cursor(), 1);
}

TEST(MemoryWalk, EdgesOfTheText) {
  // Only an item with a separator after it is found, so the unclosed C333 is passed over.
  EXPECT_EQ(Walk("A1" + sep + "B22" + sep + "C333"), (Items{"B22", "A1"}));
  EXPECT_EQ(Walk(sep + "I love you." + sep + "Kiss." + sep + "You love me." + sep),
            (Items{"You love me.", "Kiss.", "I love you."}));
  // A single character is missed only as the first item: the "x" further down is found.
  EXPECT_EQ(Walk("A" + sep + "B2" + sep), (Items{"B2"}));  // a one-character first item
  EXPECT_EQ(Walk("no separator at all"), Items{});
  EXPECT_EQ(Walk(""), Items{});
  EXPECT_EQ(Walk("A1" + sep + "x" + sep), (Items{"x", "A1"}));
  EXPECT_EQ(Walk("A1 #[2]#" + sep), (Items{"A1 #[2]#"}));
}

TEST(MemoryWalk, RunsOfBlankLinesArePassedOver) {
  const std::string memory = "A1\r\n\r\n\r\nB2";
  // find counts from 0 and the cursor from 1: B2 is at offset 8, so the cursor starts at 9, after
  // three CR LF pairs.
  int32_t cursor = static_cast<int32_t>(memory.find("B2")) + 1;
  EXPECT_EQ(PreviousMemoryItem(memory, cursor), "A1");
  EXPECT_EQ(cursor, 1);
  int32_t start = 1;
  EXPECT_EQ(PreviousMemoryItem(memory, start), "");
  EXPECT_EQ(start, 1);
}

TEST(MemoryWalk, LocalItemAroundAPosition) {
  const std::string memory = "A1" + sep + "B22" + sep + "C333";
  // A1 takes 1 to 2, the separator 3 to 6 and B22 7 to 9, so position 9 is B22's last character;
  // both arguments come back as 7, the item's start.
  int32_t position = 9, cursor = 0;  // inside B22
  EXPECT_EQ(LocalItem(memory, position, cursor), "B22");
  EXPECT_EQ(position, 7);
  EXPECT_EQ(cursor, 7);
  position = 15;  // inside the last item, no separator after it
  cursor = 0;
  EXPECT_EQ(LocalItem(memory, position, cursor), "");
  EXPECT_EQ(position, 15);
  EXPECT_EQ(cursor, 0);
}

TEST(MemoryWalk, EachWalkKeepsItsOwnPlace) {
  const std::string memory = "A1" + sep + "B22" + sep + "C333" + sep;
  MemoryWalk first(memory), second(memory);
  EXPECT_EQ(first.previous(), "C333");
  EXPECT_EQ(second.previous(), "C333");
  EXPECT_EQ(second.previous(), "B22");
  EXPECT_EQ(first.previous(), "B22");
}

}  // namespace
