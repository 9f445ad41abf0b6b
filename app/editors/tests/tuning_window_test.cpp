// The reply-tuning window offscreen on the recording engine: every slider and switch reaches
// its global and the engine, the load fills the controls from the globals (clamping the
// relevance bounds), the response-time box, the relevance read-out of each reply, the record
// number, reopening without a new load; and the presets: loading, the note, saving over,
// saving under a new name and deleting, with the names and writes that are refused.
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "core/settings/SettingsRepair.h"
#include "core/turn/TurnDriver.h"
#include "core/windows/WordWeights.h"
#include "editors/TuningPresets.h"
#include "editors/windows/MindEd.h"
#include "editors/windows/SaveMindProf.h"
#include "keep_screenshot.h"
#include "platform/windows/Forms.h"
#include "turn_fixture.h"

namespace {

const std::string kCalm =
    "Profile=Calm:03,08,05,05,01,02,03,04,05,06,07,09,01,K1,\r\nCalmNoteBegin--Quiet evening "
    "talk--CalmNoteEnd\r\n";

class TuningWindowTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    unloadWindows();
    g.DataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkpath("Data");
    g.UseCPPEngine = true;
    g.StartupComplete = true;
    g.Scope = 30;
  }
  void TearDown() override {
    unloadWindows();
    TurnFixture::TearDown();
  }
  static void unloadWindows() {
    for (Form* form : forms::loaded())
      if (form->formName() == "MindEd" || form->formName() == "SaveMindProf" ||
          form->formName() == "WordWeights")
        forms::unload(*form);
  }
  void writePreset(const QString& name, const std::string& text) {
    QFile file(root.path() + "/Data/" + name + ".mtd");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }
  std::string preset(const QString& name) const {
    QFile file(root.path() + "/Data/" + name + ".mtd");
    if (!file.open(QIODevice::ReadOnly)) return "(missing)";
    return file.readAll().toStdString();
  }
  MindEd& window() { return forms::get<MindEd>(); }
  void select(const char* name) {
    const auto found = window().List2.findItems(QString::fromLatin1(name), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << name;
    window().List2.setCurrentItem(found.front());
  }
  std::vector<std::string> listed() {
    std::vector<std::string> names;
    for (int row = 0; row < window().List2.count(); ++row)
      names.push_back(window().List2.item(row)->text().toStdString());
    return names;
  }
  std::string lastMessage() const {
    return dialogs_->shown().empty() ? std::string() : dialogs_->shown().back().text;
  }

  QTemporaryDir root;
};

}  // namespace

TEST_F(TuningWindowTest, EachSliderReachesItsGlobalAndItsEngineSetter) {
  struct Row {
    ucSlider MindEd::*slider;
    Variant SharedGlobals::*global;
    const char* call;
    int inside;   // a value of the range
    int beyond;   // a value past it
    int clamped;  // what the slider makes of that
  };
  const Row rows[] = {
      {&MindEd::ucSlider5, &SharedGlobals::RelVar, "MinRel", 40, 400, 150},
      {&MindEd::ucSlider7, &SharedGlobals::RelVar3, "SameWord", 40, 60, 50},
      {&MindEd::ucSlider6, &SharedGlobals::RelVar10, "Related", 40, 60, 50},
      {&MindEd::ucSlider1, &SharedGlobals::RelVar2, "MaxRel", 40, 100, 99},
      {&MindEd::ucSlider8, &SharedGlobals::Independence, "Independence", 15, 21, 20},
      {&MindEd::ucSlider13, &SharedGlobals::Scope, "Scope", 40, 1, 30},
  };
  MindEd& w = window();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.call);
    reset("");
    (w.*row.slider).setValue(row.inside);
    (w.*row.slider).setValue(row.inside);  // the value it shows: no handler, no engine call
    (w.*row.slider).setValue(row.beyond);
    const std::string clamped = std::to_string(row.clamped);
    EXPECT_EQ(log(), std::string(row.call) + ":" + std::to_string(row.inside) + ";" + row.call +
                         ":" + clamped + ";");
    EXPECT_TRUE((g.*row.global).equals(row.clamped));
  }
  // Without the engine in use only the globals change.
  g.UseCPPEngine = false;
  reset("");
  w.ucSlider5.setValue(12);
  w.Check1.setValue(1);
  EXPECT_TRUE(g.RelVar.equals(12));
  EXPECT_TRUE(g.WordWeightsOn);
  EXPECT_EQ(log(), "");
}

