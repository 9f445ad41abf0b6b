// The chat turn's logic without a window: the typed line's clean-up, the reply modes, the
// wrap-up's texts, the chat log's limit and the intimacy-word check, on the recording engine
// stand-in. This program links no window.
#include "core/turn/ChatLogging.h"
#include "core/turn/EngineReply.h"
#include "core/turn/IntimacyCheck.h"
#include "core/turn/ReplySpeaker.h"
#include "core/turn/TurnLine.h"
#include "core/turn/TurnWrapUp.h"
#include "turn_fixture.h"

namespace {

struct LineCase {
  const char* typed;
  const char* previous;
  const char* plain;
  const char* line;
};

// plain is the cleaned text and line is the same text with its closing mark. An empty or
// one-letter entry repeats the previous line. A comma or slash at the end gives way to the full
// stop in line but stays in plain, and a CR LF inside the text vanishes without leaving a blank.
TEST(TurnLineTest, CleansTheTypedLine) {
  const LineCase cases[] = {
      {"Hello", "", "Hello", "Hello."},
      {"Really?", "", "Really?", "Really?"},
      {"Wow!", "", "Wow!", "Wow!"},
      // The spelling fix rebuilds the line from its tokens, so a comma stands between blanks.
      {"Hello,", "", "Hello ,", "Hello ."},
      {"well/", "", "well/", "well."},
      {"see you\r\nsoon", "", "see yousoon", "see yousoon."},
      {"", "What is your name?", "What is your name?", "What is your name?"},
      {"k", "I like tea.", "I like tea.", "I like tea."},
      {"\r\n", "", "", "."},
      {"  spaced out  ", "", "spaced out", "spaced out."},
      // A line that opens as a question is closed as one: people leave the mark out.
      {"whats my name", "", "whats my name", "whats my name?"},
      {"do you like cats", "", "do you like cats", "do you like cats?"},
      {"Is it raining", "", "Is it raining", "Is it raining?"},
      {"what a day", "", "what a day", "what a day."},
      {"have a nice day", "", "have a nice day", "have a nice day."},
      {"i do like you", "", "i do like you", "i do like you."},
  };
  for (const LineCase& c : cases) {
    const TurnLine prepared = PrepareTurnLine(c.typed, c.previous, SpellingTables{});
    EXPECT_EQ(prepared.plain, c.plain) << c.typed;
    EXPECT_EQ(prepared.line, c.line) << c.typed;
  }
}

TEST(TurnLineTest, AppliesTheSpellingList) {
  SpellingTables spelling;
  // A wrong spelling and its replacement share the same index.
  spelling.WrongSpellings[0] = "teh";
  spelling.RightSpellings[0] = "the";
  EXPECT_EQ(PrepareTurnLine("teh end", "", spelling).line, "the end.");
}

// The words after "your" in an earlier line, up to its end or punctuation, replace the opening
// "mine": "what's your favourite season" and "mine's spring." give "my favourite season is
// spring." "do you have a" can name the thing as well. The last two cases have "your day" before
// them, so only the form of "mine" keeps them unchanged.
TEST(TurnLineTest, AnOpeningMineIsWhatTheLineBeforeAskedOfHers) {
  const struct {
    const char* line;
    const char* userLineBefore;
    const char* replyBefore;
    const char* named;
  } cases[] = {
      {"mine is green.", "whats your favourite colour?", "Deep blue. What's yours?",
       "my favourite colour is green."},
      {"Mine are brown.", "what colour are your eyes?", "", "my eyes are brown."},
      {"mine's spring.", "what's your favourite season", "", "my favourite season is spring."},
      // The user's line before asked nothing of hers: her reply did.
      {"mine is orange.", "do you have a favourite colour?",
       "If you tell me your favourite colour, I will keep it.", "my favourite colour is orange."},
      {"mine is sushi.", "do you have a favourite food?", "", "my favourite food is sushi."},
      // "yours" is no "your"; nor is a "mine" that does not open the line.
      {"mine is green.", "what's yours?", "", "mine is green."},
      {"a friend of mine is here.", "how is your day?", "", "a friend of mine is here."},
      {"mines are deep.", "how is your day?", "", "mines are deep."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WithMineNamed(c.line, c.userLineBefore, c.replyBefore), c.named) << c.line;
}

// The sentence is rebuilt around the number, so "Im 31 years old!" loses its exclamation mark and
// "im 19yo" gains a full stop. A line that does not fit comes back unchanged. The cases accept 19
// to 67 and refuse 3 and 500; they do not fix the exact limits between.
TEST(TurnLineTest, ALineThatOnlyTellsAnAgeSaysItIsTheAge) {
  const struct {
    const char* line;
    const char* named;
  } cases[] = {
      {"i'm 24.", "my age is 24."},
      {"Im 31 years old!", "my age is 31."},
      {"i am 67 yrs old.", "my age is 67."},
      {"im 19yo", "my age is 19."},
      // Not an age: a line that says more, a number no age is, or no number at all.
      {"i'm 24 and a nurse.", "i'm 24 and a nurse."},
      {"i'm 2 minutes away.", "i'm 2 minutes away."},
      {"i'm 3.", "i'm 3."},
      {"im 500.", "im 500."},
      {"i'm tired.", "i'm tired."},
      {"my son is 12.", "my son is 12."},
  };
  for (const auto& c : cases) EXPECT_EQ(WithAgeNamed(c.line), c.named) << c.line;
}

using EngineReplyTest = TurnFixture;

TEST_F(EngineReplyTest, ModeOneAsksTheEngineOnce) {
  g.Elaborate = "1";
  EXPECT_TRUE(GetEngineReply("hello."));  // the reply is in: the response-time limit ends
  EXPECT_EQ(log(), "Deliver:hello.;");
  EXPECT_EQ(g.LastOutMessage, "R1?");
  EXPECT_EQ(g.EngineReplyCopy, "R1?.");
  EXPECT_TRUE(g.ElaborateTurnMode.equals(1));
  EXPECT_TRUE(g.ReplyReady);
}

TEST_F(EngineReplyTest, TheShownReplyHasNoFullStopBehindItsOwnMark) {
  g.Elaborate = "1";
  EXPECT_TRUE(GetEngineReply("wow!"));
  EXPECT_EQ(g.EngineReplyCopy, "R1!.");
  EXPECT_EQ(g.LastOutMessage, "R1!");
}

// The second call gets the first reply in its raw form, "R1?.", full stop included. Each part is
// trimmed for display before the two are joined with a blank, so the shown text is "R1? R2?" and
// the copy "R1?. R2?.".
TEST_F(EngineReplyTest, ModeTwoChainsTheEnginesOwnReply) {
  g.Elaborate = "2";
  EXPECT_TRUE(GetEngineReply("hello."));
  EXPECT_EQ(log(), "Deliver:hello.;Deliver:R1?.;");
  EXPECT_EQ(g.LastOutMessage, "R1? R2?");
  EXPECT_EQ(g.EngineReplyCopy, "R1?. R2?.");
  EXPECT_EQ(g.SecondReply.text(), "R2?.");
  EXPECT_TRUE(g.ElaborateTurnMode.equals(2));
  EXPECT_TRUE(g.ReplyReady);
}

// The flags are used up one per engine call. With "1" the first reply is a default one and no
// second call follows; with "01" the second call is made but its reply is dropped. Either way
// SecondReply keeps its earlier text.
TEST_F(EngineReplyTest, ModeTwoKeepsOnlyTheFirstReplyAfterADefaultReply) {
  struct Case {
    const char* defaults;
    const char* calls;
  } cases[] = {{"1", "Deliver:hello.;"}, {"01", "Deliver:hello.;Deliver:R1?.;"}};
  for (const Case& c : cases) {
    // Fresh globals keep one case's results from passing for the next one's, and the reset below
    // restarts the engine's count, so each case begins at R1.
    g = SharedGlobals{};
    g.Elaborate = "2";
    g.SecondReply = "earlier";
    reset(c.defaults);
    EXPECT_FALSE(GetEngineReply("hello."));  // the limit runs on
    EXPECT_EQ(log(), c.calls);
    EXPECT_EQ(g.LastOutMessage, "R1?");
    EXPECT_EQ(g.SecondReply.text(), "earlier");
    EXPECT_FALSE(g.ReplyReady);  // the driver sets it itself
  }
}

// Modes are matched exactly, so a lower-case "r" is unknown although "R" is not. The shown reply
// is emptied, but the turn mode keeps its old value, here 2. The log is checked once, after all
// three modes.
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

// 400 even draws give 200 on average with a standard deviation of 10, so the limits of 160 and 240
// lie four deviations out. SetUp also puts the program's random source in a fixed state.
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

// In mode 2 the generator is fed its own first sentence: "hi." gives "Gen(hi.)", which then gives
// "Gen(Gen(hi.))". The empty log shows that neither mode asked the engine.
TEST_F(EngineReplyTest, TheGeneratorSpeaksInsteadOfTheEngine) {
  GeneratedSentenceSource() = [](const std::string& statement) { return "Gen(" + statement + ")"; };
  g.UseNLGKit = true;
  g.NLGOption1 = true;
  g.Elaborate = "1";
  GetEngineReply("hello.");
  g.Elaborate = "2";
  GetEngineReply("hi.");
  // The fixture does not reset this source, so each test that sets it has to clear it, or later
  // tests would see it.
  GeneratedSentenceSource() = nullptr;
  EXPECT_EQ(log(), "");
  EXPECT_EQ(g.LastOutMessage, "Gen(hi.) Gen(Gen(hi.))");
}

// The engine takes the first turn and the generator the second. The engine's own count goes from
// R1 to R2 across a generated turn, so that turn did not reach it.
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

// The read-out is the first five characters, cut and not rounded, which is why 1234.5 ends in a
// bare point. A memory item gets a full stop unless it ends in one or in a question mark; "Wow!"
// therefore becomes "Wow!.". A blank line follows each item.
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
  for (size_t length : {kChatLogLimit, kChatLogLimit + 1}) {
    SetChatLogTranscript(std::string(length, 'x'));
    ChatLogPublish();
    // The new line "Mira: new" with its CR LF is 4 + 2 + 3 + 2 = 11 characters. The limit is
    // tested before the line is added: a log of exactly the limit keeps its text and grows past
    // it, while one character more leaves only the 11.
    EXPECT_EQ(ChatLogTranscript().size(), (length == kChatLogLimit ? length : 0) + 11) << length;
  }
  // With the user as speaker in this learning mode, the line goes under UsersName instead of
  // BotsName.
  g.Speaker = "User";
  g.LearningModeOne = true;
  g.UsersName = "Anna";
  SetChatLogTranscript("Mira: hello\r\n");
  ChatLogPublish();
  EXPECT_EQ(ChatLogTranscript(), "Mira: hello\r\nAnna: new\r\n");
}

// With both switches off the speaker stays. An empty speaker becomes "Morvek" when Talkative is on
// and remains empty when only LearningModeOne is.
TEST(ReplySpeakerTest, TheSelfTalkModesPassTheSpeaker) {
  struct Case {
    bool learningModeOne, talkative;
    const char* before;
    const char* after;
  } cases[] = {
      {true, false, "Morvek", "User"}, {true, true, "User", "Morvek"},
      {true, true, "", "Morvek"},      {true, false, "", ""},
      {false, true, "User", "Morvek"}, {false, false, "User", "User"},
  };
  for (const Case& c : cases) {
    g = SharedGlobals{};
    g.LearningModeOne = c.learningModeOne;
    g.Talkative = c.talkative;
    g.Speaker = c.before;
    PassReplySpeaker();
    EXPECT_EQ(g.Speaker, c.after) << c.learningModeOne << c.talkative << c.before;
  }
  // Handed over to the user's side, the reply takes the avatar's form; on hers it stays.
  g = SharedGlobals{};
  g.LearningModeOne = true;
  for (const char* before : {"Morvek", "User"}) {
    g.Speaker = before;
    g.LastOutMessage = "hello there";
    HandOverReplySpeaker();
    // The expected text depends on the speaker after the call, not on the one set before it.
    EXPECT_EQ(g.LastOutMessage, g.Speaker == "User" ? "Hello there." : "hello there") << before;
  }
}

// A word list counts only while its own switch is on: "That is sexy" is a hit with libido alone
// and none with love and ego.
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
    g.LoveTrigger = c.love;
    g.EgoTrigger = c.ego;
    g.LibidoTrigger = c.libido;
    EXPECT_EQ(HoldsTriggerWord(c.reply), c.hit) << c.reply;
  }
  // With the three word lists off, a hit can come only from the idea switched on next.
  g.LoveTrigger = g.EgoTrigger = g.LibidoTrigger = false;
  g.IdeaTrigger[2] = true;  // an empty idea text occurs in every reply
  EXPECT_TRUE(HoldsTriggerWord("anything"));
}

