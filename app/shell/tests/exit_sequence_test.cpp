// The farewell and the exit timer's ticks, with a seeded random source and recorded actions.
#include <gtest/gtest.h>

#include "platform/ErrorReport.h"
#include "platform/Random.h"
#include "platform/ScriptedDialogs.h"
#include "shell/ExitSequence.h"

namespace {

// Plays through the program's shutdown: a close request says goodbye and starts a timer whose nine
// ticks save and then end, while a second close or an end without farewell runs whatever is left
// at once. The fixture holds the state that the sequence changes, and make() binds an ExitSequence
// to it with actions that append to log or set a field. Tests call tick() by hand, so no real time
// passes. The state outlives a sequence, so a test that builds another must first reset timerOn
// and ExitTicks if they were left set.
struct ExitFixture : ::testing::Test {
  bool AppClosing = false, HoldInitiative = false, Talkative = false;
  std::string LastOutMessage, Speaker;
  Variant UsersName = "User";
  Variant ExitTicks;
  bool timerOn = false;
  std::vector<std::string> log;
  std::string mainBox = "half typed", chatBox = "also typed";
  std::function<void()> settingsSave = [this] { log.push_back("settings"); };
  std::function<void()> personalitySave = [this] { log.push_back("personality"); };
  RandomSource random;

  ExitSequence make() {
    ExitActions actions;
    actions.stopEngineWork = [this] { log.push_back("stop"); };
    actions.stopSpeech = [this] { log.push_back("silence"); };
    actions.showGoodbye = [this](const std::string& line) { log.push_back("show " + line); };
    actions.publishAndSpeak = [this] { log.push_back("speak " + Speaker); };
    actions.startExitTimer = [this] { timerOn = true; };
    actions.exitTimerRunning = [this] { return timerOn; };
    actions.mainStatus = [this](const std::string& text) { mainBox = text; };
    actions.chatStatus = [this](const std::string& text) { chatBox = text; };
    // Looks up personalitySave when the action runs, so a test can swap in a failing save.
    actions.savePersonality = [this] { personalitySave(); };
    actions.saveSettings = [this] { settingsSave(); };
    actions.stopWave = [this] { log.push_back("wave"); };
    actions.unloadAll = [this] { log.push_back("unload"); };
    actions.endProgram = [this] { log.push_back("end"); };
    // The order matters: neighbours such as AppClosing and HoldInitiative share a type, so
    // swapping them would still compile.
    ExitGlobals globals{AppClosing, HoldInitiative, LastOutMessage, Speaker,
                        UsersName,  Talkative,      ExitTicks};
    return ExitSequence(globals, std::move(actions), [this] { return random.next(); });
  }
};

}  // namespace

TEST_F(ExitFixture, TickByTick) {
  random.setState(327680);
  RandomSource expected;
  expected.setState(327680);
  const int n = static_cast<int>(expected.next() * 6 + 1);
  ExitSequence exit = make();
  EXPECT_TRUE(exit.closeRequest());
  EXPECT_TRUE(AppClosing);
  EXPECT_TRUE(HoldInitiative);
  EXPECT_EQ(LastOutMessage, GoodbyeLine(n, "User"));
  EXPECT_EQ(log, (std::vector<std::string>{"stop", "show " + LastOutMessage, "speak Morvek"}));
  EXPECT_TRUE(timerOn);
  log.clear();

  struct Expect {
    std::string main, chat;
    std::vector<std::string> log;
  };
  // One row per tick, with tick 1 in row 0. The logs are cumulative because log is not cleared
  // inside the loop: tick 7 adds two settings saves and tick 8 the third.
  const Expect ticks[] = {
      {"half typed", "also typed", {}},
      {"half typed", "also typed", {}},
      {"Optimizing Memory...", "Optimizing Memory...", {}},
      {"Qualifying AI Potentiators...", "Qualifying AI Potentiators...", {}},
      {"Qualifying AI Potentiators...", "Qualifying AI Potentiators...", {}},
      {"Saving Memory...", "Saving Memory...", {"personality"}},
      {"Saving Settings...", "Saving Settings...", {"personality", "settings", "settings"}},
      {"Goodbye...", "Goodbye...", {"personality", "settings", "settings", "settings"}},
      {"Goodbye...",
       "Goodbye...",
       {"personality", "settings", "settings", "settings", "wave", "unload", "end"}},
  };
  for (int tick = 1; tick <= 9; ++tick) {
    SCOPED_TRACE(tick);
    EXPECT_FALSE(exit.ended());
    exit.tick();
    EXPECT_EQ(ExitTicks.number(), tick);
    EXPECT_EQ(mainBox, ticks[tick - 1].main);
    EXPECT_EQ(chatBox, ticks[tick - 1].chat);
    EXPECT_EQ(log, ticks[tick - 1].log);
  }
  EXPECT_TRUE(exit.ended());
  // Unloading the main window at tick 9 reaches its close request again: nothing more runs.
  EXPECT_FALSE(exit.closeRequest());
  // Still the seven entries of tick 9, so the late close request added none.
  EXPECT_EQ(log.size(), 7u);
}

