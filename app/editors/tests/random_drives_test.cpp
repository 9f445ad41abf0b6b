// Random drive mode tick by tick, in the drives editor offscreen with a seeded random source:
// the thirteen draws and their order, the ticks of the mode and of a Universe run, the speed
// and count boxes, the temporary record stored on switching on and restored and removed on
// switching off, and the mode surviving a closed window.
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "drives_fixture.h"

namespace {

constexpr uint32_t kSeed = 0x123456;

class RandomDrivesTest : public DrivesFixture {
 protected:
  void SetUp() override {
    DrivesFixture::SetUp();
    programRandom().setState(kSeed);
    expected_.setState(kSeed);
  }
  // The levels the next draw gives: ideas 1 to 10, ego, libido, love drawn in that order.
  std::array<int, 13> nextDraw() {
    std::array<int, 13> drawn{};
    for (int drive :
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, int(drives::Ego), int(drives::Libido), int(drives::Love)})
      drawn[drive] = static_cast<int>(std::floor(expected_.next() * 11.0f));
    return drawn;
  }
  // Ticks until the timer stops (at most `limit`); the number of ticks.
  int ticksUntilStopped(int limit = 100) {
    int ticks = 0;
    while (editor().Timer1.Enabled() && ticks < limit) {
      editor().Timer1.fire();
      ++ticks;
    }
    return ticks;
  }
  RandomSource expected_;
};

const std::string kCalm =
    "Profile=Calm:01,01,01,01,01,01,01,01,01,01,01,01,01,,,,,,,,,,,0,0,0,0,0,0,0,0,0,0,0,0,0,\r\n";

}  // namespace

TEST_F(RandomDrivesTest, TheRandomButtonDrawsAllThirteenLevelsOnce) {
  Awareness& w = editor();
  w.Text1.setText("walks");
  w.Check3.setValue(1);
  reset("");
  w.Picture6.click();
  const std::array<int, 13> drawn = nextDraw();
  EXPECT_EQ(levels(), drawn);
  for (int drive = 0; drive < 13; ++drive) {
    EXPECT_GE(drawn[drive], 0);
    EXPECT_LE(drawn[drive], 10);
    EXPECT_EQ(w.SliderOf(drive).Value(), drawn[drive]);
  }
  // Sliders are set love, ego, libido, ideas; a level equal to the slider's causes no call.
  std::string calls;
  const std::pair<int, const char*> order[] = {
      {drives::Love, "Love"}, {drives::Ego, "Ego"}, {drives::Libido, "Horny"},
      {0, "Idea1"},           {1, "Idea2"},         {2, "Idea3"},
      {3, "Idea4"},           {4, "Idea5"},         {5, "Idea6"},
      {6, "Idea7"},           {7, "Idea8"},         {8, "Idea9"},
      {9, "Idea10"}};
  for (auto [drive, name] : order)
    if (drawn[drive] != 0) calls += std::string(name) + ":" + std::to_string(drawn[drive]) + ";";
  EXPECT_EQ(log(), calls);
  // Texts and behave switches are never drawn; nothing ticks.
  EXPECT_EQ(w.Text1.Text(), "walks");
  EXPECT_TRUE(g.EgoBehave);
  EXPECT_FALSE(w.Timer1.Enabled());
}

TEST_F(RandomDrivesTest, SwitchingOnAndOffRestoresTheDriveSetAndRemovesTheTemporaryRecord) {
  writeProfiles(kCalm);
  g.Love = 4;
  g.Idea2Value = 6;
  g.Idea1Text = "walks";
  g.EgoBehave = true;
  Awareness& w = editor();
  const std::array<int, 13> before = levels();
  w.Check16.setValue(1);
  EXPECT_TRUE(g.RandomModeOn);
  EXPECT_TRUE(w.Timer1.Enabled());
  EXPECT_EQ(w.Timer1.Interval(), 100);  // "100" is no single digit: the interval stays
  EXPECT_EQ(profileFile(),
            kCalm +
                "Profile=temp512:00,06,00,00,00,00,00,00,00,00,00,04,00,walks,,,,,,,,,,0,1,0,0,"
                "0,0,0,0,0,0,0,0,0,\r\n");
  ASSERT_EQ(w.List1.count(), 1);  // the list is not re-read

  // Three ticks: one frame each, a fresh draw each.
  for (int tick = 0; tick < 3; ++tick) {
    w.Timer1.fire();
    EXPECT_EQ(levels(), nextDraw()) << tick;
    EXPECT_EQ(g.Crunch, tick + 1);
    EXPECT_TRUE(w.Timer1.Enabled());
  }
  EXPECT_EQ(g.CKeep, 3);
  // Hand changes while the mode is on are set back too.
  w.Text1.setText("runs");
  w.Check3.setValue(0);
  w.Check9.setValue(1);

  reset("");
  w.Check16.setValue(0);
  EXPECT_FALSE(g.RandomModeOn);
  EXPECT_FALSE(w.Timer1.Enabled());
  EXPECT_EQ(g.CKeep, 0);
  EXPECT_EQ(levels(), before);
  EXPECT_EQ(w.ucSlider1.Value(), 4);
  EXPECT_EQ(w.Text1.Text(), "walks");
  EXPECT_EQ(g.Idea1Text.text(), "walks");
  EXPECT_EQ(w.Check3.Value(), 1);
  EXPECT_EQ(w.Check9.Value(), 0);
  EXPECT_TRUE(g.EgoBehave);
  EXPECT_FALSE(g.Idea5Behave);
  EXPECT_NE(log().find("Idea1Text:walks;"), std::string::npos);
  EXPECT_EQ(profileFile(), kCalm + "\r\n");
}