TEST_F(TuningWindowTest, SwitchesAndRecursionReachTheirGlobals) {
  MindEd& w = window();
  reset("");
  w.Check1.setValue(1);
  EXPECT_TRUE(g.WordWeightsOn);
  w.Check1.setValue(0);
  EXPECT_FALSE(g.WordWeightsOn);
  w.Check2.setValue(1);
  EXPECT_TRUE(g.ReturnImmediately);
  w.Check2.setValue(0);
  EXPECT_FALSE(g.ReturnImmediately);
  EXPECT_EQ(log(), "WordWeightsOn;WordWeightsOff;");  // the response timer reads Check2's global
  w.Option3.setValue(true);
  EXPECT_EQ(g.Recursion, 3);
  w.Option1.setValue(true);
  EXPECT_EQ(g.Recursion, 1);
  EXPECT_EQ(log(), "WordWeightsOn;WordWeightsOff;");
}

TEST_F(TuningWindowTest, ResponseTimeBoxStoresWholeNumbersAndFallsBackToEight) {
  MindEd& w = window();
  struct Case {
    const char* typed;
    int delay;
    const char* box;
  };
  for (const Case& c :
       {Case{"12", 12, "12"}, Case{"", 8, ""}, Case{"abc", 8, "8"}, Case{"40000", 8, "8"},
        Case{"0", 0, "0"}, Case{"-3", -3, "-3"}, Case{"2.5", 2, "2.5"}}) {
    SCOPED_TRACE(c.typed);
    g.MessageDelay = 99;
    w.Text2.setText("7");
    w.Text2.setText(c.typed);
    EXPECT_EQ(g.MessageDelay, c.delay);
    EXPECT_EQ(w.Text2.Text(), c.box);
  }
}

TEST_F(TuningWindowTest, LoadWithDesignValuesCallsNoEngineExport) {
  reset("");
  MindEd& w = window();
  EXPECT_EQ(log(), "");
  EXPECT_EQ(w.Label1.text1252(), "");  // not "0.0": no reply yet
  EXPECT_EQ(w.Text2.Text(), "0");
  EXPECT_FALSE(w.Option1.Value() || w.Option2.Value() || w.Option3.Value());
}

TEST_F(TuningWindowTest, LoadClampsTheRelevanceBoundsAndSendsWhatTheSlidersShow) {
  g.RelVar2 = "120";  // as the settings reader stores it
  g.RelVar = 200;
  g.RelVar10 = 80;
  g.RelVar3 = "4";
  g.Independence = 10;
  g.Scope = 10;
  g.Recursion = 2;
  g.MessageDelay = 5;
  g.WordWeightsOn = true;
  g.ReturnImmediately = true;
  MindEd& w = window();
  EXPECT_EQ(log(), "WordWeightsOn;MaxRel:99;MinRel:150;Related:50;SameWord:4;Independence:10;");
  EXPECT_TRUE(g.RelVar2.equals(99));
  EXPECT_TRUE(g.RelVar.equals(150));
  EXPECT_TRUE(g.RelVar10.equals(50));  // stored back by the slider's handler
  EXPECT_TRUE(g.Scope.equals(10));     // the scope slider already shows 30: no change runs
  EXPECT_EQ(w.ucSlider13.Value(), 30);
  EXPECT_TRUE(w.Option2.Value());
  EXPECT_EQ(g.Recursion, 2);
  EXPECT_EQ(w.Text2.Text(), "5");
  EXPECT_EQ(w.Check1.Value(), 1);
  EXPECT_EQ(w.Check2.Value(), 1);

  // A scope beyond its range is brought into it in the global and the engine; a recursion
  // outside 1 to 3 selects nothing and stays.
  unloadWindows();
  g = SharedGlobals{};
  g.UseCPPEngine = true;
  g.DataRoot = root.path().toStdString() + "/";
  g.Scope = 6000;
  g.Recursion = 4;
  g.RelVar = "abc";  // a value that is no number leaves its slider alone
  reset("");
  MindEd& again = window();
  EXPECT_EQ(log(), "Scope:5000;");
  EXPECT_TRUE(g.Scope.equals(5000));
  EXPECT_EQ(g.Recursion, 4);
  EXPECT_EQ(again.ucSlider5.Value(), 0);
}

