// The options window on the recording engine stand-in: every control reaches its global and,
// where it should, the engine; the voice lists number their entries as the speaking code
// reads them and show them whole; the PRO button opens the tuning window; the load passes
// stored values through the handlers; closing hides the window.
#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

#include "core/windows/POptions.h"
#include "editors/windows/MindEd.h"
#include "platform/tests/keep_screenshot.h"
#include "presentation/MainSpeech.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"
#include "turn_fixture.h"

namespace {

class OptionsWindowTest : public TurnFixture {
 protected:
  POptions& options() { return forms::get<POptions>(); }
};

// The log holds engine calls in the order the controls were set, so switching Check4 on and off
// leaves two entries while the global keeps only the last state.
TEST_F(OptionsWindowTest, SwitchesReachTheirGlobalsAndTheEngine) {
  POptions& w = options();
  g.UseCPPEngine = true;
  reset("");
  w.Text1.setText("Mira");
  w.Text2.setText("Bob");
  w.Check4.setValue(1);
  w.Check4.setValue(0);
  w.Check8.setValue(1);
  w.Option3.setValue(true);
  w.Option4.setValue(true);
  w.ucSlider4.setValue(42);
  EXPECT_EQ(log(),
            "Bots:Mira;Users:Bob;LearningEnable;LearningDisable;SuggestibleOn;Memory:shrt;"
            "Memory:long;QuestFreq:42;");
  EXPECT_EQ(g.BotsName.text(), "Mira");
  EXPECT_EQ(g.UsersName.text(), "Bob");
  EXPECT_TRUE(g.Learning.equals(0));
  EXPECT_TRUE(g.Suggestible);
  EXPECT_EQ(g.MemoryType, "Long");
  EXPECT_TRUE(g.QuestFreq.equals(42));

  w.Check1.setValue(1);
  w.Check2.setValue(1);
  w.Check9.setValue(1);
  EXPECT_TRUE(g.ChatWithUserVoice && g.SpeechOff && g.Teaching);
  // The choice is stored as text, "1", "2" or "R", not as a number.
  for (auto [button, mode] : {std::pair{&w.Option1, "1"}, {&w.Option2, "2"}, {&w.Option5, "R"}}) {
    button->setValue(true);
    EXPECT_EQ(g.Elaborate, mode);
  }
  w.Check2.setValue(0);
  EXPECT_FALSE(g.SpeechOff);
}

TEST_F(OptionsWindowTest, WithoutTheEngineOnlyTheGlobalsChange) {
  POptions& w = options();
  g.UseCPPEngine = false;
  reset("");
  w.Text1.setText("Ava");
  w.ucSlider4.setValue(7);
  w.Check8.setValue(0);
  // Check8 is set both ways, so each direction is seen to reach the engine with UseCPPEngine off;
  // the name and the slider leave nothing in the log.
  w.Check8.setValue(1);  // the suggestible switch calls the engine in any case
  EXPECT_EQ(log(), "SuggestibleOff;SuggestibleOn;");
  EXPECT_EQ(g.BotsName.text(), "Ava");
}

TEST_F(OptionsWindowTest, SecondsBetweenComments) {
  struct Case {
    const char* typed;
    const char* shown;
    int stored;
  } cases[] = {{"abc", "8", 8},      {"", "", 8},       {"40000", "8", 8}, {"12.5", "12.5", 12},
               {"13.5", "13.5", 14}, {" 7 ", " 7 ", 7}, {"-3", "-3", -3}};
  POptions& w = options();
  for (const Case& c : cases) {
    // Starting from 1 makes each case a real change; otherwise the 8 stored by one case could
    // satisfy the next.
    w.Text3.setText("1");
    w.Text3.setText(c.typed);
    EXPECT_EQ(w.Text3.Text(), c.shown) << c.typed;
    EXPECT_TRUE(g.SecsBtwnComments.equals(c.stored)) << c.typed;
  }
}

// Switching Check5 on swaps the speaker, and switching it off leaves the speaker alone: User
// becomes Morvek, stays Morvek when off, and is User again at the second switch on. Timer3 runs
// only while Check5 is on.
TEST_F(OptionsWindowTest, TalkativeAndAutoChat) {
  POptions& w = options();
  auto& main = forms::get<MainInterface>();
  w.Check5.setValue(0);
  // Check6 is disabled while Check5 is off, so it is enabled by hand before it is ticked.
  w.Check6.setEnabled(true);
  w.Check6.setValue(1);
  g.Speaker = "User";
  reset("");
  w.Check5.setValue(1);
  EXPECT_EQ(log(), "LearningDisable;");
  EXPECT_EQ(g.Speaker, "Morvek");
  EXPECT_TRUE(main.Timer3.Enabled());
  EXPECT_TRUE(w.Check6.isEnabled());
  w.Check5.setValue(0);
  EXPECT_EQ(g.Speaker, "Morvek");
  EXPECT_FALSE(g.LearningModeOne);
  // Disabling Check6 does not untick it; its value is still there when Check5 comes back on.
  EXPECT_EQ(w.Check6.Value(), 1);
  EXPECT_FALSE(w.Check6.isEnabled());
  EXPECT_FALSE(main.Timer3.Enabled());
  w.Check5.setValue(1);
  EXPECT_EQ(g.Speaker, "User");
  w.Check5.setValue(0);
}

// Entries count from 0. One below the mode count is version 4 with a number counting from 1, so
// entry 1 of 2 modes is number 2. The rest are version 5 and count from 0 after the modes, so
// entry 4 with 2 modes is voice 2.
TEST_F(OptionsWindowTest, VoiceEntriesNumberModesFirstThenVoices) {
  struct Case {
    int entry, modes;
    VoiceChoice choice;
  } cases[] = {{1, 2, {4, 2}}, {2, 2, {5, 0}}, {4, 2, {5, 2}}, {0, 0, {5, 0}}};
  for (const Case& c : cases) {
    const VoiceChoice got = VoiceForEntry(c.entry, c.modes);
    EXPECT_EQ(got.version, c.choice.version);
    EXPECT_EQ(got.number, c.choice.number);
  }
  // The real lists: every first-kind mode, then every second-kind voice, in both boxes.
  POptions& w = options();
  auto& speech = ProgramSpeech();
  const int modes = speech.DirectSS1().modeCount();
  const int voices = static_cast<int>(speech.Voice().getVoices().size());
  // Without a second-kind voice, the index chosen below would lie past the end of the list.
  ASSERT_GT(voices, 0);
  EXPECT_EQ(w.Combo1.count(), modes + voices);
  EXPECT_EQ(w.Combo2.count(), modes + voices);
  // The index equal to the mode count is the first second-kind voice, hence voice 0. The handler
  // is then called directly.
  w.Combo1.setCurrentIndex(modes);
  w.Combo1_Click();
  EXPECT_TRUE(g.XSapiVers.equals(5));
  EXPECT_EQ(g.XSapi5Voice, 0);
  EXPECT_TRUE(g.DefaultVoice5.equals(0));
  // A machine may have no first-kind modes, so this half runs only where there are some.
  if (modes > 0) {
    w.Combo2.setCurrentIndex(0);
    w.Combo2_Click();
    EXPECT_TRUE(g.USapiVers.equals(4));
    EXPECT_TRUE(g.USapi4Voice.equals(1));
    // Combo2 sets the U globals only; a default voice is stored by the choice in Combo1, which was
    // of the second kind here.
    EXPECT_TRUE(g.DefaultVoice4.isEmpty());
  }
}

// Every entry of both voice lists is shown whole, in the open list and in the closed box.
TEST_F(OptionsWindowTest, VoiceListsShowWholeNames) {
  POptions& w = options();
  w.Show();
  keepScreenshot(w, "options_window");
  ASSERT_GT(w.Combo1.count(), 0);
  for (QComboBox* combo : {&w.Combo1, &w.Combo2}) {
    // The widest name in pixels, in the box's own font, is the measure for both the open list and
    // the closed box.
    int widest = 0;
    for (int row = 0; row < combo->count(); ++row)
      widest = std::max(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(row)));
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    // The list is measured while its popup is open, with 8 pixels to spare beyond the widest name.
    EXPECT_GE(list->viewport()->width(), widest + 8) << combo->itemText(0).toStdString();
    combo->hidePopup();
    // lineEdit() is null unless the combo box is editable, so this check also relies on both boxes
    // being editable.
    EXPECT_GE(combo->lineEdit()->width(), widest + 4);
  }
  w.hide();
}

