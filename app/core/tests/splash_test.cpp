// The splash window on its own: the run count, the hover effect, the intro choice, the
// load-time scaling of windows, the version text and the crash report.
#include <QSignalSpy>
#include <csignal>

#include "core/SystemHelpers.h"
#include "core/tests/startup_fixture.h"
#include "core/windows/Intro.h"
#include "platform/CrashHandler.h"
#include "platform/windows/WindowScaling.h"
#include "shell/windows/MainInterface.h"

namespace {

// Each test writes its settings before calling start(), so the run starts from exactly those lines
// and not from the default settings.
class SplashTest : public StartupFixture {
 protected:
  // A data root holding only a settings file with `settings`.
  void writeSettings(const std::string& settings) {
    QDir().mkpath(dataRoot() + "Data");
    // writeWhole gives a value that tests true on failure, so a false result means the file was
    // written.
    ASSERT_FALSE(files::writeWhole(dataRoot() + "Data/Settings.dat", settings));
  }
};

struct RunNumberCase {
  const char* settings;
  const char* caption;
  // The type matters as well as the value: digits give a number, an empty value gives 0, other
  // text stays text, and a missing line leaves the Variant empty.
  Variant runNumber;
};

class RunNumberTest : public SplashTest, public ::testing::WithParamInterface<RunNumberCase> {};

}  // namespace

TEST_P(RunNumberTest, ShowsTheRunCountOfTheSettings) {
  writeSettings(GetParam().settings);
  Splash& splash = start();
  EXPECT_EQ(splash.Label1.text1252(), GetParam().caption);
  EXPECT_EQ(g.RunNumber, GetParam().runNumber);
}

// The cases also fix how the line is found: "runnum=7" matches despite its case, and "RunNum="
// counts even as the last line with no line end. Only a settings text without the line leaves the
// caption wholly empty.
INSTANTIATE_TEST_SUITE_P(
    Splash, RunNumberTest,
    ::testing::Values(RunNumberCase{"SceneUI=A\r\nRunNum=12\r\nIntro=False\r\n", "Run Number 12",
                                    12},
                      RunNumberCase{"runnum=7\r\n", "Run Number 7", 7},
                      RunNumberCase{"Intro=False\r\nRunNum=", "Run Number ", 0},
                      RunNumberCase{"RunNum=many\r\n", "Run Number many", Variant("many")},
                      RunNumberCase{"Intro=False\r\n", "", Variant()}));

// Leaving the picture starts a two-tick countdown: the first tick keeps it lit, the second clears
// it and stops the timer. If the pointer was never on the picture, a move over the window clears
// it at once and the timer stays off.
TEST_F(SplashTest, StartPictureStaysLitTwoTicksAfterThePointerLeavesIt) {
  writeSettings("RunNum=3\r\n");
  Splash& splash = start();
  EXPECT_TRUE(splash.Image1.hasPicture());  // shown as designed before any pointer move
  splash.Form_MouseMove();                  // over the window, never on the picture
  EXPECT_FALSE(splash.Image1.hasPicture());
  EXPECT_FALSE(splash.Timer1.Enabled());

  splash.Image1_MouseMove();
  EXPECT_TRUE(splash.Image1.hasPicture());
  splash.Form_MouseMove();
  EXPECT_TRUE(splash.Timer1.Enabled());
  // The spy's wait runs the event loop, which the timer needs in order to tick, and returns at the
  // next tick or after 1000 ms.
  QSignalSpy ticks(&splash.Timer1, &Timer::ticked);
  ASSERT_TRUE(ticks.wait(1000));
  EXPECT_TRUE(splash.Image1.hasPicture());
  EXPECT_TRUE(ticks.wait(1000));
  EXPECT_FALSE(splash.Image1.hasPicture());
  EXPECT_FALSE(splash.Timer1.Enabled());
  EXPECT_FALSE(splash.StartPictureHot());
}

// With Intro=True followed by Intro=False the intro is off, so the click goes straight to the main
// window, which takes its width of 500 from SceneSize.
TEST_F(SplashTest, BothIntroEntriesStartWithoutTheIntro) {
  writeSettings("Intro=True\r\nIntro=False\r\nSceneSize=500\r\n");
  Splash& splash = start();
  splash.Image1.click();
  EXPECT_FALSE(forms::isLoaded<Intro>());
  EXPECT_FALSE(g.ShowIntro);
  EXPECT_TRUE(forms::get<MainInterface>().isVisible());
  EXPECT_EQ(forms::get<MainInterface>().width(), 500);
  EXPECT_FALSE(splash.isVisible());
}

