// Match-word extraction: rows of words, stems and related words for the scorer, the
// match-word list and the logic-word answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match_words.h"
#include "state.h"

namespace {

using V = std::vector<std::string>;
using xaro::g;

// Row `row` of the statement table, entries 0..count-1.
V StatementRow(int row) {
  // The table is one flat array, row after row, and the count includes the word itself at entry 0.
  V entries;
  for (int i = 0; i < g.matchWordCounts[row]; ++i)
    entries.push_back(g.matchWordTable[static_cast<size_t>(row) * xaro::kMatchWordColumns + i]);
  return entries;
}

// Entry 0 of a row is the word of the line; an empty one marks the end of the filled rows.
const std::string& StatementWord(int row) {
  return g.matchWordTable[static_cast<size_t>(row) * xaro::kMatchWordColumns];
}

class MatchWords : public ::testing::Test {
 protected:
  // Rows, lists and texts are all engine-wide state, so each test starts from a reset and sets
  // only the texts it needs.
  void SetUp() override { xaro::ResetEngineState(); }
};

// A row holds the word, then its stem, then the related words found under the stem: "running" has
// no entry, but "run" brings "jog" and "sprint". The full stop gets a row of its own, stored with
// a blank behind it.
TEST_F(MatchWords, StemsAndRelatedWordsFillTheRows) {
  g.relatedWordsText = "%run{|jog|sprint|\r\n%cat{|pet|\r\n";
  xaro::GetMatchWordsMod("Running cats.");
  EXPECT_EQ(StatementRow(0), (V{"running", "run", "jog", "sprint"}));
  EXPECT_EQ(StatementRow(1), (V{"cats", "cat", "pet"}));
  EXPECT_EQ(StatementRow(2), (V{". "}));
  EXPECT_EQ(StatementWord(3), "");
  EXPECT_EQ(g.relatedWordsWork, g.relatedWordsText);
}

// The rows a line shares with the line before come out as they would alone: word by word,
// whatever stood in the table, and anew once the related words change.
TEST_F(MatchWords, ALineAfterAnotherGetsTheRowsItWouldAlone) {
  g.relatedWordsText = "%run{|jog|sprint|\r\n%cat{|pet|\r\n%tea{|cup|\r\n";
  const auto table = [](const std::string& line) {
    xaro::GetMatchWordsMod(line);
    std::vector<V> rows;
    for (int row = 0; !StatementWord(row).empty(); ++row) rows.push_back(StatementRow(row));
    return rows;
  };
  // These are copies taken before the other lines run, to be compared with what the same lines
  // give later.
  const std::vector<V> alone = table("Running cats");
  const std::vector<V> longer = table("Running tea");
  for (const char* line : {"Running cats.", "Running cats", "cats Running", "Running cats"})
    table(line);
  EXPECT_EQ(table("Running cats"), alone);
  EXPECT_EQ(table("Running tea"), longer);
  EXPECT_EQ(longer, (std::vector<V>{{"running", "run", "jog", "sprint"}, {"tea", "cup"}}));
  // The line stays the same as in the call before and only the related words differ, so rows kept
  // from that call would show up as "jog" and "cup".
  g.relatedWordsText = "%run{|dash|\r\n%tea{|mug|\r\n";
  EXPECT_EQ(table("Running tea"), (std::vector<V>{{"running", "run", "dash"}, {"tea", "mug"}}));
}

TEST_F(MatchWords, SuffixStripperDerivesStems) {
  struct Case {
    const char* word;
    V row;
  };
  // Stripping goes by letters, not by known words: "bus" becomes "bu". A doubled consonant before
  // the ending shrinks to one, as in "stopped" to "stop", and "happiest" yields two stems, "hap"
  // before "happi".
  const Case cases[] = {
      {"happiest", {"happiest", "hap", "happi"}},
      {"stopped", {"stopped", "stop"}},
      {"bigger", {"bigger", "big"}},
      {"dog's", {"dog's", "dog"}},
      {"cats", {"cats", "cat"}},
      {"tea", {"tea"}},
      // Each ending strips only behind enough characters before it.
      {"being", {"being", "be"}},
      {"sing", {"sing"}},
      {"tidy", {"tidy", "tid"}},
      {"shy", {"shy"}},
      {"used", {"used"}},
      {"bus", {"bus", "bu"}},
      {"nest", {"nest"}},
      {"tallest", {"tallest", "tal"}},
      {"ever", {"ever"}},
  };
  // A lone line break holds no entries but keeps the text from being empty; with an empty text no
  // stems would be made either.
  g.relatedWordsText = "\r\n";
  for (const Case& c : cases) {
    xaro::GetMatchWordsMod(c.word);
    EXPECT_EQ(StatementRow(0), c.row) << c.word;
  }
}

// Without related words even the stems are left out: "running" does not get "run".
TEST_F(MatchWords, EmptyRelatedWordsGiveWordsOnly) {
  xaro::GetMatchWordsMod("Running cats");
  EXPECT_EQ(StatementRow(0), (V{"running"}));
  EXPECT_EQ(StatementRow(1), (V{"cats"}));
  EXPECT_EQ(StatementWord(2), "");
}

// The search goes on past the first "%tea{" line and the "%milk{" line behind it, adding entries
// in text order; "don't" is stored as "dont".
TEST_F(MatchWords, EveryEntryLineOfAWordCountsAndApostrophesGo) {
  g.relatedWordsText = "%tea{|cup|\r\n%milk{|cow|\r\n%tea{|don't|\r\n";
  xaro::GetMatchWordsMod("tea");
  EXPECT_EQ(StatementRow(0), (V{"tea", "cup", "dont"}));
}

// Both lists are consulted: "the" stands in the first, "is" in the second. A dropped word leaves
// no gap, so "cat" moves up to row 0.
TEST_F(MatchWords, TrivialWordsAreDroppedAsWholeLinesOfTheLists) {
  g.trivialList1 = "the\r\n";
  g.trivialList2 = "is\r\n";
  g.relatedWordsText = "\r\n";
  // "The" first is lower-cased and dropped; "he", the tail of "the", is no listed line and is
  // kept; "The" later is kept.
  xaro::GetMatchWordsMod("The cat he saw is The end");
  EXPECT_EQ(StatementWord(0), "cat");
  EXPECT_EQ(StatementWord(1), "he");
  EXPECT_EQ(StatementWord(2), "saw");
  EXPECT_EQ(StatementWord(3), "the");
  EXPECT_EQ(StatementWord(4), "end");
  EXPECT_EQ(StatementWord(5), "");
  // A line of nothing but trivial words must also clear row 0, where "cat" stood from the call
  // before.
  xaro::GetMatchWordsMod("the is");
  EXPECT_EQ(StatementWord(0), "");
}

// Of 250 words, "w0" to "w197" fill rows 0 to 197, and row 198 stays empty as the end mark.
TEST_F(MatchWords, AtMost198WordsGetRows) {
  std::string sentence;
  for (int i = 0; i < 250; ++i) sentence += "w" + std::to_string(i) + " ";
  xaro::GetMatchWordsMod(sentence);
  EXPECT_EQ(StatementWord(197), "w197");
  EXPECT_EQ(StatementWord(198), "");
}

TEST_F(MatchWords, ARowStopsAt200Entries) {
  std::string entry = "%tea{|";
  for (int i = 0; i < 300; ++i) entry += "r" + std::to_string(i) + "|";
  g.relatedWordsText = entry + "\r\n";
  xaro::GetMatchWordsMod("tea");
  EXPECT_EQ(g.matchWordCounts[0], 200);
  // The 200 entries include "tea" at entry 0, so "r0" stands at 1 and "r198" at 199; the rest of
  // the 300 are dropped.
  EXPECT_EQ(StatementRow(0)[199], "r198");
}

// This variant takes its related words from matchWordSource, not relatedWordsText, and its rows
// are read from the table the caller passes in.
TEST_F(MatchWords, ListVariantReadsTheSourceWithPhrasesAndRefusesTrivialTokens) {
  g.trivialList1 = "that\r\n";
  g.matchWordSource = "%cat{|pet|\r\n%'ice cream'{|dessert|\r\n";
  xaro::MatchWordRows rows(199, 201);
  xaro::GetMatchWordsMod2("the cat at home.", rows);
  EXPECT_EQ(rows.at(0, 0), "the");
  EXPECT_EQ(rows.at(1, 0), "cat");
  EXPECT_EQ(rows.counts[1], 2);
  EXPECT_EQ(rows.at(1, 1), "pet");
  EXPECT_EQ(rows.at(2, 0), "at");    // a part of the listed "that", no trivial word itself
  EXPECT_EQ(rows.at(3, 0), "home");  // the dot is removed
  EXPECT_EQ(rows.at(4, 0), "");
}

// The first line leaves "ice" in a row of its own, while the second joins the phrase into row 2,
// so "now" follows in row 3. The same table serves both calls, so the second must replace the
// first one's rows.
TEST_F(MatchWords, PhrasesJoinOnlyBehindTheFixedGate) {
  g.matchWordSource = "%'ice cream'{|dessert|\r\n";
  xaro::MatchWordRows rows(199, 201);
  xaro::GetMatchWordsMod2("I like ice cream", rows);
  EXPECT_EQ(rows.at(2, 0), "ice");
  xaro::GetMatchWordsMod2("Words about ice cream now", rows);
  EXPECT_EQ(rows.at(2, 0), "ice cream");  // one row; no entry under the bare phrase key
  EXPECT_EQ(rows.counts[2], 1);
  EXPECT_EQ(rows.at(3, 0), "now");
}

// The two functions fill separate tables from separate texts: the first from relatedWordsText, the
// second from dt3PersonalityText. Both tables are cleared beforehand.
TEST_F(MatchWords, LogicTablesTakeWordsAndRelatedWordsWithoutStems) {
  g.relatedWordsText = "%cat{|pet|\r\n";
  g.dt3PersonalityText = "%cat{|mouse|milk|\r\n";
  xaro::ClearLogicTables();
  xaro::GetMatchWordLogic("a cats cat");
  xaro::GetMatchWordLogic2("a cat");
  auto cell1 = [](int row, int column) {
    return g.logicWordTable1[static_cast<size_t>(row) * xaro::kLogicWordColumns + column];
  };
  auto cell2 = [](int row, int column) {
    return g.logicWordTable2[static_cast<size_t>(row) * xaro::kLogicWordColumns + column];
  };
  EXPECT_EQ(cell1(0, 0), "a");
  EXPECT_EQ(g.logicWordCounts1[0], 1);
  EXPECT_EQ(g.logicWordCounts1[1], 1);  // "cats" has no entry and no stem
  EXPECT_EQ(cell1(2, 1), "pet");
  // The count is 3 for "cat" itself plus "mouse" and "milk".
  EXPECT_EQ(g.logicWordCounts2[1], 3);
  EXPECT_EQ(cell2(1, 2), "milk");
  // The work text is left holding the source used last, here that of the second call.
  EXPECT_EQ(g.relatedWordsWork, g.dt3PersonalityText);
  xaro::ClearLogicTables();
  EXPECT_EQ(cell1(2, 1), "");
  EXPECT_EQ(g.logicWordCounts1[2], 0);
}

TEST_F(MatchWords, IndexFollowsChangesOfTheText) {
  g.relatedWordsText = "%tea{|cup|\r\n";
  xaro::GetMatchWordsMod("tea");
  EXPECT_EQ(StatementRow(0), (V{"tea", "cup"}));
  // Offset 7 is the "u" of "cup" in "%tea{|cup|", so the entry turns into "cap". Comparing lengths
  // alone would miss this change and give the old entry again.
  g.relatedWordsText.Edit()[7] = 'a';  // same length, changed in place
  xaro::GetMatchWordsMod("tea");
  EXPECT_EQ(StatementRow(0), (V{"tea", "cap"}));
}

}  // namespace