// The PRO button opens the reply-tuning window beside the options.
TEST_F(OptionsWindowTest, ProButtonOpensTheTuningWindow) {
  POptions& w = options();
  w.Show();
  // A disabled widget takes no mouse clicks, so this is checked before the click is sent.
  ASSERT_TRUE(w.Picture2.isEnabled());
  QTest::mouseClick(&w.Picture2, Qt::LeftButton);
  EXPECT_TRUE(forms::get<MindEd>().Visible());
  EXPECT_TRUE(w.Visible());
  forms::get<MindEd>().hide();
  w.hide();
}

TEST_F(OptionsWindowTest, MemorySizeAndClosing) {
  EXPECT_EQ(MemorySizeText(12345), "12");
  // The size is cut down, not rounded: 999 gives 0, not 1.
  EXPECT_EQ(MemorySizeText(999), "0");
  POptions& w = options();
  auto& main = forms::get<MainInterface>();
  w.Show();
  // Timer3 starts stopped, so its state after each close shows what closing did: it stays stopped
  // when Talkative is false and is started when it is true.
  main.Timer3.setEnabled(false);
  g.Talkative = false;
  w.close();
  EXPECT_FALSE(w.Visible());
  EXPECT_FALSE(main.Timer3.Enabled());
  w.Show();
  g.Talkative = true;
  w.close();
  EXPECT_TRUE(main.Timer3.Enabled());
  // Stopped again so that the timer does not go on firing after this test.
  main.Timer3.setEnabled(false);
}

