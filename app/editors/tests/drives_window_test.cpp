// The drives editor and the save-as window, offscreen on the recording engine: sliders reach
// their globals and the engine once per change of level, behave boxes reach only their
// globals, the ideas-only box and the idea texts reach the engine at once; the load fills the
// controls from the globals; profiles are listed, loaded, saved, deleted and saved as new, and
// the sequencer's profile load fills a window never opened.
#include <QLineEdit>
#include <QTest>

#include "core/windows/POptions.h"
#include "drives_fixture.h"
#include "shell/windows/MainMenus.h"

namespace {

// Fields in file order: levels of ideas 1 to 10, ego, love, libido; ten idea texts; then the
// behave flags as love, ego, libido, ideas 1 to 10. Here ego is 4, love 8, libido 2, and the flags
// set are love, libido and idea 10.
const std::string kHappy =
    "Profile=Happy:01,02,03,04,05,06,07,08,09,10,04,08,02,sun,,sea,,,,,,,rain,1,0,1,0,0,0,0,0,0,0,"
    "0,0,1,\r\n";
// A decoy for the name search: its name ends in Happy and its first idea text is "Happy:", so a
// plain substring search for the Happy record would stop here.
const std::string kVeryHappy =
    "Profile=VeryHappy:10,10,10,10,10,10,10,10,10,10,10,10,10,Happy:,,,,,,,,,,1,1,1,1,1,1,1,1,1,1,"
    "1,1,1,\r\n";

// Adds nothing to the fixture; it gives these tests a suite name apart from the other tests built
// on DrivesFixture.
class DrivesWindowTest : public DrivesFixture {};

}  // namespace

// The control numbers do not follow the drive numbers: sliders 1 to 3 are love, ego and libido,
// and idea n sits on slider n + 3, so idea 5 is ucSlider8.
TEST_F(DrivesWindowTest, EachSliderReachesItsGlobalAndItsEngineSetter) {
  struct Row {
    ucSlider Awareness::*slider;
    Variant SharedGlobals::*global;
    const char* call;
  };
  const Row rows[] = {
      {&Awareness::ucSlider1, &SharedGlobals::Love, "Love"},
      {&Awareness::ucSlider2, &SharedGlobals::Ego, "Ego"},
      {&Awareness::ucSlider3, &SharedGlobals::Horny, "Horny"},
      {&Awareness::ucSlider4, &SharedGlobals::Idea1Value, "Idea1"},
      {&Awareness::ucSlider8, &SharedGlobals::Idea5Value, "Idea5"},
      {&Awareness::ucSlider13, &SharedGlobals::Idea10Value, "Idea10"},
  };
  Awareness& w = editor();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.call);
    reset("");
    (w.*row.slider).setValue(7);
    (w.*row.slider).setValue(7);   // the value it shows: no handler, no engine call
    (w.*row.slider).setValue(25);  // kept within 0..10
    // Three calls, two entries: the repeated 7 adds none, and 25 arrives as 10, which is also what
    // the global must hold.
    EXPECT_EQ(log(), std::string(row.call) + ":7;" + row.call + ":10;");
    EXPECT_TRUE((g.*row.global).equals(10));
  }
  // Every one of the thirteen sliders belongs to a drive of its own.
  reset("");
  // Drives 0 to 9 get levels 1 to 10, and drives 10 to 12 get 1 to 3.
  for (int drive = 0; drive < 13; ++drive) w.SliderOf(drive).setValue(drive % 10 + 1);
  // Checked in a second loop, after the last slider has moved, so that a slider writing into an
  // earlier drive's global would show up.
  for (int drive = 0; drive < 13; ++drive)
    EXPECT_TRUE(drives::Level(drive).equals(drive % 10 + 1)) << drive;
}

TEST_F(DrivesWindowTest, DraggingTheLoveSliderSendsOnlyTheLevelsItShows) {
  Awareness& w = editor();
  w.show();
  // The thumb's position and the slider's width are read below, so the window has to be laid out
  // and on screen first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ucSlider& slider = w.ucSlider1;
  const int y = slider.height() / 2;
  // The press lands on the middle of the thumb, so the drag starts from the level shown, 0.
  const int x0 = static_cast<int>(slider.thumbLeft()) + slider.thumbWidth() / 2;
  QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(x0, y));
  // Steps of 3 pixels put several moves on one level, which must still send one call; a step wider
  // than a level would skip levels and break the expected list.
  for (int x = x0; x <= slider.width(); x += 3) QTest::mouseMove(&slider, QPoint(x, y));
  QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(slider.width() - 1, y));
  EXPECT_TRUE(g.Love.equals(10));
  std::string expected;
  // Starts at 1 because the slider already stands at 0.
  for (int level = 1; level <= 10; ++level) expected += "Love:" + std::to_string(level) + ";";
  EXPECT_EQ(log(), expected);
}

