// The trivial-word lists and their editor on the recording engine: adding and deleting as
// text changes (a table of cases), the write-back to the file, the list box and the engine,
// the category weights, the 200 places of a list, and a file that cannot be written.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/text/ChatTurnBindings.h"
#include "editors/TrivialLists.h"
#include "editors/windows/Trivials.h"
#include "keep_screenshot.h"
#include "platform/windows/Forms.h"
#include "turn_fixture.h"

namespace {

class TrivialListsTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    unloadWindow();
    g.DataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkpath("Data");
    g.UseCPPEngine = true;
  }
  void TearDown() override {
    unloadWindow();
    TurnFixture::TearDown();
  }
  static void unloadWindow() {
    for (Form* form : forms::loaded())
      if (form->formName() == "Trivials") forms::unload(*form);
  }
  // A list as start-up leaves it: the file, its text and its split entries.
  void startWith(int list, const std::string& text) {
    const char* names[] = {"TrivialWords.dat", "TrivialWords2.dat", "TrivialWords3.dat"};
    QFile file(root.path() + "/Data/" + names[list - 1]);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
    triviallists::ListText(list) = text;
    ParseTriv(text, list);
  }
  std::string file(int list) const {
    const char* names[] = {"TrivialWords.dat", "TrivialWords2.dat", "TrivialWords3.dat"};
    QFile in(root.path() + "/Data/" + names[list - 1]);
    if (!in.open(QIODevice::ReadOnly)) return "(missing)";
    return in.readAll().toStdString();
  }
  std::vector<std::string> shown(int list) {
    std::vector<std::string> entries;
    QListWidget& box = forms::get<Trivials>().ListOf(list);
    for (int row = 0; row < box.count(); ++row)
      entries.push_back(box.item(row)->text().toStdString());
    return entries;
  }

  QTemporaryDir root;
};

}  // namespace

TEST(TrivialListText, AddingAndDeletingChangeTheTextAsTheEditorDoes) {
  struct Case {
    const char* text;
    const char* word;
    const char* after;
  };
  for (const Case& c : {
           Case{"a\r\n\r\n", "the", "a\r\nthe\r\n"},
           Case{"a\r\n", "W", "a\r\nW\r\n\r\n"},
           Case{"", "W", "\r\nW\r\n"},
           Case{"a\r\n\r\nb\r\n\r\n", "W", "a\r\nW\r\nb\r\nW\r\n"},
           Case{"the\r\n\r\n", " The ", "the\r\n The \r\n"},
       })
    EXPECT_EQ(triviallists::WithWordAdded(c.text, c.word), c.after) << c.text;
  for (const Case& c : {
           Case{"he\r\nshe\r\nHe\r\n\r\n", "he", "she\r\nHe\r\n"},
           Case{"W\r\nx\r\nW\r\n\r\n", "W", "x\r\n"},
           Case{"W\r\n\r\n", "W", "\r\n"},
           Case{"a\r\n\r\n\r\n\r\n\r\n", "zz", "a\r\n\r\n\r\n"},
       })
    EXPECT_EQ(triviallists::WithEntryDeleted(c.text, c.word), c.after) << c.text;
}

TEST_F(TrivialListsTest, AddWritesTheFileShowsTheListAndTellsTheEngine) {
  startWith(1, "a\r\n\r\n");
  startWith(2, "a\r\n");
  Trivials& w = forms::get<Trivials>();
  EXPECT_EQ(shown(1), (std::vector<std::string>{"a", ""}));
  w.Picture1.click();  // an empty entry box
  EXPECT_EQ(file(1), "a\r\n\r\n");
  EXPECT_EQ(log(), "");
  w.Text1.setText("the");
  w.Picture1.click();
  EXPECT_EQ(file(1), "a\r\nthe\r\n\r\n");
  EXPECT_EQ(g.TrivialWords1, "a\r\nthe\r\n\r\n");
  EXPECT_EQ(shown(1), (std::vector<std::string>{"a", "the", ""}));
  EXPECT_EQ(log(), "Trivs1:a\r\nthe\r\n\r\n;");
  EXPECT_EQ(w.Text1.Text(), "");
  w.Text2.setText("W");
  w.Picture2.click();
  EXPECT_EQ(file(2), "a\r\nW\r\n\r\n\r\n");
  EXPECT_EQ(shown(2), (std::vector<std::string>{"a", "W", "", ""}));
  keepScreenshot(w, "trivial-words");
}

TEST_F(TrivialListsTest, DeleteRewritesTheFileButLeavesTheEngineUntilTheNextAdd) {
  startWith(3, "he\r\nshe\r\nHe\r\n\r\n");
  Trivials& w = forms::get<Trivials>();
  w.Picture6.click();  // nothing selected
  EXPECT_EQ(file(3), "he\r\nshe\r\nHe\r\n\r\n");
  w.List3.setCurrentRow(3);  // the empty last entry
  w.Picture6.click();
  EXPECT_EQ(file(3), "he\r\nshe\r\nHe\r\n\r\n");
  w.List3.setCurrentRow(0);
  w.Picture6.click();
  EXPECT_EQ(file(3), "she\r\nHe\r\n\r\n");
  EXPECT_EQ(shown(3), (std::vector<std::string>{"she", "He", ""}));
  EXPECT_EQ(log(), "");
  w.Text3.setText("it");
  w.Picture3.click();
  EXPECT_EQ(log(), "Trivs3:she\r\nHe\r\nit\r\n\r\n;");
}