TEST_F(OptionsWindowTest, ChatFontsGoToBothWindowsAndACancelChangesNothing) {
  POptions& w = options();
  auto& main = forms::get<MainInterface>();
  auto& chat = forms::get<ChatWindow>();
  const std::string before = main.Text1.FontName();
  w.Command1_Click();  // no scripted answer: cancelled
  EXPECT_EQ(main.Text1.FontName(), before);
  QFont chosen(QStringLiteral("DejaVu Serif"));
  chosen.setPointSizeF(14);
  chosen.setBold(true);
  chosen.setUnderline(true);
  // Both answers are queued before the click, since the handler asks for the font and the colour
  // before it returns.
  dialogs_->answerFont(chosen);
  dialogs_->answerColour(QColor(200, 0, 0));
  w.Command2_Click();
  // One choice must reach the user's text box in the main window and in the chat window alike.
  for (TextBox* box : {&main.Text2, &chat.Text2}) {
    EXPECT_EQ(box->FontName(), "DejaVu Serif");
    EXPECT_EQ(box->FontSize(), 14);
    EXPECT_TRUE(box->FontBold());
    EXPECT_TRUE(box->FontUnderline());
  }
}

// Both key releases, a plain letter and Enter (13), bring up the message while the options are
// open. No turn is started and the typed text stays in the box.
TEST_F(OptionsWindowTest, OpenOptionsHoldEveryTypedLineBack) {
  auto& main = forms::get<MainInterface>();
  options().Show();
  main.Text2.setText("hello");
  main.Text2_KeyUp('A', 0);
  main.Text2_KeyUp(13, 0);
  // Hidden before the checks, because a failed ASSERT leaves the test at once and would leave the
  // options open.
  options().hide();
  ASSERT_EQ(dialogs_->shown().size(), 2u);
  EXPECT_EQ(dialogs_->shown()[0].text, "Please close the Options Windows to continue.");
  EXPECT_FALSE(main.Timer25.Enabled());
  EXPECT_FALSE(g.TurnPending);
  EXPECT_EQ(main.Text2.Text(), "hello");
  main.Text2.setText("");
}

}  // namespace
