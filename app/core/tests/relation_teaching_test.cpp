// Teaching relations into the related-words text and laying the text out in a grid.
#include <gtest/gtest.h>

#include <map>

#include "core/Globals.h"
#include "core/RelationTeaching.h"

namespace {

class Teaching : public ::testing::Test {
 protected:
  void SetUp() override { g = SharedGlobals{}; }
};

struct TeachCase {
  const char* label;
  std::string before;
  std::string line;
  std::string after;
};

class TeachingLines : public Teaching, public ::testing::WithParamInterface<TeachCase> {};

TEST_P(TeachingLines, RecordsBothDirections) {
  g.MatchWordsText = GetParam().before;
  g.InMessage = GetParam().line;
  XMeansY(GetParam().line);
  EXPECT_EQ(g.MatchWordsText, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TeachingLines,
    ::testing::Values(TeachCase{"RelatesTo", "", "Cats relates to dogs.",
                                "%cats{|dogs|\r\n%dogs{|cats|\r\n\r\n"},
                      TeachCase{"AnyLetterCase", "", "Cats Relates To Dogs",
                                "%cats{|dogs|\r\n%dogs{|cats|\r\n\r\n"},
                      TeachCase{"NoBlankBeforePhrase", "", "relates to dogs", ""},
                      TeachCase{"BlanksAroundEquals", "", "cat = dog", ""},
                      TeachCase{"PhraseQuoted", "", "I think cat=dog. Really.",
                                "%'i think cat'{|dog|\r\n%dog{|'i think cat'|\r\n\r\n"},
                      TeachCase{"SecondEqualsStays", "", "cat=dog=mouse",
                                "%cat{|dog=mouse|\r\n%dog=mouse{|cat|\r\n\r\n"},
                      TeachCase{"QuotesRemoved", "", "'tiger' relates to 'lion'",
                                "%tiger{|lion|\r\n%lion{|tiger|\r\n\r\n"},
                      TeachCase{"AlreadyRecorded", "%cat{|dog|\r\n%dog{|cat|\r\n", "cat=dog",
                                "%cat{|dog|\r\n%dog{|cat|\r\n\r\n"},
                      TeachCase{"NewPersonalityText", "\r\n\r\n", "cat=dog",
                                "\r\n%cat{|dog|\r\n%dog{|cat|\r\n\r\n"},
                      TeachCase{"ExtendsAnEntry", "%cat{|dog|\r\n", "cat=mouse",
                                "%cat{|dog|mouse|\r\n%mouse{|cat|\r\n\r\n"},
                      TeachCase{"LookupIgnoresCase", "%Cat{|dog|\r\n", "cat=mouse",
                                "%Cat{|dog|mouse|\r\n%mouse{|cat|\r\n\r\n"},
                      TeachCase{"LastLineWithoutLineBreak", "%cat{|dog|", "cat=mouse",
                                "%cat{|dog|mouse|\r\n%mouse{|cat|\r\n\r\n"},
                      TeachCase{"RelationAsPattern", "%cat{|room5|\r\n", "cat=room#",
                                "%cat{|room5|\r\n%room#{|cat|\r\n\r\n"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Teaching, QuestionInTheUsersLineStopsEveryTeaching) {
  g.InMessage = "Do cats relate to dogs?";
  XMeansY("cat=dog");
  EXPECT_EQ(g.MatchWordsText, "");
}

// A grid as a table of cells, starting at one row and one column as the editor leaves it.
class TableGrid : public WordGrid {
 public:
  int Rows() const override { return rows; }
  void setRows(int value) override { rows = value; }
  int Cols() const override { return cols; }
  void setCols(int value) override { cols = value; }
  void setTextMatrix(int row, int col, const std::string& text) override {
    ASSERT_LT(row, rows);
    ASSERT_LT(col, cols);
    cells[{row, col}] = text;
  }
  std::string at(int row, int col) const {
    const auto found = cells.find({row, col});
    return found == cells.end() ? "" : found->second;
  }
  int rows = 1, cols = 1;
  std::map<std::pair<int, int>, std::string> cells;
};

TEST_F(Teaching, GridShowsOneRowPerEntry) {
  g.MatchWordsText = "%cat{|dog|mouse|\r\n%sun{|moon|\r\n";
  TableGrid grid;
  GetMatchWords2(grid);
  EXPECT_EQ(grid.rows, 3);
  EXPECT_EQ(grid.cols, 4);
  const std::vector<std::vector<std::string>> expected = {
      {"Word", "Related 1", "Related 2", "Empty"},
      {"cat", "dog", "mouse", ""},
      {"sun", "moon", "", ""}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(grid.at(r, c), expected[r][c]) << r << "," << c;
}

TEST_F(Teaching, GridOfUnusualTexts) {
  TableGrid empty;
  g.MatchWordsText = "";
  GetMatchWords2(empty);
  EXPECT_TRUE(empty.cells.empty());

  TableGrid fresh;
  g.MatchWordsText = "\r\n\r\n";
  GetMatchWords2(fresh);
  EXPECT_EQ(fresh.rows, 1);
  EXPECT_EQ(fresh.at(0, 0), "Word");
  EXPECT_EQ(fresh.at(0, 1), "Empty");

  // No line break after the last entry: its word, no relations.
  TableGrid open;
  g.MatchWordsText = "%cat{|dog|\r\n%sun{|moon|";
  GetMatchWords2(open);
  EXPECT_EQ(open.rows, 3);
  EXPECT_EQ(open.at(2, 0), "sun");
  EXPECT_EQ(open.at(2, 1), "");

  // Texts that would never end: a "%" with no "{" after it, a relation with no closing "|".
  for (const std::string text : {"100% sure{|x|\r\n%broken", "%cat{|dog\r\n", "{%x", "%{|a|b"}) {
    TableGrid grid;
    g.MatchWordsText = text;
    GetMatchWords2(grid);
    EXPECT_EQ(grid.at(0, 0), "Word") << text;
  }
}

}  // namespace