TEST_F(DrivesWindowTest, LoadFillsTheControlsFromTheGlobalsThroughTheirHandlers) {
  // The globals must be set before editor() loads the window, since the load is what copies them
  // into the controls.
  g.Love = 5;
  g.Ego = 0;
  g.Horny = "3";  // as the settings reader stores it
  g.Idea2Value = 9;
  g.Idea1Text = "walks";
  g.LibidoBehave = true;
  g.Idea10Behave = true;
  // The extra line end puts an empty line between the records; the list must still get two
  // entries.
  writeProfiles(kVeryHappy + "\r\n" + kHappy);
  Awareness& w = editor();
  // Idea texts go out before the levels. Ego 0 causes no call because its slider already shows 0,
  // and the unset drives and texts are silent too.
  EXPECT_EQ(log(), "Idea1Text:walks;Love:5;Horny:3;Idea2:9;");
  EXPECT_EQ(w.ucSlider1.Value(), 5);
  EXPECT_EQ(w.ucSlider3.Value(), 3);
  EXPECT_EQ(w.ucSlider5.Value(), 9);
  EXPECT_EQ(w.Text1.Text(), "walks");
  EXPECT_EQ(w.Check2.Value(), 1);
  EXPECT_EQ(w.Check14.Value(), 1);
  EXPECT_EQ(w.Check4.Value(), 0);
  // The count box and the speed box start at 3 and 100, and the timer is off until something
  // starts it.
  EXPECT_EQ(w.Text11.Text(), "3");
  EXPECT_EQ(w.Text12.Text(), "100");
  EXPECT_FALSE(w.Timer1.Enabled());
  EXPECT_EQ(w.Timer1.Interval(), 100);
  ASSERT_EQ(w.List1.count(), 2);
  EXPECT_EQ(w.List1.item(0)->text(), "VeryHappy");
  EXPECT_EQ(w.List1.item(1)->text(), "Happy");
}

TEST_F(DrivesWindowTest, BehaveBoxesSetOnlyTheirOwnGlobals) {
  Awareness& w = editor();
  reset("");
  w.Check2.setValue(1);
  EXPECT_TRUE(g.LibidoBehave);
  EXPECT_FALSE(g.LoveBehave);
  w.Check4.setValue(1);
  EXPECT_TRUE(g.LoveBehave);
  w.Check3.setValue(1);
  EXPECT_TRUE(g.EgoBehave);
  w.Check9.setValue(1);
  EXPECT_TRUE(g.Idea5Behave);
  w.Check4.setValue(2);  // grayed from code: the global stays
  EXPECT_TRUE(g.LoveBehave);
  w.Check4.setValue(0);
  EXPECT_FALSE(g.LoveBehave);
  EXPECT_EQ(log(), "");  // the engine takes behave switches only from the settings
}

TEST_F(DrivesWindowTest, IdeasOnlyReachesTheEngineAndComesBackOnReopening) {
  Awareness& w = editor();
  reset("");
  w.Check19.setValue(1);
  EXPECT_TRUE(g.IdeasOnly);
  EXPECT_EQ(log(), "IdeasOnlyEnable;");
  w.close();  // unloads the window
  // Empties the log but leaves g.IdeasOnly set, so the call expected below can only come from the
  // reopening.
  reset("");
  Awareness& again = editor();
  EXPECT_NE(&again, &w);
  EXPECT_EQ(again.Check19.Value(), 1);
  EXPECT_EQ(log(), "IdeasOnlyEnable;");
  again.Check19.setValue(0);
  EXPECT_FALSE(g.IdeasOnly);
  EXPECT_EQ(log(), "IdeasOnlyEnable;IdeasOnlyDisable;");
}

