// The search's candidate table: slots that show records of the memory list keep their texts
// when the list goes, short texts (held inside a string itself) among them.
#include <gtest/gtest.h>

#include "candidate_texts.h"
#include "memory_lines.h"

namespace {

TEST(CandidateTexts, SlotsKeepTheirTextsOverNewListsInARow) {
  xaro::CandidateTexts texts(10);
  {
    const xaro::MemoryLines list{"ab", "cd"};
    texts.SetRecord(0, list[0]);
    texts.SetRecord(3, list[1]);
    texts.SetText(5, "own");
    texts.SetRecord(5, list[0]);  // a record written over a text of its own
    texts.Detach();
  }
  texts.SetText(1, "kept whole");
  texts.Detach();
  {
    const xaro::MemoryLines list{"a record long enough to leave the string's own room"};
    texts.SetRecord(7, list[0]);
    texts.Detach();
  }
  texts.Detach();
  const char* const expected[] = {"ab", "kept whole",
                                  "",   "cd",
                                  "",   "ab",
                                  "",   "a record long enough to leave the string's own room",
                                  "",   ""};
  for (size_t slot = 0; slot < std::size(expected); ++slot)
    EXPECT_EQ(texts[slot], expected[slot]) << slot;
}

// A part of the list about to change in its place: only the slots showing it get copies.
TEST(CandidateTexts, SlotsShowingAChangingPartOfTheListGetCopies) {
  xaro::CandidateTexts texts(4);
  xaro::MemoryLines list{"the first record", "the second record", "last"};
  list.reserve(1, 100);
  ASSERT_TRUE(list.FitsInPlace(5));
  texts.SetRecord(0, list[0]);
  texts.SetRecord(1, list[2]);
  texts.SetText(2, "own");
  texts.Detach(list[2]);
  list.pop_back();
  list.push_back("other");
  EXPECT_EQ(texts[0].data(), list[0].data());  // still the list's own characters
  EXPECT_EQ(texts[0], "the first record");
  EXPECT_EQ(texts[1], "last");
  EXPECT_EQ(texts[2], "own");
}

}  // namespace
