// The generation kit window offscreen with the real engine library and the real parser: its
// load, number boxes, the pushing of lists into the engine's memory, the table processing, the
// master-list search, the chosen list, closing and reopening, its look, and the generated
// reply in the chat turn and the personality load that the kit hooks into.
#include <QAbstractButton>
#include <QDir>
#include <QTest>
#include <QTimer>

#include "core/Engine.h"
#include "core/personality/PersonalityFiles.h"
#include "core/turn/EngineReply.h"
#include "generation/SentenceKit.h"
#include "generation/windows/NLGKit.h"
#include "generation_window_fixture.h"

namespace {

// A blank line closes each entry, in the memory text as well as in the two sentence lists, so the
// tests append this after every sentence they store.
const std::string sep = "\r\n\r\n";
constexpr const char* kMasterEmpty =
    "Please process the Master List to add some sentences to the list.";

// The kit works on the global settings in g, on the generator state and on the engine's own
// memory. The tests therefore drive the real controls and then compare all three, with expected
// engine texts passed through engineForm first.
class NLGKitTest : public GenerationWindowFixture {
 protected:
  void SetUp() override {
    GenerationWindowFixture::SetUp();
    // Differs from the 3 that Text1 falls back on, so a loaded setting can be told from the
    // fallback.
    g.NLGRandom = 5;
    g.NLGOption1 = true;
    g.MemoryText = "I like tea." + sep;
    // g.MemoryText and the engine must start out equal: the kit gives the plain text back when a
    // list is switched off, and the tests compare against that.
    engine::LoadMemory(g.MemoryText);
  }
  static std::string engineMemory() { return engine::GetMemoryString(); }
  // The engine's own form of a memory text (it adds its trailer line): loads the text, reads
  // it back and gives the engine the plain memory again. Taken before the steps of a test.
  static std::string engineForm(const std::string& text) {
    engine::LoadMemory(text);
    std::string form = engine::GetMemoryString();
    // Restores g.MemoryText, not whatever the engine held before the call. Called in the middle of
    // a test, this would wipe out a list that the kit has just pushed.
    engine::LoadMemory(g.MemoryText);
    return form;
  }
  // Loads the window on first use. After an unload or a close the next call is a fresh load, which
  // is how the tests reopen the kit; a bare kit() is there just to run the load.
  NLGKit& kit() { return forms::get<NLGKit>(); }
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs->shown()) texts.push_back(shown.text);
    return texts;
  }
  static std::vector<std::string> entries(const QListWidget& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.count(); ++i) texts.push_back(list.item(i)->text().toStdString());
    return texts;
  }
  static void clickItem(QListWidget& list, int row) {
    list.setCurrentRow(row);
    // visualItemRect gives viewport coordinates, so the click has to go to the viewport and not to
    // the list itself.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(row)).center());
  }
  // Tables from which the only sentence is "The big cat sat on the mat today."
  static void chainTables() {
    g.LG1Text = "x^y-1\r\nThe big^cat sat-1\r\ncat sat^on the-1\r\non the^mat today-1\r\n";
    g.LG2Text = "x-1\r\nThe big cat-1\r\n";
    g.LG3Text = "x^y-1\r\n^mat today-1\r\n";
  }
};

TEST_F(NLGKitTest, StatusFollowsTheTableFiles) {
  EXPECT_EQ(kit().Label3.text1252(), "Next Step: NLG Kit needs to be processed.");
  // The caption is settled during the load, so the window has to go before the table file is
  // written; the next kit() then finds the file.
  forms::unload(kit());
  writeFile(".lg1", "a^b-1\r\n");
  EXPECT_EQ(kit().Label3.text1252(), "NLG Kit has been processed for this personality. Reprocess?");
  EXPECT_EQ(kit().Text1.Text(), "5");
  EXPECT_EQ(kit().Text2.Text(), "25");
  EXPECT_TRUE(kit().Option1.Value());
  EXPECT_TRUE(kit().Option5.Value());
  EXPECT_TRUE(kit().Option7.Value());
}

