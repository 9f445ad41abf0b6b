// The typed turn without a window: Enter, the turn timer's two ticks, the held turn and the
// pause, on recording views in place of the windows and the real engine library. This program
// links no window.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Engine.h"
#include "core/EngineLibrary.h"
#include "core/Globals.h"
#include "core/turn/ChatLogging.h"
#include "core/turn/TypedTurn.h"
#include "recording_views.h"

namespace {

class TypedTurnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g = SharedGlobals{};
    g.UsersName = "Anna";
    g.BotsName = "Mira";
    g.Learning = 1;
    engine::setLibraryPath(QStringLiteral(ENGINE_LIBRARY_PATH));
    g.Elaborate = "1";
    engine::LoadMemoryDirect(
        "I like green tea with honey.\r\n\r\nGreen tea is good for you.\r\n\r\n");
    SetChatLogTranscript("");
    views::install(&view_, &settings_, nullptr, nullptr, &reply_);
  }
  void TearDown() override {
    views::install(nullptr, nullptr, nullptr, nullptr);
    engine::setLibraryPath({});
  }

  // Every call any view was asked, in the order of the views.
  std::string allCalls() const { return view_.calls + settings_.calls + reply_.calls; }

  RecordingTurnView view_;
  RecordingSettingsView settings_;
  RecordingReplyView reply_;
};

TEST_F(TypedTurnTest, OnlyEnterArmsTheTurnOfItsOwnBox) {
  for (int key : {65, 8, 32}) ArmTurnOnEnter(key, TurnInput::Chat);
  EXPECT_EQ(allCalls(), "");
  EXPECT_FALSE(g.TurnPending);
  ArmTurnOnEnter(13, TurnInput::Chat);
  EXPECT_EQ(allCalls(), "armTurn:chat:on;");
  EXPECT_TRUE(g.TurnPending);
}

// One line typed into the chat window, key by key, then its turn timer's two ticks: the windows
// are crossed four times (Enter, the thinking look, the line taken, the outcome) and the
// outcome, where the reply is published, comes back once.
TEST_F(TypedTurnTest, OneTypedLineCrossesToTheWindowsFourTimesAndIsPublishedOnce) {
  g.UseCPPEngine = true;
  const std::string line = "I like green tea";
  for (const char key : line) ArmTurnOnEnter(key, TurnInput::Chat);
  view_.typed[1] = line;
  ArmTurnOnEnter(13, TurnInput::Chat);
  int16_t ticks = 0;
  ChatTurnTick(ticks);
  ChatTurnTick(ticks);
  const std::string calls = allCalls();
  EXPECT_EQ(calls, "armTurn:chat:on;showThinking;takeTypedLine:chat;showTurn;");
  EXPECT_LE(std::count(calls.begin(), calls.end(), ';'), 4);
  ASSERT_EQ(view_.outcomes.size(), 1u);
  EXPECT_FALSE(view_.outcomes[0].reply.empty());
}

// The first tick shows the thinking look; the second takes the box's line, logs it, has the
// engine answer and hands back what the turn produced.
TEST_F(TypedTurnTest, TheSecondTickRunsTheTypedLine) {
  view_.typed[0] = "I like green tea";
  int16_t ticks = 0;
  ConsoleTurnTick(ticks);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(allCalls(), "showThinking;");
  view_.calls.clear();
  ConsoleTurnTick(ticks);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(allCalls(), "takeTypedLine:console;showTurn;");
  EXPECT_EQ(g.InMessagePlain, "I like green tea");
  EXPECT_TRUE(view_.typed[0].empty());
  ASSERT_EQ(view_.outcomes.size(), 1u);
  const TurnOutcome& outcome = view_.outcomes[0];
  EXPECT_FALSE(outcome.reply.empty());
  EXPECT_EQ(outcome.reply, g.LastOutMessage);
  EXPECT_EQ(outcome.transcript, "Anna: I like green tea.\r\nMira: " + outcome.reply + "\r\n");
  EXPECT_EQ(ChatLogTranscript(), outcome.transcript);
  EXPECT_TRUE(outcome.responseLimitEnds);
  EXPECT_FALSE(outcome.selfTalk);
  ASSERT_TRUE(outcome.relevance);
  EXPECT_EQ(*outcome.relevance, g.LastRelevanceText);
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
  EXPECT_EQ(allCalls(), "");
  EXPECT_EQ(view_.typed[1], "hello");
  // Without the engine the line stays in the box and the next Enter comes straight back.
  g.TypedTurnsHeld = false;
  g.UseCPPEngine = false;
  ChatTurnTick(ticks);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(allCalls(), "armTurn:chat:off;");
  EXPECT_EQ(view_.typed[1], "hello");
}

// The line stays in its box while the user's voice reads it, and a talkative character's
// self-talk starts with the outcome.
TEST_F(TypedTurnTest, TheUsersVoiceReadsTheLineBeforeItIsLogged) {
  g.UseCPPEngine = true;
  g.ChatWithUserVoice = true;
  g.Talkative = true;
  g.TurnCounter = 5;
  view_.typed[1] = "good morning";
  int16_t ticks = 1;
  ChatTurnTick(ticks);
  EXPECT_EQ(allCalls(), "takeTypedLine:chat:keep;speakUserLine:chat;showTurn;");
  EXPECT_TRUE(view_.typed[1].empty());
  ASSERT_EQ(view_.outcomes.size(), 1u);
  EXPECT_TRUE(view_.outcomes[0].selfTalk);
  EXPECT_TRUE(g.TurnCounter.equals(0));
}

// In the first self-talk mode the character plays both sides: the turn hands its reply over on
// the user's side, in the avatar's form, and the windows' one publish passes it back to the
// character, as the reply the log names her for.
TEST_F(TypedTurnTest, TheFirstSelfTalkModeHandsTheReplyOverOnTheOtherSide) {
  g.UseCPPEngine = true;
  g.LearningModeOne = true;
  view_.typed[1] = "I like green tea";
  int16_t ticks = 1;
  ChatTurnTick(ticks);
  ASSERT_EQ(view_.outcomes.size(), 1u);
  const TurnOutcome& outcome = view_.outcomes[0];
  EXPECT_EQ(outcome.speaker, "User");
  EXPECT_EQ(g.Speaker, "User");
  EXPECT_EQ(outcome.reply, g.LastOutMessage);
  // The log names her for the reply: its last line is "Mira: " and the engine's reply.
  const std::string& log = outcome.transcript;
  const size_t lastLine = log.rfind("\r\n", log.size() - 3) + 2;
  EXPECT_EQ(log.substr(lastLine, 6), "Mira: ") << log;
}

TEST_F(TypedTurnTest, PauseHoldsTheSelfTalk) {
  g.Talkative = true;
  EXPECT_TRUE(ToggleChatPause());
  EXPECT_FALSE(ToggleChatPause());
  EXPECT_EQ(allCalls(), "selfTalk:off;selfTalk:on;");
  // A quiet character's self-talk is not touched.
  g.Talkative = false;
  settings_.calls.clear();
  EXPECT_TRUE(ToggleChatPause());
  EXPECT_TRUE(g.ChatPaused);
  EXPECT_EQ(allCalls(), "");
}

}  // namespace