TEST_F(TuningWindowTest, ReadOutShowsTheRelevanceOfEachReplyAndRecordNumberIsShown) {
  MindEd& w = window();
  w.Command1.click();
  EXPECT_EQ(lastMessage(), "0");  // no turn yet
  EXPECT_EQ(dialogs_->shown().back().style, vbOKOnly);
  g.Elaborate = "1";
  CPPEngineStart("hello.");
  EXPECT_EQ(w.Label1.text1252(), "12.50");
  EXPECT_EQ(g.LastRelevanceText, "12.50");
  // The read-out loads a window never opened, hidden.
  unloadWindows();
  CPPEngineStart("hello.");
  ASSERT_TRUE(forms::isLoaded<MindEd>());
  EXPECT_FALSE(window().Visible());
  EXPECT_EQ(window().Label1.text1252(), "12.50");
}

TEST_F(TuningWindowTest, ClosingOnlyHidesAndReopeningRunsNoLoad) {
  writePreset("Calm", kCalm);
  MindEd& w = window();
  w.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.ucSlider5.setValue(33);
  w.Text2.setText("9");
  keepScreenshot(w, "tuning");
  w.close();
  EXPECT_FALSE(w.Visible());
  g.RelVar = 1;  // a load would show it
  reset("");
  w.Show();
  EXPECT_EQ(&window(), &w);
  EXPECT_EQ(w.ucSlider5.Value(), 33);
  EXPECT_EQ(w.Text2.Text(), "9");
  EXPECT_EQ(w.List2.count(), 1);
  EXPECT_EQ(log(), "");
}

TEST_F(TuningWindowTest, NeighbourAndHelpButtons) {
  MindEd& w = window();
  w.Image10.click();
  ASSERT_TRUE(forms::isLoaded<WordWeights>());
  EXPECT_TRUE(forms::get<WordWeights>().Visible());
  forms::get<WordWeights>().hide();
  w.Picture15.click();
  EXPECT_EQ(lastMessage().substr(0, 40), "A sentence in memory needs to return a v");
  w.Picture9.click();
  EXPECT_EQ(lastMessage(), "Use this slider to make Morvek stay on topic.");
  w.Picture3.click();
  EXPECT_EQ(dialogs_->shown().back().style, vbOKOnly);
  EXPECT_NE(lastMessage().find("5 seconds is good."), std::string::npos);
}

TEST_F(TuningWindowTest, LoadingAPresetAppliesItsValuesNoteAndEngineCalls) {
  writePreset("Calm", kCalm);
  g.Scope = 500;
  g.Recursion = 2;
  MindEd& w = window();
  w.ucSlider8.setValue(5);  // the preset's independence: its slider does not move
  reset("");
  w.Image1.click();  // LOAD with nothing selected
  EXPECT_EQ(log(), "");
  select("Calm");
  w.List2_Click();  // the note only
  EXPECT_EQ(w.Text1.Text(), "Quiet evening talk");
  EXPECT_TRUE(g.RelVar.equals(0));
  w.Text1.setText("something else");
  w.Image1.click();
  EXPECT_EQ(log(),
            "MaxRel:8;MinRel:3;Related:6;SameWord:9;WordWeightsOn;"    // the controls' handlers
            "MaxRel:8;MinRel:3;SameWord:9;Related:6;WordWeightsOn;");  // the direct hand-over
  EXPECT_TRUE(g.RelVar.equals(3));
  EXPECT_TRUE(g.RelVar2.equals(8));
  EXPECT_TRUE(g.RelVar3.equals(9));  // field 12, read last, decides
  EXPECT_TRUE(g.Independence.equals(5));
  EXPECT_TRUE(g.RelVar5.equals(1));
  EXPECT_TRUE(g.RelVar9.equals(5));
  EXPECT_TRUE(g.RelVar10.equals(6));
  EXPECT_TRUE(g.QuestFreq.equals(7));
  EXPECT_TRUE(g.WordWeightsOn);
  EXPECT_EQ(w.ucSlider9.Value(), 1);  // never moved by a load
  EXPECT_TRUE(g.Scope.equals(500));
  EXPECT_EQ(g.Recursion, 2);
  EXPECT_EQ(w.Text1.Text(), "Quiet evening talk");
  EXPECT_TRUE(dialogs_->shown().empty());
}

