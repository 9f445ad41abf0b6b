// The personality analyzer offscreen on a memory text and a small dictionary: the buttons each
// state shows, the table text, the sorts, the search and "localPOS.txt".
#include <QTest>

#include "dictionary_fixture.h"
#include "editors/windows/wordfreq.h"
#include "knowledge_fixture.h"
#include "platform/tests/keep_screenshot.h"

namespace {

const std::string kTrailer = "$ZIZEDE DERODODI VERSION 3.07";

class AnalyzerWindow : public KnowledgeFixture {
 protected:
  // The memory text is stored before the window is fetched, because the window takes its text from
  // there when it loads.
  wordfreq& open(const std::string& memory) {
    g.MemoryText = memory;
    wordfreq& window = forms::get<wordfreq>();
    window.Show();
    return window;
  }
  // The buttons shown, in the window's order.
  static std::string shownButtons(wordfreq& w) {
    // Captions are joined in a fixed order with ";" after each, so one string comparison checks
    // both which buttons are visible and which are missing.
    std::string shown;
    for (QPushButton* button :
         {&w.parsebutton, &w.Resetbutton, &w.freqbutton, &w.lengthbutton, &w.Search, &w.Command1})
      if (button->isVisible()) shown += button->text().toStdString() + ";";
    return shown;
  }
  static std::vector<std::string> words(wordfreq& w) {
    std::vector<std::string> found;
    for (const auto& entry : w.table().entries()) found.push_back(entry.word);
    return found;
  }
};

TEST_F(AnalyzerWindow, GoCountsSortsAndResetBringsTheMemoryBack) {
  wordfreq& w = open("Memory dispatch\r\nbb a ccc a dd e e\r\n" + kTrailer + "\r\n");
  // Only the trailer's own characters are gone; the CR LF that followed it stays, hence the two
  // line ends.
  EXPECT_EQ(w.main.Text(), "Memory dispatch\r\nbb a ccc a dd e e\r\n\r\n");
  EXPECT_EQ(shownButtons(w), "GO;MOBY;");
  EXPECT_FALSE(w.prog.isVisible());

  QTest::mouseClick(&w.parsebutton, Qt::LeftButton);
  EXPECT_EQ(shownButtons(w), "Reset;Sort by Freq;Sort by Length;Search;MOBY;");
  // "a" and "e" occur twice but are listed once, at the place of their first occurrence.
  EXPECT_EQ(words(w),
            (std::vector<std::string>{"Memory", "dispatch", "bb", "a", "ccc", "dd", "e"}));
  EXPECT_TRUE(w.main.Text().starts_with("      # Word"));
  EXPECT_NE(w.main.Text().find("      1 Memory"), std::string::npos);
  EXPECT_FALSE(w.Label1.isVisible());
  QTest::mouseClick(&w.freqbutton, Qt::LeftButton);
  // "a" and "e" both have count 2, so the stable sort keeps "a" ahead of "e". The blank after the
  // letter keeps a longer word with the same beginning from matching.
  EXPECT_NE(w.main.Text().find("      1 a "), std::string::npos);
  EXPECT_NE(w.main.Text().find("      2 e "), std::string::npos);
  QTest::mouseClick(&w.lengthbutton, Qt::LeftButton);
  EXPECT_EQ(words(w).front(), "dispatch");
  keepScreenshot(w, "personality-analyzer");

  QTest::mouseClick(&w.Resetbutton, Qt::LeftButton);
  // Unlike the load, Reset puts back the whole memory text, trailer included. The next count
  // therefore finds five more words; "$" and "." are separators, so "3.07" gives "3" and "07".
  EXPECT_EQ(w.main.Text(), g.MemoryText);
  EXPECT_EQ(shownButtons(w), "GO;MOBY;");
  EXPECT_TRUE(words(w).empty());
  QTest::mouseClick(&w.parsebutton, Qt::LeftButton);
  EXPECT_EQ(words(w), (std::vector<std::string>{"Memory", "dispatch", "bb", "a", "ccc", "dd", "e",
                                                "ZIZEDE", "DERODODI", "VERSION", "3", "07"}));
}

TEST_F(AnalyzerWindow, MobyWritesEachWordWithItsFlagsInTableOrder) {
  g.DictionaryText = fixture::DictionaryText({{"walk", "Vt"}, {"dog", "N"}});
  wordfreq& w = open("");
  EXPECT_EQ(w.Label2.text(), "");  // no number until MOBY has written one
  w.main.setText("");
  // With no entries the list is just its closing CR LF.
  QTest::mouseClick(&w.Command1, Qt::LeftButton);  // before GO: an empty table
  EXPECT_EQ(readData("localPOS.txt"), "\r\n");
  QTest::mouseClick(&w.parsebutton, Qt::LeftButton);
  EXPECT_EQ(w.main.Text(), "      # Word                                 Frequency    Length \r\n" +
                               std::string(71, '=') + "\r\n");

  QTest::mouseClick(&w.Resetbutton, Qt::LeftButton);
  w.main.setText("zzyzx walked dog dog");
  QTest::mouseClick(&w.parsebutton, Qt::LeftButton);
  QTest::mouseClick(&w.freqbutton, Qt::LeftButton);
  QTest::mouseClick(&w.Command1, Qt::LeftButton);
  // "dog" leads with count 2, and the other two keep their text order. "zzyzx" is not in the
  // dictionary and gets nothing after "^", while "walked" gets the flags of "walk".
  EXPECT_EQ(readData("localPOS.txt"), "dog^N\r\nzzyzx^\r\nwalked^Vt\r\n\r\n");
  // The number is that of the last entry written: three distinct words, not four occurrences.
  EXPECT_EQ(w.Label2.text(), "3");

  // Without its folder the file cannot be written, which must give exactly one message naming the
  // handler.
  QDir(root.path() + "/Data").removeRecursively();
  QTest::mouseClick(&w.Command1, Qt::LeftButton);
  const auto shown = messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("Location: MorvekGIRL.wordfreq.Command1_Click"), std::string::npos);
}

