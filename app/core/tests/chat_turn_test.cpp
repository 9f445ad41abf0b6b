// The chat turn on the recording engine stand-in with the real windows: the high-relevance
// ring, the responder and engine paths of the driver, the correction boxes, and the idle
// self-talk gate. The turn's logic alone is tested in turn_logic_test.cpp.
#include <QTest>

#include "core/text/ChatTurnBindings.h"
#include "core/turn/ChatLogging.h"
#include "core/turn/EngineReply.h"
#include "core/turn/TurnDriver.h"
#include "core/turn/TurnLine.h"
#include "core/turn/TurnWrapUp.h"
#include "core/windows/MsgReplace.h"
#include "generation/Dreamer.h"
#include "generation/windows/SubMind.h"
#include "shell/windows/ChatLog.h"
#include "shell/windows/MainInterface.h"
#include "turn_fixture.h"

namespace {

using TurnDriverTest = TurnFixture;

// The ring has five slots, 0 to 4, and starting at 3 forces a wrap: "Hello" goes to 3, the comma
// to 4, "?" to 0. The listed words "how", "are" and "you" take no slot, nor does the full stop
// after "cat". The index ends on the next slot to be written, 4.
TEST_F(TurnDriverTest, MeaningfulWordsFillTheRingAcrossTurns) {
  g.TrivialWords1 = "how\r\nare\r\nyou\r\nshe\r\n";
  ParseTriv(g.TrivialWords1, 1);
  ProgramHighRelRing() = HighRelRing{};
  ProgramHighRelRing().HighRelIndex = 3;
  PushHighRelWords("Hello, how are you?");
  // "he" is no listed line, though "she" ends with it.
  PushHighRelWords("he The cat.");
  EXPECT_EQ(log(), "HR3:Hello;HR4:,;HR0:?;HR1:he;HR2:The;HR3:cat;");
  EXPECT_EQ(ProgramHighRelRing().HighRelIndex, 4);
}

TEST_F(TurnDriverTest, AResponderAnswerSkipsTheEngineButIsWrappedUp) {
  g.Elaborate = "1";
  g.Learning = 1;
  g.TurnFromUser = true;
  g.UsersName = "Anna";
  g.BotsName = "Mira";
  g.Speaker = "Morvek";
  // After a responder turn this copy becomes PreviousReply, not the line the responder gave.
  g.EngineReplyCopy = "last engine reply";
  g.InMessage = g.InMessagePlain = "Hello.";
  CPPEngineStart(g.InMessage);
  EXPECT_EQ(log().find("Deliver"), std::string::npos);
  EXPECT_NE(log().find("LearningEnable"), std::string::npos);
  // The greeting is drawn at random, so the checks below compare with LastOutMessage and not with
  // a fixed text.
  EXPECT_FALSE(g.LastOutMessage.empty());
  EXPECT_TRUE(g.OutMessage.empty());
  EXPECT_EQ(forms::get<MainInterface>().Text1.Text(), g.LastOutMessage);
  // Memory receives the user's line in angle brackets, with a full stop and a blank line after it.
  EXPECT_EQ(g.MemoryText, "<Hello.>.\r\n\r\n");
  EXPECT_EQ(g.PreviousReply, "last engine reply");
  // The scripted reply is seen, so it is logged.
  EXPECT_EQ(forms::get<ChatLog>().Text1.Text(), "Mira: " + g.LastOutMessage + "\r\n");
}

// The turn's last step re-aims the dreams, only while the dream window is shown.
TEST_F(TurnDriverTest, TurnsEndByReaimingTheDreams) {
  InstallDreams();
  g.Elaborate = "1";
  g.BotsName = "Mira";
  g.Speaker = "Morvek";
  auto& timer = forms::get<MainInterface>().DreamlandTimer;
  // The hidden case must come first: the log keeps growing over the turns, so a NiallRemove from
  // the shown case would still be found in it.
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    forms::get<SubMind>().setVisible(shown);
    // Timer and cursor are reset in each pass, so a running timer or a cursor at 1 can only come
    // from this turn.
    timer.setEnabled(false);
    g.MemoryCursor = 77;
    g.InMessage = g.InMessagePlain = "Tell me about rivers.";
    CPPEngineStart("my own line.");
    const size_t removed = log().find("NiallRemove;");
    EXPECT_EQ(removed != std::string::npos, shown);
    EXPECT_EQ(timer.Enabled(), shown);
    EXPECT_EQ(g.MemoryCursor.toLong(), shown ? 1 : 77);
  }
  timer.setEnabled(false);
  // The hook is taken out again so that turns in later tests do not move the dreams.
  ProgramTurnHooks().DreamLandMovement = nullptr;
}

TEST_F(TurnDriverTest, AnEngineTurnIsLoggedAndKeptForCorrection) {
  g.Elaborate = "1";
  g.Learning = 1;
  g.TurnFromUser = false;  // an initiative turn never teaches the engine
  g.BotsName = "Mira";
  g.Speaker = "Morvek";
  // InMessage differs from the line passed to CPPEngineStart on purpose: the log must show that
  // the passed line is what the engine gets.
  g.InMessage = g.InMessagePlain = "Tell me about rivers.";
  forms::get<ChatLog>().Text1.setText("");
  CPPEngineStart("my own line.");
  // Learning is 1, yet the engine is told to stop learning, because TurnFromUser is false.
  EXPECT_NE(log().find("LearningDisable;"), std::string::npos);
  EXPECT_NE(log().find("Deliver:my own line.;"), std::string::npos);
  EXPECT_EQ(g.LastOutMessage, "R1?");
  EXPECT_EQ(forms::get<ChatLog>().Text1.Text(), "Mira: R1?\r\n");
  EXPECT_EQ(forms::get<MsgReplace>().Text13.Text(), "R1?");
  // The kept reply gets a full stop even after its question mark.
  EXPECT_EQ(g.PreviousReply, "R1?.");
  EXPECT_EQ(g.LastRelevanceText, "12.50");
  EXPECT_FALSE(g.TurnPending);
  EXPECT_EQ(g.TicksSinceReply, 0);
}

