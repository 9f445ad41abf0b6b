// The related-words editor on the real engine, offscreen: opened from the reply-tuning window,
// clicks in its grid, CHANGE and DELETE as a table of cases, the x=y entry box, and the CSV
// export and import through its buttons, checked in the program's text, the engine's copy, the
// grid and the files.
#include <QTest>

#include "core/DataFolder.h"
#include "core/Engine.h"
#include "core/EngineLibrary.h"
#include "editors/RelatedWordsEditor.h"
#include "editors/windows/MindEd.h"
#include "editors/windows/Related.h"
#include "keep_screenshot.h"
#include "knowledge_fixture.h"

namespace {

using relatedcsv::Grid;

const std::string kDogAndSun = "%dog{|cat|'big bone'|\r\n%sun{|moon|\r\n";

class RelatedEditor : public KnowledgeFixture {
 protected:
  void SetUp() override {
    KnowledgeFixture::SetUp();
    g.UseCPPEngine = true;
    engine::LoadDT2("");
    engine::setCallObserver([this](const char* name) {
      if (std::string(name) == "LoadDT2") ++handOvers;
    });
  }
  void TearDown() override {
    engine::setCallObserver({});
    KnowledgeFixture::TearDown();
  }

  // The editor opened on `text`, as the reply-tuning window opens it.
  Related& open(const std::string& text) {
    g.MatchWordsText = text;
    engine::LoadDT2(text);
    forms::get<MindEd>().Image6.click();
    Related& w = forms::get<Related>();
    handOvers = 0;
    return w;
  }
  // A user's click on the cell at grid row `row`, column `col`.
  static void click(Related& w, int row, int col) {
    const QRect cell = w.Flex1.cellRect(row, col);
    ASSERT_TRUE(cell.isValid()) << row << "," << col;
    QTest::mouseClick(w.Flex1.viewport(), Qt::LeftButton, {}, cell.center());
  }
  static void typeLine(TextBox& box, const std::string& line) {
    box.editor()->setFocus();
    QTest::keyClicks(box.editor(), QString::fromStdString(line));
    QTest::keyClick(box.editor(), Qt::Key_Return);
  }
  static Grid cells(const Related& w) { return relatededitor::CellsOf(w.Flex1); }

  int handOvers = 0;
};

TEST_F(RelatedEditor, TheTuningWindowOpensItOnTheRelatedWords) {
  EXPECT_TRUE(forms::get<MindEd>().Image6.Enabled());
  Related& w = open(kDogAndSun);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowTitle(), "Related");
  EXPECT_EQ(cells(w), (Grid{{"Word", "Related 1", "Related 2", "Empty"},
                            {"dog", "cat", "'big bone'", ""},
                            {"sun", "moon", "", ""}}));
  click(w, 2, 3);
  EXPECT_EQ(w.Text2.Text(), "Empty");
  click(w, 1, 2);
  EXPECT_EQ(w.Text2.Text(), "'big bone'");
  w.Text1.setText("big dog");
  keepScreenshot(w, "related-words");
  // Closing unloads it; the next opening shows the text as it is then.
  w.close();
  EXPECT_FALSE(forms::isLoaded<Related>());
  EXPECT_EQ(cells(open("%a{|b|\r\n")), (Grid{{"Word", "Related 1", "Empty"}, {"a", "b", ""}}));
  // An empty text leaves the grid as it was designed: one cell, no heading.
  forms::get<Related>().close();
  EXPECT_EQ(cells(open("")), (Grid{{""}}));
}

TEST_F(RelatedEditor, NothingHappensBeforeTheFirstClick) {
  Related& w = open(kDogAndSun);
  w.Text1.setText("x");
  w.Text2.setText("cat");
  w.Image1.click();
  w.Image2.click();
  EXPECT_EQ(g.MatchWordsText, kDogAndSun);
  EXPECT_EQ(handOvers, 0);
  EXPECT_EQ(w.Text1.Text(), "x");
}

struct ChangeCase {
  const char* label;
  std::string text;
  int row, col;
  std::string typed;
  std::string after;      // MatchWordsText and the engine's copy
  std::string cell;       // the clicked cell afterwards
  std::string typedLeft;  // Text1 afterwards
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.label; }