// Text1 replaces text it can't use with its default, while an empty box stays empty and still
// counts as 3. "40000" is refused like "abc", and "2.5" stays on show but is stored as 2.
TEST_F(NLGKitTest, NumberBoxesFallBackOnTheirDefaults) {
  struct Case {
    const char* typed;
    const char* shown;
    int32_t value;
  };
  for (const Case& c : {Case{"abc", "3", 3}, Case{"", "", 3}, Case{"40000", "3", 3},
                        Case{"0", "0", 0}, Case{"12", "12", 12}, Case{"2.5", "2.5", 2}}) {
    // Reset for each case, or the 3 left by "abc" would let the empty text pass without its
    // handler having stored anything.
    g.NLGRandom = -1;
    kit().Text1.setText(c.typed);
    EXPECT_EQ(kit().Text1.Text(), c.shown) << c.typed;
    EXPECT_EQ(g.NLGRandom, c.value) << c.typed;
  }
  // Unlike Text1, this box keeps the unusable text on show and only the stored depth goes back to
  // 25.
  kit().Text2.setText("abc");
  EXPECT_EQ(kit().Text2.Text(), "abc");
  EXPECT_EQ(g.NLGScanDepth, 25);
  kit().Text2.setText("40");
  EXPECT_EQ(g.NLGScanDepth, 40);
}

// SetUp turns NLGOption1 on, so the first click also proves that the earlier choice is switched
// off.
TEST_F(NLGKitTest, OptionsChooseTheTurnsOfTheGenerator) {
  QTest::mouseClick(&kit().Option3, Qt::LeftButton);
  EXPECT_TRUE(!g.NLGOption1 && !g.NLGOption2 && g.NLGOption3);
  QTest::mouseClick(&kit().Option2, Qt::LeftButton);
  EXPECT_TRUE(!g.NLGOption1 && g.NLGOption2 && !g.NLGOption3);
}

TEST_F(NLGKitTest, AnEmptyMasterListIsRefusedAndTheEngineLeftAlone) {
  const std::string plain = engineForm(g.MemoryText);
  kit().Check4.setValue(1);
  EXPECT_EQ(messages(), std::vector<std::string>{kMasterEmpty});
  // The refusal doesn't uncheck the box. That makes setValue(0) below a real change, which brings
  // the same message a second time.
  EXPECT_EQ(kit().Check4.Value(), 1);
  EXPECT_EQ(engineMemory(), plain);
  kit().Check4.setValue(0);
  EXPECT_EQ(messages(), (std::vector<std::string>{kMasterEmpty, kMasterEmpty}));
}

// Differs from the master list, whose emptiness stops the push. Here the message comes as soon as
// "alone" is chosen, and checking the box still goes ahead: an empty list without the memory
// leaves the engine with nothing. Unchecking brings the plain memory back.
TEST_F(NLGKitTest, AnEmptyChosenListUsedAloneEmptiesTheEngineMemory) {
  const std::string plain = engineForm(g.MemoryText), empty = engineForm("");
  kit().Option6.setValue(true);
  EXPECT_EQ(messages(), std::vector<std::string>{"Please add some sentences to the list."});
  kit().Check2.setValue(1);
  EXPECT_EQ(engineMemory(), empty);
  kit().Check2.setValue(0);
  EXPECT_EQ(engineMemory(), plain);
}