// A note of a megabyte on one line shows at once: what the box holds is bounded.
TEST_F(TuningWindowTest, AHugeSingleLineNoteIsShownCut) {
  writePreset("Calm", "Profile=Calm:03,08,05,05,01,02,03,04,05,06,07,09,01,K1,\r\nCalmNoteBegin--" +
                          std::string(1 << 20, 'w') + "--CalmNoteEnd\r\n");
  MindEd& w = window();
  select("Calm");
  w.List2_Click();
  EXPECT_EQ(w.Text1.Text(), std::string(settings::kLongestText, 'w'));
  const auto* editor = qobject_cast<QPlainTextEdit*>(w.Text1.editor());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->toPlainText().size(), static_cast<qsizetype>(settings::kLongestText));
  EXPECT_TRUE(dialogs_->shown().empty());
}

TEST_F(TuningWindowTest, PresetLoadFailuresAreSilentDuringStartUpAndReportedAfter) {
  writePreset("Broken",
              "Profile=Broken:03,zz,05,05,00,00,00,00,05,05,03,05,00,K1,\r\n"
              "BrokenNoteBegin--never ends");
  g.StartupComplete = false;
  MindEd& w = window();
  w.Text1.setText("kept");
  w.LoadMindProfile("Broken");
  w.LoadMindProfile("Missing");
  EXPECT_TRUE(dialogs_->shown().empty());
  EXPECT_TRUE(g.RelVar.equals(3));
  EXPECT_TRUE(g.RelVar3.equals(5));  // the fields after the bad one are read
  EXPECT_EQ(w.Text1.Text(), "kept");
  g.StartupComplete = true;
  w.LoadMindProfile("Broken");
  ASSERT_EQ(dialogs_->shown().size(), 2u);  // the bad field, the note without its end
  EXPECT_EQ(dialogs_->shown()[0].text.substr(0, 8), "Error 13");
  EXPECT_EQ(dialogs_->shown()[1].text.substr(0, 7), "Error 5");
  dialogs_->clear();
  w.LoadMindProfile("Missing");
  ASSERT_FALSE(dialogs_->shown().empty());
  EXPECT_EQ(dialogs_->shown()[0].text.substr(0, 8), "Error 53");
}

TEST_F(TuningWindowTest, SavingOverThePresetKeepsTheBuiltInOneAndTheList) {
  writePreset("Calm", kCalm);
  writePreset("Default-3.8",
              "Profile=Default-3.8:03,99,10,05,00,00,00,00,05,05,10,10,00,K1,\r\n"
              "Default-3.8NoteBegin--d--Default-3.8NoteEnd\r\n");
  const std::string builtIn = preset("Default-3.8");
  MindEd& w = window();
  w.Image2.click();  // nothing selected
  EXPECT_TRUE(dialogs_->shown().empty());
  select("Default-3.8");
  w.Image2.click();
  EXPECT_EQ(lastMessage(), "Can't save over Default! Make a new one by clicking Save As.");
  EXPECT_EQ(preset("Default-3.8"), builtIn);

  g.RelVar = 120;  // three digits are written whole and read back whole
  g.RelVar2 = 50;
  g.RelVar3 = 7;
  select("Calm");
  w.Text1.setText("louder");
  w.Image2.click();
  EXPECT_EQ(lastMessage(), "Your profile has been saved.");
  EXPECT_EQ(preset("Calm"),
            "\r\nProfile=Calm:120,50,07,00,00,00,00,00,00,00,00,07,00,K1,\r\n"
            "CalmNoteBegin--louder--CalmNoteEnd\r\n");
  EXPECT_EQ(listed(), (std::vector<std::string>{"Calm", "Default-3.8"}));
  g.RelVar = 0;
  w.Image1.click();
  EXPECT_TRUE(g.RelVar.equals(120));
  EXPECT_EQ(w.ucSlider5.Value(), 120);

  // A write that fails is reported and never announced as saved.
  ASSERT_TRUE(QFile::remove(root.path() + "/Data/Calm.mtd"));
  dialogs_->clear();
  w.Image2.click();
  ASSERT_FALSE(dialogs_->shown().empty());
  EXPECT_EQ(dialogs_->shown()[0].text.substr(0, 8), "Error 53");
  EXPECT_NE(lastMessage(), "Your profile has been saved.");
}

