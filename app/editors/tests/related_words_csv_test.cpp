// The related words out to a CSV file and back: quoting, headers, reserved characters, and the
// import's question, kept copy and failure.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/turn/RelationTeaching.h"
#include "editors/RelatedWordsCsv.h"
#include "platform/Files.h"
#include "platform/ScriptedDialogs.h"

namespace {

using relatedcsv::Grid;

// One grid goes through all three conversions: grid to CSV, CSV back to grid, and CSV to
// related-words text. The row of empty cells and the quoted cells are the hard parts.
TEST(RelatedWordsCsv, GridRoundTripKeepsEntriesQuotesAndCommas) {
  const Grid grid = {{"Word", "Related 1", "Related 2", "Empty"},
                     {"dog", "cat", "'big bone'", ""},
                     {"", "", "", ""},
                     {"sum", "1,2", "say \"hi\"", ""}};
  const std::string csv = relatedcsv::CsvText(grid);
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "Word,Related 1,Related 2,Empty");
  // A comma forces quotes around the cell, a quote inside is doubled, and the closing comma stands
  // for the empty last cell.
  EXPECT_NE(csv.find("sum,\"1,2\",\"say \"\"hi\"\"\","), std::string::npos);
  EXPECT_EQ(relatedcsv::CsvRecords(csv), grid);
  // Unlike CsvRecords, this drops the heading row and the empty cells; the blank row survives as a
  // bare line break.
  EXPECT_EQ(relatedcsv::TextFromCsv(csv), "%dog{|cat|'big bone'|\r\n\r\n%sum{|1,2|say \"hi\"|\r\n");
}

// The label becomes part of the test's name, so it must be unique and hold no blanks or
// punctuation.
struct ImportCase {
  const char* label;
  std::string csv;
  std::string text;
};

class CsvImport : public ::testing::TestWithParam<ImportCase> {};

TEST_P(CsvImport, GivesTheRelatedWordsText) {
  EXPECT_EQ(relatedcsv::TextFromCsv(GetParam().csv), GetParam().text);
}

// Reserved characters vanish from inside an entry, so "%do{g" gives "dog", while "{x}" loses only
// its opening brace. A line break inside quotes does not end the record; it is removed and "cat"
// is joined again.
INSTANTIATE_TEST_SUITE_P(
    Files, CsvImport,
    ::testing::Values(
        ImportCase{"EmptyCellsSkipped", "dog,cat,,bird,\r\n", "%dog{|cat|bird|\r\n"},
        ImportCase{"LastLineWithoutBreakKept", "dog,cat\r\nsun,moon",
                   "%dog{|cat|\r\n%sun{|moon|\r\n"},
        ImportCase{"OneCellLine", "dog", "%dog{|\r\n"},
        ImportCase{"HeaderWithoutRelations", "Word,Empty\r\ndog,\r\n", "%dog{|\r\n"},
        ImportCase{"SameWordTwice", "dog,cat\r\ndog,owl\r\n", "%dog{|cat|\r\n%dog{|owl|\r\n"},
        ImportCase{"CaseKept", "Cat,Dog\r\n", "%Cat{|Dog|\r\n"},
        ImportCase{"ReservedCharactersStripped", "%do{g,c|at,{x}\r\n", "%dog{|cat|x}|\r\n"},
        ImportCase{"QuotedLineBreakStaysInEntry", "dog,\"c\r\nat\"\r\n", "%dog{|cat|\r\n"},
        ImportCase{"NoWordGivesLineWithoutHead", ",cat\r\n", "cat|\r\n"},
        ImportCase{"EmptyFile", "", ""}),
    [](const auto& info) { return std::string(info.param.label); });

class CsvFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The globals outlive a single test, so each one starts from fresh values.
    g = SharedGlobals{};
    ASSERT_TRUE(root.isValid());
    g.DataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkdir("Data");
    g.MatchWordsText = "%old{|text|\r\n";
    csvPath = root.filePath("in.csv");
    // writeWhole gives a false value on success, hence ASSERT_FALSE.
    ASSERT_FALSE(files::writeWhole(csvPath, "dog,cat\r\n"));
  }
  QTemporaryDir root;
  QString csvPath;
  ScriptedDialogs& dialogs = ScriptedDialogs::install();
};

TEST_F(CsvFiles, ImportAsksAndKeepsACopyOfTheReplacedText) {
  dialogs.answerMessage(vbNo);
  EXPECT_FALSE(relatedcsv::ParseCSV(csvPath));
  EXPECT_EQ(g.MatchWordsText, "%old{|text|\r\n");
  // Answering No leaves no copy behind; the copy appears only once the import is agreed to.
  EXPECT_FALSE(files::fileExists(DataPath(relatedcsv::kReplacedCopy)));

  dialogs.answerMessage(vbYes);
  EXPECT_TRUE(relatedcsv::ParseCSV(csvPath));
  EXPECT_EQ(g.MatchWordsText, "%dog{|cat|\r\n");
  EXPECT_EQ(files::readWhole(DataPath(relatedcsv::kReplacedCopy)), "%old{|text|\r\n");
  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[1].text, relatedcsv::kAskReplace);
}

TEST_F(CsvFiles, FailedImportChangesNothing) {
  // An unreadable file, then a data folder that is not there for the copy.
  for (const bool missingFile : {true, false}) {
    // in.csv lies beside the Data folder, not in it, so it stays readable and only keeping the
    // copy fails.
    if (!missingFile) QDir(root.filePath("Data")).removeRecursively();
    // Emptying the record makes the count of two hold for each pass.
    dialogs.clear();
    dialogs.answerMessage(vbYes);
    EXPECT_FALSE(relatedcsv::ParseCSV(missingFile ? root.filePath("none.csv") : csvPath));
    // The second pass shows that a copy that can't be written stops the replacement.
    EXPECT_EQ(g.MatchWordsText, "%old{|text|\r\n");
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].text, relatedcsv::kImportFailed);
  }
}

TEST_F(CsvFiles, ExportWritesTheFile) {
  ASSERT_FALSE(relatedcsv::SaveCSV(root.filePath("out.csv"), {{"Word", "Empty"}, {"dog", ""}}));
  EXPECT_EQ(files::readWhole(root.filePath("out.csv")), "Word,Empty\r\ndog,\r\n");
}

}  // namespace