TEST_F(SplashTest, IntroSwitchFollowsItsBox) {
  writeSettings("Intro=True\r\n");
  start().Image1.click();
  auto& intro = forms::get<Intro>();
  EXPECT_EQ(intro.Text1.Text(), "");  // no intro text: an empty box, no message
  EXPECT_TRUE(dialogs->shown().empty());
  // The window is shaped by its picture: the corners (mask colour) are cut away.
  EXPECT_FALSE(intro.mask().isEmpty());
  EXPECT_FALSE(intro.mask().contains(QPoint(1, 1)));
  EXPECT_TRUE(intro.mask().contains(QPoint(intro.width() / 2, intro.height() / 2)));
  // The box works in reverse: ticking it (1) turns ShowIntro off, clearing it (0) turns it on
  // again.
  intro.Check1.setValue(1);
  EXPECT_FALSE(g.ShowIntro);
  intro.Check1.setValue(0);
  EXPECT_TRUE(g.ShowIntro);
}

TEST(WindowScaling, ScalesPlacesSizesAndFontsByTheScreenFactors) {
  QWidget window;
  window.resize(600, 400);
  QWidget control(&window);
  control.setGeometry(100, 50, 200, 30);
  QFont font = control.font();
  font.setPointSizeF(10);
  control.setFont(font);
  // The factor is 12 / 15 = 0.8, so 600x400 becomes 480x320, the control's place 100,50 becomes
  // 80,40 and its 10 point font 8.
  scaleWindow(window, ScaleFactors{12 / 15.0, 12 / 15.0});
  EXPECT_EQ(window.size(), QSize(480, 320));
  EXPECT_EQ(control.geometry(), QRect(80, 40, 160, 24));
  EXPECT_DOUBLE_EQ(control.font().pointSizeF(), 8);
  // Scaling works on the current values, so a second call adds to the first: the font goes from 8
  // to 8 * 0.8 = 6.4, while the height factor of 1.0 leaves 320 as it is.
  scaleWindow(window, ScaleFactors{12 / 15.0, 1.0});  // fonts follow the smaller factor
  EXPECT_DOUBLE_EQ(control.font().pointSizeF(), 6.4);
  EXPECT_EQ(window.height(), 320);
}

TEST(WindowsVersion, GivesMajorPointAndTwoMinorDigits) {
  EXPECT_EQ(FormatWindowsVersion(5, 1), "5.01");
  EXPECT_EQ(FormatWindowsVersion(6, 0), "6.00");
  EXPECT_EQ(FormatWindowsVersion(6, 2), "6.02");
  EXPECT_EQ(FormatWindowsVersion(10, 0), "10.00");
  EXPECT_EQ(WindowsVersion(), "6.01");
}

// The handler is installed and the signal raised inside the death test's child process, so the
// test program itself survives; the pattern is matched against what the child writes to stderr.
TEST(CrashHandler, ReportsAHardwareExceptionAndEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        installCrashHandler();
        std::raise(SIGSEGV);
      },
      "Exception: Access Violation");
  EXPECT_NE(crashReportText(SIGUSR1).find("Unknown Exception"), std::string::npos);
}

TEST_F(SplashTest, TheStartRemovesWhatRewritesCutShortLeftBehind) {
  writeSettings("RunNum=3\r\nIntro=False\r\n");
  QDir().mkpath(dataRoot() + "Personalities");
  // Two names carry the ".tmp-" ending of an unfinished rewrite and must go; the ".backup" file
  // shows that other neighbours of a data file are kept. All three must exist before start(),
  // which does the removal.
  for (const char* name : {"Data/Settings.dat.tmp-q1W2e3", "Personalities/Mira.mem.tmp-Zz09aB",
                           "Personalities/Mira.mem.backup"}) {
    QFile file(dataRoot() + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("a full copy");
  }
  start();
  EXPECT_FALSE(QFile::exists(dataRoot() + "Data/Settings.dat.tmp-q1W2e3"));
  EXPECT_FALSE(QFile::exists(dataRoot() + "Personalities/Mira.mem.tmp-Zz09aB"));
  EXPECT_TRUE(QFile::exists(dataRoot() + "Personalities/Mira.mem.backup"));
  EXPECT_EQ(readData("Data/Settings.dat"), "RunNum=3\r\nIntro=False\r\n");
}