TEST_F(TuningWindowTest, SaveAsStoresANewPresetUnderAFileNameThatIsSafe) {
  MindEd& w = window();
  ASSERT_EQ(w.Text1.Text(), tuningpresets::kCurrentSettingsNote);
  g.RelVar = 4;
  g.RelVar2 = 90;
  w.Image3.click();
  SaveMindProf& save = forms::get<SaveMindProf>();
  EXPECT_TRUE(save.Visible());
  EXPECT_EQ(save.Text1.Text(), "");
  keepScreenshot(save, "tuning-save-as");
  for (const char* refused : {"", "Default-3.8"}) {
    save.Text1.setText(refused);
    save.Picture1.click();
    EXPECT_TRUE(save.Visible()) << refused;
    EXPECT_TRUE(dialogs_->shown().empty()) << refused;
  }
  EXPECT_EQ(preset("Default-3.8"), "(missing)");
  for (const char* unsafe : {"../Settings", "a:b", "x/y"}) {
    save.Text1.setText(unsafe);
    save.Picture1.click();
    EXPECT_NE(lastMessage().find("name of its file"), std::string::npos) << unsafe;
    EXPECT_TRUE(save.Visible());
  }
  // A name longer than any file name the program writes is refused before a file is touched.
  save.Text1.setText(std::string(300, 'n'));
  save.Picture1.click();
  EXPECT_NE(lastMessage().find("at most 64 characters"), std::string::npos) << lastMessage();
  EXPECT_TRUE(save.Visible());
  EXPECT_EQ(QDir(root.path() + "/Data").entryList(QDir::Files), QStringList());
  EXPECT_FALSE(QFile::exists(root.path() + "/Settings.mtd"));
  EXPECT_TRUE(listed().empty());

  // The note of the current settings is stored as a single blank.
  save.Text1.setText("Evening");
  save.Picture1.click();
  EXPECT_FALSE(save.Visible());
  EXPECT_EQ(preset("Evening"),
            "Profile=Evening:04,90,00,00,00,00,00,00,00,00,00,00,00,K1,\r\n"
            "EveningNoteBegin-- --EveningNoteEnd\r\n");
  EXPECT_EQ(listed(), (std::vector<std::string>{"Evening"}));

  // The same name again replaces the file without a question and keeps one entry.
  w.Text1.setText("second");
  w.Image3.click();
  EXPECT_EQ(save.Text1.Text(), "");
  save.Text1.setText("Evening");
  save.Picture1.click();
  EXPECT_NE(preset("Evening").find("--second--"), std::string::npos);
  EXPECT_EQ(listed(), (std::vector<std::string>{"Evening"}));

  // A write that fails is reported and lists nothing.
  QDir(root.path()).mkpath("Data/Blocked.mtd");
  w.Image3.click();
  save.Text1.setText("Blocked");
  save.Picture1.click();
  EXPECT_EQ(lastMessage().substr(0, 6), "Error ");
  EXPECT_EQ(listed(), (std::vector<std::string>{"Evening"}));
}

TEST_F(TuningWindowTest, DeleteRemovesFileAndEntryButNeverTheBuiltInPreset) {
  writePreset("Calm", kCalm);
  writePreset("Default-3.8", kCalm);
  MindEd& w = window();
  w.Text1.setText("note stays");
  select("Default-3.8");
  w.Image4.click();
  EXPECT_EQ(lastMessage(), "Can't delete Defaults.");
  EXPECT_NE(preset("Default-3.8"), "(missing)");
  select("Calm");
  w.Image4.click();
  EXPECT_EQ(preset("Calm"), "(missing)");
  EXPECT_EQ(listed(), (std::vector<std::string>{"Default-3.8"}));
  EXPECT_TRUE(w.List2.selectedItems().isEmpty());
  EXPECT_EQ(w.Text1.Text(), "note stays");
}