TEST_F(RandomDrivesTest, ATemporaryRecordAlreadyThereIsOverwrittenInPlace) {
  const std::string old =
      "Profile=temp512:09,09,09,09,09,09,09,09,09,09,09,09,09,,,,,,,,,,,1,1,1,1,1,1,1,1,1,1,1,1,"
      "1,\r\n";
  writeProfiles(old + kCalm);
  Awareness& w = editor();
  ASSERT_EQ(w.List1.count(), 2);  // listed like any other profile
  w.Check16.setValue(1);
  const std::string file = profileFile();
  EXPECT_EQ(file.substr(0, 19), "Profile=temp512:00,");
  EXPECT_EQ(file.substr(file.find("\r\n") + 2), kCalm + "\r\n");
  w.Check16.setValue(0);
  EXPECT_EQ(profileFile(), kCalm + "\r\n\r\n");
}

TEST_F(RandomDrivesTest, SwitchingOffWithoutATemporaryRecordChangesNothing) {
  writeProfiles(kCalm);
  Awareness& w = editor();
  w.Check16.setValue(1);
  writeProfiles(kCalm);  // the record was deleted meanwhile
  w.Timer1.fire();
  const std::array<int, 13> drawn = levels();
  w.Check16.setValue(0);
  EXPECT_EQ(levels(), drawn);
  EXPECT_EQ(profileFile(), kCalm);
}

TEST_F(RandomDrivesTest, AnUnreadableFileIsReportedAndNeverRewritten) {
  QDir(root.path()).mkpath("Data/Profile.dat");
  Awareness& w = editor();
  w.Check16.setValue(1);
  ASSERT_EQ(dialogs_->shown().size(), 1u);  // Ignore: the mode goes on without a record
  EXPECT_NE(dialogs_->shown().front().text.find("Awareness.SaveTempProf"), std::string::npos);
  EXPECT_TRUE(g.RandomModeOn);
  EXPECT_TRUE(QFileInfo(profilePath()).isDir());
}

TEST_F(RandomDrivesTest, AnIdeaWithACommaKeepsTheModeOff) {
  writeProfiles(kCalm);
  Awareness& w = editor();
  w.Text2.setText("cats, dogs");
  w.Check16.setValue(1);
  EXPECT_TRUE(messageShown("Idea 2 holds a comma"));
  EXPECT_EQ(w.Check16.Value(), 0);
  EXPECT_FALSE(g.RandomModeOn);
  EXPECT_FALSE(w.Timer1.Enabled());
  EXPECT_EQ(profileFile(), kCalm);
}

TEST_F(RandomDrivesTest, TheSpeedBoxSetsTheInterval) {
  struct Case {
    const char* typed;
    const char* shown;
    int interval;
  };
  const Case cases[] = {{"250", "250", 250}, {"0", "0", 0},         {"-5", "100", 100},
                        {"abc", "100", 100}, {"40000", "100", 100}, {" 30 ", " 30 ", 30}};
  Awareness& w = editor();
  for (const Case& c : cases) {
    w.Text12.setText("77");
    w.Text12.setText(c.typed);
    EXPECT_EQ(w.Text12.Text(), c.shown) << c.typed;
    EXPECT_EQ(w.Timer1.Interval(), c.interval) << c.typed;
    EXPECT_EQ(g.RandomModeInterval, c.interval) << c.typed;
  }
  w.Text12.setText("");  // an emptied box changes nothing
  EXPECT_EQ(w.Timer1.Interval(), 30);
  // A single digit in the box at switching on is the interval.
  w.Text12.setText("7");
  w.Timer1.setInterval(100);
  w.Check16.setValue(1);
  EXPECT_EQ(w.Timer1.Interval(), 7);
  // Speed 0: the timer stays enabled and never ticks.
  w.Text12.setText("0");
  EXPECT_TRUE(w.Timer1.Enabled());
  QSignalSpy ticks(&w.Timer1, &Timer::ticked);
  EXPECT_FALSE(ticks.wait(60));
  w.Text12.setText("20");
  QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 2000);
}