TEST_F(NLGKitTest, UseBoxesSwitchEachOtherOffAndPushTheirList) {
  const std::string plain = engineForm(g.MemoryText);
  const std::string masterToo = engineForm(g.MemoryText + sep + "Master one." + sep);
  const std::string chosenAlone = engineForm("Chosen one." + sep);
  kit();  // its load reads the lists of the personality, which has none
  // Set after the load, which would otherwise replace both texts with what it reads from the
  // files.
  generatorState().NLGSentenceList = "Master one." + sep;
  generatorState().NLGChosenList = "Chosen one." + sep;
  kit().Check1.setValue(1);
  EXPECT_TRUE(g.UseNLGKit);
  kit().Check4.setValue(1);
  EXPECT_EQ(kit().Check1.Value(), 0);
  EXPECT_FALSE(g.UseNLGKit);
  EXPECT_EQ(engineMemory(), masterToo);
  // "Use Alone" of the unchecked chosen list only records the choice.
  kit().Option6.setValue(true);
  EXPECT_EQ(engineMemory(), masterToo);
  // Now the recorded "alone" choice takes effect: the chosen list replaces memory and master list
  // together instead of being added to them.
  kit().Check2.setValue(1);
  EXPECT_EQ(kit().Check4.Value(), 0);
  EXPECT_FALSE(generatorState().ChatWithNLG1);
  EXPECT_EQ(engineMemory(), chosenAlone);
  kit().Check1.setValue(1);  // gives the plain memory back through Check2's own handling
  EXPECT_EQ(kit().Check2.Value(), 0);
  EXPECT_EQ(engineMemory(), plain);
}

// Whether the list box is checked outlives the window, but the choice between "alone" and "with
// the memory" does not: the new load starts at Option5 again. The same list is therefore pushed in
// two different forms, before and after the reopening.
TEST_F(NLGKitTest, ReopeningChecksTheListBoxAgainWithTheMemoryToo) {
  // The list as loaded from its file begins with a line break.
  const std::string list = "\r\nMaster one." + sep;
  const std::string alone = engineForm(list), memoryToo = engineForm(g.MemoryText + sep + list);
  writeFile(".lgs", "Master one." + sep);
  kit().Show();
  EXPECT_EQ(generatorState().NLGSentenceList, list);
  kit().Option4.setValue(true);
  kit().Check4.setValue(1);
  EXPECT_EQ(engineMemory(), alone);
  kit().close();
  ASSERT_FALSE(forms::isLoaded<NLGKit>());
  // This kit() is a new load. It checks Check4 again and thereby pushes the list anew, this time
  // joined to the memory.
  EXPECT_EQ(kit().Check4.Value(), 1);
  EXPECT_TRUE(kit().Option5.Value());
  EXPECT_EQ(engineMemory(), memoryToo);
  // The other direction: a box left unchecked must not come back checked after the next close and
  // load.
  kit().Check4.setValue(0);
  kit().Show();
  kit().close();
  EXPECT_EQ(kit().Check4.Value(), 0);
}

TEST_F(NLGKitTest, ProcessingBuildsTheTablesWithProgress) {
  g.MemoryText = "I love you very much." + sep + "The cat sat down." + sep;
  kit().Show();
  QTest::mouseClick(&kit().Command1, Qt::LeftButton);
  EXPECT_EQ(kit().Label1.text1252(), "NLG Kit processing complete.");
  EXPECT_EQ(kit().Label3.text1252(), "NLG Kit has been processed for this personality. Reprocess?");
  EXPECT_FALSE(kit().Timer1.Enabled());
  EXPECT_EQ(file(".lg2"), "The cat sat down-1\r\nI love you very-1\r\n\r\n");
  // The end table has the last two words after the caret and the words before them in front of it,
  // as in "love you^very much".
  EXPECT_EQ(g.LG3Text, "cat^sat down-1\r\nlove you^very much-1\r\n");
  // Step and progress are set by hand and the timer is fired directly, so the caption can be
  // checked without running a long job or waiting for the clock. Step 2 reads "2A" in the caption.
  generatorState().NLGStep = 2;
  generatorState().NLGProgress = 17;
  kit().Timer1.fire();
  EXPECT_EQ(kit().Label3.text1252(), "Step 2A: 17");
}