TEST_F(DrivesWindowTest, TypingAnIdeaUpdatesItsGlobalAndTheEngineAtEveryKeystroke) {
  Awareness& w = editor();
  reset("");
  // The keys go to the line edit inside the text control, so each one is a separate change of the
  // text.
  QLineEdit* line = w.Text3.findChild<QLineEdit*>();
  ASSERT_NE(line, nullptr);
  QTest::keyClicks(line, "sea");
  EXPECT_EQ(log(), "Idea3Text:s;Idea3Text:se;Idea3Text:sea;");
  EXPECT_EQ(g.Idea3Text.text(), "sea");
  reset("");
  // Select all and Backspace empty the box in one change, hence a single call with an empty text.
  QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(line, Qt::Key_Backspace);
  EXPECT_EQ(log(), "Idea3Text:;");
  EXPECT_EQ(g.Idea3Text.text(), "");
}

TEST_F(DrivesWindowTest, LoadShowsTheSelectedProfileAndSaveWritesItBackUnchanged) {
  writeProfiles(kVeryHappy + kHappy);
  Awareness& w = editor();
  w.Picture7_Click();  // nothing selected: nothing happens
  // Still empty, not 0: the click without a selection wrote no level at all.
  EXPECT_TRUE(g.Love.isEmpty());
  select("Happy");
  reset("");
  w.Picture7_Click();
  // Happy, not the "Happy:" in VeryHappy's idea text nor inside its name.
  for (int n = 0; n < 10; ++n) EXPECT_EQ(w.SliderOf(n).Value(), n + 1) << n;
  EXPECT_EQ(w.ucSlider2.Value(), 4);
  EXPECT_EQ(w.ucSlider1.Value(), 8);
  EXPECT_EQ(w.ucSlider3.Value(), 2);
  EXPECT_EQ(w.Text1.Text(), "sun");
  EXPECT_EQ(w.Text3.Text(), "sea");
  EXPECT_EQ(w.Text10.Text(), "rain");
  EXPECT_EQ(w.Check4.Value(), 1);  // love
  EXPECT_EQ(w.Check3.Value(), 0);  // ego
  EXPECT_EQ(w.Check2.Value(), 1);  // libido
  EXPECT_EQ(w.Check14.Value(), 1);
  EXPECT_TRUE(g.Love.equals(8));
  EXPECT_EQ(g.Idea10Text.text(), "rain");
  // Looks for single entries because the order of the calls is not what is tested here.
  EXPECT_NE(log().find("Love:8;"), std::string::npos);
  EXPECT_NE(log().find("Idea10Text:rain;"), std::string::npos);

  w.Picture8_Click();
  // The records come back byte for byte; the rewrite adds one line end at the end of the file.
  EXPECT_EQ(profileFile(), kVeryHappy + kHappy + "\r\n");

  // A changed slider, idea and behave box: only Happy's line changes.
  w.ucSlider1.setValue(3);
  w.Text2.setText("woods");
  w.Check5.setValue(1);
  w.Picture8_Click();
  // Love is the twelfth level, so 08 becomes 03; woods is the second text; Check5 is idea 1, the
  // fourth flag. The second save adds another line end, which with the record's own makes three.
  EXPECT_EQ(profileFile(),
            kVeryHappy +
                "Profile=Happy:01,02,03,04,05,06,07,08,09,10,04,03,02,sun,woods,sea,,,,,,,rain,"
                "1,0,1,1,0,0,0,0,0,0,0,0,1,\r\n\r\n\r\n");
}

TEST_F(DrivesWindowTest, LoadOfALevelTheSliderShowsReachesTheGlobalButNotTheEngine) {
  writeProfiles(kHappy);
  Awareness& w = editor();
  w.ucSlider1.setValue(8);
  g.Love = 2;  // the global differs from what the slider shows
  select("Happy");
  reset("");
  // The slider already shows 8, so setting it runs no handler; the global gets from 2 to 8 only
  // because the load writes it as well.
  w.Picture7_Click();
  EXPECT_TRUE(g.Love.equals(8));
  EXPECT_EQ(log().find("Love:"), std::string::npos);
}

TEST_F(DrivesWindowTest, SaveRefusesAnIdeaWithACommaAndLeavesTheFile) {
  writeProfiles(kHappy);
  Awareness& w = editor();
  select("Happy");
  // Commas separate the fields of a record, so this text would be read back as two and shift the
  // fields after it.
  w.Text1.setText("cats, dogs");
  w.Picture8_Click();
  EXPECT_TRUE(messageShown("Idea 1 holds a comma"));
  EXPECT_EQ(profileFile(), kHappy);
}

