// The spelling list window and the spelling edit window offscreen, on spelling list files in a
// data root of their own: what the lists show, what add, delete and the edit save write, and the
// tables that correct typed lines afterwards.
#include <QTest>

#include "editors/windows/SpellEdit.h"
#include "editors/windows/Spellchecker.h"
#include "knowledge_fixture.h"
#include "platform/tests/keep_screenshot.h"

namespace {

const std::string kBothBoxes =
    "Both textboxes must be filled. One with the incorrect spelling and one with the correct "
    "spelling.";

class SpellingWindows : public KnowledgeFixture {
 protected:
  Spellchecker& open(const std::string& file) {
    if (!file.empty()) writeData("Spellchecker.dat", file);
    Spellchecker& window = forms::get<Spellchecker>();
    window.Show();
    return window;
  }
  void add(Spellchecker& w, const std::string& wrong, const std::string& right) {
    w.Text1.setText(wrong);
    w.Text2.setText(right);
    w.Image3.click();
  }
  using Texts = std::vector<std::string>;
};

TEST_F(SpellingWindows, AddAppendsThePairAndRefusesAnEmptyBox) {
  Spellchecker& w = open("");
  add(w, "teh", "");
  EXPECT_EQ(messages(), Texts{kBothBoxes});
  EXPECT_EQ(w.Text1.Text(), "teh");
  EXPECT_EQ(readData("Spellchecker.dat"), "<missing>");

  add(w, "teh", "the");
  EXPECT_EQ(readData("Spellchecker.dat"), "\r\nteh#the\r\n\r\n");
  EXPECT_EQ(w.Text1.Text(), "");
  EXPECT_EQ(w.Text2.Text(), "");
  add(w, " ", "blank");  // blanks fill a box
  add(w, "a#b", "c");    // read back split at the first "#"
  EXPECT_EQ(rows(w.List1), (Texts{"teh", " ", "a"}));
  EXPECT_EQ(rows(w.List2), (Texts{"the", "blank", "b#c"}));
  EXPECT_EQ(g.Spelling.WrongSpellings[2], "a");
  EXPECT_EQ(g.Spelling.RightSpellings[0], "the");
  EXPECT_TRUE(messages().empty());
  keepScreenshot(w, "spelling-list");
}

TEST_F(SpellingWindows, DeleteRemovesEveryCopyOfTheWholeLineOnly) {
  Spellchecker& w = open("teh#the\r\nxteh#the\r\nwich#which\r\n");
  add(w, "teh", "the");
  ASSERT_EQ(rows(w.List1), (Texts{"teh", "xteh", "wich", "teh"}));
  w.Image2.click();  // nothing selected: nothing happens
  EXPECT_EQ(w.List1.count(), 4);
  // A click on the corrections selects the same row of the misspellings.
  QTest::mouseClick(w.List2.viewport(), Qt::LeftButton, {},
                    w.List2.visualItemRect(w.List2.item(3)).center());
  EXPECT_EQ(w.List1.currentRow(), 3);
  w.Image2.click();
  EXPECT_EQ(rows(w.List1), (Texts{"xteh", "wich"}));
  // The delete runs no line-break clean-up: the file gains an empty line at its start.
  EXPECT_EQ(readData("Spellchecker.dat"), "\r\n\r\nxteh#the\r\nwich#which\r\n\r\n");
  EXPECT_EQ(g.Spelling.WrongSpellings[2], "");
}

TEST_F(SpellingWindows, EditReplacesThePairWhereItStands) {
  Spellchecker& w = open("teh#the\r\nwich#which\r\n");
  w.List1.setCurrentRow(0);
  w.Image1.click();
  SpellEdit& edit = forms::get<SpellEdit>();
  ASSERT_TRUE(edit.isVisible());
  EXPECT_EQ((Texts{edit.Text1.Text(), edit.Text2.Text(), edit.Text3.Text(), edit.Text4.Text()}),
            (Texts{"teh", "the", "teh", "the"}));
  keepScreenshot(edit, "spelling-edit");
  edit.Text1.setText("hte");
  QTest::mouseClick(&edit.Command1, Qt::LeftButton);
  EXPECT_FALSE(edit.isVisible());
  EXPECT_EQ(readData("Spellchecker.dat"), "\r\nhte#the\r\nwich#which\r\n\r\n");
  EXPECT_EQ(rows(w.List1), (Texts{"hte", "wich"}));
  EXPECT_EQ(g.Spelling.WrongSpellings[0], "hte");
}

TEST_F(SpellingWindows, EditRefusesAnEmptyBoxAndADeletedPairStaysDeleted) {
  const std::string file = "teh#the\r\nwich#which\r\n";
  Spellchecker& w = open(file);
  w.List1.setCurrentRow(1);
  w.Image1.click();
  SpellEdit& edit = forms::get<SpellEdit>();
  // An empty correction would delete "wich" from every typed line, and the pair could no longer
  // be opened for editing.
  for (auto [wrong, right] : {std::pair{"", "which"}, std::pair{"wich", ""}}) {
    SCOPED_TRACE(std::string(wrong) + "#" + right);
    edit.Text1.setText(wrong);
    edit.Text2.setText(right);
    QTest::mouseClick(&edit.Command1, Qt::LeftButton);
    EXPECT_EQ(messages(), Texts{kBothBoxes});
    EXPECT_TRUE(edit.isVisible());
    EXPECT_EQ(readData("Spellchecker.dat"), file);
    EXPECT_EQ(g.Spelling.RightSpellings[1], "which");
  }

  edit.Text1.setText("whcih");
  edit.Text2.setText("which");
  w.List1.setCurrentRow(1);
  w.Image2.click();  // deleted while it is open in the edit window
  QTest::mouseClick(&edit.Command1, Qt::LeftButton);
  EXPECT_EQ(rows(w.List1), Texts{"teh"});
  EXPECT_EQ(readData("Spellchecker.dat"), "\r\n\r\nteh#the\r\n\r\n");
  EXPECT_FALSE(edit.isVisible());
}

}  // namespace
