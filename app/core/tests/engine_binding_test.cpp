// The engine binding: bound by name at the first call, buffers sized to the whole text, host
// services installed, a missing library or export reported at the call, not at start.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/Engine.h"
#include "core/EngineLibrary.h"
#include "platform/ErrorReport.h"
#include "platform/ScriptedDialogs.h"
#include "platform/tests/error_number.h"

namespace {

class FixtureLibrary : public ::testing::Test {
 protected:
  void SetUp() override { engine::setLibraryPath(QStringLiteral(BINDING_FIXTURE_PATH)); }
  void TearDown() override { engine::setLibraryPath({}); }
};

}  // namespace

TEST_F(FixtureLibrary, TextsComeBackWhole) {
  const std::string longName(5000, 'n');
  engine::SetBotsName(longName);
  EXPECT_EQ(engine::GetBotsNameLength(), 5000);
  EXPECT_EQ(engine::GetBotsName(), longName);  // sized from its length export

  const std::string reply = engine::GetFinalOutMessage();  // asked again with a bigger buffer
  EXPECT_EQ(reply.size(), 3000u);
  EXPECT_EQ(reply.back(), '!');

  const std::string sentence(1500, 'y');
  EXPECT_EQ(engine::ChangeYouMy(sentence), sentence + sentence + sentence);

  engine::SetLoveValue(7);
  EXPECT_EQ(engine::GetBotsName(), "love 7");
}

TEST_F(FixtureLibrary, HostMessageBoxAndPumpAreInstalled) {
  auto& dialogs = ScriptedDialogs::install();
  bool pumped = false;
  QTimer::singleShot(0, [&] { pumped = true; });
  engine::DeliverMessage("The DizevirEdod is missing!");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "The DizevirEdod is missing!");
  EXPECT_EQ(dialogs.shown()[0].caption, "xarocore");
  EXPECT_EQ(dialogs.shown()[0].style, 0x30);
  EXPECT_TRUE(pumped);
}

// Work on a thread of its own is whole before the window thread's next engine call, which the
// engine meets after it; the box it gives is shown once it has been waited for, and its pump
// services none of the window thread's events.
TEST_F(FixtureLibrary, BackgroundWorkEndsBeforeTheNextCallAndLeavesTheWindowsToTheirThread) {
  auto& dialogs = ScriptedDialogs::install();
  std::vector<std::string> calls;
  engine::setCallObserver([&](const char* name) { calls.emplace_back(name); });
  bool pumped = false;
  QTimer::singleShot(0, [&] { pumped = true; });
  engine::startBackgroundWork([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    engine::SetBotsName("from the background");
    engine::DeliverMessage("Shown later.");
  });
  EXPECT_EQ(engine::GetBotsName(), "from the background");
  EXPECT_EQ(calls, (std::vector<std::string>{"SetBotsName", "DeliverMessage", "GetBotsName",
                                             "GetBotsNameLength"}));
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "Shown later.");
  EXPECT_FALSE(pumped);

  // An export looked up by hand waits as well.
  calls.clear();
  engine::startBackgroundWork([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    engine::SetBotsName("later still");
  });
  EXPECT_NE(engine::exportAddress("GetBotsName"), nullptr);
  EXPECT_EQ(calls, std::vector<std::string>{"SetBotsName"});

  // A failure that escapes the work reaches its waiter, after the boxes the work gave; it is
  // thrown once, and waiting again, or with nothing begun, is a no-op.
  engine::startBackgroundWork([] {
    engine::DeliverMessage("Before the failure.");
    throw RuntimeError(5, "Invalid procedure call");
  });
  try {
    engine::waitForBackgroundWork();
    ADD_FAILURE() << "the work's failure was dropped";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 5);
  }
  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[1].text, "Before the failure.");
  EXPECT_NO_THROW(engine::waitForBackgroundWork());
  EXPECT_NO_THROW(engine::waitForBackgroundWork());
  engine::setCallObserver({});
}

TEST_F(FixtureLibrary, MissingExportFailsAtTheCallWithTheErrorReport) {
  auto& dialogs = ScriptedDialogs::install();
  engine::SetBotsName("Morvek");  // the library is open and other exports work
  errorreport::run("Module1", "LoadPersonalitySub", [] { engine::GetMemoryString(); });
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(
      dialogs.shown()[0].text.rfind("Error 453\r\nCan't find DLL entry point GetMemoryString", 0),
      0u)
      << dialogs.shown()[0].text;
  EXPECT_NE(dialogs.shown()[0].text.find("Location: MorvekGIRL.Module1.LoadPersonalitySub"),
            std::string::npos);
  EXPECT_EQ(engine::GetBotsName(), "Morvek");
}

// A library opened ahead of the first call serves that call as one opened by it would, with the
// host services installed; a path set after the open ahead is the one the calls use, and a
// missing library still fails at the call.
TEST_F(FixtureLibrary, LibraryOpenedAheadServesTheFirstCall) {
  auto& dialogs = ScriptedDialogs::install();
  engine::openLibraryAhead();
  engine::openLibraryAhead();  // once begun, not begun again
  engine::DeliverMessage("Opened ahead.");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "Opened ahead.");
  engine::SetBotsName("Ahead");
  EXPECT_EQ(engine::GetBotsName(), "Ahead");

  for (const bool missingAhead : {false, true}) {
    SCOPED_TRACE(missingAhead ? "missing when opened ahead" : "replaced after the open ahead");
    engine::setLibraryPath(missingAhead ? QStringLiteral("/nonexistent/libxarocore.so")
                                        : QStringLiteral(BINDING_FIXTURE_PATH));
    engine::openLibraryAhead();
    engine::setLibraryPath(QStringLiteral("/nonexistent/libxarocore.so"));
    EXPECT_EQ(ErrorNumber([] { engine::SetBotsName("x"); }), 53);
  }
}

TEST(EngineBinding, MissingLibraryFailsAtTheCall) {
  engine::setLibraryPath(QStringLiteral("/nonexistent/libxarocore.so"));
  EXPECT_EQ(ErrorNumber([] { engine::SetBotsName("x"); }), 53);
  engine::setLibraryPath({});
}

TEST(EngineBinding, BindsTheRealLibraryBesideTheProgram) {
  engine::setLibraryPath({});
  EXPECT_EQ(engine::libraryPath(), QCoreApplication::applicationDirPath() + "/libxarocore.so");
  EXPECT_NE(engine::exportAddress("SetHostMessageBox"), nullptr);
  try {
    engine::exportAddress("NoSuchExport");
    FAIL() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 453);
  }
  engine::SetBotsName("Morvek \xE9");
  EXPECT_EQ(engine::GetBotsName(), "Morvek \xE9");
  engine::SetIndependence(7);
  EXPECT_EQ(engine::GetIndependence(), 7);
  const std::string longReply(4000, 'a');
  engine::SetDefaultReply3(longReply);
  EXPECT_EQ(engine::GetDefaultReply3(), longReply);  // longer than the first buffer
}
