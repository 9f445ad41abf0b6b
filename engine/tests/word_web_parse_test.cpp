// The word-web parse's inner steps: how the memory text is cut into sentence records, which
// pairs are counted and accepted, what the related-words result holds, and stopping.
#include "word_web_parse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_text.h"
#include "state.h"

namespace {

using xaro::g;

// Runs the word-web parse on small memory texts and reads its results from the shared state.
// StartDT3Parse takes the text in the form MemoryFileText gives it, walks its records from the
// end, lists the accepted pairs in dt3PairText and adds them to dt3ParseResult as related words.
// That result grows from parse to parse, so the fixture resets the state around each test.
std::string MemoryFile(const std::string& memoryText) { return xaro::MemoryFileText(memoryText); }

const std::string kThreeRecords =
    "cats like milk.\r\n\r\ncats like fish.\r\n\r\ndogs like bones.\r\n";

class WordWebParse : public ::testing::Test {
 protected:
  void SetUp() override { xaro::ResetEngineState(); }
  void TearDown() override { xaro::ResetEngineState(); }

  // A pair is accepted when its count is above `threshold`; `skip` holds one wildcard pattern per
  // CR LF line.
  void Parse(const std::string& memoryText, int16_t threshold, const std::string& skip = "") {
    xaro::StartDT3Parse(MemoryFile(memoryText), skip, threshold);
  }
};

TEST_F(WordWebParse, PairsWordsFoundTogetherInMoreRecordsThanTheThreshold) {
  Parse(kThreeRecords, 0);
  // Records are read from the end; the one behind the last blank line is never read.
  EXPECT_EQ(g.dt3PairText,
            "cats-like- 2\r\ncats-fish- 1\r\nlike-fish- 1\r\ncats-milk- 1\r\nlike-milk- 1\r\n");
  // An accepted pair is entered under both of its words, and an empty line closes the whole
  // result.
  EXPECT_EQ(g.dt3ParseResult,
            "%cats{|like|fish|milk|\r\n%like{|cats|fish|milk|\r\n%fish{|cats|like|\r\n"
            "%milk{|cats|like|\r\n\r\n");
  EXPECT_EQ(g.dt3Stop, 0);
}

TEST_F(WordWebParse, AThresholdOfOneKeepsOnlyThePairOfTwoRecords) {
  Parse(kThreeRecords, 1);
  EXPECT_EQ(g.dt3PairText, "cats-like- 2\r\n");
  EXPECT_EQ(g.dt3ParseResult, "%cats{|like|\r\n%like{|cats|\r\n\r\n");
}

TEST_F(WordWebParse, LeavesOutWordsOfTheSkipList) {
  // "l*" drops "like" and "mil?" drops "milk", which leaves "cats" alone in its record and so
  // without a pair.
  Parse(kThreeRecords, 0, "l*\r\nmil?\r\n");
  EXPECT_EQ(g.dt3PairText, "cats-fish- 1\r\n");
  EXPECT_EQ(g.dt3WordTable[0], "l*");
  EXPECT_EQ(g.dt3WordTable[1], "mil?");
}

TEST_F(WordWebParse, ASecondParseAddsToTheFirstAndSkipsItsPairs) {
  Parse(kThreeRecords, 0);
  const std::string first = g.dt3ParseResult;
  Parse(kThreeRecords, 0);
  EXPECT_EQ(g.dt3ParseResult, first);
  Parse("owls eat mice.\r\n\r\nend.\r\n", 0);
  // The last two characters are the closing empty line's CR LF; new entries go in before it, and
  // it is written again at the end.
  EXPECT_EQ(g.dt3ParseResult,
            first.substr(0, first.size() - 2) +
                "%owls{|eat|mice|\r\n%eat{|owls|mice|\r\n%mice{|owls|eat|\r\n\r\n");
}

TEST_F(WordWebParse, CutsTheMemoryIntoSentences) {
  // One record of three sentences; digits, brackets, colons and commas go, hyphens join.
  Parse("cats purr [loudly]: 3 times, e-mail. dogs bark. cats nap.\r\n", 0);
  // Words pair only within their sentence, and later sentences come first. The five words cats,
  // purr, loudly, times and email give 4+3+2+1 = 10 pairs.
  EXPECT_EQ(g.dt3PairText,
            "dogs-bark- 1\r\ncats-purr- 1\r\ncats-loudly- 1\r\ncats-times- 1\r\ncats-email- 1\r\n"
            "purr-loudly- 1\r\npurr-times- 1\r\npurr-email- 1\r\nloudly-times- 1\r\n"
            "loudly-email- 1\r\ntimes-email- 1\r\n");
}

TEST_F(WordWebParse, ATextWithoutTheTrailerChangesNothing) {
  g.dt3ParseResult = "%a{|b|\r\n\r\n";
  g.dt3WordTable[0] = "keep";
  // Passed without MemoryFile, so the trailer is absent. The parse gives up before it loads the
  // skip list, which is why "keep" survives.
  xaro::StartDT3Parse(kThreeRecords, "other\r\n", 0);
  EXPECT_EQ(g.dt3ParseResult, "%a{|b|\r\n\r\n");
  EXPECT_EQ(g.dt3WordTable[0], "keep");
  EXPECT_TRUE(g.dt3PairText.empty());
}

TEST_F(WordWebParse, RecordsWalkBackwardsFromTheCursor) {
  g.dt3ParseText = "one a.\r\n\r\ntwo b.\r\n\r\nthree c.\r\r";
  int32_t cursor = static_cast<int32_t>(g.dt3ParseText.size());
  std::vector<std::string> records;
  // Each call returns one record and moves the cursor towards the start; an empty record ends the
  // walk.
  for (std::string record = xaro::PreviousDT3Record(cursor); !record.empty();
       record = xaro::PreviousDT3Record(cursor))
    records.push_back(record);
  EXPECT_EQ(records, (std::vector<std::string>{"two b.", "one a."}));
  EXPECT_EQ(cursor, 1);
}

// The host's window handlers run inside the parse: they watch it, try to start a second one
// and stop it.
std::vector<int32_t> g_leftSeen;
std::vector<std::string> g_boxes;
void RecordBox(const char* text, const char*, int32_t) { g_boxes.push_back(text); }
// Called by the parse while it works. The first call tries a nested parse, which is refused with a
// message box; the second clears dt3Stop, which ends the running parse.
void StopOnSecondPump() {
  g_leftSeen.push_back(g.dt3LeftToGo);
  if (g_leftSeen.size() == 1) xaro::StartDT3Parse(MemoryFile(kThreeRecords), "", 0);
  if (g_leftSeen.size() == 2) g.dt3Stop = 0;
}

TEST_F(WordWebParse, StopsFromTheHostsHandlersAfterTheCurrentRecord) {
  // These lists are globals of the test file, outside the engine state that SetUp resets.
  g_leftSeen.clear();
  g_boxes.clear();
  g.hostMessagePump = &StopOnSecondPump;
  g.hostMessageBox = &RecordBox;
  Parse(kThreeRecords, 0);
  ASSERT_EQ(g_leftSeen.size(), 2u);
  EXPECT_EQ(g_boxes, (std::vector<std::string>{"DT3 Parser already active. " +
                                               std::to_string(g_leftSeen[0]) + " left to go."}));
  EXPECT_GT(g_leftSeen[0], g_leftSeen[1]);
  EXPECT_EQ(g.dt3LeftToGo, 0);
  // Only the fish record was parsed, so the milk pairs are missing. "cats-like" still counts 2,
  // because counting also covers the milk record that was not reached.
  EXPECT_EQ(g.dt3PairText, "cats-like- 2\r\ncats-fish- 1\r\nlike-fish- 1\r\n");
}

}  // namespace