TEST_F(DrivesWindowTest, DeleteRemovesEveryCopyOfTheRecordAndOneListEntry) {
  writeProfiles(kVeryHappy + kHappy + kHappy);
  Awareness& w = editor();
  ASSERT_EQ(w.List1.count(), 3);
  w.List1.clearSelection();
  w.Picture10_Click();  // nothing selected
  EXPECT_EQ(w.List1.count(), 3);
  EXPECT_EQ(profileFile(), kVeryHappy + kHappy + kHappy);
  select("Happy");
  w.Picture10_Click();
  // One delete drops both Happy lines, and the rewrite adds a single line end.
  EXPECT_EQ(profileFile(), kVeryHappy + "\r\n");
  // Three entries become two: VeryHappy and the other Happy stay listed until the list is filled
  // again.
  EXPECT_EQ(w.List1.count(), 2);
  EXPECT_TRUE(dialogs_->shown().empty());
}

TEST_F(DrivesWindowTest, DeleteKeepsTheEntryWhenTheFileCannotBeRead) {
  writeProfiles(kHappy);
  // The window has to load while the file is still readable, or the list would hold no Happy to
  // select.
  Awareness& w = editor();
  QFile::remove(profilePath());
  // A directory under the file's name makes the read fail whatever the user's permissions are.
  QDir(root.path()).mkpath("Data/Profile.dat");  // unreadable from now on
  select("Happy");
  w.Picture10.click();
  ASSERT_EQ(dialogs_->shown().size(), 1u);
  EXPECT_NE(dialogs_->shown().front().text.find("Picture10_Click"), std::string::npos);
  EXPECT_EQ(w.List1.count(), 1);
}

TEST_F(DrivesWindowTest, SaveAsAppendsTheDriveSetAndListsTheName) {
  writeProfiles(kHappy);
  // Set before the window loads, so they reach the record by way of the controls; the ego box is
  // checked afterwards by hand.
  g.Love = 10;
  g.Idea1Value = 7;
  g.Idea2Text = "music";
  Awareness& w = editor();
  w.Check3.setValue(1);
  w.Picture9_Click();
  SaveProfile& save = forms::get<SaveProfile>();
  EXPECT_TRUE(save.isVisible());
  EXPECT_EQ(save.windowTitle(), "Save Profile");
  save.Text1.setText("Calm");
  save.Picture1_Click();
  EXPECT_FALSE(save.isVisible());
  // Idea 1's 07 comes first, love's 10 twelfth, music is the second text and ego the second flag.
  // The record is appended, so no extra line end appears as it does after a rewrite.
  EXPECT_EQ(profileFile(), kHappy +
                               "Profile=Calm:07,00,00,00,00,00,00,00,00,00,00,10,00,,music,,,,,,"
                               ",,,0,1,0,0,0,0,0,0,0,0,0,0,0,\r\n");
  ASSERT_EQ(w.List1.count(), 2);
  EXPECT_EQ(w.List1.item(1)->text(), "Calm");
  // The window keeps the name: saving again is a duplicate and is refused.
  save.Show();
  save.Picture1_Click();
  EXPECT_TRUE(messageShown("already a profile named Calm"));
  EXPECT_EQ(w.List1.count(), 2);
}

TEST_F(DrivesWindowTest, SaveAsRefusesNamesThatWouldBreakTheFile) {
  // In turn: no name, the name random mode uses for its temporary record, the colon that ends a
  // name, the comma that separates fields, and a name already in the file.
  const char* names[] = {"", "temp512", "Sad:Blue", "Sad,Blue", "Happy"};
  writeProfiles(kHappy);
  Awareness& w = editor();
  SaveProfile& save = forms::get<SaveProfile>();
  for (const char* name : names) {
    SCOPED_TRACE(name);
    // Cleared for each name, so the count of one below belongs to this name alone.
    dialogs_->clear();
    save.Show();
    save.Text1.setText(name);
    save.Picture1_Click();
    EXPECT_EQ(dialogs_->shown().size(), 1u);
    EXPECT_TRUE(save.isVisible());
  }
  // The name is fine this time; the refusal comes from the idea text in the editor window.
  w.Text4.setText("red, blue");
  save.Text1.setText("Colours");
  save.Picture1_Click();
  EXPECT_TRUE(messageShown("Idea 4 holds a comma"));
  EXPECT_EQ(profileFile(), kHappy);
  EXPECT_EQ(w.List1.count(), 1);
}

