// Teaching relations into the related-words text and laying the text out in a grid.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "core/Globals.h"
#include "core/turn/RelationTeaching.h"

namespace {

// Checks how a typed line such as "cat=dog" becomes entries of g.MatchWordsText, how
// GetMatchWords2 lays that text out in a grid, and how the relatedwords functions edit and read a
// text handed to them. An entry has the form %word{|relation|relation| and normally ends with CR
// LF. The teaching and grid tests work through the shared g, so this fixture resets it before each
// of them and no text is carried over. The edit and read tests take the text as an argument and
// need no fixture.
class Teaching : public ::testing::Test {
 protected:
  void SetUp() override { g = SharedGlobals{}; }
};

// `before` and `after` are the complete related-words text, so a row also pins the line breaks.
// The label becomes part of the test name, where gtest accepts only letters, digits and
// underscores, and each must be unique.
struct TeachCase {
  const char* label;
  std::string before;
  std::string line;
  std::string after;
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the one from Teaching.
class TeachingLines : public Teaching, public ::testing::WithParamInterface<TeachCase> {};

TEST_P(TeachingLines, RecordsBothDirections) {
  g.MatchWordsText = GetParam().before;
  // XMeansY depends on g.InMessage as well as on its argument, so both get the same line here, as
  // in a real turn.
  g.InMessage = GetParam().line;
  XMeansY(GetParam().line);
  EXPECT_EQ(g.MatchWordsText, GetParam().after);
}

// On an empty text "cat=dog" would give %cat{|dog| and %dog{|cat|, then a blank line. That blank
// line is added even when both directions are already there (AlreadyRecorded). ExtendsAnEntry puts
// mouse behind dog in the cat line and opens a new line only for mouse. PhraseQuoted shows that
// the taught text stops at the period, and that words with a blank inside are put in apostrophes.
// In RelationAsPattern room# matches the recorded room5, so the cat line stays as it is while
// room# still gets its own entry.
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

// The argument alone could be taught, so the empty result can come only from the question held in
// g.InMessage.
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
    // A failed ASSERT returns from this void function, so a write at or past the current size
    // fails the test and stores nothing. The grid must be enlarged before the cell is written.
    ASSERT_LT(row, rows);
    ASSERT_LT(col, cols);
    cells[{row, col}] = text;
  }
  // A cell never written reads as "", the same as one written empty. Using find keeps the lookup
  // from adding cells to the map.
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
  // One heading row plus two entries make 3 rows; the word, the two relations of the longest entry
  // and the closing "Empty" column make 4 columns.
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
  // An empty text writes nothing, not even the heading, unlike the text of bare line breaks below.
  EXPECT_TRUE(empty.cells.empty());

  TableGrid fresh;
  g.MatchWordsText = "\r\n\r\n";
  GetMatchWords2(fresh);
  EXPECT_EQ(fresh.rows, 1);
  EXPECT_EQ(fresh.at(0, 0), "Word");
  // This cell can be filled only after the grid has been widened, since it starts with one column.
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
    // A new grid for each text, so that a heading left by the previous one cannot satisfy the
    // check.
    TableGrid grid;
    g.MatchWordsText = text;
    GetMatchWords2(grid);
    // Only the heading is compared; that the call returns at all is the other half of the test.
    EXPECT_EQ(grid.at(0, 0), "Word") << text;
  }
}

// The editor's operations on a related-words text, each as text before, call, text after.
struct EditCase {
  const char* label;
  std::string before;
  // Takes the text and returns the changed one, so functions with different arguments fit one
  // table once a lambda has bound the rest.
  std::function<std::string(const std::string&)> edit;
  std::string after;
};

class RelatedWordEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(RelatedWordEdits, ChangeOnlyTheFirstEntryOfTheWord) {
  EXPECT_EQ(GetParam().edit(GetParam().before), GetParam().after);
}

using namespace relatedwords;
// "cat" is also the start of "catnip", so an edit that matched part of a relation would show up.
const std::string kDogCat = "%dog{|cat|catnip|\r\n";

