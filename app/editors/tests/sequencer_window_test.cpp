// The sequencer window and its save-as window offscreen, on the recording engine: opening from
// the drives editor, the lists and the boxes filled from the files and the state, the pickers,
// the step boxes' clicks and typing, the switch, Clear, and Load, Save, Save As and Delete on
// the sequence file. Whole chat turns then move a schedule through the real drive-profile and
// scene loaders.
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

#include "core/text/ChatTurnBindings.h"
#include "core/turn/TurnDriver.h"
#include "drives_fixture.h"
#include "editors/SequenceFile.h"
#include "editors/Sequencer.h"
#include "editors/windows/SeqSaveProf.h"
#include "editors/windows/Sequence.h"

namespace {

// A drive-profile record whose love level is `love`.
std::string profile(const std::string& name, int love) {
  driveprofiles::DriveSet set;
  set.levels[drives::Love] = love;
  return "Profile=" + driveprofiles::RecordText(name, set) + "\r\n";
}

class SequencerWindowTest : public DrivesFixture {
 protected:
  void SetUp() override {
    DrivesFixture::SetUp();
    sequencerState() = SequencerState{};
    unloadSequencer();
    QDir(root.path()).mkpath("Scenes");
    writeProfiles(profile("Quiet", 2) + profile("Lively", 9));
  }
  void TearDown() override {
    unloadSequencer();
    sequencerState() = SequencerState{};
    sequencerServices() = SequencerServices{};
    ProgramTurnHooks().CheckSequenceTurn = nullptr;
    ProgramTurnHooks().SequenceLoadScene = nullptr;
    DrivesFixture::TearDown();
  }
  static void unloadSequencer() {
    for (Form* form : forms::loaded())
      if (form->formName() == "Sequence" || form->formName() == "SeqSaveProf") forms::unload(*form);
  }
  void writeFile(const QString& relative, const std::string& text) {
    QFile file(root.path() + "/" + relative);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }
  std::string sequenceFile() const {
    QFile file(root.path() + "/Data/Profile3.dat");
    if (!file.open(QIODevice::ReadOnly)) return "<none>";
    return file.readAll().toStdString();
  }
  // The sequencer window, opened as the user opens it: the drives editor's Sequencer button.
  Sequence& open() {
    editor().Picture23.click();
    return forms::get<Sequence>();
  }
  static std::vector<std::string> items(const QListWidget& list) {
    std::vector<std::string> out;
    for (int row = 0; row < list.count(); ++row)
      out.push_back(list.item(row)->text().toStdString());
    return out;
  }
  static void pick(QListWidget& list, const char* name) {
    const auto found = list.findItems(QString::fromLatin1(name), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << name;
    list.setCurrentItem(found.front());
  }
  static void click(TextBox& box) { QTest::mouseClick(box.editor(), Qt::LeftButton); }
  static SequenceEntry& entry(int n) { return sequencerState().entry(n); }
};

TEST_F(SequencerWindowTest, OpensFromTheDrivesEditorAsAViewOnTheState) {
  // A first open after the start: empty boxes, switch off, "End" chosen.
  Sequence& w = open();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowTitle(), "Awareness Sequencer");
  EXPECT_EQ(items(w.List1), (std::vector<std::string>{"Quiet", "Lively"}));
  for (int n = 1; n <= 60; ++n) EXPECT_EQ(w.StepBox(n).Text(), "") << n;
  EXPECT_EQ(w.Check1.Value(), 0);
  EXPECT_TRUE(w.Option2.Value());
  EXPECT_FALSE(w.Option1.Value());
  w.close();
  ASSERT_FALSE(forms::isLoaded<Sequence>());