TEST_F(DrivesWindowTest, SaveAsOnAMissingFileCreatesItAndNeverRewritesAnUnreadableOne) {
  SaveProfile& save = forms::get<SaveProfile>();
  save.Text1.setText("First");
  save.Picture1_Click();
  // A drive never set is written as 00, in two digits like the others.
  EXPECT_EQ(profileFile().substr(0, 20), "Profile=First:00,00,");
  EXPECT_TRUE(dialogs_->shown().empty());

  QFile::remove(profilePath());
  QDir(root.path()).mkpath("Data/Profile.dat");
  save.Show();
  save.Text1.setText("Second");
  save.Picture1.click();
  ASSERT_EQ(dialogs_->shown().size(), 1u);
  EXPECT_NE(dialogs_->shown().front().text.find("SaveProfile.Picture1_Click"), std::string::npos);
  EXPECT_TRUE(QFileInfo(profilePath()).isDir());
  // The entry is First, listed by the earlier save; the file can no longer supply it, and the
  // failed save added no Second.
  EXPECT_EQ(editor().List1.count(), 1);
}

TEST_F(DrivesWindowTest, ClosingTheSaveAsWindowForgetsTheName) {
  SaveProfile& save = forms::get<SaveProfile>();
  save.Show();
  save.Text1.setText("Half");
  // Closing unloads the window, so the next get builds one with an empty box. A successful save
  // only hides it, and the name stays.
  save.close();
  EXPECT_EQ(forms::get<SaveProfile>().Text1.Text(), "");
}

TEST_F(DrivesWindowTest, SequencerLoadFillsAWindowNeverOpenedAndCallsTheEngineForEveryLevel) {
  writeProfiles(kVeryHappy + kHappy);
  // editor() would load the window itself, so it must not be called before the sequencer's load.
  ASSERT_FALSE(forms::isLoaded<Awareness>());
  LoadAwareProf("Happy");
  ASSERT_TRUE(forms::isLoaded<Awareness>());
  Awareness& w = editor();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.ucSlider1.Value(), 8);
  EXPECT_EQ(w.Text10.Text(), "rain");
  EXPECT_EQ(w.Check4.Value(), 1);
  EXPECT_TRUE(g.LoveBehave);
  const std::string calls = log();
  // Unlike the Load button, this path also sends empty texts, as Idea2Text shows. The colon and
  // semicolon keep "Idea1:1;" from matching inside "Idea10:10;".
  for (const char* call : {"Idea1:1;", "Idea10:10;", "Ego:4;", "Love:8;", "Horny:2;",
                           "Idea1Text:sun;", "Idea2Text:;", "Idea10Text:rain;"})
    EXPECT_NE(calls.find(call), std::string::npos) << call;
  // A name the file does not hold changes nothing.
  reset("");
  LoadAwareProf("Sad");
  EXPECT_EQ(log(), "");
  EXPECT_TRUE(g.Love.equals(8));
}

TEST_F(DrivesWindowTest, MenuItemAndOptionsButtonOpenTheEditor) {
  MainMenus& menus = forms::get<MainMenus>();
  ASSERT_TRUE(menus.mnuAwareness->isEnabled());
  menus.mnuAwareness->trigger();
  EXPECT_TRUE(editor().isVisible());
  editor().close();
  // Proves the window is gone, so that the options button below has to open it anew.
  EXPECT_FALSE(forms::isLoaded<Awareness>());
  POptions& options = forms::get<POptions>();
  ASSERT_TRUE(options.Picture1.isEnabled());
  options.Picture1.click();
  EXPECT_TRUE(editor().isVisible());
}

TEST_F(DrivesWindowTest, HelpButtonExplainsIdeasOnly) {
  editor().Picture22.click();
  ASSERT_EQ(dialogs_->shown().size(), 1u);
  EXPECT_EQ(dialogs_->shown().front().caption, "ZediDaza");
  EXPECT_EQ(dialogs_->shown().front().text,
            "Selecting this options will bypass ALL other Awareness modifications. This Option "
            "works great with the Sequencer - especially with AutoChat on.");
}

// Both windows as a user sees them: every control inside the window, the pictures saved for
// a look (MORVEK_GRAB_DIR).
TEST_F(DrivesWindowTest, WindowsShowEveryControlWhole) {
  // Profiles, levels and a text are filled in first so that the windows are checked with content
  // in their controls.
  writeProfiles(kVeryHappy + kHappy);
  g.Love = 6;
  g.Ego = 4;
  g.Idea1Text = "walks";
  Awareness& w = editor();
  SaveProfile& save = forms::get<SaveProfile>();
  // The casts give both pointers one type, which the braced list needs.
  for (QWidget* window : {static_cast<QWidget*>(&w), static_cast<QWidget*>(&save)})
    ExpectShownWhole(*window);
}