// AltPictureAvailable, AutoTrig and a word-list switch are all set first, so the cases that follow
// vary only the reply, the opening line and the frame count. With frames, a reply without a
// trigger word closes the picture; without them it changes nothing.
TEST(IntimacyCheckTest, AnimatedPictureOpensAndClosesAStillOneScalesByWidth) {
  g = SharedGlobals{};
  g.AltPictureAvailable = g.AutoTrig = g.LoveTrigger = true;
  g.TriggerFrames = 6;
  g.OpeningLineDone = true;
  EXPECT_EQ(TriggerPictureFor("A kiss for you."), TriggerPicture::Open);
  EXPECT_EQ(TriggerPictureFor("Plain words."), TriggerPicture::Closed);
  // Before the opening line, or without animation frames, a trigger word shows the still
  // picture at once and any other reply leaves it alone.
  g.OpeningLineDone = false;
  EXPECT_EQ(TriggerPictureFor("A kiss."), TriggerPicture::Still);
  g.OpeningLineDone = true;
  g.TriggerFrames = -1;
  EXPECT_EQ(TriggerPictureFor("A kiss."), TriggerPicture::Still);
  EXPECT_EQ(TriggerPictureFor("Plain words."), TriggerPicture::Unchanged);
  // A scene without the second picture never triggers it.
  g.AltPictureAvailable = false;
  EXPECT_EQ(TriggerPictureFor("A kiss."), TriggerPicture::Unchanged);
  // A picture of zero width has no ratio to scale by, so its width stays 0.
  EXPECT_EQ(FitToWidth({0, 50}, 680).width, 0);
  const PictureSize fitted = FitToWidth({200, 100}, 680);
  EXPECT_EQ(fitted.width, 680);
  // The height follows the width's scale: 100 * 680 / 200 = 340.
  EXPECT_EQ(fitted.height, 340);
}

}  // namespace
