// The chat turn on the recording engine stand-in: the line clean-up, the reply modes, the
// high-relevance ring, the responder and engine paths of the driver, the wrap-up, the
// intimacy-word check, the chat log and correction boxes, and the idle self-talk gate.
#include <QTest>

#include "core/ChatLogging.h"
#include "core/EngineReply.h"
#include "core/IntimacyCheck.h"
#include "core/MsgReplace.h"
#include "core/TurnDriver.h"
#include "core/TurnLine.h"
#include "core/TurnWrapUp.h"
#include "shell/ChatLog.h"
#include "shell/MainInterface.h"
#include "turn_fixture.h"

namespace {

struct LineCase {
  const char* typed;
  const char* previous;
  const char* plain;
  const char* line;
};

TEST(TurnLineTest, CleansTheTypedLine) {
  const LineCase cases[] = {
      {"Hello", "", "Hello", "Hello."},
      {"Really?", "", "Really?", "Really?"},
      {"Wow!", "", "Wow!", "Wow!"},
      // The spelling fix rebuilds the line from its tokens, so a comma stands between blanks.
      {"Hello,", "", "Hello ,", "Hello ."},
      {"what/", "", "what/", "what."},
      {"see you\r\nsoon", "", "see yousoon", "see yousoon."},
      {"", "What is your name?", "What is your name?", "What is your name?"},
      {"k", "I like tea.", "I like tea.", "I like tea."},
      {"\r\n", "", "", "."},
      {"  spaced out  ", "", "spaced out", "spaced out."},
  };
  for (const LineCase& c : cases) {
    const TurnLine prepared = PrepareTurnLine(c.typed, c.previous, SpellingTables{});
    EXPECT_EQ(prepared.plain, c.plain) << c.typed;
    EXPECT_EQ(prepared.line, c.line) << c.typed;
  }
}

TEST(TurnLineTest, AppliesTheSpellingList) {
  SpellingTables spelling;
  spelling.WrongSpellings[0] = "teh";
  spelling.RightSpellings[0] = "the";
  EXPECT_EQ(PrepareTurnLine("teh end", "", spelling).line, "the end.");
}

using EngineReplyTest = TurnFixture;

TEST_F(EngineReplyTest, ModeOneAsksTheEngineOnce) {
  g.Elaborate = "1";
  forms::get<MainInterface>().ResponseTimeTimer.setEnabled(true);
  GetEngineReply("hello.");
  EXPECT_EQ(log(), "Deliver:hello.;");
  EXPECT_EQ(g.LastOutMessage, "R1?");
  EXPECT_EQ(g.EngineReplyCopy, "R1?.");
  EXPECT_TRUE(g.ElaborateTurnMode.equals(1));
  EXPECT_TRUE(g.ReplyReady);
  EXPECT_FALSE(forms::get<MainInterface>().ResponseTimeTimer.Enabled());
}

TEST_F(EngineReplyTest, ModeTwoChainsTheEnginesOwnReply) {
  g.Elaborate = "2";
  GetEngineReply("hello.");
  EXPECT_EQ(log(), "Deliver:hello.;Deliver:R1?.;");
  EXPECT_EQ(g.LastOutMessage, "R1? R2?");
  EXPECT_EQ(g.EngineReplyCopy, "R1?. R2?.");
  EXPECT_EQ(g.SecondReply.text(), "R2?.");
  EXPECT_TRUE(g.ElaborateTurnMode.equals(2));
  EXPECT_TRUE(g.ReplyReady);
}

TEST_F(EngineReplyTest, ModeTwoKeepsOnlyTheFirstReplyAfterADefaultReply) {
  struct Case {
    const char* defaults;
    const char* calls;
  } cases[] = {{"1", "Deliver:hello.;"}, {"01", "Deliver:hello.;Deliver:R1?.;"}};
  for (const Case& c : cases) {
    g = SharedGlobals{};
    g.Elaborate = "2";
    g.SecondReply = "earlier";
    reset(c.defaults);
    GetEngineReply("hello.");
    EXPECT_EQ(log(), c.calls);
    EXPECT_EQ(g.LastOutMessage, "R1?");
    EXPECT_EQ(g.SecondReply.text(), "earlier");
    EXPECT_FALSE(g.ReplyReady);  // the driver sets it itself
  }
}

TEST_F(EngineReplyTest, AnUnknownModeGivesTheEmptyReplyWithoutAnEngineCall) {
  for (const char* mode : {"r", "3", ""}) {
    g.Elaborate = mode;
    g.ElaborateTurnMode = 2;
    g.LastOutMessage = "before";
    GetEngineReply("hello.");
    EXPECT_EQ(g.LastOutMessage, "");
    EXPECT_TRUE(g.ElaborateTurnMode.equals(2));
  }
  EXPECT_EQ(log(), "");
}

TEST_F(EngineReplyTest, ModeRDrawsEitherModeAboutEquallyOften) {
  g.Elaborate = "R";
  int second = 0;
  for (int turn = 0; turn < 400; ++turn) {
    GetEngineReply("hello.");
    if (g.ElaborateTurnMode.equals(2))
      ++second;
    else
      EXPECT_TRUE(g.ElaborateTurnMode.equals(1));
  }
  EXPECT_GT(second, 160);
  EXPECT_LT(second, 240);
}

TEST_F(EngineReplyTest, TheGeneratorSpeaksInsteadOfTheEngine) {
  GeneratedSentenceSource() = [](const std::string& statement) { return "Gen(" + statement + ")"; };
  g.UseNLGKit = true;
  g.NLGOption1 = true;
  g.Elaborate = "1";
  GetEngineReply("hello.");
  g.Elaborate = "2";
  GetEngineReply("hi.");
  GeneratedSentenceSource() = nullptr;
  EXPECT_EQ(log(), "");
  EXPECT_EQ(g.LastOutMessage, "Gen(hi.) Gen(Gen(hi.))");
}

TEST_F(EngineReplyTest, EveryOtherTurnUsesTheGenerator) {
  GeneratedSentenceSource() = [](const std::string&) { return std::string("generated"); };
  g.UseNLGKit = true;
  g.NLGOption2 = true;
  g.Elaborate = "1";
  std::string replies;
  for (int turn = 0; turn < 4; ++turn) {
    GetEngineReply("x.");
    replies += g.LastOutMessage + "|";
  }
  GeneratedSentenceSource() = nullptr;
  EXPECT_EQ(replies, "R1?|generated|R2?|generated|");
}

TEST_F(EngineReplyTest, AFailingEngineGivesTheFixedReply) {
  engine::setLibraryPath(QStringLiteral("/nonexistent/libxarocore.so"));
  g.Elaborate = "1";
  GetEngineReply("hello.");
  EXPECT_EQ(g.LastOutMessage, "I think I'm in love with you.");
  EXPECT_EQ(g.EngineReplyCopy, "I think I'm in love with you.");
}

using TurnDriverTest = TurnFixture;

TEST_F(TurnDriverTest, MeaningfulWordsFillTheRingAcrossTurns) {
  g.TrivialWords1 = "how\r\nare\r\nyou\r\nshe\r\n";
  ProgramHighRelRing() = HighRelRing{};
  ProgramHighRelRing().HighRelIndex = 3;
  PushHighRelWords("Hello, how are you?");
  PushHighRelWords("he The cat.");
  EXPECT_EQ(log(), "HR3:Hello;HR4:,;HR0:?;HR1:The;HR2:cat;");
  EXPECT_EQ(ProgramHighRelRing().HighRelIndex, 3);
}

TEST_F(TurnDriverTest, AResponderAnswerSkipsTheEngineButIsWrappedUp) {
  g.Elaborate = "1";
  g.Learning = 1;
  g.TurnFromUser = true;
  g.UsersName = "Anna";
  g.BotsName = "Mira";
  g.Speaker = "Morvek";
  g.EngineReplyCopy = "last engine reply";
  g.InMessage = g.InMessagePlain = "Hello.";
  CPPEngineStart(g.InMessage);
  EXPECT_EQ(log().find("Deliver"), std::string::npos);
  EXPECT_NE(log().find("LearningEnable"), std::string::npos);
  EXPECT_FALSE(g.LastOutMessage.empty());
  EXPECT_TRUE(g.OutMessage.empty());
  EXPECT_EQ(forms::get<MainInterface>().Text1.Text(), g.LastOutMessage);
  EXPECT_EQ(g.MemoryText, "<Hello.>.\r\n\r\n");
  EXPECT_EQ(g.PreviousReply, "last engine reply");
  EXPECT_EQ(forms::get<ChatLog>().Text1.Text(), "");
}

TEST_F(TurnDriverTest, AnEngineTurnIsLoggedAndKeptForCorrection) {
  g.Elaborate = "1";
  g.Learning = 1;
  g.TurnFromUser = false;  // an initiative turn never teaches the engine
  g.BotsName = "Mira";
  g.Speaker = "Morvek";
  g.InMessage = g.InMessagePlain = "Tell me about rivers.";
  forms::get<ChatLog>().Text1.setText("");
  CPPEngineStart("my own line.");
  EXPECT_NE(log().find("LearningDisable;"), std::string::npos);
  EXPECT_NE(log().find("Deliver:my own line.;"), std::string::npos);
  EXPECT_EQ(g.LastOutMessage, "R1?");
  EXPECT_EQ(forms::get<ChatLog>().Text1.Text(), "Mira: R1?\r\n");
  EXPECT_EQ(forms::get<MsgReplace>().Text13.Text(), "R1?");
  EXPECT_EQ(g.PreviousReply, "R1?.");
  EXPECT_EQ(g.LastRelevanceText, "12.50");
  EXPECT_FALSE(g.TurnPending);
  EXPECT_EQ(g.TicksSinceReply, 0);
}

TEST(WrapUpTest, RelevanceReadOutAndMemoryItem) {
  EXPECT_EQ(RelevanceReadOut("12.500000"), "12.50");
  EXPECT_EQ(RelevanceReadOut("0.250000"), "0.250");
  EXPECT_EQ(RelevanceReadOut("1234.500000"), "1234.");
  EXPECT_EQ(MemoryItem("Wow!"), "Wow!.\r\n\r\n");
  EXPECT_EQ(MemoryItem("Is it?"), "Is it?\r\n\r\n");
  EXPECT_EQ(MemoryItem("done."), "done.\r\n\r\n");
}

TEST(ChatLogTest, TheLogIsEmptiedOnlyPastItsLimit) {
  g = SharedGlobals{};
  g.BotsName = "Mira";
  g.LastOutMessage = "new";
  auto& log = forms::get<ChatLog>().Text1;
  for (size_t length : {kChatLogLimit, kChatLogLimit + 1}) {
    log.setText(std::string(length, 'x'));
    ChatLogPublish();
    EXPECT_EQ(log.Text().size(), (length == kChatLogLimit ? length : 0) + 11) << length;
  }
  g.Speaker = "User";
  g.LearningModeOne = true;
  g.UsersName = "Anna";
  log.setText("");
  ChatLogPublish();
  EXPECT_EQ(log.Text(), "Anna: new\r\n");
}

TEST(ChatLogTest, CorrectionBoxesFollowTheReplyMode) {
  g = SharedGlobals{};
  auto& boxes = forms::get<MsgReplace>();
  boxes.Text13.setText("");
  boxes.Text7.setText("");
  boxes.Text6.setText("");
  g.Elaborate = "1";
  for (const char* reply : {"a", "b", "c", "d"}) {
    g.LastOutMessage = reply;
    PopulateReplaceMem(g.ElaborateTurnMode.equals(2), g.SecondReply.text());
  }
  EXPECT_EQ(boxes.Text13.Text() + boxes.Text7.Text() + boxes.Text6.Text(), "dcb");
  g.Elaborate = "R";
  g.ElaborateTurnMode = 2;
  g.SecondReply = "second";
  g.LastOutMessage = "first second";
  PopulateReplaceMem(g.ElaborateTurnMode.equals(2), g.SecondReply.text());
  EXPECT_EQ(boxes.Text13.Text() + "|" + boxes.Text7.Text() + "|" + boxes.Text6.Text(),
            "first second|second|c");
  g.Elaborate = "x";
  g.LastOutMessage = "ignored";
  PopulateReplaceMem(g.ElaborateTurnMode.equals(2), g.SecondReply.text());
  EXPECT_EQ(boxes.Text13.Text(), "first second");
}

TEST(IntimacyCheckTest, WordListsByTheirSwitches) {
  g = SharedGlobals{};
  struct Case {
    const char* reply;
    bool love, ego, libido;
    bool hit;
  } cases[] = {
      {"I am scared", true, false, false, true},  // "care" inside a word
      {"hi there", false, true, false, true},     // "I " ignoring case
      {"Nothing here.", true, true, true, false}, {"That is sexy", false, false, true, true},
      {"That is sexy", true, true, false, false},
  };
  for (const Case& c : cases) {
    g.LoveTrig = c.love;
    g.EgoTrig = c.ego;
    g.LibidoTrig = c.libido;
    EXPECT_EQ(HoldsTriggerWord(c.reply), c.hit) << c.reply;
  }
  g.LoveTrig = g.EgoTrig = g.LibidoTrig = false;
  g.IdeaTrig[2] = true;  // an empty idea text occurs in every reply
  EXPECT_TRUE(HoldsTriggerWord("anything"));
}

TEST(IntimacyCheckTest, AnimatedPictureOpensAndClosesAStillOneScalesByWidth) {
  g = SharedGlobals{};
  auto& main = forms::get<MainInterface>();
  g.TriggerPictureOn = g.AutoTrig = g.LoveTrig = true;
  g.TriggerFrames = 6;
  g.OpeningLineDone = true;
  g.LastOutMessage = "A kiss for you.";
  CheckNudy();
  EXPECT_EQ(g.TriggerState, "Open");
  g.LastOutMessage = "Plain words.";
  CheckNudy();
  EXPECT_EQ(g.TriggerState, "Closed");
  EXPECT_TRUE(main.Timer13.Enabled());

  // A still path without a picture (width 0) leaves the main picture alone.
  g.TriggerFrames = -1;
  g.LastOutMessage = "A kiss.";
  main.NudyMap = QImage();
  CheckNudy();
  EXPECT_EQ(FitToWidth({0, 50}, 680).width, 0);
  const PictureSize fitted = FitToWidth({200, 100}, 680);
  EXPECT_EQ(fitted.width, 680);
  EXPECT_EQ(fitted.height, 340);
}

using IdleSelfTalkTest = TurnFixture;

TEST_F(IdleSelfTalkTest, TheCharacterSpeaksOnTheTickAfterTheLimit) {
  auto& main = forms::get<MainInterface>();
  main.Text2.setText("");
  g.SecsBtwnComments = 8;
  g.LastOutMessage = "I like the sea.";
  g.IdleTicks = g.TicksSinceReply = 0;
  for (int tick = 1; tick <= 8; ++tick) main.Timer3.fire();
  EXPECT_FALSE(main.Timer26.Enabled());
  main.Timer3.fire();
  EXPECT_TRUE(main.Timer26.Enabled());
  EXPECT_EQ(main.InitiativeLine, "I like the sea.");
  EXPECT_FALSE(g.TurnFromUser);
  main.Timer26.setEnabled(false);
}

TEST_F(IdleSelfTalkTest, BlockersHoldTheCountersStill) {
  auto& main = forms::get<MainInterface>();
  main.Text2.setText("");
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
  main.Timer3.setEnabled(true);
  main.Timer3.fire();
  EXPECT_EQ(main.InitiativeLine, "Second part.");
  main.Timer26.setEnabled(false);
  g.LastOutMessage = "Now it is YOUR TURN.";
  main.Timer3.fire();
  EXPECT_FALSE(main.Timer3.Enabled());
}

}  // namespace