TEST_F(NLGKitTest, SearchFillsTheMasterListUntilStopped) {
  chainTables();
  kit().Show();
  // Has to be queued before the search starts, because the click on Command3 doesn't return until
  // the search has ended. The timer gets its turn from the events that the search lets through.
  QTimer::singleShot(50, &kit().Command4, [this] { kit().Command4.click(); });
  QTest::mouseClick(&kit().Command3, Qt::LeftButton);  // returns once Stop is seen
  // The tables allow one sentence, which can turn up many times in 50 ms; the list must still hold
  // it once.
  EXPECT_EQ(entries(kit().List1), std::vector<std::string>{"The big cat sat on the mat today."});
  EXPECT_EQ(kit().Label4.text1252(), "1 unique sentences have been processed.");
  // The number of tried possibilities depends on the speed of the machine, so just the beginning
  // is compared.
  EXPECT_TRUE(
      kit().Label5.text1252().starts_with("Finding a sentence about every 0 seconds out of "));
  EXPECT_NE(kit().Text5.Text().find("-"), std::string::npos);
  EXPECT_EQ(messages().back(), "Done!");
  EXPECT_TRUE(kit().Timer2.Enabled());
  // The file gets one more line break after the blank line that closes the last entry.
  EXPECT_EQ(file(".lgs"), "The big cat sat on the mat today." + sep + "\r\n");
  QTest::mouseClick(&kit().Command6, Qt::LeftButton);  // Clear
  EXPECT_EQ(kit().List1.count(), 0);
  EXPECT_FALSE(kit().Timer2.Enabled());
  EXPECT_EQ(generatorState().NLGSentenceList, "");
}

// "big cat." is also the tail of "The big cat.", so a removal that merely searched the text would
// cut into the longer entry. Removal works on whole entries, and it takes all equal ones: deleting
// row 1 also removes the copy in row 2.
TEST_F(NLGKitTest, ChosenListTakesCopiesAndLosesWholeEntries) {
  writeFile(".lgs", "The big cat." + sep + "big cat." + sep);
  kit().Show();
  clickItem(kit().List1, 0);
  EXPECT_EQ(kit().Text3.Text(), "The big cat.");
  QTest::mouseClick(&kit().Command7, Qt::LeftButton);
  clickItem(kit().List1, 1);
  QTest::mouseClick(&kit().Command7, Qt::LeftButton);
  QTest::mouseClick(&kit().Command7, Qt::LeftButton);
  EXPECT_EQ(entries(kit().List2),
            (std::vector<std::string>{"The big cat.", "big cat.", "big cat."}));
  clickItem(kit().List2, 1);
  QTest::mouseClick(&kit().Command15, Qt::LeftButton);
  EXPECT_EQ(entries(kit().List2), std::vector<std::string>{"The big cat."});
  QTest::mouseClick(&kit().Command16, Qt::LeftButton);
  EXPECT_EQ(kit().List2.count(), 0);
  // An emptied chosen list leaves no file behind, so a later load finds nothing to show.
  EXPECT_FALSE(fileExists(".lgq"));
}

TEST_F(NLGKitTest, HelpButtonsShowTheirTexts) {
  QTest::mouseClick(&kit().Command13, Qt::LeftButton);
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "Use the down arrow button to populate the Chosen List from the "
                            "Master List."});
}