// Words are matched whole and in exact case: "do" and "Dog" leave the text alone, whereas XMeansY
// finds %Cat for "cat". Removing the only relation leaves %dog{| in place; RemoveWordEntry takes
// the line together with its CR LF. ReplaceRelation changes each equal relation within the entry
// and quotes a phrase, while RenameWord writes "big dog" without quotes. DropEmptyEntry is not
// limited to the first entry: both empty dog lines go and the one holding cat stays.
INSTANTIATE_TEST_SUITE_P(
    Operations, RelatedWordEdits,
    ::testing::Values(
        EditCase{"AppendLast", kDogCat, [](auto t) { return AppendRelation(t, "dog", "bone"); },
                 "%dog{|cat|catnip|bone|\r\n"},
        EditCase{"AppendToEmptyEntry", "%dog{|\r\n",
                 [](auto t) { return AppendRelation(t, "dog", "cat"); }, "%dog{|cat|\r\n"},
        EditCase{"AppendToLastLineWithoutBreak", "%a{|b|\r\n%dog{|",
                 [](auto t) { return AppendRelation(t, "dog", "cat"); }, "%a{|b|\r\n%dog{|cat|"},
        EditCase{"AppendNoEntry", kDogCat, [](auto t) { return AppendRelation(t, "do", "x"); },
                 kDogCat},
        EditCase{"AppendCaseMatters", kDogCat, [](auto t) { return AppendRelation(t, "Dog", "x"); },
                 kDogCat},
        EditCase{"ReplaceWholeRelationOnly", kDogCat,
                 [](auto t) { return ReplaceRelation(t, "dog", "cat", "catfish"); },
                 "%dog{|catfish|catnip|\r\n"},
        EditCase{"ReplaceQuotesPhrase", kDogCat,
                 [](auto t) { return ReplaceRelation(t, "dog", "catnip", "big bone"); },
                 "%dog{|cat|'big bone'|\r\n"},
        EditCase{"ReplaceEveryEqualRelation", "%dog{|cat|x|cat|\r\n",
                 [](auto t) { return ReplaceRelation(t, "dog", "cat", "owl"); },
                 "%dog{|owl|x|owl|\r\n"},
        EditCase{"RemoveWholeRelationOnly", kDogCat,
                 [](auto t) { return RemoveRelation(t, "dog", "cat"); }, "%dog{|catnip|\r\n"},
        EditCase{"RemoveLastLeavesEmptyEntry", "%dog{|cat|\r\n",
                 [](auto t) { return RemoveRelation(t, "dog", "cat"); }, "%dog{|\r\n"},
        // Two lines with the same text: the edit reaches the first entry only.
        EditCase{"SameLineTwiceAppend", "%dog{|cat|\r\n%dog{|cat|\r\n",
                 [](auto t) { return AppendRelation(t, "dog", "owl"); },
                 "%dog{|cat|owl|\r\n%dog{|cat|\r\n"},
        EditCase{"SameLineTwiceRemove", "%dog{|cat|\r\n%dog{|cat|\r\n",
                 [](auto t) { return RemoveRelation(t, "dog", "cat"); },
                 "%dog{|\r\n%dog{|cat|\r\n"},
        EditCase{"NotHotdog", "%hotdog{|bun|\r\n%dog{|cat|\r\n",
                 [](auto t) { return RemoveRelation(t, "dog", "cat"); },
                 "%hotdog{|bun|\r\n%dog{|\r\n"},
        EditCase{"RenameFirstHead", "%dog{|cat|\r\n%dog{|owl|\r\n",
                 [](auto t) { return RenameWord(t, "dog", "big dog"); },
                 "%big dog{|cat|\r\n%dog{|owl|\r\n"},
        EditCase{"RemoveFirstLine", "%dog{|cat|\r\n%sun{|moon|\r\n",
                 [](auto t) { return RemoveWordEntry(t, "dog"); }, "%sun{|moon|\r\n"},
        EditCase{"RemoveMiddleLineOnly", "%a{|b|\r\n%dog{|cat|\r\n%dog{|cat|\r\n",
                 [](auto t) { return RemoveWordEntry(t, "dog"); }, "%a{|b|\r\n%dog{|cat|\r\n"},
        EditCase{"RemoveLastLineWithoutBreak", "%a{|b|\r\n%dog{|cat|",
                 [](auto t) { return RemoveWordEntry(t, "dog"); }, "%a{|b|\r\n"},
        EditCase{"DropEmptyOnly", "%dog{|\r\n%dog{|cat|\r\n%dog{|\r\n",
                 [](auto t) { return DropEmptyEntry(t, "dog"); }, "%dog{|cat|\r\n"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(RelatedWordText, FindsAndReadsEntries) {
  const std::string text = "%hotdog{|bun|\r\n\r\n%dog{|cat|'big bone'|\r\n%dog{|\r\n%sun{|";
  // The "%" belongs to the match, so the dog inside %hotdog is passed over, and the first of the
  // two dog entries is found.
  EXPECT_EQ(FindEntry(text, "dog"), text.find("%dog"));
  EXPECT_EQ(FindEntry(text, "Dog"), std::string::npos);
  // The segment stops before the CR LF, or at the end of the text as for sun.
  EXPECT_EQ(EntrySegment(text, FindEntry(text, "dog")), "%dog{|cat|'big bone'|");
  EXPECT_EQ(EntrySegment(text, FindEntry(text, "sun")), "%sun{|");

  const std::vector<Entry> entries = ReadEntries(text);
  // The blank line gives no entry, and the two dog lines stay separate. ASSERT guards the indexing
  // below.
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].word, "hotdog");
  EXPECT_EQ(entries[1].relations, (std::vector<std::string>{"cat", "'big bone'"}));
  EXPECT_TRUE(entries[2].relations.empty());
  EXPECT_EQ(entries[3].word, "sun");
  EXPECT_TRUE(entries[3].relations.empty());
  EXPECT_TRUE(ReadEntries("").empty());
  // A relation without its "|" does not reach into the next line.
  const std::vector<Entry> broken = ReadEntries("%a{|b\r\n%c{|d|\r\n");
  ASSERT_EQ(broken.size(), 2u);
  EXPECT_TRUE(broken[0].relations.empty());
  EXPECT_EQ(broken[1].relations, std::vector<std::string>{"d"});

  // Strips the characters that structure the text: percent sign, brace, bar and both line-break
  // characters.
  EXPECT_EQ(WithoutReserved("%a{b|c\r\nd"), "abcd");
}

}  // namespace