// "mine" answers what the user's line before asked of hers, past a turn of her own self-talk.
TEST_F(TurnDriverTest, AnOpeningMineReachesTheEngineAsWhatTheLineBeforeAsked) {
  g.Elaborate = "1";
  g.BotsName = "Mira";
  g.TurnFromUser = true;
  CPPEngineStart("what is your favourite colour?");
  // Her own turn neither has its "mine" filled in nor replaces the remembered question, so the
  // user's "mine is green." still resolves to "my favourite colour".
  g.TurnFromUser = false;
  CPPEngineStart("mine is red.");
  g.TurnFromUser = true;
  CPPEngineStart("mine is green.");
  EXPECT_NE(log().find("Deliver:mine is red.;"), std::string::npos) << log();
  EXPECT_NE(log().find("Deliver:my favourite colour is green.;"), std::string::npos) << log();
}

TEST(ChatLogTest, CorrectionBoxesFollowTheReplyMode) {
  g = SharedGlobals{};
  auto& boxes = forms::get<MsgReplace>();
  boxes.Text13.setText("");
  boxes.Text7.setText("");
  boxes.Text6.setText("");
  g.Elaborate = "1";
  // Four replies for three boxes: each new one enters Text13 and pushes the others on to Text7 and
  // Text6, so "a" drops out and d, c, b remain.
  for (const char* reply : {"a", "b", "c", "d"}) {
    g.LastOutMessage = reply;
    PopulateReplaceMem(g.ElaborateTurnMode.equals(2), g.SecondReply.text());
  }
  EXPECT_EQ(boxes.Text13.Text() + boxes.Text7.Text() + boxes.Text6.Text(), "dcb");
  g.Elaborate = "R";
  // In mode 2 the whole reply goes to Text13 and its second part to Text7. From d, c, b only "c"
  // survives, moved on to Text6.
  g.ElaborateTurnMode = 2;
  g.SecondReply = "second";
  g.LastOutMessage = "first second";
  PopulateReplaceMem(g.ElaborateTurnMode.equals(2), g.SecondReply.text());
  EXPECT_EQ(boxes.Text13.Text() + "|" + boxes.Text7.Text() + "|" + boxes.Text6.Text(),
            "first second|second|c");
  // With a mode other than "1" or "R", here "x", the reply is not taken into Text13.
  g.Elaborate = "x";
  g.LastOutMessage = "ignored";
  PopulateReplaceMem(g.ElaborateTurnMode.equals(2), g.SecondReply.text());
  EXPECT_EQ(boxes.Text13.Text(), "first second");
}

using IdleSelfTalkTest = TurnFixture;

TEST_F(IdleSelfTalkTest, TheCharacterSpeaksOnTheTickAfterTheLimit) {
  auto& main = forms::get<MainInterface>();
  main.Text2.setText("");
  g.SecsBtwnComments = 8;
  g.LastOutMessage = "I like the sea.";
  g.IdleTicks = g.TicksSinceReply = 0;
  // With a limit of 8 the first eight ticks only count; the ninth passes it, starts Timer26 and
  // takes her last reply as the line to go on from.
  for (int tick = 1; tick <= 8; ++tick) main.Timer3.fire();
  EXPECT_FALSE(main.Timer26.Enabled());
  main.Timer3.fire();
  EXPECT_TRUE(main.Timer26.Enabled());
  EXPECT_EQ(main.InitiativeLine, "I like the sea.");
  EXPECT_FALSE(g.TurnFromUser);
  // The window is shared between tests, so the started timer is stopped before it can run a turn.
  main.Timer26.setEnabled(false);
}

TEST_F(IdleSelfTalkTest, BlockersHoldTheCountersStill) {
  auto& main = forms::get<MainInterface>();
  main.Text2.setText("");
  // At a limit of 0 a single unblocked tick would set her talking, as the next test shows. Each
  // blocker is set alone and cleared before the next, so each has to hold the counters by itself.
  g.SecsBtwnComments = 0;
  g.GreetingGiven = true;
  main.Timer3.fire();
  g.GreetingGiven = false;
  g.TurnPending = true;
  main.Timer3.fire();
  g.TurnPending = false;
  main.Text2.setText("typing");
  main.Timer3.fire();
  main.Text2.setText("");
  EXPECT_EQ(g.IdleTicks, 0);
  EXPECT_EQ(g.TicksSinceReply, 0);
  EXPECT_FALSE(main.Timer26.Enabled());
}

TEST_F(IdleSelfTalkTest, YourTurnEndsTheSeriesAndTheSecondReplyIsPreferred) {
  auto& main = forms::get<MainInterface>();
  main.Text2.setText("");
  g.SecsBtwnComments = 0;
  g.ElaborateTurnMode = 2;
  g.SecondReply = "Second part.";
  g.LastOutMessage = "First part. Second part.";
  // Switched on explicitly, so that the last check can see it switched off.
  main.Timer3.setEnabled(true);
  main.Timer3.fire();
  EXPECT_EQ(main.InitiativeLine, "Second part.");
  main.Timer26.setEnabled(false);
  // SecondReply still holds "Second part.", so the closing phrase has to be found in
  // LastOutMessage even in mode 2.
  g.LastOutMessage = "Now it is YOUR TURN.";
  main.Timer3.fire();
  EXPECT_FALSE(main.Timer3.Enabled());
}

}  // namespace