  // Scenes: "*.scn*" less the last four characters; no folders and no hidden files.
  for (const char* name : {"Garden.scn", "Beach.scn.bak", ".Hidden.scn", "notes.txt"})
    writeFile(QString("Scenes/") + name, "BG=x;");
  QDir(root.path()).mkpath("Scenes/Folder.scn");
  writeFile("Data/Profile3.dat", "Profile=Evening:" + std::string(60, ',') + "1,\r\n\r\n");
  SequencerState& state = sequencerState();
  state.entry(1) = {"Quiet", 5, "Garden"};
  state.entry(2) = {"Lively", "seven", ""};  // a count that is no number shows as 3
  state.entry(20).StepScene = "Beach";
  state.SequencerOn = true;
  state.SequenceLoops = true;
  state.SequenceStep = 2;
  state.SequenceTurnCounter = 1;
  reset("");
  Sequence& again = open();
  EXPECT_EQ(items(again.List2), (std::vector<std::string>{"Beach.scn", "Garden"}));
  EXPECT_EQ(items(again.List3), std::vector<std::string>{"Evening"});
  EXPECT_EQ(again.Text1.Text(), "Quiet");
  EXPECT_EQ(again.Text21.Text(), "5");
  EXPECT_EQ(again.Text60.Text(), "Garden");  // entry 1's scene is the bottom-numbered box
  EXPECT_EQ(again.Text41.Text(), "Beach");
  EXPECT_EQ(again.Text22.Text(), "3");
  EXPECT_TRUE(entry(2).StepTurns.equals(3));
  // The running schedule shows as on, and is neither restarted nor pushed.
  EXPECT_EQ(again.Check1.Value(), 1);
  EXPECT_TRUE(again.Option1.Value());
  EXPECT_EQ(state.SequenceStep, 2);
  EXPECT_EQ(state.SequenceTurnCounter, 1);
  EXPECT_EQ(log(), "");
  // A second click only shows the open window again: its lists are not read again.
  again.List1.addItem("kept");
  open();
  EXPECT_EQ(again.List1.count(), 3);
}

TEST_F(SequencerWindowTest, PickersAndStepBoxesEditTheEntries) {
  Sequence& w = open();
  // Nothing selected: nothing happens.
  w.Picture5.click();
  EXPECT_EQ(w.Text5.Text(), "");
  pick(w.List1, "Lively");
  w.Picture5.click();
  EXPECT_EQ(w.Text5.Text(), "Lively");
  EXPECT_EQ(entry(5).StepProfile, "Lively");
  writeFile("Scenes/Garden.scn", "BG=x;");
  w.close();
  Sequence& v = open();
  pick(v.List2, "Garden");
  for (const auto& [picker, box, step] : {std::tuple{21, 41, 20}, {40, 60, 1}, {30, 50, 11}}) {
    v.Picker(picker).click();
    EXPECT_EQ(v.StepBox(box).Text(), "Garden") << picker;
    EXPECT_EQ(entry(step).StepScene, "Garden") << picker;
  }
  EXPECT_EQ(v.Text5.Text(), "Lively");  // the schedule outlived the closing

  // Typing into a turn box: every change is a count; what is no number becomes "3".
  v.Text25.editor()->setFocus();
  QTest::keyClicks(v.Text25.editor(), "1");
  EXPECT_TRUE(entry(5).StepTurns.equals(1));
  QTest::keyClicks(v.Text25.editor(), "2");
  EXPECT_TRUE(entry(5).StepTurns.equals(12));
  QTest::keyClicks(v.Text25.editor(), "x");
  EXPECT_EQ(v.Text25.Text(), "3");
  EXPECT_TRUE(entry(5).StepTurns.equals(3));
  // Emptied with the keyboard: the box stays empty and counts 3.
  static_cast<QLineEdit*>(v.Text25.editor())->selectAll();
  QTest::keyClick(v.Text25.editor(), Qt::Key_Backspace);
  EXPECT_EQ(v.Text25.Text(), "");
  EXPECT_TRUE(entry(5).StepTurns.equals(3));
  // A click empties any step box and its field; a turn count becomes the empty text.
  QTest::keyClicks(v.Text25.editor(), "7");
  for (TextBox* box : {&v.Text25, &v.Text5, &v.Text50}) click(*box);
  EXPECT_EQ(v.Text25.Text() + v.Text5.Text() + v.Text50.Text(), "");
  EXPECT_TRUE(entry(5).StepTurns.isText());
  EXPECT_EQ(entry(5).StepTurns.text(), "");
  EXPECT_EQ(entry(5).StepProfile, "");
  EXPECT_EQ(entry(11).StepScene, "");
  EXPECT_EQ(entry(20).StepScene, "Garden");
}

TEST_F(SequencerWindowTest, SwitchStartsAValidScheduleAndPushesItsFirstProfile) {
  Sequence& w = open();
  w.Check1.click();
  ASSERT_EQ(dialogs_->shown().size(), 1u);
  EXPECT_EQ(dialogs_->shown()[0].text, "Add some profiles please!");
  EXPECT_EQ(w.Check1.Value(), 0);
  EXPECT_FALSE(sequencerState().SequencerOn);

  InstallSequencer();
  pick(w.List1, "Lively");
  w.Picture1.click();
  w.Check1.click();
  EXPECT_EQ(dialogs_->shown().back().text, "One of the sequences is not properly timed!");
  EXPECT_EQ(w.Check1.Value(), 0);

  dialogs_->clear();
  reset("");
  w.Text21.setText("2");
  w.Check1.click();
  EXPECT_TRUE(dialogs_->shown().empty());
  EXPECT_TRUE(sequencerState().SequencerOn);
  EXPECT_NE(log().find("Love:9;"), std::string::npos);  // the real profile load
  EXPECT_TRUE(g.Love.equals(9));
  EXPECT_EQ(editor().ucSlider1.Value(), 9);
  w.Check1.click();
  EXPECT_FALSE(sequencerState().SequencerOn);
  EXPECT_EQ(sequencerState().SequenceStep, 1);

  w.Option1.click();
  EXPECT_TRUE(sequencerState().SequenceLoops);
  w.Option2.click();
  EXPECT_FALSE(sequencerState().SequenceLoops);
}

TEST_F(SequencerWindowTest, ClearEmptiesEveryBoxAndFieldOnly) {
  SequencerState& state = sequencerState();
  for (int n = 1; n <= 20; ++n) state.entry(n) = {"Quiet", n, "Garden"};
  state.SequenceLoops = true;
  Sequence& w = open();
  w.Image5.click();
  for (int n = 1; n <= 60; ++n) EXPECT_EQ(w.StepBox(n).Text(), "") << n;
  for (int n = 1; n <= 20; ++n) {
    EXPECT_EQ(entry(n).StepProfile + entry(n).StepScene, "");
    EXPECT_TRUE(entry(n).StepTurns.isText());
    EXPECT_EQ(entry(n).StepTurns.text(), "");
  }
  EXPECT_TRUE(w.Option1.Value());
  EXPECT_EQ(w.List1.count(), 2);
  EXPECT_EQ(sequencefile::ScheduleRecord("X", state), "Profile=X:" + std::string(60, ',') + "1,");
}

TEST_F(SequencerWindowTest, SchedulesAreSavedLoadedOverwrittenAndDeleted) {
  writeFile("Scenes/Garden.scn", "BG=x;");
  Sequence& w = open();
  pick(w.List1, "Quiet");
  w.Picture1.click();
  pick(w.List1, "Lively");
  w.Picture2.click();
  w.Text21.setText("5");
  w.Text22.setText("3");
  pick(w.List2, "Garden");
  w.Picture40.click();
  w.Option1.click();
  // Save As: the first save creates the file.
  w.Image3.click();
  SeqSaveProf& save = forms::get<SeqSaveProf>();
  ASSERT_TRUE(save.isVisible());
  save.Text1.setText("Evening");
  save.Picture1.click();
  // The record byte for byte: "Profile=Evening:Quiet,Lively,,,...".
  const std::string evening = "Profile=Evening:Quiet,Lively," + std::string(18, ',') + "5,3," +
                              std::string(18, ',') + "Garden," + std::string(19, ',') + "1,\r\n";
  EXPECT_EQ(sequenceFile(), evening);
  EXPECT_TRUE(dialogs_->shown().empty());
  EXPECT_FALSE(save.isVisible());
  EXPECT_EQ(items(w.List3), std::vector<std::string>{"Evening"});

  // Load brings it back into the boxes and the state after Clear; the switch stays.
  w.Image5.click();
  w.Option2.click();
  pick(w.List3, "Evening");
  w.Image1.click();
  EXPECT_EQ(w.Text2.Text(), "Lively");
  EXPECT_EQ(w.Text22.Text(), "3");
  EXPECT_EQ(w.Text60.Text(), "Garden");
  EXPECT_EQ(entry(1).StepTurns.text(), "5");
  EXPECT_EQ(entry(3).StepTurns.text(), "");
  EXPECT_TRUE(w.Option1.Value());
  EXPECT_TRUE(sequencerState().SequenceLoops);
  EXPECT_EQ(w.Check1.Value(), 0);

  // A loop field 2 leaves the choice, a count that is a word loads as 3.
  writeFile("Data/Profile3.dat", evening + "Profile=Odd:Quiet" + std::string(20, ',') + "lots" +
                                     std::string(40, ',') + "2,\r\n");
  w.List3.addItem("Odd");
  pick(w.List3, "Odd");
  w.Option2.click();
  w.Image1.click();
  EXPECT_EQ(w.Text21.Text(), "3");
  EXPECT_EQ(entry(1).StepTurns.text(), "3");
  EXPECT_TRUE(w.Option2.Value());

  // Save writes the state over the selected record, in its place; the others stay.
  pick(w.List3, "Evening");
  w.Image2.click();
  const std::string odd =
      "Profile=Odd:Quiet" + std::string(20, ',') + "lots" + std::string(40, ',') + "2,\r\n";
  EXPECT_EQ(sequenceFile(),
            sequencefile::ScheduleRecord("Evening", sequencerState()) + "\r\n" + odd + "\r\n");
  // Delete takes the record and the list entry; a name without a record only the entry.
  w.Image4.click();
  EXPECT_EQ(sequenceFile(), odd + "\r\n\r\n");
  EXPECT_EQ(items(w.List3), std::vector<std::string>{"Odd"});
  w.List3.addItem("Gone");
  pick(w.List3, "Gone");
  w.Image4.click();
  EXPECT_EQ(sequenceFile(), odd + "\r\n\r\n");
  EXPECT_EQ(items(w.List3), std::vector<std::string>{"Odd"});
  EXPECT_TRUE(dialogs_->shown().empty());
}

TEST_F(SequencerWindowTest, AFileThatCannotBeReadIsNeverRewritten) {
  // A folder stands where the file should be: it exists and cannot be read as a file.
  ASSERT_TRUE(QDir(root.path()).mkpath("Data/Profile3.dat/x"));
  Sequence& w = open();
  EXPECT_EQ(w.List3.count(), 0);
  w.List3.addItem("Evening");
  pick(w.List3, "Evening");
  w.Image2.click();
  ASSERT_EQ(dialogs_->shown().size(), 1u);
  EXPECT_NE(dialogs_->shown()[0].text.find("Sequence.Image2_Click"), std::string::npos);
  w.Image3.click();
  SeqSaveProf& save = forms::get<SeqSaveProf>();
  save.Text1.setText("New");
  save.Picture1.click();
  ASSERT_EQ(dialogs_->shown().size(), 2u);
  EXPECT_NE(dialogs_->shown()[1].text.find("SeqSaveProf.Picture1_Click"), std::string::npos);
  EXPECT_TRUE(save.isVisible());  // nothing was saved
  EXPECT_EQ(w.List3.count(), 1);
  EXPECT_TRUE(QFileInfo(root.path() + "/Data/Profile3.dat/x").isDir());
}

// A name the file cannot hold as a record name (a ":" would end it early, a "," a field) or
// one too long is refused with its reason before the file is touched.
TEST_F(SequencerWindowTest, NamesTheFileCannotHoldAreRefused) {
  Sequence& w = open();
  w.Image3.click();
  SeqSaveProf& save = forms::get<SeqSaveProf>();
  const std::pair<std::string, const char*> refused[] = {
      {"Evening:late", "colon"}, {"a,b", "comma"}, {std::string(65, 'n'), "at most 64"}};
  for (const auto& [name, says] : refused) {
    save.Text1.setText(name);
    save.Picture1.click();
    ASSERT_FALSE(dialogs_->shown().empty()) << name;
    EXPECT_NE(dialogs_->shown().back().text.find(says), std::string::npos)
        << dialogs_->shown().back().text;
    EXPECT_TRUE(save.isVisible());
  }
  EXPECT_FALSE(QFile::exists(root.path() + "/Data/Profile3.dat"));
  EXPECT_EQ(w.List3.count(), 0);
}

// Whole chat turns: the schedule's profile is pushed before the engine is asked, the new
// scene is loaded by the real scene player after the reply.
TEST_F(SequencerWindowTest, ChatTurnsMoveTheScheduleThroughTheRealLoaders) {
  InstallSequencer();
  writeFile("Scenes/Beach.scn", "BG=beach;");
  g.CurrentScene = "Garden";
  g.Elaborate = "1";
  g.BotsName = "Mira";
  g.Speaker = "Morvek";
  SequencerState& state = sequencerState();
  state.entry(1) = {"Quiet", 1, ""};
  state.entry(2) = {"Lively", 1, "Beach"};
  ASSERT_TRUE(SwitchSequencerOn());
  EXPECT_TRUE(g.Love.equals(2));
  // A turn an I-say/you-say rule answers is not counted. (The rule answers a line that says
  // its trigger and no word of its own beside it: the trivial-word lists say which those are.)
  ReadISayRules(ISayTextOf("rivers#Rivers run far.\r\n"), g.ISayRules);
  ParseTriv("tell\r\nme\r\nabout\r\n", 1);
  g.InMessage = g.InMessagePlain = "Tell me about rivers.";
  CPPEngineStart("Tell me about rivers.");
  EXPECT_EQ(g.LastOutMessage, "Rivers run far.");
  EXPECT_EQ(state.SequenceTurnCounter, 0);
  g.InMessage = g.InMessagePlain = "Tell me about lakes.";
  CPPEngineStart("first line.");
  EXPECT_EQ(state.SequenceTurnCounter, 1);
  EXPECT_TRUE(g.Love.equals(2));
  reset("");
  g.InMessage = g.InMessagePlain = "And the sea?";
  CPPEngineStart("second line.");
  const std::string calls = log();
  ASSERT_NE(calls.find("Love:9;"), std::string::npos);
  EXPECT_LT(calls.find("Love:9;"), calls.find("Deliver:second line.;"));
  EXPECT_EQ(g.CurrentScene.text(), "Beach");
  EXPECT_EQ(g.SceneText, "BG=beach;");
  EXPECT_FALSE(state.SequenceScenePending);
}

// The shipped drive profiles' names show whole in the narrow profile list.
TEST_F(SequencerWindowTest, TheProfileListShowsTheShippedNamesWhole) {
  QFile shipped(qEnvironmentVariable("MORVEK_SOURCE_DIR") + "/data/Data/Profile.dat");
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  writeProfiles(shipped.readAll().toStdString());
  Sequence& w = open();
  w.Show();
  ASSERT_GE(w.List1.count(), 2);
  ASSERT_FALSE(w.List1.findItems("Nature Lover", Qt::MatchExactly).isEmpty());
  for (int row = 0; row < w.List1.count(); ++row) {
    const QListWidgetItem* item = w.List1.item(row);
    const int needed = QFontMetrics(w.List1.font()).horizontalAdvance(item->text());
    // The row's text area: the row less the small margins the style draws text within.
    EXPECT_LE(needed + 6, w.List1.visualItemRect(item).width()) << item->text().toStdString();
  }
}

// The windows as a user sees them: every control inside the window, the pictures saved for a
// look (MORVEK_GRAB_DIR).
TEST_F(SequencerWindowTest, WindowsShowEveryControlWhole) {
  writeFile("Scenes/Garden.scn", "BG=x;");
  sequencerState().entry(1) = {"Quiet", 5, "Garden"};
  sequencerState().entry(2) = {"Lively", 12, ""};
  Sequence& w = open();
  SeqSaveProf& save = forms::get<SeqSaveProf>();
  save.Text1.setText("Evening");
  for (QWidget* window : {static_cast<QWidget*>(&w), static_cast<QWidget*>(&save)})
    ExpectShownWhole(*window);
}

}  // namespace