class ChangeCell : public RelatedEditor, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeCell, ChangesTheOneEntryAndHandsTheTextOver) {
  const ChangeCase& c = GetParam();
  Related& w = open(c.text);
  click(w, c.row, c.col);
  w.Text1.setText(c.typed);
  w.Image1.click();
  EXPECT_EQ(g.MatchWordsText, c.after);
  EXPECT_EQ(engine::GetDT2String(), c.after);
  EXPECT_EQ(handOvers, 1);
  EXPECT_EQ(w.Flex1.TextMatrix(c.row, c.col), c.cell);
  EXPECT_EQ(w.Text1.Text(), c.typedLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeCell,
    ::testing::Values(ChangeCase{"RenameWord", kDogAndSun, 1, 0, "hound",
                                 "%hound{|cat|'big bone'|\r\n%sun{|moon|\r\n", "hound", "hound"},
                      ChangeCase{"ReplaceQuotesATextWithABlank", kDogAndSun, 1, 1, "big cat",
                                 "%dog{|'big cat'|'big bone'|\r\n%sun{|moon|\r\n", "big cat", ""},
                      ChangeCase{"EmptyCellAddsTheLastRelation", kDogAndSun, 2, 3, "star",
                                 "%dog{|cat|'big bone'|\r\n%sun{|moon|star|\r\n", "star", ""},
                      ChangeCase{"EmptyTextRemovesTheRelation", kDogAndSun, 1, 1, "",
                                 "%dog{|'big bone'|\r\n%sun{|moon|\r\n", "", ""},
                      ChangeCase{"RemovingTheOnlyRelationRemovesTheLine", kDogAndSun, 2, 1, "",
                                 "%dog{|cat|'big bone'|\r\n", "", ""},
                      ChangeCase{"RelationNamedEmptyIsAddedTo", "%dog{|Empty|\r\n", 1, 1, "cat",
                                 "%dog{|Empty|cat|\r\n", "cat", ""},
                      ChangeCase{"ReservedCharactersLeftOut", kDogAndSun, 1, 1, "c|a{t%",
                                 "%dog{|cat|'big bone'|\r\n%sun{|moon|\r\n", "cat", ""},
                      ChangeCase{"NoRenameToNothing", kDogAndSun, 2, 0, "", kDogAndSun, "sun", ""},
                      ChangeCase{"OnlyTheFirstOfTwoEqualEntries", "%dog{|cat|\r\n%dog{|cat|\r\n", 1,
                                 1, "cow", "%dog{|cow|\r\n%dog{|cat|\r\n", "cow", ""},
                      ChangeCase{"OnlyTheClickedWordsEntry", "%dog{|cat|\r\n%pet{|cat|\r\n", 2, 1,
                                 "cow", "%dog{|cat|\r\n%pet{|cow|\r\n", "cow", ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(RelatedEditor, ChangeKeepsTheClickedTextUntilTheNextClick) {
  Related& w = open(kDogAndSun);
  click(w, 1, 1);
  w.Text1.setText("cow");
  w.Image1.click();
  EXPECT_EQ(w.Text2.Text(), "cat");
  // The second change still names cat, which the entry no longer holds: the cell is cleared,
  // the entry keeps cow.
  w.Image1.click();
  EXPECT_EQ(g.MatchWordsText, "%dog{|cow|'big bone'|\r\n%sun{|moon|\r\n");
  EXPECT_EQ(w.Flex1.TextMatrix(1, 1), "");
  EXPECT_EQ(handOvers, 2);
}

TEST_F(RelatedEditor, DeleteRemovesAWordOrOneOfSeveralRelations) {
  Related& w = open(kDogAndSun);
  click(w, 1, 2);
  w.Text1.setText("left over");
  w.Image2.click();
  EXPECT_EQ(g.MatchWordsText, "%dog{|cat|\r\n%sun{|moon|\r\n");
  EXPECT_EQ(engine::GetDT2String(), g.MatchWordsText);
  EXPECT_EQ(w.Flex1.TextMatrix(1, 2), "");
  EXPECT_EQ(w.Text1.Text(), "");

  click(w, 1, 0);
  w.Image2.click();
  EXPECT_EQ(g.MatchWordsText, "%sun{|moon|\r\n");
  EXPECT_EQ(cells(w)[1], (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(handOvers, 2);
  // The blank row stays; a change there finds no entry and only hands the text over.
  click(w, 1, 0);
  EXPECT_EQ(w.Text2.Text(), "Empty");
  w.Text1.setText("dog");
  w.Image1.click();
  EXPECT_EQ(g.MatchWordsText, "%sun{|moon|\r\n");
  EXPECT_EQ(handOvers, 3);
  w.Image2.click();  // Text2 shows "Empty"
  EXPECT_EQ(handOvers, 3);
  EXPECT_TRUE(messages().empty());
}

TEST_F(RelatedEditor, DeleteRefusesARowsOnlyRelation) {
  for (const std::string& text : {kDogAndSun, std::string("%dog{|cat|\r\n")}) {
    Related& w = open(text);
    const int row = text == kDogAndSun ? 2 : 1;
    click(w, row, 1);
    w.Image2.click();
    EXPECT_EQ(messages(), (std::vector<std::string>{relatededitor::kOnlyOneRelation})) << text;
    EXPECT_EQ(g.MatchWordsText, text);
    EXPECT_EQ(w.Flex1.TextMatrix(row, 1), row == 2 ? "moon" : "cat");
    EXPECT_EQ(handOvers, 0);
    w.close();
  }
}

TEST_F(RelatedEditor, EnterTeachesARelationTypedAsXEqualsY) {
  Related& w = open("%sun{|moon|\r\n");
  typeLine(w.Text3, "animal=dog");
  EXPECT_EQ(g.MatchWordsText, "%sun{|moon|\r\n%animal{|dog|\r\n%dog{|animal|\r\n\r\n");
  EXPECT_EQ(engine::GetDT2String(), "%sun{|moon|\r\n%animal{|dog|\r\n%dog{|animal|\r\n\r\n");
  EXPECT_EQ(cells(w), (Grid{{"Word", "Related 1", "Empty"},
                            {"sun", "moon", ""},
                            {"animal", "dog", ""},
                            {"dog", "animal", ""}}));
  EXPECT_EQ(w.Text3.Text(), "");

  // Blanks around "=" or a question in the user's line teach nothing; the box still empties.
  const std::string taught = g.MatchWordsText;
  typeLine(w.Text3, "bird = wing");
  g.InMessage = "are cats pets?";
  typeLine(w.Text3, "cat=pet");
  EXPECT_EQ(g.MatchWordsText, taught);
  EXPECT_EQ(w.Text3.Text(), "");
  EXPECT_TRUE(messages().empty());

  typeLine(w.Text3, "no relation");
  EXPECT_EQ(messages(), (std::vector<std::string>{relatededitor::kNeedsEquals}));
  EXPECT_EQ(w.Text3.Text(), "no relation");
}

TEST_F(RelatedEditor, SaveExcelWritesEveryCellOfTheGrid) {
  Related& w = open("%dog{|cat|'big bone'|\r\n%sum{|1|\r\n");
  dialogs->answerFile(std::nullopt);
  w.Image4.click();
  // The dialog opens in the data root, not in the program's folder.
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_EQ(dialogs->shown()[0].folder, g.DataRoot);
  const QString path = root.filePath("out.csv");
  EXPECT_FALSE(files::fileExists(path));
  dialogs->answerFile(path.toStdString());
  w.Image4.click();
  EXPECT_EQ(files::readWhole(path).value_or("<none>"),
            "Word,Related 1,Related 2,Empty\r\ndog,cat,'big bone',\r\nsum,1,,\r\n");

  // A file that cannot be written is reported, naming the button's handler.
  dialogs->clear();
  dialogs->answerFile(root.filePath("no/such/folder/out.csv").toStdString());
  w.Image4.click();
  const auto shown = messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("Related.Image4_Click"), std::string::npos) << shown[0];
}

TEST_F(RelatedEditor, LoadExcelReplacesTheRelatedWordsAndRefillsTheGrid) {
  Related& w = open(kDogAndSun);
  const QString path = root.filePath("in.csv");
  ASSERT_FALSE(files::writeWhole(path, "Word,Related 1,Empty\r\nsky,blue,\"a, b\"\r\n"));
  dialogs->answerFile(path.toStdString());
  dialogs->answerMessage(vbYes);
  w.Image3.click();
  EXPECT_EQ(g.MatchWordsText, "%sky{|blue|a, b|\r\n");
  EXPECT_EQ(engine::GetDT2String(), g.MatchWordsText);
  EXPECT_EQ(files::readWhole(DataPath(relatedcsv::kReplacedCopy)).value_or(""), kDogAndSun);
  EXPECT_EQ(cells(w),
            (Grid{{"Word", "Related 1", "Related 2", "Empty"}, {"sky", "blue", "a, b", ""}}));

  // A cancelled dialog imports nothing but refills the grid from the text as it is now.
  g.MatchWordsText = "%sea{|salt|\r\n";
  dialogs->answerFile(std::nullopt);
  w.Image3.click();
  EXPECT_EQ(cells(w), (Grid{{"Word", "Related 1", "Empty"}, {"sea", "salt", ""}}));
  EXPECT_EQ(g.MatchWordsText, "%sea{|salt|\r\n");
}

TEST_F(RelatedEditor, ExportThenImportGivesTheSameEntries) {
  const std::string text = "%dog{|cat|'big bone'|say \"hi\"|\r\n%sun{|moon|\r\n";
  Related& w = open(text);
  const QString path = root.filePath("both.csv");
  dialogs->answerFile(path.toStdString());
  w.Image4.click();
  g.MatchWordsText = "%other{|text|\r\n";
  dialogs->answerFile(path.toStdString());
  dialogs->answerMessage(vbYes);
  w.Image3.click();
  EXPECT_EQ(g.MatchWordsText, text);
}

}  // namespace
