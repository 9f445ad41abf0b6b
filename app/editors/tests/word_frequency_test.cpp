// The personality analyzer's counting, table text, sorts, search and part-of-speech list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/WordFrequency.h"

using namespace wordcount;

namespace {

// `words` and `counts` are parallel, in the order in which the words first appear in `text`.
struct SplitCase {
  std::string text;
  std::vector<std::string> words;
  std::vector<std::int64_t> counts;
};

class SplitTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTable, SplitsAndCountsWords) {
  WordTable table;
  EXPECT_FALSE(Analyse(GetParam().text, table, {}).stopped);
  std::vector<std::string> words;
  std::vector<std::int64_t> counts;
  for (const auto& entry : table.entries()) {
    words.push_back(entry.word);
    counts.push_back(entry.count);
  }
  EXPECT_EQ(words, GetParam().words);
  EXPECT_EQ(counts, GetParam().counts);
}

// A hyphen, period, space, tab or the byte 0xE9 ends a word; apostrophes and digits stay inside
// one. A lone line feed is dropped, which joins ab and cd, while a carriage return with its line
// feed splits them. Spellings that differ in case share one entry under the first spelling.
INSTANTIATE_TEST_SUITE_P(Cases, SplitTable,
                         ::testing::Values(SplitCase{"", {}, {}},
                                           SplitCase{"don't", {"don't"}, {1}},
                                           SplitCase{"e-mail", {"e", "mail"}, {1, 1}},
                                           SplitCase{"3.07 x2y", {"3", "07", "x2y"}, {1, 1, 1}},
                                           SplitCase{"Hello hello HELLO", {"Hello"}, {3}},
                                           SplitCase{"caf\xE9", {"caf"}, {1}},
                                           SplitCase{"ab\ncd", {"abcd"}, {1}},
                                           SplitCase{"ab\r\ncd", {"ab", "cd"}, {1, 1}},
                                           SplitCase{"b a b\tc a b", {"b", "a", "c"}, {3, 2, 1}}));

// Columns are a number 7 wide, a space, the word padded to 30, the frequency 16 wide, a space and
// the length 9 wide. The 32-letter word overruns its column by 2 and shifts the rest, but 11
// spaces plus 40000 still make 16.
TEST(WordTable, RowsHaveFixedColumnsAndLongWordsKeepTheOthersWidths) {
  std::vector<WordEntry> entries(12, WordEntry{"x", 1});
  entries[11] = {"hello", 3};
  entries.push_back({std::string(32, 'w'), 40000});
  const std::string text = TableText(entries);
  const std::string header =
      "      # Word                                 Frequency    Length \r\n" +
      std::string(71, '=') + "\r\n";
  ASSERT_EQ(text.substr(0, header.size()), header);
  const std::string row12 = "     12 hello" + std::string(25, ' ') + std::string(15, ' ') + "3 " +
                            std::string(8, ' ') + "5\r\n";
  EXPECT_NE(text.find(row12), std::string::npos);
  EXPECT_TRUE(text.ends_with("     13 " + std::string(32, 'w') + std::string(11, ' ') + "40000 " +
                             std::string(7, ' ') + "32\r\n"));
  EXPECT_EQ(TableText({}), header);
}

// The counts are a 2, e 2 and one each for bb, ccc and dd. The length sort starts from the
// frequency order, so bb stays ahead of dd and a ahead of e.
TEST(WordTable, SortsAreStableAndDescending) {
  WordTable table;
  Analyse("bb a ccc a dd e e", table, {});
  table.sortByFrequency();
  std::vector<std::string> words;
  for (const auto& entry : table.entries()) words.push_back(entry.word);
  EXPECT_EQ(words, (std::vector<std::string>{"a", "e", "bb", "ccc", "dd"}));
  table.sortByLength();
  words.clear();
  for (const auto& entry : table.entries()) words.push_back(entry.word);
  EXPECT_EQ(words, (std::vector<std::string>{"ccc", "bb", "dd", "a", "e"}));
  // Counting after a sort still finds each word under its entry.
  EXPECT_EQ(table.tally("DD"), WordTable::Tally::Counted);
  EXPECT_EQ(table.entries()[2].count, 2);
}

TEST(WordTable, FullTableKeepsCountingItsWordsPastSixteenBits) {
  std::string text;
  // Makes kWordCapacity + 2 distinct words, so two find no room. The 40000 repeats of w0 add to
  // its first count and give 40001, above the signed 16-bit limit of 32767.
  for (std::size_t i = 0; i <= kWordCapacity + 1; ++i) text += "w" + std::to_string(i) + " ";
  for (int i = 0; i < 40000; ++i) text += "w0 ";
  WordTable table;
  const Analysis analysis = Analyse(text, table, {});
  EXPECT_EQ(table.entries().size(), kWordCapacity);
  EXPECT_EQ(analysis.wordsNotStored, 2);
  EXPECT_EQ(table.entries().front().count, 40001);
  EXPECT_EQ(table.entries().back().word, "w4999");
}

TEST(WordTable, AStopEndsTheAnalysisWhereItStands) {
  WordTable table;
  int asked = 0;
  // The callback answers true to go on. It refuses on its third call, which leaves a and b in the
  // table.
  const Analysis analysis = Analyse("a b c d", table, [&] { return ++asked < 3; });
  EXPECT_TRUE(analysis.stopped);
  EXPECT_EQ(table.entries().size(), 2u);
}

TEST(WordTable, SearchIgnoresCaseAndThePartOfSpeechListEndsWithAnEmptyLine) {
  // Positions count from 0. An empty search text is found at 0, except in an empty text.
  EXPECT_EQ(FindText("Hello world", "WORLD"), 6u);
  EXPECT_EQ(FindText("Hello world", ""), 0u);
  EXPECT_EQ(FindText("Hello world", "moon"), std::nullopt);
  EXPECT_EQ(FindText("", ""), std::nullopt);

  const std::vector<WordEntry> entries{{"walk", 2}, {"zzyzx", 1}};
  std::vector<std::size_t> shown;
  // The second callback gets entry numbers that count from 1. A word with no part of speech keeps
  // its line, with nothing after the caret.
  const std::string text = PartOfSpeechText(
      entries, [](const std::string& word) { return word == "walk" ? "Vt" : ""; },
      [&](std::size_t entry) { shown.push_back(entry); });
  EXPECT_EQ(text, "walk^Vt\r\nzzyzx^\r\n\r\n");
  EXPECT_EQ(shown, (std::vector<std::size_t>{1, 2}));
  EXPECT_EQ(PartOfSpeechText({}, {}), "\r\n");
  // The trailer goes wherever it stands, but the line breaks around it stay.
  EXPECT_EQ(
      WithoutMemoryTrailer("a\r\n$ZIZEDE DERODODI VERSION 3.07\r\nb$ZIZEDE DERODODI VERSION 3.07"),
      "a\r\n\r\nb");
}

}  // namespace