TEST_F(RandomDrivesTest, AUniverseRunDrawsCountPlusFourTimes) {
  struct Case {
    const char* count;
    const char* shown;  // the count box after the click
    int ticks;
  };
  const Case cases[] = {
      {"x", "3", 7}, {"ab", "ab", 7}, {"0", "0", 4}, {"-10", "-10", 1}, {"2", "2", 6}};
  Awareness& w = editor();
  w.Check1.setValue(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    w.Text11.setText(c.count);
    const std::array<int, 13> before = levels();
    w.Picture6.click();
    EXPECT_EQ(w.Text11.Text(), c.shown);
    EXPECT_EQ(g.Crunch, 0);
    EXPECT_TRUE(w.Timer1.Enabled());
    EXPECT_EQ(levels(), before);  // nothing is drawn at the click
    int ticks = 0;
    while (w.Timer1.Enabled() && ticks < 50) {
      w.Timer1.fire();
      ++ticks;
      EXPECT_EQ(levels(), nextDraw());  // every tick draws, the last one too
    }
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(g.CKeep, 0);
  }
  // An empty count: the message, and no run.
  w.Text11.setText("");
  w.Picture6.click();
  EXPECT_TRUE(
      messageShown("Randomize with Universe Code is activated. Please enter a number in "
                   "the box."));
  EXPECT_FALSE(w.Timer1.Enabled());
}

TEST_F(RandomDrivesTest, CheckingUniverseWhileTheModeTicksStopsTheTicksButNotTheMode) {
  Awareness& w = editor();
  w.Text11.setText("1");
  w.Check16.setValue(1);
  w.Timer1.fire();
  w.Timer1.fire();
  w.Check1.setValue(1);
  EXPECT_EQ(ticksUntilStopped(), 3);  // CKeep goes 3, 4, 5 and stops once it passes 1 + 3
  EXPECT_EQ(w.Check16.Value(), 1);
  EXPECT_TRUE(g.RandomModeOn);
  // Unchecking Universe does not restart the ticks.
  w.Check1.setValue(0);
  EXPECT_FALSE(w.Timer1.Enabled());
  // The Random button without Universe while the mode is on: one extra draw.
  w.Picture6.click();
  EXPECT_EQ(levels(), [&] {
    for (int i = 0; i < 5; ++i) nextDraw();
    return nextDraw();
  }());
}

TEST_F(RandomDrivesTest, AUniverseRunEndsAfterItsNextTickWhenUnchecked) {
  Awareness& w = editor();
  w.Check1.setValue(1);
  w.Picture6.click();
  w.Timer1.fire();
  w.Check1.setValue(0);
  w.Timer1.fire();  // still draws, then stops
  EXPECT_FALSE(w.Timer1.Enabled());
  nextDraw();
  EXPECT_EQ(levels(), nextDraw());
}

TEST_F(RandomDrivesTest, TheAnimationShowsOneFramePerTickInTurn) {
  Awareness& w = editor();
  const PictureImage* frames[] = {&w.Picture2, &w.Picture3, &w.Picture4, &w.Picture5};
  w.Check16.setValue(1);
  for (int tick = 0; tick < 6; ++tick) {
    w.Timer1.fire();
    EXPECT_EQ(w.Picture1.Picture().toImage(), frames[tick % 4]->Picture().toImage()) << tick;
  }
  EXPECT_NE(w.Picture2.Picture().toImage(), w.Picture3.Picture().toImage());
}

TEST_F(RandomDrivesTest, ClosingWithTheModeOnWarnsAndReopeningResumesIt) {
  writeProfiles(kCalm);
  Awareness& w = editor();
  w.Text12.setText("250");
  w.Check16.setValue(1);
  w.Timer1.fire();
  w.Timer1.fire();
  const std::array<int, 13> lastDrawn = levels();
  w.close();
  ASSERT_FALSE(forms::isLoaded<Awareness>());
  ASSERT_EQ(dialogs_->shown().size(), 1u);
  EXPECT_EQ(dialogs_->shown().front().text,
            "Schitzo is On. If you wish to keep Schitzo on while you talk you must leave this "
            "window Open or Minimize it.");
  EXPECT_TRUE(g.RandomModeOn);
  EXPECT_EQ(g.Crunch, 2);

  Awareness& again = editor();
  EXPECT_EQ(again.Check16.Value(), 1);
  EXPECT_TRUE(again.Timer1.Enabled());
  EXPECT_EQ(again.Timer1.Interval(), 250);
  EXPECT_EQ(again.Text12.Text(), "100");
  EXPECT_EQ(g.Crunch, 2);
  // The temporary record now holds the levels last drawn; switching off brings those back.
  again.Timer1.fire();
  again.Check16.setValue(0);
  EXPECT_EQ(levels(), lastDrawn);
  EXPECT_EQ(profileFile(), kCalm + "\r\n\r\n");
}