TEST_F(TrivialListsTest, WeightsAreShownWithinTheirRangeAndSetOnlyTheirGlobal) {
  g.TrivCat1 = "12";
  g.TrivCat2 = "abc";
  g.TrivCat3 = 4;
  Trivials& w = forms::get<Trivials>();
  EXPECT_EQ(w.ucSlider1.Value(), 10);
  EXPECT_TRUE(g.TrivCat1.equals(10));
  EXPECT_EQ(w.ucSlider2.Value(), 0);
  EXPECT_EQ(g.TrivCat2, Variant("abc"));
  EXPECT_EQ(w.ucSlider3.Value(), 4);
  w.ucSlider2.setValue(7);
  EXPECT_TRUE(g.TrivCat2.equals(7));
  EXPECT_TRUE(g.TrivCat1.equals(10));
  EXPECT_EQ(log(), "");  // the engine takes the weights at the next start
}

TEST_F(TrivialListsTest, AListNeverGrowsPastItsTwoHundredPlaces) {
  std::string full;
  for (int n = 1; n < 199; ++n) full += "w" + std::to_string(n) + "\r\n";
  startWith(1, full + "\r\n");  // 199 line ends: one more word fills the 200th place
  Trivials& w = forms::get<Trivials>();
  w.Text1.setText("last");
  w.Picture1.click();
  const std::string written = file(1);
  int places = 0;
  for (size_t at = written.find("\r\n"); at != std::string::npos; at = written.find("\r\n", at + 2))
    ++places;
  EXPECT_EQ(places, 200);  // the engine's table is full
  EXPECT_TRUE(dialogs_->shown().empty());
  const std::string before = file(1);
  w.Text1.setText("one too many");
  w.Picture1.click();
  ASSERT_EQ(dialogs_->shown().size(), 1u);
  EXPECT_NE(dialogs_->shown()[0].text.find("at most 200 words"), std::string::npos);
  EXPECT_EQ(file(1), before);
  EXPECT_EQ(w.Text1.Text(), "one too many");
  EXPECT_EQ(log(), "Trivs1:" + before + ";");
}

TEST_F(TrivialListsTest, AFileThatCannotBeWrittenIsReported) {
  startWith(2, "a\r\n\r\n");
  Trivials& w = forms::get<Trivials>();
  ASSERT_TRUE(QDir(root.path() + "/Data").removeRecursively());
  w.Text2.setText("b");
  w.Picture2.click();
  ASSERT_EQ(dialogs_->shown().size(), 1u);
  EXPECT_EQ(dialogs_->shown()[0].text.substr(0, 8), "Error 76");
  EXPECT_NE(dialogs_->shown()[0].text.find("Trivials.Picture2_Click"), std::string::npos);
  EXPECT_EQ(g.TrivialWords2, "a\r\nb\r\n");  // the edit stays in memory
  EXPECT_EQ(log(), "");
}

TEST_F(TrivialListsTest, ArrowsMoveTheSelectedWordToTheNeighbouringList) {
  startWith(1, "he\r\nshe\r\nHe\r\nhe\r\n\r\n");
  startWith(2, "");
  startWith(3, "x\r\n\r\ny\r\n\r\n");
  Trivials& w = forms::get<Trivials>();
  w.Text1.setText("typed 1");
  w.Text3.setText("typed 3");
  w.Picture8.click();  // nothing selected
  EXPECT_EQ(file(2), "");
  w.List1.setCurrentRow(0);
  w.Picture8.click();  // "he", on two lines, from list 1 to list 2
  EXPECT_EQ(file(1), "she\r\nHe\r\n\r\n");
  EXPECT_EQ(file(2), "\r\nhe\r\n\r\n");
  EXPECT_EQ(shown(2), (std::vector<std::string>{"", "he", ""}));
  EXPECT_EQ(w.Text1.Text(), "typed 1");
  w.List2.setCurrentRow(1);
  w.Picture10.click();  // from list 2 to list 3: both empty lines of list 3 receive it
  EXPECT_EQ(file(2), "\r\n\r\n");
  EXPECT_EQ(shown(2), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(file(3), "x\r\nhe\r\ny\r\nhe\r\n\r\n");
  EXPECT_EQ(w.Text3.Text(), "");  // only this move empties it
  w.List3.setCurrentRow(0);
  w.Picture9.click();
  EXPECT_EQ(file(2), "\r\nx\r\n\r\n");
  w.List2.setCurrentRow(1);
  w.Picture7.click();
  EXPECT_EQ(file(1), "she\r\nHe\r\nx\r\n\r\n");
  EXPECT_EQ(log(), "");  // the engine learns of moves at the next add or start
}

TEST_F(TrivialListsTest, AMoveWritesTheTargetFirstSoAFailedWriteLosesNoWord) {
  startWith(1, "keep\r\n\r\n");
  startWith(2, "a\r\n\r\n");
  Trivials& w = forms::get<Trivials>();
  // The source's file cannot be replaced: a folder stands in its place.
  ASSERT_TRUE(QFile::remove(root.path() + "/Data/TrivialWords.dat"));
  ASSERT_TRUE(QDir(root.path()).mkpath("Data/TrivialWords.dat"));
  w.List1.setCurrentRow(0);
  w.Picture8.click();
  ASSERT_EQ(dialogs_->shown().size(), 1u);
  EXPECT_NE(dialogs_->shown()[0].text.find("Trivials.Picture8_Click"), std::string::npos);
  EXPECT_EQ(file(2), "a\r\nkeep\r\n\r\n");  // the word is safe in the target
}
