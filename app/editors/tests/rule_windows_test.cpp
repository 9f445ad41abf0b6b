// The I-say/you-say list window and the rule edit window offscreen, on rules files in a data
// root of their own: what the lists show, what Save, Edit and Delete write to the file, and what
// the chat turn's rule tables hold afterwards.
#include <QTest>

#include "core/ISayRules.h"
#include "core/windows/PersonalityArtwork.h"
#include "editors/windows/ISay.h"
#include "editors/windows/ISayEdit.h"
#include "editors/windows/SpellEdit.h"
#include "knowledge_fixture.h"
#include "platform/tests/keep_screenshot.h"

namespace {

class RuleWindows : public KnowledgeFixture {
 protected:
  ISay& open(const std::string& file) {
    if (!file.empty()) writeData("ISayYouSay.dat", file);
    ISay& window = forms::get<ISay>();
    window.Show();
    return window;
  }
  using Texts = std::vector<std::string>;
};

TEST_F(RuleWindows, SaveRefusesAnEmptyColumnAndKeepsTheBoxes) {
  ISay& w = open("");
  w.Image1.click();
  EXPECT_EQ(messages(), Texts{"ISay column must have at least one entry."});
  w.Text4.setText("hello");
  w.Image1.click();
  EXPECT_EQ(messages(), Texts{"USay column must have at least one entry."});
  EXPECT_EQ(w.Text4.Text(), "hello");
  EXPECT_EQ(readData("ISayYouSay.dat"), "<missing>");
}

TEST_F(RuleWindows, SaveAppendsTheRuleListsItInOrderAndTheTurnSeesIt) {
  ISay& w = open("");
  w.Text4.setText("one");
  w.Text6.setText("two");
  w.Text5.setText("three");
  w.Image1.click();
  // No file and nothing read: the file starts with the rule.
  EXPECT_EQ(readData("ISayYouSay.dat"), "\r\none#two#three\r\n\r\n");
  for (TextBox* box : {&w.Text1, &w.Text2, &w.Text3, &w.Text4, &w.Text5, &w.Text6})
    EXPECT_EQ(box->Text(), "");

  w.Text1.setText("Apple");
  w.Text2.setText("50%");
  w.Image1.click();
  EXPECT_EQ(rows(w.List1), (Texts{"Apple", "one - two"}));
  EXPECT_EQ(rows(w.List2), (Texts{"50", "three"}));
  EXPECT_EQ(g.ISayRules.ISayTable[1][0], "Apple");
  EXPECT_EQ(g.ISayRules.USayTable[1][0], "50");
  EXPECT_TRUE(messages().empty());
  keepScreenshot(w, "isay-list");
}

TEST_F(RuleWindows, ClickingARowSelectsTheSameRowInTheOtherList) {
  ISay& w = open("c#3\r\na#1\r\nd#4\r\nb#2\r\n");
  ASSERT_EQ(rows(w.List1), (Texts{"a", "b", "c", "d"}));
  EXPECT_EQ(rows(w.List2), (Texts{"1", "2", "3", "4"}));
  for (auto [from, to] : {std::pair{&w.List2, &w.List1}, std::pair{&w.List1, &w.List2}}) {
    from->setCurrentRow(-1);
    to->setCurrentRow(-1);
    const QRect third = from->visualItemRect(from->item(2));
    QTest::mouseClick(from->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(from->currentRow(), 2);
    EXPECT_EQ(to->currentRow(), 2);
  }
}

TEST_F(RuleWindows, DeleteRemovesTheRuleAndItsTwinsFromFileListsAndTurn) {
  ISay& w = open("A#1\r\nB#2%3\r\nC#4\r\nB#2%3\r\n");
  ASSERT_EQ(rows(w.List1), (Texts{"A", "B", "B", "C"}));
  w.Image3.click();  // nothing selected: nothing happens
  EXPECT_EQ(g.ISayRules.ISayDisplay[1], "B");
  w.List1.setCurrentRow(2);
  w.Image3.click();
  EXPECT_EQ(readData("ISayYouSay.dat"), "\r\nA#1\r\nC#4\r\n\r\n");
  EXPECT_EQ(rows(w.List1), (Texts{"A", "C"}));
  EXPECT_EQ(rows(w.List2), (Texts{"1", "4"}));
  EXPECT_EQ(g.ISayRules.ISayTable[1][0], "C");
  EXPECT_EQ(g.ISayRules.ISayTable[2][0], "");
}

TEST_F(RuleWindows, EditFillsTheEditWindowAndItsSaveReplacesTheRuleInPlace) {
  ISay& w = open("x#y#z#1$2$3\r\nhi#one%two\r\nzz#last\r\nhi#one%two\r\n");
  w.List1.setCurrentRow(2);  // x - y - z
  w.Image2.click();
  ISayEdit& edit = forms::get<ISayEdit>();
  EXPECT_TRUE(edit.isVisible());
  EXPECT_EQ(edit.Text6.Text(), "z");
  EXPECT_EQ(edit.Text5.Text(), "3");
  // A second Edit while it is open refills every box.
  w.List1.setCurrentRow(0);  // hi, one - two
  w.Image2.click();
  EXPECT_EQ((Texts{edit.Text1.Text(), edit.Text4.Text(), edit.Text6.Text()}),
            (Texts{"hi", "", ""}));
  EXPECT_EQ((Texts{edit.Text2.Text(), edit.Text3.Text(), edit.Text5.Text()}),
            (Texts{"one", "two", ""}));
  EXPECT_EQ(g.ISayEditLine, "hi#one%two");
  keepScreenshot(edit, "isay-edit");

  edit.Text3.setText("");
  edit.Text5.setText("three$");
  QTest::mouseClick(&edit.Command1, Qt::LeftButton);
  // Both copies of the line change where they stand; the closing "$" of a second reply goes.
  EXPECT_EQ(readData("ISayYouSay.dat"),
            "\r\nx#y#z#1$2$3\r\nhi#one%three\r\nzz#last\r\nhi#one%three\r\n\r\n");
  EXPECT_FALSE(edit.isVisible());
  EXPECT_EQ(edit.Text1.Text(), "");
  EXPECT_EQ(rows(w.List2), (Texts{"one - three", "one - three", "1 - 2 - 3", "last"}));
  EXPECT_TRUE(messages().empty());
}

TEST_F(RuleWindows, EditSaveRefusesEmptyColumnsAndReportsAFileItCannotWrite) {
  ISay& w = open("hi#there\r\n");
  w.List2.setCurrentRow(0);
  w.Image2.click();
  ISayEdit& edit = forms::get<ISayEdit>();
  edit.Text2.setText("");
  QTest::mouseClick(&edit.Command1, Qt::LeftButton);
  EXPECT_EQ(messages(), Texts{"USay column must have at least one entry."});
  // A rule without a trigger would vanish from the lists while its line stays in the file.
  edit.Text1.setText("");
  edit.Text2.setText("x");
  QTest::mouseClick(&edit.Command1, Qt::LeftButton);
  EXPECT_EQ(messages(), Texts{"ISay column must have at least one entry."});
  EXPECT_EQ(readData("ISayYouSay.dat"), "hi#there\r\n");  // not rewritten

  edit.Text1.setText("hello");
  QDir(root.path() + "/Data").removeRecursively();
  QTest::mouseClick(&edit.Command1, Qt::LeftButton);  // the report's Ignore
  const Texts shown = messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("Location: MorvekGIRL.ISayEdit.Command1_Click"), std::string::npos);
  EXPECT_EQ(edit.Text1.Text(), "hello");
  EXPECT_TRUE(edit.isVisible());
  EXPECT_EQ(g.ISayText, "\r\nhi#there\r\n");
  EXPECT_EQ(g.ISayRules.ISayTable[0][0], "hi");
}

TEST_F(RuleWindows, RulesPastTheCapacityAreReportedOncePerRead) {
  std::string file;
  for (std::size_t i = 0; i <= kISayRuleCapacity; ++i) file += "t" + std::to_string(i) + "#r\r\n";
  ISay& w = open(file);
  EXPECT_EQ(messages(), Texts{"The rule list holds at most 10001 rules; the rules after them are "
                              "not listed and take no part in the chat."});
  EXPECT_EQ(w.List1.count(), static_cast<int>(kISayRuleCapacity));
}

}  // namespace

namespace {

// The two edit windows wear the pale patterned face of the list windows beside them, with
// their lettering in the same dark purple, not the plain grey of an undressed window.
TEST_F(RuleWindows, TheEditWindowsWearTheFaceOfTheirListWindows) {
  for (Form* edit :
       std::initializer_list<Form*>{&forms::get<ISayEdit>(), &forms::get<SpellEdit>()}) {
    SCOPED_TRACE(edit->formName());
    edit->Show();
    const QImage shot = edit->grab().toImage();
    const QImage face = artwork::paleFace(edit->size()).toImage();
    for (const QPoint at : {QPoint(4, shot.height() - 4), QPoint(shot.width() - 4, 4)})
      EXPECT_EQ(shot.pixelColor(at), face.pixelColor(at)) << at.x() << "," << at.y();
    const QLabel* note = edit->findChild<QLabel*>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->palette().color(QPalette::WindowText), artwork::kPurple);
    keepScreenshot(*edit, edit->formName() == "ISayEdit" ? "isay-edit-face" : "spell-edit-face");
  }
}

}  // namespace
