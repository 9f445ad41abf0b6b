// The "Magic Ball" window and the main window's balls, offscreen, over a data root of the
// test's own with ball pictures and a bounce sound: the load step from the toy's state, the
// motion boxes and their timers, Number of Balls, the sliders, the Set Ball click areas, the
// ON/OFF switch, a real bounce heard on SDL's dummy driver and a spiral started by the idle
// scheduler.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "core/Globals.h"
#include "platform/Random.h"
#include "platform/ScriptedDialogs.h"
#include "platform/SoundMixer.h"
#include "platform/tests/speech_test_support.h"
#include "presentation/SoundChannels.h"
#include "shell/BallMotions.h"
#include "shell/windows/BallProps.h"
#include "shell/windows/MainInterface.h"

namespace {

// A ball picture of four 20 x 20 strips: three discs in one colour and the disc's mask.
void writeBall(const QString& path, QColor colour) {
  QImage picture(20, 80, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setPen(Qt::NoPen);
  for (int strip = 0; strip < 4; ++strip) {
    painter.setBrush(strip < 3 ? colour : QColor(Qt::black));
    painter.drawEllipse(0, strip * 20, 20, 20);
  }
  painter.end();
  ASSERT_TRUE(picture.save(path, "BMP"));
}

struct BallWindowTest : ::testing::Test {
  QTemporaryDir root;
  ScriptedDialogs* dialogs = nullptr;

  void SetUp() override {
    testsupport::ensureApplication();
    forms::unloadAllExcept("");
    g = SharedGlobals{};
    g.DataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkpath("Images/MagicBall");
    QDir(root.path()).mkpath("Sounds/MagicBall");
    writeBall(root.path() + "/Images/MagicBall/BeanyRed.bmp", Qt::red);
    writeBall(root.path() + "/Images/MagicBall/Blue.bmp.old", Qt::blue);
    testsupport::writeToneWave(g.DataRoot + "Sounds/MagicBall/twang1.wav", 400);
    testsupport::writeToneWave(g.DataRoot + "Sounds/MagicBall/plink.wav", 400);
    dialogs = &ScriptedDialogs::install();
    programRandom().setState(0x50000);
    main().Form_Load();
  }
  void TearDown() override {
    forms::unloadAllExcept("");
    platform::SoundMixer::shared().closeAll();
  }

  static MainInterface& main() { return forms::get<MainInterface>(); }
  static BallProps& panel() { return forms::get<BallProps>(); }
  // What the settings loader does with the window at start-up.
  static void startUp() {
    g.StartingUp = true;
    panel().bounceSwitch().setValue(1);
    panel().ballSoundSwitch().setValue(1);
    g.BallSoundOn = true;
    g.BallCount = 1;
    panel().oneBallOption().setValue(true);
    g.StartingUp = false;
  }
  static std::array<bool, 5> shownBalls() {
    std::array<bool, 5> shown{};
    for (int n = 0; n < 5; ++n) shown[n] = main().ballButtons()[n]->isVisibleTo(&main());
    return shown;
  }
  static QStringList items(const QListWidget& list) {
    QStringList names;
    for (int row = 0; row < list.count(); ++row) names << list.item(row)->text();
    names.sort();
    return names;
  }
  static void select(QListWidget& list, const QString& name) {
    const auto found = list.findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    list.setCurrentItem(found.front());
  }
  void reopen() {
    panel().Show();
    panel().close();
    QTRY_VERIFY(!forms::isLoaded<BallProps>());
    panel();
  }
};

}  // namespace

TEST_F(BallWindowTest, StartUpLeavesTheToyOffWithBounceSoundAndOneBall) {
  startUp();
  BallProps& window = panel();
  EXPECT_EQ(window.Check2.Value(), 1);
  EXPECT_EQ(window.Check7.Value(), 1);
  EXPECT_EQ(window.Check1.Value(), 0);
  EXPECT_TRUE(g.BallMotionOn[0]);
  EXPECT_FALSE(main().Timer16.Enabled());
  EXPECT_FALSE(main().Timer18.Enabled());
  EXPECT_EQ(shownBalls(), (std::array<bool, 5>{}));
  EXPECT_EQ(g.XYInterloper, Variant(1));
  EXPECT_EQ(g.YXInterloper, Variant(1));
  EXPECT_EQ(g.SwarmRestlessness, Variant(0.001));
  for (ucSlider* slider : {&window.ucSlider1, &window.ucSlider2, &window.ucSlider3,
                           &window.ucSlider4, &window.ucSlider5, &window.ucSlider6})
    EXPECT_EQ(slider->Value(), 1);
  EXPECT_EQ(window.Picture3.Picture().toImage(), window.Picture2.toImage());  // OFF
  // Names less their last four characters; a name going on after ".bmp" matches too.
  EXPECT_EQ(items(window.List2), (QStringList{"BeanyRed", "Blue.bmp"}));
  EXPECT_EQ(items(window.List1), (QStringList{"plink", "twang1"}));
}

TEST_F(BallWindowTest, ReopeningRebuildsTheControlsFromTheState) {
  startUp();
  g.BallSpeedX = 7;
  g.XYInterloper = 0;  // made 1 again
  g.SwarmRestlessness = 0.042;
  g.SwarmTribeOn = true;
  g.BallSpiralOn = true;
  g.BallMotionOn = {false, false};
  g.BallCount = 4;
  reopen();
  BallProps& window = panel();
  EXPECT_EQ(window.ucSlider1.Value(), 7);
  EXPECT_EQ(window.ucSlider4.Value(), 1);
  EXPECT_EQ(g.XYInterloper, Variant(1));
  EXPECT_EQ(window.ucSlider6.Value(), 42);
  EXPECT_EQ(window.Check4.Value(), 1);
  EXPECT_EQ(window.Check6.Value(), 1);
  EXPECT_EQ(window.Check2.Value(), 0);
  EXPECT_EQ(window.Check1.Value(), 0);
  EXPECT_TRUE(window.Option4.Value());
  EXPECT_FALSE(window.Option1.Value());
}

TEST_F(BallWindowTest, MotionBoxesExcludeEachOtherAndSwitchTheTimersEvenWhileOff) {
  startUp();
  BallProps& window = panel();
  window.Check1.setValue(1);  // MOOSHOO
  EXPECT_EQ(window.Check2.Value(), 0);
  EXPECT_EQ(g.BallMotionOn, (std::array<bool, 2>{false, true}));
  EXPECT_TRUE(main().Timer16.Enabled());
  EXPECT_FALSE(main().Timer18.Enabled());
  window.Check2.setValue(1);  // BOUNCE
  EXPECT_EQ(window.Check1.Value(), 0);
  EXPECT_TRUE(main().Timer18.Enabled());
  EXPECT_FALSE(main().Timer16.Enabled());
  window.Check2.setValue(0);  // unticking leaves both unticked and the timers as they are
  EXPECT_EQ(g.BallMotionOn, (std::array<bool, 2>{false, false}));
  EXPECT_TRUE(main().Timer18.Enabled());
  // With the toy on, MOOSHOO sets the swarm up afresh and shows ball 1.
  main().Timer18.setEnabled(false);
  g.MagicBallOn = true;
  g.Men(2).TargetX = -1;
  window.Check1.setValue(1);
  EXPECT_TRUE(main().Timer16.Enabled());
  EXPECT_EQ(g.Men(2).TargetX, Variant(g.Men(2).X.value()).toInteger());
  EXPECT_TRUE(shownBalls()[0]);
  main().Timer16.setEnabled(false);
}

TEST_F(BallWindowTest, NumberOfBallsActsOnlyWhileTheToyRuns) {
  startUp();
  BallProps& window = panel();
  window.Option3.click();
  EXPECT_EQ(g.BallCount, Variant(1));
  EXPECT_EQ(shownBalls(), (std::array<bool, 5>{}));
  g.MagicBallOn = true;
  window.Option4.click();
  EXPECT_EQ(g.BallCount, Variant(4));
  EXPECT_EQ(shownBalls(), (std::array<bool, 5>{true, true, true, true, false}));
  window.Option2.click();
  EXPECT_EQ(shownBalls(), (std::array<bool, 5>{true, true, false, false, false}));
}

TEST_F(BallWindowTest, SlidersStoreTheirValuesWithinTheirRanges) {
  BallProps& window = panel();
  window.ucSlider1.setValue(80);  // clamped to 50
  window.ucSlider2.setValue(12);
  window.ucSlider3.setValue(250);
  window.ucSlider4.setValue(3);
  window.ucSlider5.setValue(0);  // clamped to 1
  window.ucSlider6.setValue(99);
  EXPECT_EQ(g.BallSpeedX, 50);
  EXPECT_EQ(g.BallSpeedY, 12);
  EXPECT_EQ(main().Timer18.Interval(), 250);
  EXPECT_EQ(g.XYInterloper, Variant(3));
  EXPECT_EQ(g.YXInterloper, Variant(1));
  EXPECT_EQ(g.SwarmRestlessness, Variant(0.099));
}

TEST_F(BallWindowTest, SetBallAreasTakeTheSelectedSoundAndPicture) {
  BallProps& window = panel();
  g.BallSound2 = "twang1";
  window.Image3.click();  // nothing selected: nothing changes
  window.Image8.click();
  EXPECT_EQ(g.BallSound2, "twang1");
  EXPECT_FALSE(main().EasyButton2.hasPicture());

  select(window.List1, "plink");
  window.Image3.click();
  window.Image6.click();
  EXPECT_EQ(g.BallSound2, "plink");
  EXPECT_EQ(g.BallSound5, "plink");
  select(window.List2, "BeanyRed");
  window.Image8.click();
  EXPECT_TRUE(main().EasyButton2.hasPicture());
  EXPECT_EQ(main().EasyButton2.size(), QSize(20, 20));  // a quarter of the picture's height
  EXPECT_FALSE(main().EasyButton2.isVisibleTo(&main()));

  // A listed picture gone from disk: one error report, and the ball keeps its face.
  QFile::remove(root.path() + "/Images/MagicBall/BeanyRed.bmp");
  dialogs->clear();
  window.Image8.click();
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_NE(dialogs->shown()[0].text.find("MorvekGIRL.BallProps.Image8_Click"), std::string::npos);
  EXPECT_TRUE(main().EasyButton2.hasPicture());
}

TEST_F(BallWindowTest, RandomizeScattersTheBallsInsideThePicture) {
  panel().Image1.click();
  const QRect picture = main().MainPic.geometry();
  for (int n = 1; n <= 5; ++n) {
    const BallBox place = main().ballWorld().ball(n);
    EXPECT_GE(place.left, picture.left());
    EXPECT_LT(place.left, picture.left() + picture.width() + 1);
    EXPECT_GE(place.top, picture.top());
    EXPECT_LT(place.top, picture.top() + picture.height() + 1);
    // The button shows the place on whole pixels once the click's handler is done.
    QTRY_COMPARE(main().ballButtons()[n - 1]->pos(),
                 QPoint(int(std::lround(place.left)), int(std::lround(place.top))));
  }
}

TEST_F(BallWindowTest, SwitchStartsAndStopsAndOutlastsTheWindow) {
  startUp();
  BallProps& window = panel();
  window.Check2.setValue(0);
  window.Picture3.click();
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_EQ(dialogs->shown()[0].text, "Please select Bounce or Mooshoo");
  EXPECT_FALSE(g.MagicBallOn);

  window.Check2.setValue(1);
  g.BallCount = 3;
  window.Picture3.click();
  EXPECT_TRUE(g.MagicBallOn);
  EXPECT_TRUE(main().Timer18.Enabled());
  EXPECT_EQ(shownBalls(), (std::array<bool, 5>{true, true, true, false, false}));
  EXPECT_EQ(window.Picture3.Picture().toImage(), window.Picture1.toImage());  // ON

  reopen();
  EXPECT_EQ(panel().Picture3.Picture().toImage(), panel().Picture1.toImage());
  EXPECT_TRUE(main().Timer18.Enabled());
  panel().Picture3.click();
  EXPECT_FALSE(g.MagicBallOn);
  EXPECT_FALSE(main().Timer18.Enabled());
  EXPECT_EQ(shownBalls(), (std::array<bool, 5>{}));
  EXPECT_EQ(dialogs->shown().size(), 1u);
}

// The bounce timer moves the ball and a hit on the right edge plays its sound on ball 1's
// channel; a sound missing from disk leaves its ball silent.
TEST_F(BallWindowTest, RealBounceIsHeardOnTheBallsChannel) {
  g.BallSoundOn = true;
  g.BallSound1 = "twang1";
  g.BallSound2 = "gone";
  g.BallCount = 2;
  MagicBallWorld& world = main().ballWorld();
  const QRect picture = main().MainPic.geometry();
  world.setBallLeft(1, float(picture.right() - 30));
  world.setBallTop(1, 100);
  world.setBallLeft(2, float(picture.right() - 30));
  world.setBallTop(2, 150);
  main().Timer18.setEnabled(true);
  QTRY_VERIFY(main().Balls(1).lef);
  main().Timer18.setEnabled(false);
  EXPECT_TRUE(ProgramSounds().SoundPlaying[3]);
  EXPECT_EQ(platform::SoundMixer::shared().state(3), platform::SoundMixer::ChannelState::Playing);
  EXPECT_NE(ProgramSounds().SoundPath[3].find("twang1.wav"), std::string::npos);
  EXPECT_TRUE(main().Balls(2).lef);
  EXPECT_FALSE(ProgramSounds().SoundPlaying[4]);
  EXPECT_LE(main().EasyButton1.x() + main().EasyButton1.width(),
            picture.left() + picture.width() - 1);
}

// With the toy on and its spiral option set, the idle scheduler sends a ball lying well inside
// the picture on a spiral, which ends and hands it back to the bounce.
TEST_F(BallWindowTest, IdleSchedulerStartsASpiralThatRunsToItsEnd) {
  g.MagicBallOn = true;
  g.BallSpiralOn = true;
  g.BallCount = 1;
  g.BallSpeedX = 25;  // a short spiral
  MagicBallWorld& world = main().ballWorld();
  const QRect picture = main().MainPic.geometry();
  world.setBallLeft(1, float(picture.center().x()));
  world.setBallTop(1, float(picture.center().y()));
  int ticks = 0;
  while (!main().Timer17.Enabled() && ticks < 200) {
    main().Timer1_Timer();
    ++ticks;
  }
  ASSERT_TRUE(main().Timer17.Enabled());
  EXPECT_TRUE(main().Balls(1).InRing);
  EXPECT_EQ(main().Balls(1).ring.RingRadius, 1);
  QTRY_VERIFY(!main().Timer17.Enabled());
  EXPECT_FALSE(main().Balls(1).InRing);
  EXPECT_EQ(main().Balls(1).ring.RingRadius, 5);  // the first spiral: four ticks
  EXPECT_NE(main().EasyButton1.pos(), picture.center());
}

// The window as a user sees it: every control inside it and none over another (the bare
// click areas lie over painted labels as designed, a few pixels over the lists' edges); the
// window and the running balls over the main window are saved for a look (MORVEK_GRAB_DIR).
TEST_F(BallWindowTest, WindowShowsEveryControlWhole) {
  startUp();
  BallProps& window = panel();
  window.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const auto children = window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget* child : children) {
    if (!child->isVisibleTo(&window)) continue;
    EXPECT_TRUE(window.rect().contains(child->geometry()))
        << child->objectName().toStdString() << " " << child->x() << "," << child->y();
    const auto clickArea = [](QWidget* widget) {
      const auto* area = qobject_cast<PictureImage*>(widget);
      return area && !area->hasPicture();
    };
    for (QWidget* other : children) {
      if (other == child || !other->isVisibleTo(&window)) continue;
      if (clickArea(child) || clickArea(other)) continue;
      EXPECT_FALSE(child->geometry().intersects(other->geometry()))
          << child->x() << "," << child->y() << " and " << other->x() << "," << other->y();
    }
  }
  const QImage picture = window.grab().toImage();
  EXPECT_EQ(picture.size(), window.size());

  select(window.List2, "BeanyRed");
  for (PictureImage* area :
       {&window.Image7, &window.Image8, &window.Image9, &window.Image10, &window.Image11})
    area->click();
  g.BallCount = 5;
  window.Picture3.click();
  main().Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main()));
  const QByteArray folder = qgetenv("MORVEK_GRAB_DIR");
  if (!folder.isEmpty()) {
    picture.save(QString::fromLocal8Bit(folder) + "/BallProps.png");
    QTest::qWait(300);
    main().grab().save(QString::fromLocal8Bit(folder) + "/MainInterfaceBalls.png");
  }
  window.Picture3.click();
}