// Fills the window with long but realistic texts, then measures each visible control against the
// client area and each caption against its control. The picture saved at the end is for looking at
// by eye.
TEST_F(NLGKitTest, LooksFinished) {
  writeFile(".lg1", "a^b-1\r\n");
  writeFile(".lgs", "The big cat sat on the mat today." + sep + "I have a cat." + sep);
  writeFile(".lgq", "I have a cat." + sep);
  kit().Show();
  kit().SetCountCaption("2 unique sentences have been processed.");
  kit().SetRateCaption("Finding a sentence about every 3 seconds out of 120 tried possibilities.");
  kit().SetStepCaption("NLG Kit processing complete.");
  const QRect client = kit().rect();
  for (QWidget* control : kit().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Text5 is placed outside the client area on purpose and is checked separately below.
    // isVisibleTo skips controls that are hidden in their own right.
    if (control == &kit().Text5 || !control->isVisibleTo(&kit())) continue;
    SCOPED_TRACE(control->objectName().toStdString() + " " +
                 std::string(control->metaObject()->className()));
    EXPECT_TRUE(client.contains(control->geometry()));
    // A label that wraps may be narrower than its text on one line, so the width test doesn't
    // apply to it.
    if (auto* label = qobject_cast<QLabel*>(control); label && !label->wordWrap()) {
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
          << label->text().toStdString();
    }
    // A push button's own size hint has a minimum width; its caption is what must fit.
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      // The 12 extra pixels leave room for the button's frame on both sides. Push buttons must be
      // tested first, since they are QAbstractButtons too and would match the branch below.
      EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 12, button->width())
          << button->text().toStdString();
    } else if (auto* box = qobject_cast<QAbstractButton*>(control)) {
      // For check boxes and option buttons the size hint includes the indicator beside the
      // caption.
      EXPECT_LE(box->sizeHint().width(), box->width()) << box->text().toStdString();
    }
  }
  EXPECT_FALSE(client.intersects(kit().Text5.geometry()));
  const QString shot =
      QDir(QString::fromLocal8Bit(qgetenv("MORVEK_BINARY_DIR"))).filePath("nlg_kit.png");
  EXPECT_TRUE(kit().grab().save(shot));
}

// The last noun of the message, "cat", is the key word. The start line ending in it gives "The
// big", the pairs add "sat on" and then "the mat", which makes the expected reply.
TEST_F(NLGKitTest, GeneratedRepliesJoinTheChatTurn) {
  InstallSentenceGenerator();
  // The builder needs to know which words are nouns: here "cat" is marked N and "love" V.
  engine::LoadDictionary("x\xd7N\r\ncat\xd7N\r\nlove\xd7V\r\n");
  g.LG1Text = "x^y-1\r\ncat and^sat on-1\r\nsat on^the mat-1\r\n";
  g.LG2Text = "first-1\r\nThe big black cat-1\r\n";
  g.Elaborate = "1";
  g.UseNLGKit = true;
  kit();
  GetEngineReply("I love my cat.");
  EXPECT_EQ(g.LastOutMessage, "The big cat sat on the mat.");
  EXPECT_NE(kit().Text5.Text().find("-"), std::string::npos);
  // The source is global and outlives the window, so it is cleared to keep later tests from
  // getting generated replies.
  GeneratedSentenceSource() = nullptr;
}

// The window is already open when the personality loads, so captions and lists have to be
// refreshed from outside and not by the window's own load. The .lg2 table is enough here for the
// "processed" status.
TEST_F(NLGKitTest, APersonalityLoadShowsItsTablesStatusAndLists) {
  InstallSentenceGenerator();
  kit();
  writeFile(".mem", "I like tea." + sep);
  writeFile(".dt2", "");
  writeFile(".lg2", "I like tea-1\r\n");
  writeFile(".lgs", "Master one." + sep);
  writeFile(".lgq", "Chosen one." + sep);
  ASSERT_TRUE(LoadPersonalityNamed("Mira"));
  EXPECT_EQ(g.LG2Text, "I like tea-1\r\n");
  EXPECT_EQ(kit().Label3.text1252(), "NLG Kit has been processed for this personality. Reprocess?");
  EXPECT_EQ(entries(kit().List1), std::vector<std::string>{"Master one."});
  EXPECT_EQ(entries(kit().List2), std::vector<std::string>{"Chosen one."});
  EXPECT_EQ(generatorState().NLGChosenList, "\r\nChosen one." + sep);
  GeneratedSentenceSource() = nullptr;
}

}  // namespace
