// The typed turn without a window: Enter, the turn timer's two ticks, the held turn, the
// reply correction and the pause, on a recording turn view in place of the windows and the
// real engine library. This program links no window.
#include <gtest/gtest.h>

#include "core/Engine.h"
#include "core/EngineLibrary.h"
#include "core/Globals.h"
#include "core/turn/ChatLogging.h"
#include "core/turn/TypedTurn.h"
#include "platform/ScriptedDialogs.h"
#include "recording_views.h"

namespace {

class TypedTurnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g = SharedGlobals{};
    g.UsersName = "Anna";
    g.BotsName = "Mira";
    g.Learning = 1;
    dialogs_ = &ScriptedDialogs::install();
    engine::setLibraryPath(QStringLiteral(ENGINE_LIBRARY_PATH));
    g.Elaborate = "1";
    engine::LoadMemoryDirect(
        "I like green tea with honey.\r\n\r\nGreen tea is good for you.\r\n\r\n");
    SetChatLogTranscript("");
    views::install(&view_, nullptr, nullptr, nullptr);
  }
  void TearDown() override {
    views::install(nullptr, nullptr, nullptr, nullptr);
    engine::setLibraryPath({});
  }

  RecordingTurnView view_;
  ScriptedDialogs* dialogs_ = nullptr;
};

TEST_F(TypedTurnTest, EnterArmsTheTurnOfItsOwnBox) {
  ArmTurnOnEnter(65, TurnInput::Chat);
  EXPECT_EQ(view_.calls, "");
  EXPECT_FALSE(g.TurnPending);
  ArmTurnOnEnter(13, TurnInput::Chat);
  EXPECT_EQ(view_.calls, "startResponseTimers;turnTimer:chat:on;");
  EXPECT_TRUE(g.TurnPending);
}

TEST_F(TypedTurnTest, AnOpenOptionsWindowTakesEveryKey) {
  view_.optionsShown = true;
  for (int key : {65, 13}) ArmTurnOnEnter(key, TurnInput::Console);
  EXPECT_EQ(view_.calls, "");
  EXPECT_FALSE(g.TurnPending);
  ASSERT_EQ(dialogs_->shown().size(), 2u);
  EXPECT_EQ(dialogs_->shown()[1].text, "Please close the Options Windows to continue.");
}

// The first tick shows the thinking look; the second reads the box, logs the line, empties the
// box, has the engine answer, logs, shows and speaks the reply and unlocks the boxes.
TEST_F(TypedTurnTest, TheSecondTickRunsTheTypedLine) {
  view_.typed[0] = "I like green tea";
  int16_t ticks = 0;
  ConsoleTurnTick(ticks);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(view_.calls, "showThinking;");
  view_.calls.clear();
  ConsoleTurnTick(ticks);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(g.InMessagePlain, "I like green tea");
  EXPECT_TRUE(view_.typed[0].empty());
  EXPECT_FALSE(g.LastOutMessage.empty());
  EXPECT_EQ(view_.log, "Anna: I like green tea.\r\nMira: " + g.LastOutMessage + "\r\n");
  EXPECT_EQ(ChatLogTranscript(), view_.log);
  // The turn timer stops before the line is read; the box is emptied before the engine
  // answers; the response limit ends last.
  const std::string expected = "turnTimer:console:off;clearTypedLine:console;";
  EXPECT_EQ(view_.calls.substr(0, expected.size()), expected) << view_.calls;
  for (const char* step :
       {"clearThinkingPictures;", "publishReply;", "speakReply;", "unlockInput;"})
    EXPECT_NE(view_.calls.find(step), std::string::npos) << step << " in " << view_.calls;
  EXPECT_EQ(view_.calls.substr(view_.calls.size() - 18), "stopResponseTimer;");
  EXPECT_NE(g.MemoryText.find("\r\n\r\n"), std::string::npos);
  EXPECT_FALSE(g.TurnPending);
  EXPECT_TRUE(g.TurnFromUser);
}

TEST_F(TypedTurnTest, AHeldTurnWaitsOnItsSecondTick) {
  view_.typed[1] = "hello";
  int16_t ticks = 1;
  g.UseCPPEngine = true;
  g.TypedTurnsHeld = true;
  ChatTurnTick(ticks);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(view_.calls, "");
  EXPECT_EQ(view_.typed[1], "hello");
  // Without the engine the line stays in the box and the next Enter comes straight back.
  g.TypedTurnsHeld = false;
  g.UseCPPEngine = false;
  ChatTurnTick(ticks);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(view_.calls, "turnTimer:chat:off;");
  EXPECT_EQ(view_.typed[1], "hello");
}

TEST_F(TypedTurnTest, TheUsersVoiceReadsTheLineBeforeItIsLogged) {
  g.UseCPPEngine = true;
  g.ChatWithUserVoice = true;
  g.Talkative = true;
  g.TurnCounter = 5;
  view_.typed[1] = "good morning";
  int16_t ticks = 1;
  ChatTurnTick(ticks);
  const size_t spoken = view_.calls.find("speakUserLine;");
  ASSERT_NE(spoken, std::string::npos) << view_.calls;
  EXPECT_LT(view_.calls.find("selfTalk:on;"), spoken);
  EXPECT_LT(spoken, view_.calls.find("clearTypedLine:chat;"));
  EXPECT_TRUE(g.TurnCounter.equals(0));
}

TEST_F(TypedTurnTest, PauseAndCorrectionHoldTheSelfTalk) {
  g.Talkative = true;
  EXPECT_TRUE(ToggleChatPause());
  EXPECT_FALSE(ToggleChatPause());
  OpenReplyCorrection();
  EXPECT_EQ(view_.calls, "selfTalk:off;selfTalk:on;selfTalk:off;openReplyCorrection;");
  EXPECT_TRUE(g.HoldInitiative);
  // A quiet character's self-talk is not touched.
  g.Talkative = false;
  view_.calls.clear();
  EXPECT_TRUE(ToggleChatPause());
  EXPECT_TRUE(g.ChatPaused);
  EXPECT_EQ(view_.calls, "");
}

}  // namespace