TEST_F(ExitFixture, GoodbyeLinesAndSpeaker) {
  EXPECT_EQ(GoodbyeLine(1, "Ann"), "I will miss you Ann. Come back soon.");
  EXPECT_EQ(GoodbyeLine(6, "Ann"), "I enjoyed our time together Ann. Don't forget about me, ok?");
  // Every line is drawn with the same chance: Int(Rnd * 6 + 1) over the seeded generator.
  random.setState(12345);
  std::map<std::string, int> seen;
  for (int i = 0; i < 600; ++i) {
    // closeRequest() asks for this flag through exitTimerRunning; left true, it would count as a
    // second close and draw no new line.
    timerOn = false;
    Talkative = true;
    ExitSequence exit = make();
    exit.closeRequest();
    ++seen[LastOutMessage];
  }
  EXPECT_EQ(seen.size(), 6u);
  // 600 draws over six lines average 100 each, so a floor of 60 leaves room for chance.
  for (const auto& [line, count] : seen) EXPECT_GT(count, 60) << line;
  EXPECT_EQ(log.back(), "speak User");  // Talkative: the line is published as the user's
}

TEST_F(ExitFixture, ASecondCloseSkipsTheDelaysButNotTheSaves) {
  ExitSequence exit = make();
  exit.closeRequest();
  exit.tick();
  exit.tick();
  log.clear();
  // Only two ticks have run and neither saves, so all four saves are still due.
  EXPECT_FALSE(exit.closeRequest());  // Cancel False: the window goes
  EXPECT_EQ(log, (std::vector<std::string>{"personality", "settings", "settings", "settings",
                                           "wave", "unload", "end"}));
  // After tick 6 the personality is not saved twice.
  log.clear();
  timerOn = false;
  ExitTicks = Variant();
  ExitSequence later = make();
  later.closeRequest();
  // Seven ticks cover the personality and two of the three settings saves, which leaves one.
  for (int i = 0; i < 7; ++i) later.tick();
  log.clear();
  later.closeRequest();
  EXPECT_EQ(log, (std::vector<std::string>{"settings", "wave", "unload", "end"}));
}

// A signal's end: no goodbye, no timer, the saves not yet run, then the end; whether it comes
// before the farewell or while the exit timer runs.
TEST_F(ExitFixture, AnEndWithoutFarewellSavesWhatIsLeftAndSaysNothing) {
  ExitSequence exit = make();
  exit.endWithoutFarewell();
  EXPECT_TRUE(AppClosing);
  EXPECT_TRUE(HoldInitiative);
  EXPECT_FALSE(timerOn);
  EXPECT_TRUE(LastOutMessage.empty());
  EXPECT_EQ(log, (std::vector<std::string>{"stop", "silence", "personality", "settings", "settings",
                                           "settings", "wave", "unload", "end"}));
  log.clear();
  // After the end, another end, a tick and a close request must all add nothing to the log.
  exit.endWithoutFarewell();
  exit.tick();
  EXPECT_FALSE(exit.closeRequest());  // the unload at the end: no farewell follows
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(LastOutMessage.empty());

  // Before anything was loaded: no saves, just the end.
  ExitSequence early = make();
  early.endWithoutFarewell(false);
  EXPECT_EQ(log, (std::vector<std::string>{"wave", "unload", "end"}));
  log.clear();

  // The first two ends started no timer, so only the tick count needs resetting here.
  ExitTicks = Variant();
  ExitSequence during = make();
  during.closeRequest();
  // Tick 6 saves the personality, so the end below has just the three settings saves left.
  for (int i = 0; i < 6; ++i) during.tick();
  log.clear();
  during.endWithoutFarewell();
  EXPECT_EQ(log, (std::vector<std::string>{"stop", "silence", "settings", "settings", "settings",
                                           "wave", "unload", "end"}));
}

TEST_F(ExitFixture, AFailingSaveIsReportedAndRetried) {
  ScriptedDialogs& dialogs = ScriptedDialogs::install();
  dialogs.answerMessage(vbRetry);
  int attempts = 0;
  personalitySave = [&] {
    // Throws before the push, so the failed attempt leaves no log entry: two attempts, one
    // "personality".
    if (++attempts == 1) throw RuntimeError(75, "Path/File access error");
    log.push_back("personality");
  };
  ExitSequence exit = make();
  exit.closeRequest();
  log.clear();
  // The save first runs at tick 6, and the scripted Retry answer repeats it within that same tick.
  for (int i = 0; i < 6; ++i) exit.tick();
  EXPECT_EQ(attempts, 2);
  EXPECT_EQ(log, std::vector<std::string>{"personality"});
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_NE(dialogs.shown()[0].text.find("Path/File access error"), std::string::npos);
  EXPECT_NE(dialogs.shown()[0].text.find("MorvekGIRL.MainInterface.Timer9_Timer"),
            std::string::npos);
  // Ignore goes on: the settings are still saved and the program still ends at tick 9.
  for (int i = 0; i < 3; ++i) exit.tick();
  EXPECT_TRUE(exit.ended());
}