TEST_F(AnalyzerWindow, SearchSelectsTheTextOrSaysItIsNotThere) {
  wordfreq& w = open("Hi\r\nHello world");
  // The answer is queued before the click, because the dialog is asked for while the click is
  // being handled.
  dialogs->answerInput("WORLD");
  w.Search.click();
  // "Hi", CR and LF take positions 0 to 3 and "Hello " takes 4 to 9, so "world" starts at 10.
  EXPECT_EQ(w.main.SelStart(), 10);
  EXPECT_EQ(w.main.SelLength(), 5);
  dialogs->answerInput("moon");
  w.Search.click();
  EXPECT_EQ(messages(), std::vector<std::string>{"Not found."});
  // A failed search leaves the earlier selection as it was.
  EXPECT_EQ(w.main.SelStart(), 10);
  EXPECT_EQ(w.main.SelLength(), 5);
  dialogs->answerInput(std::nullopt);  // cancelled: the caret goes to the start
  w.Search.click();
  EXPECT_EQ(w.main.SelStart(), 0);
  EXPECT_EQ(w.main.SelLength(), 0);
  EXPECT_TRUE(messages().empty());
}

TEST_F(AnalyzerWindow, AFullTableIsReportedOnceAndTheRestIsCounted) {
  std::string memory;
  // Makes 5003 distinct words, w0 to w5002, each followed by another w0, so a known word keeps
  // turning up after the table is full.
  for (std::size_t i = 0; i < wordcount::kWordCapacity + 3; ++i)
    memory += "w" + std::to_string(i) + " w0 ";
  wordfreq& w = open(memory);
  QTest::mouseClick(&w.parsebutton, Qt::LeftButton);
  const auto shown = messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0],
            "The word table holds 5000 different words. 3 occurrences of words met after it was "
            "full were not counted.");
  // The first step adds w0 twice and each of the other 5002 steps once, giving 5004. The words
  // left out are w5000, w5001 and w5002, one occurrence each.
  EXPECT_EQ(w.table().entries().front().count, 5004);
  EXPECT_NE(w.main.Text().find("   5000 w4999"), std::string::npos);
}

}  // namespace
