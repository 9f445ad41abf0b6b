// Ending the program by signal: SIGTERM and SIGINT end it through the exit's saves, at once and
// without a goodbye. Once inside the real program driven offscreen (the real engine and speech),
// where the saves can be read back, and once on the built program itself, which must leave
// normally instead of being killed.
#include <QProcess>
#include <QTest>

#include <csignal>

#include "core/Engine.h"
#include "core/tests/startup_fixture.h"
#include "core/turn/TurnDriver.h"
#include "platform/Events.h"
#include "platform/TerminationSignals.h"
#include "shell/ExitSequence.h"
#include "shell/windows/ChatLog.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"

namespace {

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class TerminationSignalTest : public StartupFixture, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(TerminationSignalTest, TheRunningProgramSavesAndEndsWithoutAWord) {
  int ended = 0;
  MainInterface::setProgramEnd([&] { ++ended; });
  ASSERT_TRUE(
      platform::installTerminationSignals([](int) { MainInterface::EndWithoutFarewell(); }));
  startThroughIntro(start());
  auto& main = forms::get<MainInterface>();
  g.Talkative = false;
  ASSERT_TRUE(QTest::qWaitFor([] { return g.OpeningLineDone; }, 20000));
  forms::get<ChatWindow>().Image2_Click();
  typeTurn(main, main.Text2, "Ann.");
  ASSERT_EQ(g.UsersName.text(), "Ann");
  typeTurn(main, main.Text2, "I like the rain.");
  const std::string lastReply = g.LastOutMessage;
  const std::string log = forms::get<ChatLog>().Text1.Text();

  std::raise(GetParam());
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended == 1; }, 10000));
  EXPECT_FALSE(forms::isLoaded<MainInterface>());
  // Not a tick of the exit timer ran and no goodbye was said or logged.
  EXPECT_EQ(g.ExitTicks.number().value_or(0), 0);
  EXPECT_EQ(g.LastOutMessage, lastReply);
  for (int n = 1; n <= 6; ++n) EXPECT_FALSE(contains(log, GoodbyeLine(n, "Ann"))) << n;
  // What the user said is saved: the name in the settings, the line in the memory.
  EXPECT_TRUE(contains(readData("Data/Settings.dat"), "\r\nUsersName=Ann\r\n"));
  EXPECT_TRUE(contains(readData("Data/Settings.dat"), "\r\nRunNum=2\r\n"));
  const std::string memory = readData("Personalities/Mira.mem");
  EXPECT_TRUE(contains(memory, "My name is Mira"));
  EXPECT_TRUE(contains(memory, "\r\n" + engine::ChangeYouMy("I like the rain.") + "\r\n\r\n"));
  MainInterface::setProgramEnd([] {});  // the counter above goes out of scope
  platform::installTerminationSignals({});
}

// The built program, started as a user starts it, waiting at its splash window.
TEST_P(TerminationSignalTest, TheBuiltProgramLeavesNormally) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", home.path());
  program.setProcessEnvironment(environment);
  program.start(qEnvironmentVariable("MORVEK_BINARY_DIR") + "/bin/Morvek4Pro", {});
  ASSERT_TRUE(program.waitForStarted(10000));
  // The splash window installs the data root once the handlers are in place.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return files::fileExists(dataRoot() + "Data/Settings.dat"); }, 20000));
  ::kill(static_cast<pid_t>(program.processId()), GetParam());
  ASSERT_TRUE(program.waitForFinished(10000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) {
                           return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

// The last resort behind every program end: once asked for, the end comes even while a loop
// inside some handler goes on servicing events and never returns to the event loop.
TEST(ProgramEndTest, ComesEvenWhileAHandlerLoopNeverReturns) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        platform::endProcessAfter(200, 0);
        for (;;) events::pause(10);
      },
      ::testing::ExitedWithCode(0), "");
}
