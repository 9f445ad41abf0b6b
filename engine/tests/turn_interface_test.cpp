// Whole turns through the exported interface, with the library loaded by name as the program
// loads it: teaching, agreement, the search with its rings and scoring, the fallback, learning
// under both memory priorities, the wait for ForceReturn and callback mode.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "dictionary_fixture.h"
#include "loaded_engine.h"
#include "xarocore.h"

namespace {

using namespace std::chrono_literals;

// The engine library with the calls a host makes, by name.
class Engine {
 public:
  void Text(const char* name, const std::string& text) {
    lib_.get<void (*)(const char*)>(name)(text.c_str());
  }
  void Number(const char* name, int16_t value) { lib_.get<void (*)(const int16_t*)>(name)(&value); }
  void Call(const char* name) { lib_.get<void (*)()>(name)(); }
  int32_t Result(const char* name) { return lib_.get<int32_t (*)()>(name)(); }
  std::string Copy(const char* name) {
    auto copy = lib_.get<int32_t (*)(char*, int32_t)>(name);
    std::string text(static_cast<size_t>(copy(nullptr, 0)) + 1, '\0');
    text.resize(static_cast<size_t>(copy(text.data(), static_cast<int32_t>(text.size()))));
    return text;
  }
  template <typename F>
  F Function(const char* name) {
    return lib_.get<F>(name);
  }

  // One turn; the final reply.
  std::string Say(const std::string& line) {
    Text("DeliverMessage", line);
    return Copy("GetFinalOutMessage");
  }

  // A memory text of the records, each followed by a blank line.
  void Memory(const std::vector<std::string>& records) {
    std::string text;
    for (const std::string& record : records) text += record + "\r\n\r\n";
    Text("LoadMemory", text);
  }

 private:
  LoadedEngine lib_;
};

class Turn : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.Number("ChangeQuestionFrequencyValue", -1);  // no question mood
    engine_.Text("SetTrivs1", "the\r\nand\r\na\r\nis\r\nare\r\n");
  }
  Engine engine_;
};

// Records of nothing the tests speak of, `count` of them and a last one, after `memory`: they
// make the words of the records a test is about rarer.
void AddOtherRecords(std::vector<std::string>& memory, size_t count) {
  static const char* const kOther[] = {
      "the weather is grey", "tea is hot",     "cats sleep a lot", "dogs bark",   "rain falls",
      "snow is cold",        "bread is fresh", "owls hunt",        "boats float", "stars shine",
      "bees buzz",           "clocks tick",    "kites fly",        "frogs croak"};
  for (size_t k = 0; k < count && k < std::size(kOther); ++k) memory.push_back(kOther[k]);
  memory.push_back("last record here");
}

const std::vector<std::string> kFruit = {"apples are red and sweet", "bananas are yellow and long",
                                         "cherries are dark red",    "grapes grow on vines here",
                                         "my dog likes bones",       "last record here"};

TEST_F(Turn, TheBestScoringRecordIsTheReply) {
  engine_.Memory(kFruit);
  engine_.Text("LoadDT2", "%grape{|vine|vines|\r\n\r\n");
  engine_.Number("ChangeRelatedWordValue", 10);
  engine_.Number("ChangeSameWordValue", 20);
  engine_.Number("ChangeMinimumRelevance", 1);
  // Same words: the apples record holds all three input words (20 each), the cherries record
  // "red" only; no other record reaches the minimum relevance.
  EXPECT_EQ(engine_.Say("sweet red apples"), "apples are red and sweet.");
  EXPECT_EQ(engine_.Copy("GetRawOutMessage"), "apples are red and sweet");
  EXPECT_EQ(engine_.Copy("GetLastRelevance"), "60.000000");
  EXPECT_EQ(engine_.Copy("GetRecNumber"), "2");
  // Related words count from the row's third entry on: the "grape" row is grape, vine,
  // vines and its stem vine. The line's word counts once, by the best entry the record holds:
  // "vines", 100 as a whole word and 2 x 5 as a word start ("vine" would give 2 x 4), and the
  // related value 10 once; "grape" itself stands in "grapes": 20.
  engine_.Number("ChangeMinimumRelevance", 0);
  EXPECT_EQ(engine_.Say("grape juice"), "grapes grow on vines here.");
  EXPECT_EQ(engine_.Copy("GetLastRelevance"), "140.000000");
  EXPECT_EQ(engine_.Result("LastReplyWasDefault"), 0);
}

TEST_F(Turn, RecentRepliesAreNotGivenAgainWhileOthersRemain) {
  engine_.Memory(kFruit);
  std::vector<std::string> replies;
  for (int i = 0; i < 3; ++i) replies.push_back(engine_.Say("tell more please"));
  EXPECT_EQ(replies,
            (std::vector<std::string>{"apples are red and sweet.", "bananas are yellow and long.",
                                      "cherries are dark red."}));
  EXPECT_EQ(engine_.Copy("GetLastRawOutMessages"),
            "apples are red and sweet\r\nbananas are yellow and long\r\ncherries are dark red\r\n");
}

// A record given as a reply, its use counter and all, is not given again to the next line
// while other candidates remain: neither to a short line, which the comparison pieces do not
// look at, nor to a question, which the pieces never look at.
TEST_F(Turn, TheReplyJustGivenIsNotGivenAgainWordForWord) {
  engine_.Memory({"bananas are yellow and long #[2]#", "dogs like long walks #[1]#",
                  "cats chase mice #[3]#", "mice eat cheese #[1]#", "last record here"});
  engine_.Number("ChangeSameWordValue", 20);
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("long"), "bananas are yellow and long.");
  EXPECT_EQ(engine_.Say("long"), "dogs like long walks.");
  EXPECT_EQ(engine_.Say("cats and mice"), "cats chase mice.");
  EXPECT_EQ(engine_.Say("why are mice small?"), "mice eat cheese.");
}

// The settings under which she learns what the user tells.
void Learn(Engine& engine, const char* priority) {
  engine.Number("ChangeSameWordValue", 20);
  engine.Number("ChangeMinimumRelevance", 1);
  engine.Call("LearningEnable");
  engine.Text("SetMemoryType", priority);
}

// The same, with the forms of "live".
void LearnWithLiveForms(Engine& engine, const char* priority) {
  engine.Text("LoadDT2", "%live{|lives|\r\n\r\n");
  Learn(engine, priority);
}

// A job told ("i'm a nurse on a children's ward") holds none of the words it is asked with:
// the line that told it answers a question of the user's work all the same.
TEST_F(Turn, AJobToldAnswersAQuestionOfTheUsersWork) {
  engine_.Memory({"apples are red and sweet", "travelling for work can be lonely",
                  "people work in the fields", "last record here"});
  engine_.Text("LoadDictionary", DictionaryText({{"nurse", "N"}, {"bit", "N"}}));
  Learn(engine_, "shrt");
  engine_.Text("SetTrivs1", "the\r\nand\r\na\r\nan\r\nis\r\nbit\r\n");
  engine_.Say("i'm a nurse on a children's ward");
  engine_.Say("i'm a bit tired");
  EXPECT_EQ(engine_.Say("what do i do for work?"), "You are a nurse on a children's ward.");
}

// What the user said in one turn is scored in the next, without a reload; a line said twice
// is one record of the list.
void TellAndAsk(Engine& engine, const char* priority, const char* told, const char* asked,
                const char* reply) {
  engine.Memory({"apples are red and sweet", "cherries are dark red",
                 "an old farmer lives on the hill", "people work in the fields",
                 "last record here"});
  LearnWithLiveForms(engine, priority);
  engine.Say(told);
  engine.Say(told);
  EXPECT_EQ(engine.Say(asked), reply);
  // The learned lines take no place of the records that fit better.
  EXPECT_EQ(engine.Say("dark red cherries"), "cherries are dark red.");
}

TEST_F(Turn, ALineLearnedInATurnIsFoundInTheNextWithShortMemory) {
  TellAndAsk(engine_, "shrt", "my sister Ana lives in Lisbon", "where does my sister live?",
             "Your sister Ana lives in Lisbon.");
}

TEST_F(Turn, ALineLearnedInATurnIsFoundInTheNextWithLongMemory) {
  TellAndAsk(engine_, "long", "my aunt Rosa lives near the sea", "where does my aunt live?",
             "Your aunt Rosa lives near the sea.");
}

// What the user told her is no reply of hers: the log of replies that the next start hands back,
// so that she does not repeat herself, leaves it out, and the told line answers the question
// asked after the restart (a memory this large checks a question's reply against that log).
TEST_F(Turn, WhatTheUserToldIsAnsweredAfterTheNextStart) {
  std::vector<std::string> records;
  for (int i = 0; i < 1500; ++i)
    records.push_back("filler record number " + std::to_string(i) + " about nothing much");
  records.push_back("an old farmer lives on the hill");
  records.push_back("last record here");
  engine_.Memory(records);
  engine_.Function<void (*)(int32_t)>("SetHostWaitsForSearch")(0);
  LearnWithLiveForms(engine_, "shrt");
  engine_.Say("my sister Ana lives in Lisbon");
  const std::string log = engine_.Copy("GetLastRawOutMessages");
  EXPECT_EQ(log.find("Lisbon"), std::string::npos) << log;

  records.insert(records.end() - 1, "Your sister Ana lives in Lisbon.");
  engine_.Memory(records);
  engine_.Text("LoadLastRawOutMessage", log);
  EXPECT_EQ(engine_.Say("where does my sister live?"), "Your sister Ana lives in Lisbon.");
}

TEST_F(Turn, TeachingIsUnderstoodAndNotLearned) {
  engine_.Memory(kFruit);
  engine_.Text("LoadDT2", "\r\n\r\n");
  engine_.Call("LearningEnable");
  engine_.Text("SetMemoryType", "shrt");
  const std::string before = engine_.Copy("GetMemoryStringDirect");
  EXPECT_EQ(engine_.Say("apple=fruit"), "I understand now.");
  EXPECT_EQ(engine_.Copy("GetMemoryStringDirect"), before);
  EXPECT_NE(engine_.Copy("GetDT2String").find("%apple{|fruit|"), std::string::npos);
}

TEST_F(Turn, AnAgreementSearchesForTheCompanionsOwnReply) {
  engine_.Memory({"bananas are yellow and long", "dogs like long walks", "apples are red",
                  "my cat sleeps", "last record here"});
  engine_.Number("ChangeSameWordValue", 20);
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("I like bananas"), "bananas are yellow and long.");
  // "yes" searches with the last reply: the record sharing "long" (the same one is refused).
  EXPECT_EQ(engine_.Say("yes"), "dogs like long walks.");
}

TEST_F(Turn, TheUserLineIsLearnedUnderBothMemoryPriorities) {
  engine_.Memory({"apples are red", "last record here"});
  engine_.Call("LearningEnable");
  engine_.Text("SetMemoryType", "shrt");
  engine_.Say("dogs bark loudly");
  engine_.Say("dogs bark loudly");
  EXPECT_EQ(engine_.Copy("GetMemoryStringDirect"),
            "apples are red\r\n\r\nlast record here\r\n\r\n"
            "Dogs bark loudly.\r\n\r\nDogs bark loudly.\r\n\r\n");
  engine_.Memory({"apples are red", "last record here"});
  engine_.Text("SetMemoryType", "long");
  engine_.Say("dogs bark loudly");
  engine_.Say("dogs bark loudly");
  EXPECT_EQ(engine_.Copy("GetMemoryStringDirect"),
            "Dogs bark loudly.\r\n\r\napples are red\r\n\r\nlast record here\r\n\r\n");
  engine_.Call("LearningDisable");
  engine_.Say("cats purr");
  EXPECT_EQ(engine_.Copy("GetMemoryStringDirect").find("purr"), std::string::npos);
}

// An added sentence is no reply: the log of replies leaves it out.
TEST_F(Turn, AddedSentencesFollowTheMemoryPriorityAndAreNotLoggedAsReplies) {
  engine_.Text("SetMemoryType", "long");
  engine_.Text("AddSentenceToMemory", "first one");
  engine_.Text("AddSentenceToMemory", "abc");  // too short to store
  engine_.Text("AddSentenceToMemory", "second one");
  EXPECT_EQ(engine_.Copy("GetMemoryStringDirect"), "second one\r\n\r\nfirst one\r\n\r\n");
  EXPECT_EQ(engine_.Copy("GetLastRawOutMessages"), "");
  EXPECT_EQ(engine_.Result("GetLastRawOutMessagesLength"), 0);
}

TEST_F(Turn, AnEmptyLineFallsBackAndAnEmptyMemoryGivesAnEmptyReply) {
  engine_.Say("");
  EXPECT_EQ(engine_.Copy("GetRawOutMessage"), "");
  EXPECT_EQ(engine_.Copy("GetLastRawInMessages"), "\r\n");  // the fallback logs the line
  EXPECT_EQ(engine_.Result("IsVoskActive"), 0);
}

TEST_F(Turn, GettersBeforeAnyTurn) {
  EXPECT_EQ(engine_.Copy("GetRecNumber"), "0");
  EXPECT_EQ(engine_.Copy("GetLastRelevance"), "0.000000");
  EXPECT_EQ(engine_.Copy("GetFinalOutMessage"), "");
  EXPECT_EQ(engine_.Result("GetLastRawInMessagesLength"), 0);
  EXPECT_EQ(engine_.Result("IsVoskActive"), 0);
  EXPECT_EQ(engine_.Result("LastReplyWasDefault"), 0);
}

TEST_F(Turn, ABufferTooSmallGetsATerminatedPrefixAndTheFullLength) {
  engine_.Memory(kFruit);
  engine_.Say("tell more please");
  char buffer[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
  auto copy = engine_.Function<int32_t (*)(char*, int32_t)>("GetFinalOutMessage");
  EXPECT_EQ(copy(buffer, 4), 25);
  EXPECT_STREQ(buffer, "app");
  EXPECT_EQ(buffer[4], 'x');
  engine_.Call("ClearFinalOutMessage");
  EXPECT_EQ(engine_.Copy("GetFinalOutMessage"), "");
}

// ---- Waiting for ForceReturn. -------------------------------------------------------------

// A memory of more than 500 characters in which no record reaches the minimum relevance: the
// search waits for ForceReturn, then offers the last two records of the memory text.
void LoadWaitingMemory(Engine& engine) {
  engine.Memory({"apples are red and sweet", std::string(520, 'b') + " long record",
                 "the last record of all"});
  engine.Number("ChangeMinimumRelevance", 30000);
}

std::atomic<int> g_pumpCalls{0};
std::atomic<int> g_busyInPump{0};
void (*g_forceReturn)() = nullptr;
int32_t (*g_isVoskActive)() = nullptr;

void PumpThatForcesReturn() {
  g_busyInPump = g_isVoskActive();
  if (++g_pumpCalls == 50) g_forceReturn();
}

TEST_F(Turn, ForceReturnFromThePumpHookEndsTheWait) {
  LoadWaitingMemory(engine_);
  g_pumpCalls = 0;
  g_forceReturn = engine_.Function<void (*)()>("ForceReturn");
  g_isVoskActive = engine_.Function<int32_t (*)()>("IsVoskActive");
  engine_.Function<void (*)(XaroMessagePumpFn)>("SetHostMessagePump")(&PumpThatForcesReturn);
  const std::string reply = engine_.Say("tell more please");
  engine_.Function<void (*)(XaroMessagePumpFn)>("SetHostMessagePump")(nullptr);
  EXPECT_EQ(g_pumpCalls, 50);
  EXPECT_EQ(g_busyInPump, 1);
  EXPECT_EQ(engine_.Result("IsVoskActive"), 0);
  EXPECT_EQ(reply, "the last record of all.");
  EXPECT_EQ(engine_.Copy("GetLastRelevance"), "100.000000");
  EXPECT_EQ(engine_.Copy("GetRecNumber"), "0");
}

// A host that asked not to be waited for gets the last two records at once: its pump is not
// kept running until it raises ForceReturn. So does a line of trivial words only.
TEST_F(Turn, AHostThatWillNotWaitIsAnsweredAtOnce) {
  g_pumpCalls = 0;
  g_forceReturn = engine_.Function<void (*)()>("ForceReturn");
  g_isVoskActive = engine_.Function<int32_t (*)()>("IsVoskActive");
  engine_.Function<void (*)(XaroMessagePumpFn)>("SetHostMessagePump")(&PumpThatForcesReturn);
  engine_.Function<void (*)(int32_t)>("SetHostWaitsForSearch")(0);
  LoadWaitingMemory(engine_);
  // Nothing fits: a record from her memory, drawn at random, not waited for.
  const std::string reply = engine_.Say("tell more please");
  EXPECT_TRUE(reply == "apples are red and sweet." ||
              reply.find("long record") != std::string::npos || reply == "the last record of all.")
      << reply;
  EXPECT_LT(g_pumpCalls, 50);
  engine_.Memory({"apples are red and sweet", std::string(520, 'b') + " long record",
                  "is the sky blue", "the last record of all"});
  engine_.Number("ChangeMinimumRelevance", 1);
  for (const char* line : {"the", "and a", "is"}) {
    g_pumpCalls = 0;
    EXPECT_FALSE(engine_.Say(line).empty()) << line;
    EXPECT_LT(g_pumpCalls, 50) << line;
  }
  engine_.Function<void (*)(XaroMessagePumpFn)>("SetHostMessagePump")(nullptr);
}

// A line that fits nothing in a session where the user has told her things: the memory's last
// records are the user's own lines, and none of them is handed back.
TEST_F(Turn, ALineThatFitsNothingGetsNoneOfTheUsersLinesBack) {
  engine_.Function<void (*)(int32_t)>("SetHostWaitsForSearch")(0);
  std::vector<std::string> records;
  for (int i = 0; i < 200; ++i)
    records.push_back("record number " + std::to_string(i) + " of hers");
  records.push_back("the last record of all");
  engine_.Memory(records);
  engine_.Number("ChangeMinimumRelevance", 1);
  engine_.Call("LearningEnable");
  engine_.Text("SetMemoryType", "shrt");
  const std::vector<std::string> told = {"my cousin plays the oboe", "my uncle grows melons"};
  for (const std::string& line : told) engine_.Say(line);
  for (int i = 0; i < 5; ++i) {
    const std::string reply = engine_.Say("zzq wqx");
    EXPECT_EQ(reply.find("oboe"), std::string::npos) << reply;
    EXPECT_EQ(reply.find("melons"), std::string::npos) << reply;
  }
}

// A question about the user is best answered with what the user told, but only with a line
// that holds a word of it: records that score alike by the host's high-relevance word alone
// do not bring back the user's latest line, which is the latest record.
TEST_F(Turn, AQuestionGetsNoUsersLineThatHoldsNoneOfItsWords) {
  engine_.Memory({"a cold night air", "a quiet night in", "stars shine at night", "last one"});
  Learn(engine_, "shrt");
  engine_.Say("the dog barked all night");
  engine_.Say("the dog barked all night");
  engine_.Text("SetHighRelWord0", "night");
  const std::string reply = engine_.Say("should i say something?");
  EXPECT_NE(reply.find("night"), std::string::npos) << reply;
  EXPECT_EQ(reply.find("barked"), std::string::npos) << reply;
  // A question that holds a word of the told line still gets it back.
  const std::string told = engine_.Say("why does my dog bark?");
  EXPECT_NE(told.find("barked"), std::string::npos) << told;
}

// A line that only reacts ("that sounds sad") is searched with her last reply, which is a
// line of hers, not a question of the user's: what the user said is not handed back to it.
TEST_F(Turn, AReactionToHerReplyGetsNoneOfTheUsersLinesBack) {
  engine_.Memory({"chicken nuggets are a classic. which dip is best?", "nuggets of gold are rare",
                  "a golden nugget shines", "the sea is blue", "last one"});
  Learn(engine_, "shrt");
  EXPECT_EQ(engine_.Say("the kids only want chicken nuggets"),
            "chicken nuggets are a classic. Which dip is best?");
  const std::string reply = engine_.Say("that sounds sad");
  EXPECT_EQ(reply.find("kids"), std::string::npos) << reply;
  EXPECT_FALSE(reply.empty());
}

// A reply the host gave in the engine's place is the one a reaction is about, and its topic is
// the one a line that points back takes.
TEST_F(Turn, AReactionToTheHostsReplyIsAboutIt) {
  engine_.Memory({"singing in the bath is fun", "cats purr when they are happy",
                  "great singing is rare", "singing helps you sleep", "cats sleep all day",
                  "the sea looks blue", "last record here"});
  engine_.Text("LoadDT2",
               "%singing{|singing|singing|\r\n%cats{|cats|cats|\r\n%purr{|purr|purr|\r\n"
               "%sleep{|sleep|sleep|\r\n\r\n");
  engine_.Text("LoadDictionary", DictionaryText({{"singing", "N"}, {"cats", "N"}}));
  engine_.Text("SetTrivs1", "is\r\ndo\r\nthey\r\na\r\nlot\r\nwhy\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("singing is great"), "great singing is rare.");
  engine_.Text("SetRawOutMessage", "Cats. They purr.");
  EXPECT_EQ(engine_.Copy("GetRawOutMessage"), "Cats. They purr.");
  EXPECT_EQ(engine_.Say("why?"), "cats purr when they are happy.");
  engine_.Say("singing is great");  // the topic is singing again
  engine_.Text("SetRawOutMessage", "Cats. They purr.");
  EXPECT_EQ(engine_.Say("do they sleep a lot"), "cats sleep all day.");
}

// A question about the user's own things is answered by the line that told them, before a
// record that says more of the question's words.
TEST_F(Turn, AQuestionAboutTheUsersThingsGetsTheLineThatToldThem) {
  engine_.Memory({"cats purr", "cats nap", "cats sleep all day",
                  "a group of cats is called a clowder",
                  "working nights and studying by day is hard", "nursing is a calling",
                  "the sea looks blue", "last record here"});
  engine_.Text("LoadDT2",
               "%cats{|cats|cats|\r\n%called{|called|called|\r\n%nursing{|nursing|nursing|\r\n%"
               "studying{|studying|studying|"
               "study|\r\n\r\n");
  Learn(engine_, "shrt");
  engine_.Say("i have two cats, milo and luna");
  engine_.Say("i have two cats, milo and luna");
  EXPECT_EQ(engine_.Say("what are my cats called?"), "You have two cats, milo and luna.");
  // What the user does, as well as what the user has; "you" tells nothing of whose it is.
  engine_.Text("SetTrivs1", "the\r\nand\r\na\r\nis\r\nare\r\nyou\r\nwhat\r\ni\r\nam\r\n");
  engine_.Say("i study nursing");
  EXPECT_EQ(engine_.Say("what am i studying?"), "You study nursing.");
}

// However many records say the thing asked about, the line that told it is found.
TEST_F(Turn, AQuestionAboutTheUsersThingsFindsTheirLineAmongManyRecords) {
  std::vector<std::string> memory = {"my name is mira"};
  for (int k = 0; k < 200; ++k)
    memory.push_back("your dogs name can be anything at all " + std::to_string(k));
  memory.push_back("last record here");
  engine_.Memory(memory);
  engine_.Text("LoadDT2", "%dogs{|dogs|dogs|dog|\r\n%name{|name|name|\r\n\r\n");
  Learn(engine_, "shrt");
  engine_.Function<void (*)(int32_t)>("SetHostWaitsForSearch")(0);
  engine_.Say("i walk with my dog buster");
  EXPECT_EQ(engine_.Say("what is my dogs name?"), "You walk with your dog buster.");
}

// A question put to her is hers to answer: what the user said is not handed back to it.
TEST_F(Turn, AQuestionPutToHerGetsNoneOfTheUsersLinesBack) {
  engine_.Memory({"trail mix has nuts and raisins", "raisins are dried grapes",
                  "the sea looks blue", "last record here"});
  engine_.Text("LoadDT2", "%raisin{|raisin|raisin|raisins|\r\n\r\n");
  Learn(engine_, "shrt");
  engine_.Say("oatmeal raisin it is");
  engine_.Say("oatmeal raisin it is");
  const std::string reply = engine_.Say("do you like raisins?");
  EXPECT_EQ(reply.find("oatmeal"), std::string::npos) << reply;
  EXPECT_NE(reply.find("raisins"), std::string::npos) << reply;
}

// A question of what the user should do asks for advice, not for what the user told.
TEST_F(Turn, AQuestionForAdviceGetsNoneOfTheUsersLinesBack) {
  engine_.Memory({"an old farmer lives on the hill", "people live where the work is",
                  "cherries are dark red", "last record here"});
  LearnWithLiveForms(engine_, "shrt");
  engine_.Say("my sister Ana lives in Lisbon");
  engine_.Say("my sister Ana lives in Lisbon");
  const std::string advice = engine_.Say("where should my sister live?");
  EXPECT_EQ(advice.find("Lisbon"), std::string::npos) << advice;
  EXPECT_EQ(engine_.Say("where does my sister live?"), "Your sister Ana lives in Lisbon.");
}

// Her name at the start or the end of a line only addresses her; a line about the name keeps
// it.
TEST_F(Turn, HerNameThatOnlyAddressesHerIsNoTopic) {
  engine_.Memory({"hello there, friend", "mira sounds like a star", "say hello to your mum",
                  "hello is a friendly word", "mira is a short name", "cats sleep a lot",
                  "the sea looks blue", "last one"});
  engine_.Text("SetBotsName", "Mira");
  engine_.Number("ChangeMinimumRelevance", 1);
  engine_.Number("ChangeSameWordValue", 20);
  EXPECT_EQ(engine_.Say("hello mira"), "hello there, friend.");
  EXPECT_EQ(engine_.Say("why that name, mira"), "mira is a short name.");
}

// A greeting before what the line tells addresses her too: "hey mira, work was rubbish today" is
// about work.
TEST_F(Turn, AGreetingBeforeWhatTheLineTellsIsNoTopic) {
  engine_.Memory({"hey, today is a fine day", "rubbish days pass", "cats sleep a lot",
                  "the sea looks blue", "last one"});
  engine_.Text("SetBotsName", "Mira");
  engine_.Text("SetTrivs1", "the\r\nand\r\na\r\nis\r\nwas\r\nyou\r\nyour\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  engine_.Number("ChangeSameWordValue", 20);
  EXPECT_EQ(engine_.Say("hey mira, work was rubbish today"), "rubbish days pass.");
}

TEST_F(Turn, ForceReturnFromASecondThreadEndsTheWait) {
  LoadWaitingMemory(engine_);
  auto force = engine_.Function<void (*)()>("ForceReturn");
  auto active = engine_.Function<int32_t (*)()>("IsVoskActive");
  std::atomic<bool> done{false};
  std::thread other([&] {
    // Raised until the turn is over: a raise during the line's preparation is cleared by it.
    while (!done) {
      if (active() == 1) force();
      std::this_thread::sleep_for(5ms);
    }
  });
  const std::string reply = engine_.Say("tell more please");
  done = true;
  other.join();
  EXPECT_EQ(reply, "the last record of all.");
}

// A host whose pump, the first time it runs, delivers a line and loads another memory, as
// a window's handler could while a large memory loads.
Engine* g_loadingEngine = nullptr;
int g_loadPumps = 0;
std::string g_replyDuringLoad;
void PumpDuringLoad() {
  if (++g_loadPumps != 1) return;
  g_replyDuringLoad = g_loadingEngine->Say("sweet red apples");
  g_loadingEngine->Memory(kFruit);
}

TEST_F(Turn, ALargeMemoryLoadLetsTheHostRunAndHoldsTurnsBack) {
  std::vector<std::string> many;
  for (int i = 0; i < 40000; ++i)
    many.push_back("record " + std::to_string(i) + " about the weather on day " +
                   std::to_string(i % 365));
  engine_.Number("ChangeSameWordValue", 20);
  engine_.Number("ChangeMinimumRelevance", 1);
  g_loadingEngine = &engine_;
  g_loadPumps = 0;
  engine_.Function<void (*)(XaroMessagePumpFn)>("SetHostMessagePump")(&PumpDuringLoad);
  engine_.Memory(many);
  engine_.Function<void (*)(XaroMessagePumpFn)>("SetHostMessagePump")(nullptr);
  EXPECT_GT(g_loadPumps, 0);
  EXPECT_EQ(g_replyDuringLoad, "");  // refused, not answered from half an index
  // The memory loaded inside the pump is the one in force, and its index is whole.
  EXPECT_EQ(engine_.Say("sweet red apples"), "apples are red and sweet.");
}

TEST_F(Turn, AForceReturnBetweenTurnsDoesNotReachTheNextTurn) {
  engine_.Memory(kFruit);
  engine_.Call("ForceReturn");
  EXPECT_EQ(engine_.Say("tell more please"), "apples are red and sweet.");
  // All six records are scored; the ego, at 0, is held back and leaves out "my dog likes
  // bones".
  EXPECT_EQ(engine_.Copy("GetRecNumber"), "5");
}

TEST_F(Turn, TheLastRecordOfALoadedMemoryIsFound) {
  // A memory the program saved ends with the last thing the user said.
  engine_.Memory({"the cat is named tom", "the dog is named rex", "the parrot is named kiwi"});
  engine_.Text("LoadDT2", "%parrot{|parrot|parrot|\r\n%named{|named|named|\r\n\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("what is the parrot named"), "the parrot is named kiwi.");
}

// Replies that score alike, ordered by how well they answer the line: in each case the records
// are candidates (two, unless the case says), and the one memory order would take first is the
// wrong one.
struct AlikeCase {
  const char* why;
  std::vector<std::string> memory;
  std::string relatedWords, line, reply;
  const char* candidates = "2";
};

void PrintTo(const AlikeCase& c, std::ostream* os) { *os << c.why; }

class AlikeReplies : public Turn, public ::testing::WithParamInterface<AlikeCase> {};

TEST_P(AlikeReplies, TheOneThatAnswersTheLineBestIsTaken) {
  engine_.Memory(GetParam().memory);
  engine_.Text("LoadDT2", GetParam().relatedWords);
  engine_.Number("ChangeMinimumRelevance", 1);
  engine_.Number("SetEgoValue", 10);  // her statements are not held back
  EXPECT_EQ(engine_.Say(GetParam().line), GetParam().reply);
  EXPECT_EQ(engine_.Copy("GetRecNumber"), GetParam().candidates);
}

// With the everyday trivial words, all the opening keeps of "my mum says thanks" is the mum, and
// it denies what the line does not.
TEST_F(Turn, AnOpeningThatKeepsOnlyThePersonAndDeniesWhatTheLineDoesNotPresumes) {
  engine_.Text("SetTrivs1",
               "the\r\nand\r\na\r\nis\r\nare\r\nshe\r\ndoes\r\nnot\r\nwant\r\nanything\r\n");
  engine_.Memory({"my name is mira", "mum says she does not want anything? then mum says thanks",
                  "a mum who says thanks means it", "the weather is grey"});
  engine_.Text("LoadDT2",
               "%mum{|mum|mum|\r\n%says{|says|says|say|\r\n%thanks{|thanks|thanks|\r\n\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  engine_.Number("SetEgoValue", 10);
  EXPECT_EQ(engine_.Say("my mum says thanks"), "a mum who says thanks means it.");
}

// What was done is not asked back as what is to come, though the record holds more of the line.
TEST_F(Turn, AnOpeningOfWhatIsToComePresumesWhereTheLineTellsWhatWasDone) {
  engine_.Text("SetTrivs1", "the\r\nand\r\na\r\nis\r\nare\r\nfor\r\nnew\r\nat\r\n");
  engine_.Memory({"my name is mira", "going for the new job? banks pay well",
                  "oh, a new job? congratulations", "the weather is grey"});
  engine_.Text("LoadDT2", "%job{|job|job|jobs|\r\n%bank{|bank|bank|banks|\r\n\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  engine_.Number("SetEgoValue", 10);
  EXPECT_EQ(engine_.Say("i got a new job at the bank"), "oh, a new job? Congratulations.");
  EXPECT_EQ(engine_.Say("i am applying for a new job at the bank"),
            "going for the new job? Banks pay well.");
}

// "new" is a trivial word, yet an opening of a new thing presumes one where the line has none.
TEST_F(Turn, AnOpeningOfANewThingPresumesWhereTheLineSaysNothingNew) {
  engine_.Text("SetTrivs1", "the\r\nand\r\na\r\nis\r\nare\r\nnew\r\nmy\r\ngot\r\n");
  engine_.Memory({"my name is mira", "a new laptop! is it slow already",
                  "slow laptops are such a pain", "the weather is grey"});
  engine_.Text("LoadDT2", "%laptop{|laptop|laptop|laptops|\r\n%slow{|slow|slow|\r\n\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  engine_.Number("SetEgoValue", 10);
  EXPECT_EQ(engine_.Say("my laptop is slow"), "slow laptops are such a pain.");
  EXPECT_EQ(engine_.Say("i got a new laptop and it is slow"), "a new laptop! Is it slow already.");
}

INSTANTIATE_TEST_SUITE_P(
    Turn, AlikeReplies,
    ::testing::Values(
        AlikeCase{"equal scores: the record that says the line's words in order",
                  {"my name is mira", "again the team won and nobody lost",
                   "team lost again? next week then", "the weather is grey"},
                  "%team{|team|team|\r\n%lost{|lost|lost|\r\n%again{|again|again|\r\n\r\n",
                  "my team lost again",
                  "team lost again? Next week then."},
        // "squad", a related word of "team", is worth two letters more than "team" itself.
        AlikeCase{"a few points for a longer word do not outweigh the line's word order",
                  {"my name is mira", "team lost again? next week then",
                   "again the squad won and nobody lost", "the weather is grey"},
                  "%team{|team|team|squad|\r\n%lost{|lost|lost|\r\n%again{|again|again|\r\n\r\n",
                  "my team lost again",
                  "team lost again? Next week then."},
        AlikeCase{"a line put to her is answered with her own statement",
                  {"my name is mira", "rabbits use a litter tray, just like cats",
                   "cats are my favourite animals", "the weather is grey"},
                  "%cats{|cats|cats|\r\n\r\n",
                  "do you like cats?",
                  "cats are my favourite animals."},
        AlikeCase{"the record that takes up the line in its first word",
                  {"my name is mira", "dogs and cats both sleep a lot",
                   "sleep is what cats do best", "the weather is grey"},
                  "%cats{|cats|cats|\r\n%sleep{|sleep|sleep|\r\n\r\n",
                  "cats sleep",
                  "sleep is what cats do best."},
        // "next" stands in three records, "week" in two, "birthday" in one: the record about
        // the birthday answers the line, though the other says "next week" as the line does.
        AlikeCase{
            "the record that holds the line's rarer word",
            {"my name is mira", "holiday next week? pack early", "birthday week is a real thing",
             "the next bus is late", "next to the window", "the weather is grey"},
            "%birthday{|birthday|birthday|\r\n%next{|next|next|\r\n%week{|week|week|weeks|"
            "\r\n\r\n",
            "my birthday is next week",
            "birthday week is a real thing.",
            "4"},
        // The same, with the rarer word said as whose ("birthday's").
        AlikeCase{"the record that holds the line's rarer word with a possessive",
                  {"my name is mira", "holiday next week? pack early",
                   "the birthday's week is a real thing", "the next bus is late",
                   "next to the window", "the weather is grey"},
                  "%birthday{|birthday|birthday|\r\n%next{|next|next|\r\n%week{|week|week|weeks|"
                  "\r\n\r\n",
                  "my birthday is next week",
                  "the birthday's week is a real thing.",
                  "4"},
        // "saturday" and "every" outscore "football" alone by a word, but the line is about
        // football: of a word fewer, the record holding the more telling word is taken.
        AlikeCase{"a word fewer, but the word that tells most",
                  {"my name is mira", "saturday comes every week", "football is the best game",
                   "every day counts", "every cloud has a silver lining", "saturday night at last",
                   "the weather is grey"},
                  "%football{|football|football|\r\n%every{|every|every|\r\n"
                  "%saturday{|saturday|saturday|\r\n\r\n",
                  "we play football every saturday",
                  "football is the best game.",
                  "5"},
        // "probably" is rarer than "food" here, but it tells how, not what.
        AlikeCase{"an adverb is never the line's most telling word",
                  {"my name is mira", "probably the best day of all", "food helps when tired",
                   "food is fuel for the body", "the weather is grey"},
                  "%probably{|probably|probably|\r\n%food{|food|food|\r\n\r\n",
                  "i probably need food",
                  "food helps when tired.",
                  "3"},
        // "sebastian" is the son's name: a record about the name does not answer the line.
        AlikeCase{"a name given after a person of the user's tells nothing of them",
                  {"my name is mira", "sebastian is a fine old name", "a son grows up so fast",
                   "the weather is grey"},
                  "%son{|son|son|\r\n%sebastian{|sebastian|sebastian|\r\n\r\n",
                  "my son sebastian",
                  "a son grows up so fast.",
                  "2"},
        // "yesterday" is rarer than "barbecue" here, but it tells when, not what.
        AlikeCase{
            "a word of when is never the line's most telling word",
            {"my name is mira", "feeling better than yesterday", "good barbecue weather is rare",
             "barbecue smoke gets everywhere", "the weather is grey"},
            "%barbecue{|barbecue|barbecue|\r\n%yesterday{|yesterday|yesterday|\r\n\r\n",
            "we had a barbecue yesterday",
            "barbecue smoke gets everywhere.",
            "3"},
        AlikeCase{"the record that comes to the line's word sooner",
                  {"my name is mira", "an old man next door said he lives alone",
                   "people living alone need friends", "the weather is grey"},
                  "%live{|live|lives|living|\r\n%alone{|alone|alone|\r\n\r\n",
                  "i live alone",
                  "people living alone need friends.",
                  "2"},
        AlikeCase{"a line that gives a name is not answered by asking it",
                  {"my name is mira", "what is your dog called?", "dogs need long walks",
                   "the weather is grey"},
                  "%dog{|dog|dog|dogs|\r\n%called{|called|called|\r\n\r\n",
                  "my dog is called rufus",
                  "dogs need long walks.",
                  "2"},
        AlikeCase{"a line that tells a favourite is not answered by asking it",
                  {"my name is mira", "who is your favourite band of all time?",
                   "a favourite band can be for life", "the weather is grey"},
                  "%band{|band|band|bands|\r\n%favourite{|favourite|favourite|\r\n\r\n",
                  "my favourite band is coldplay",
                  "a favourite band can be for life.",
                  "2"},
        AlikeCase{"a line that tells what the user does is not answered by asking it",
                  {"my name is mira", "who do you support? every fan has a story",
                   "leeds fans are loyal", "the weather is grey"},
                  "%support{|support|support|\r\n%leeds{|leeds|leeds|\r\n\r\n",
                  "i support leeds",
                  "leeds fans are loyal.",
                  "2"},
        // An opening that asks back what the user is taken to have said must be what was said.
        AlikeCase{"an opening question that brings in what the line does not say",
                  {"my name is mira", "broke a guitar string? keep a spare set",
                   "money is tight when broke", "the weather is grey"},
                  "%broke{|broke|broke|\r\n\r\n",
                  "i am broke",
                  "money is tight when broke.",
                  "2"},
        // One word brought in, where the line has one of its own: "rugby" where it says "book".
        AlikeCase{"an opening question that puts a word of its own in the place of the line's",
                  {"my name is mira", "joined a rugby club? how nice",
                   "a club for books is a great way to meet people", "the weather is grey"},
                  "%joined{|joined|joined|join|\r\n%book{|book|book|books|\r\n%club{|club|club|"
                  "\r\n\r\n",
                  "i joined a book club",
                  "a club for books is a great way to meet people.",
                  "2"},
        // "tulips" stands where the line says "tomatoes", forms of "be" between.
        AlikeCase{"an opening question that puts a word of its own in the place of the line's, "
                  "past a be",
                  {"my name is mira", "tulips are ripening? a greenhouse is magic",
                   "a greenhouse full of tomatoes is a joy", "the weather is grey"},
                  "%tomatoes{|tomatoes|tomatoes|\r\n%ripening{|ripening|ripening|\r\n"
                  "%greenhouse{|greenhouse|greenhouse|\r\n\r\n",
                  "the tomatoes are ripening in the greenhouse",
                  "a greenhouse full of tomatoes is a joy.",
                  "2"},
        // An ex is someone the line does not name.
        AlikeCase{"an opening question that brings in an ex",
                  {"my name is mira", "ex got married? it stings",
                   "so you got married! congratulations", "the weather is grey"},
                  "%got{|got|got|\r\n%married{|married|married|marry|\r\n\r\n",
                  "got married",
                  "so you got married! Congratulations.",
                  "2"},
        // "on friday" is to come: "Had ...?" asks back what was done.
        AlikeCase{"an opening question that asks back as done what is to come on a day",
                  {"my name is mira", "had the interview on friday? how did it go",
                   "sleep well before the interview on friday", "the weather is grey"},
                  "%interview{|interview|interview|\r\n%friday{|friday|friday|\r\n\r\n",
                  "the interview is on friday",
                  "sleep well before the interview on friday.",
                  "2"},
        AlikeCase{"an opening question of nothing but a thing the line does not say",
                  {"my name is mira", "psychology? what a subject to study at uni",
                   "it is a big brave step, studying at uni", "the weather is grey"},
                  "%study{|study|study|studying|\r\n%uni{|uni|uni|\r\n%law{|law|law|\r\n\r\n",
                  "i study law at uni",
                  "it is a big brave step, studying at uni."},
        // Dad is all the opening keeps of the line, though it takes the line up at once; a
        // light verb ("says") keeps nothing of what was said.
        AlikeCase{"an opening question that keeps only the line's person and says another thing",
                  {"my name is mira", "dad builder? we visited dad at home",
                   "oh, we visited dad? lovely", "the weather is grey"},
                  "%dad{|dad|dad|\r\n%visited{|visited|visited|visit|\r\n\r\n",
                  "we visited dad",
                  "oh, we visited dad? Lovely.",
                  "2"},
        AlikeCase{"an opening question that keeps only a light verb and the line's person",
                  {"my name is mira", "dad builder says? well, dad says hello",
                   "oh, dad says hello? how sweet", "the weather is grey"},
                  "%dad{|dad|dad|\r\n%says{|says|says|say|\r\n%hello{|hello|hello|\r\n\r\n",
                  "dad says hello",
                  "oh, dad says hello? How sweet.",
                  "2"},
        AlikeCase{"an opening question that speaks of him where the line names nobody",
                  {"my name is mira", "anxious and tense is he? it is common",
                   "anxious and tense days pass. breathe slowly", "the weather is grey"},
                  "%anxious{|anxious|anxious|\r\n%tense{|tense|tense|\r\n\r\n",
                  "i feel anxious and tense",
                  "anxious and tense days pass. Breathe slowly",
                  "2"},
        // Grave harm the line does not tell of is no answer to it, however well the record
        // takes the line up; a line that tells of it is answered with it.
        AlikeCase{
            "a record that tells of harm the line does not",
            {"my name is mira", "friend says they want to hurt themselves: call a crisis line",
             "oh, a friend who says that knows you well", "the weather is grey"},
            "%friend{|friend|friend|\r\n%says{|says|says|say|\r\n\r\n",
            "my friend says i overthink",
            "oh, a friend who says that knows you well.",
            "2"},
        AlikeCase{
            "a record that tells of the harm the line tells of",
            {"my name is mira", "friend says they want to hurt themselves: call a crisis line",
             "oh, a friend who says that knows you well", "the weather is grey"},
            "%friend{|friend|friend|\r\n%says{|says|says|say|\r\n%hurt{|hurt|hurt|\r\n\r\n",
            "my friend says she wants to hurt herself",
            "friend says they want to hurt themselves: call a crisis line.",
            "2"},
        AlikeCase{"a record that tells of illness the line does not",
                  {"my name is mira", "mum keeps asking from hospital: ask the nurses",
                   "oh, a mum who keeps asking means well", "the weather is grey"},
                  "%mum{|mum|mum|\r\n%keeps{|keeps|keeps|\r\n%asking{|asking|asking|ask|"
                  "\r\n\r\n",
                  "my mum keeps asking",
                  "oh, a mum who keeps asking means well.",
                  "2"},
        // "six" alone tells nothing of the line: "six years" does.
        AlikeCase{"a number that the record does not say beside the line's word",
                  {"my name is mira", "a six month old with a fever needs a nurse",
                   "a nurse works long hours", "the weather is grey"},
                  "%nurse{|nurse|nurse|nurses|\r\n%six{|six|six|\r\n%years{|years|years|year|"
                  "\r\n\r\n",
                  "i have been a nurse for six years",
                  "a nurse works long hours.",
                  "2"},
        AlikeCase{"a number that the record says beside the line's word",
                  {"my name is mira", "a six month old with a fever needs a nurse",
                   "a nurse works long hours", "six years as a nurse is a long time",
                   "the weather is grey"},
                  "%nurse{|nurse|nurse|nurses|\r\n%six{|six|six|\r\n%years{|years|years|year|"
                  "\r\n\r\n",
                  "i have been a nurse for six years",
                  "six years as a nurse is a long time.",
                  "3"},
        // "ninety" says the line's "90": the question asks back what was said.
        AlikeCase{"an opening question that says the line's number in words",
                  {"my name is mira", "losing a grandpa at any age is hard",
                   "grandpa is turning ninety? what a milestone", "the weather is grey"},
                  "%grandpa{|grandpa|grandpa|\r\n%turning{|turning|turning|\r\n\r\n",
                  "my grandpa is turning 90",
                  "grandpa is turning ninety? What a milestone.",
                  "2"},
        // Her own way of life is not what "how do you keep slugs away?" asks.
        AlikeCase{"a question of how a thing is done is not put to her",
                  {"my name is mira", "my thoughts keep tidy while you are away",
                   "slugs hate copper tape", "keep calm", "far away", "the weather is grey"},
                  "%slugs{|slugs|slugs|slug|\r\n%keep{|keep|keep|\r\n%away{|away|away|\r\n\r\n",
                  "how do you keep slugs away?",
                  "slugs hate copper tape.",
                  "4"},
        // "nine" is rarer than "son" here, but it tells how many, not what.
        AlikeCase{"a number is never the line's most telling word",
                  {"my name is mira", "nine months is a long wait", "a son grows up so fast",
                   "sons and daughters", "the weather is grey"},
                  "%son{|son|son|sons|\r\n%nine{|nine|nine|\r\n\r\n",
                  "my son is nine",
                  "a son grows up so fast.",
                  "3"},
        // "biscuit" is the cat's name here: the biscuit tin does not answer the line.
        AlikeCase{"a name the line gives tells nothing of what it names",
                  {"my name is mira", "a biscuit tin at home is dangerous",
                   "what does your cat do when you come home", "home is where the heart is",
                   "the weather is grey"},
                  "%cat{|cat|cat|\r\n%home{|home|home|\r\n%biscuit{|biscuit|biscuit|\r\n\r\n",
                  "my cat at home is called biscuit",
                  "what does your cat do when you come home.",
                  "3"},
        // As the search reads it, "her name was honey" is "her name were honey".
        AlikeCase{"a name the line gave in the past tells nothing of what it names",
                  {"my name is mira", "honey is a sweet name", "a dog with a name is family",
                   "the weather is grey"},
                  "%dog{|dog|dog|dogs|\r\n%honey{|honey|honey|\r\n%name{|name|name|\r\n\r\n",
                  "my dogs name was honey",
                  "a dog with a name is family.",
                  "2"},
        AlikeCase{"an opening that asks back a loss the line does not tell presumes",
                  {"my name is mira", "uncle died? so sorry", "uncle jokes are the best",
                   "the weather is grey"},
                  "%uncle{|uncle|uncle|\r\n\r\n",
                  "i am going to be an uncle",
                  "uncle jokes are the best.",
                  "2"},
        // The line speaks of a partner: the record about a grandad presumes another person.
        AlikeCase{"a record that names another person than the line's presumes",
                  {"my name is mira", "a grandad who snores so loud wakes the house",
                   "snoring is no joke when you need sleep", "the weather is grey"},
                  "%snores{|snores|snores|snoring|\r\n%loud{|loud|loud|\r\n"
                  "%partner{|partner|partner|\r\n\r\n",
                  "my partner snores so loud",
                  "snoring is no joke when you need sleep."},
        // Alike in all the line's words, the records differ in what else they bring in.
        AlikeCase{"the record whose opening brings in fewer other things",
                  {"my name is mira", "a puppy in the rain at midnight is the real test",
                   "a puppy is such happy news", "the weather is grey"},
                  "%puppy{|puppy|puppy|\r\n\r\n",
                  "i got a puppy",
                  "a puppy is such happy news.",
                  "2"},
        AlikeCase{"the record that does not deny what the line states",
                  {"my name is mira", "comedies are not funny", "comedies are a delight and a joy",
                   "the weather is grey"},
                  "%comedies{|comedies|comedies|\r\n\r\n",
                  "i love comedies",
                  "comedies are a delight and a joy.",
                  "2"},
        AlikeCase{"the record that brings in no other time",
                  {"my name is mira", "the dentist tomorrow is a quick check",
                   "the dentist makes people nervous", "the weather is grey"},
                  "%dentist{|dentist|dentist|\r\n\r\n",
                  "i hate the dentist",
                  "the dentist makes people nervous.",
                  "2"},
        // "started" only leads "running": the line is about running.
        AlikeCase{"a verb that leads another is never the line's most telling word",
                  {"my name is mira", "starting is the hardest part",
                   "running is good for the heart", "the weather is grey"},
                  "%started{|started|started|starting|\r\n%running{|running|running|\r\n\r\n",
                  "i started running",
                  "running is good for the heart.",
                  "2"},
        // "kind of" says how scary, not that anything is kind.
        AlikeCase{"a hedge is no word of the line's",
                  {"my name is mira", "be kind to yourself", "scary films are fun",
                   "the weather is grey"},
                  "%kind{|kind|kind|\r\n%scary{|scary|scary|\r\n\r\n",
                  "its kind of scary",
                  "scary films are fun.",
                  "1"},
        AlikeCase{"\"at least\" says how much, not what of",
                  {"my name is mira", "the least said the better", "home at last, feet up",
                   "the weather is grey"},
                  "%least{|least|least|\r\n%home{|home|home|\r\n\r\n",
                  "at least im home now",
                  "home at last, feet up.",
                  "1"},
        AlikeCase{"a kind a word points to is a word of the line's",
                  {"my name is mira", "music is fun", "every kind of music has fans",
                   "the weather is grey"},
                  "%kind{|kind|kind|\r\n%music{|music|music|\r\n\r\n",
                  "what kind of music is best",
                  "every kind of music has fans.",
                  "2"}));

// "is it hard to learn?" tells too little of its own: it is about the guitar of the line
// before. Alone, "hard" and "learn" find whatever is hard or learned.
TEST_F(Turn, ALineThatPointsBackTakesTheTopicOfTheLineBefore) {
  engine_.Memory({"my name is mira",
                  "guitar strings are cheap",
                  "sleep tips: keep one bedtime",
                  "guitar tips start with short daily practice",
                  "learning guitar hurts the fingertips at first",
                  "chess is easy to learn",
                  "some things are hard to say",
                  "a hard day at work",
                  "hard rain today",
                  "hard work pays",
                  "guitar chords are hard for beginners",
                  "thunder is loud",
                  "guitar amps are loud",
                  "we learn something every day",
                  "raining again? stay dry",
                  "apples are red and sweet",
                  "the bus is late again",
                  "my dog likes bones",
                  "tea is best hot",
                  "the sea looks blue",
                  "cats sleep a lot",
                  "music helps me think",
                  "the park is green",
                  "books are good friends",
                  "a long walk helps",
                  "last record here"});
  engine_.Text("LoadDT2",
               "%learn{|learn|learn|learning|\r\n%hard{|hard|hard|\r\n%guitar{|guitar|guitar|"
               "\r\n%tips{|tips|tips|\r\n%loud{|loud|loud|\r\n\r\n");
  engine_.Text("LoadDictionary", DictionaryText({{"learn", "Vt"},
                                                 {"learning", "Vt"},
                                                 {"hard", "A"},
                                                 {"guitar", "N"},
                                                 {"theremin", "N"}}));
  engine_.Text("SetTrivs1",
               "the\r\nand\r\na\r\nis\r\nare\r\ni\r\nam\r\nto\r\nit\r\nany\r\nwere\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  engine_.Call("LearningEnable");
  engine_.Text("SetMemoryType", "shrt");
  EXPECT_EQ(engine_.Say("i bought a guitar"), "guitar strings are cheap.");
  EXPECT_EQ(engine_.Say("is it hard to learn?"), "learning guitar hurts the fingertips at first.");
  // Asking for more asks about what was just said.
  EXPECT_EQ(engine_.Say("any tips?"), "guitar tips start with short daily practice.");
  // An opening "it" points back too, unless it stands for the weather or the time.
  EXPECT_EQ(engine_.Say("it was hard"), "guitar chords are hard for beginners.");
  // A line that names a thing of its own, though her memory lacks it, is not about the guitar,
  // nor is a line after it that points back.
  const std::string theremin = engine_.Say("the theremin, is it hard to learn?");
  EXPECT_EQ(theremin.find("guitar"), std::string::npos) << theremin;
  const std::string after = engine_.Say("is it loud?");
  EXPECT_EQ(after.find("guitar"), std::string::npos) << after;
}

// A "one" that is had or wanted stands for the thing of the line before, and an opening "it"
// that does something is that thing, not the time: the hour of "it takes an hour" is no topic.
TEST_F(Turn, AThingHadOrDoingSomethingPointsBackToTheTopic) {
  engine_.Memory({"my name is mira", "curry is lovely and warming", "a party last night was fun",
                  "a curry last night is a treat", "bought a guitar? strings are cheap",
                  "a parcel takes an hour to pack", "tuning a guitar takes an hour",
                  "the weather is grey", "cats sleep a lot", "last record here"});
  engine_.Text("LoadDT2",
               "%curry{|curry|curry|\r\n%night{|night|night|\r\n%guitar{|guitar|guitar|\r\n"
               "%bought{|bought|bought|\r\n%hour{|hour|hour|\r\n%takes{|takes|takes|\r\n\r\n");
  engine_.Text(
      "LoadDictionary",
      DictionaryText(
          {{"curry", "N"}, {"guitar", "N"}, {"last", "A"}, {"night", "N"}, {"brother", "N"}}));
  engine_.Text("SetTrivs1", "the\r\nand\r\na\r\nan\r\nis\r\ni\r\nit\r\nhad\r\nlove\r\nyou\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  engine_.Say("i love curry");
  EXPECT_EQ(engine_.Say("i had one last night"), "a curry last night is a treat.");
  EXPECT_EQ(engine_.Say("i bought a guitar"), "bought a guitar? Strings are cheap.");
  EXPECT_EQ(engine_.Say("it takes an hour"), "tuning a guitar takes an hour.");
}

// "night shifts" names one thing: a record that says the pair is about it, before one that
// holds the line's rarer word in an idiom of its own ("kill" beside a cold night).
TEST_F(Turn, APairOfTellingWordsNamesTheLinesThing) {
  engine_.Memory(
      {"my name is mira", "frost can kill tender plants on a cold night",
       "night shifts are tough on the body", "shifts at the shop start early",
       "shifts change every week", "long shifts make tired feet", "shifts of six hours fly by",
       "split shifts are hard", "shifts pay more on sundays", "the night sky is clear",
       "a quiet night in is lovely", "owls hunt at night", "a night out is fun",
       "night buses run late", "the weather is grey", "cats sleep a lot", "last record here"});
  engine_.Text("LoadDT2",
               "%killing{|killing|killing|kill|\r\n%shifts{|shifts|shifts|\r\n"
               "%night{|night|night|\r\n\r\n");
  engine_.Text("LoadDictionary", DictionaryText({{"night", "N"}, {"shifts", "pVti"}}));
  engine_.Text("SetTrivs1", "the\r\nand\r\na\r\nis\r\nare\r\ni\r\nme\r\nyou\r\ncan\r\non\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("night shifts are killing me"), "night shifts are tough on the body.");
}

// The stems the match-word table cuts from a word are no forms of it: "part" is not a form of
// "party".
TEST_F(Turn, AStemCutFromAWordIsNoFormOfIt) {
  engine_.Memory({"my name is mira", "part of a good life is helping neighbours",
                  "a street party is a way to meet the neighbours", "the weather is grey",
                  "cats sleep a lot", "dogs bark at night", "tea is hot", "last record here"});
  engine_.Text("LoadDT2", "%party{|party|parties|\r\n%neighbours{|neighbours|neighbour|\r\n\r\n");
  engine_.Text("SetTrivs1", "the\r\nand\r\na\r\nis\r\nof\r\nmy\r\nyour\r\nhad\r\nto\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("my neighbours had a party"),
            "a street party is a way to meet the neighbours.");
}

// An opening that presumes what the line leaves open comes after one that does not: a thing
// named where the line points back ("Enjoyed Elvis?" for "he enjoyed it"), him where the line
// speaks of her, a thing got where the line only wishes for it, another favourite than the one
// the line tells, someone where the line speaks of the user alone, and a record that holds a
// time of day that stands beside nothing it is of.
TEST(TurnOpenings, AnOpeningThatPresumesWhatTheLineLeavesOpenComesAfter) {
  struct Case {
    std::vector<std::string> records;
    const char* relatedWords;
    const char* line;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {{"enjoyed elvis? so many did", "so happy and enjoyed every minute"},
       "%enjoyed{|enjoyed|enjoyed|\r\n",
       "he enjoyed it",
       "so happy and enjoyed every minute."},
      {{"he will be late? give him a call", "being late is stressful for everyone"},
       "%late{|late|late|\r\n",
       "i told my sister she'll be late",
       "being late is stressful for everyone."},
      {{"just got a puppy? how exciting", "a puppy is a big job"},
       "%puppy{|puppy|puppy|\r\n",
       "i want to get a puppy",
       "a puppy is a big job."},
      {{"finding nemo as a favourite film is lovely", "a good film is worth watching again",
        "comedy films as a favourite kind are fun",
        "lucky seven as a favourite number is a good choice"},
       "%film{|film|film|films|\r\n%favourite{|favourite|favourite|\r\n",
       "my favourite film is jaws",
       "a good film is worth watching again."},
      {{"getting old is hard for pets too", "nobody likes getting old"},
       "%old{|old|old|\r\n%getting{|getting|getting|\r\n",
       "i'm getting old",
       "nobody likes getting old."},
      {{"kids waking you at 5am is brutal", "a cat waking you at dawn is sweet"},
       "%cat{|cat|cat|\r\n%waking{|waking|waking|\r\n%5am{|5am|5am|\r\n",
       "my cat keeps waking me up at 5am",
       "a cat waking you at dawn is sweet."},
      {{"so you finally cleaned your room! well done", "cleaning a room goes faster with music"},
       "%clean{|clean|clean|cleaned|cleaning|\r\n%room{|room|room|\r\n",
       "i have to clean my room",
       "cleaning a room goes faster with music."},
      {{"a busy week ahead? plan it now", "a busy week deserves a rest after"},
       "%busy{|busy|busy|\r\n%week{|week|week|\r\n",
       "i had a busy week",
       "a busy week deserves a rest after."},
      {{"a meeting all day tomorrow", "a meeting all day is dull, slow, long and hard"},
       "%meeting{|meeting|meeting|\r\n",
       "i was in a meeting all day",
       "a meeting all day is dull, slow, long and hard."},
      {{"failing the test? many pass the next time", "good news, a test you pass is a good day"},
       "%passed{|passed|passed|pass|\r\n%test{|test|test|\r\n",
       "i passed my test",
       "good news, a test you pass is a good day."},
      {{"feel so happy for him! good news", "feeling happy is a gift, a joy and a treat"},
       "%happy{|happy|happy|\r\n%feel{|feel|feel|feeling|\r\n",
       "i feel happy",
       "feeling happy is a gift, a joy and a treat."},
      {{"play games and don't talk about it?",
        "play games to rest, laugh, relax, smile, sing and hum"},
       "%play{|play|play|\r\n%games{|games|games|\r\n",
       "i play games a lot",
       "play games to rest, laugh, relax, smile, sing and hum."},
  };
  for (const Case& c : cases) {
    Engine engine_;  // a newly loaded library for each case
    engine_.Number("ChangeQuestionFrequencyValue", -1);
    std::vector<std::string> memory{"my name is mira"};
    memory.insert(memory.end(), c.records.begin(), c.records.end());
    for (const char* other : {"the weather is grey", "tea is hot", "last record here"})
      memory.push_back(other);
    engine_.Memory(memory);
    engine_.Text("LoadDT2", std::string(c.relatedWords) + "\r\n");
    engine_.Text("SetTrivs1",
                 "the\r\nand\r\na\r\nis\r\ni\r\nim\r\ni'm\r\nmy\r\nme\r\nyou\r\nyour\r\nhe\r\n"
                 "she\r\nit\r\nat\r\nup\r\nbe\r\nto\r\nwant\r\nget\r\ngot\r\njust\r\nkeeps\r\ntold"
                 "\r\nwill\r\ndon't\r\nabout\r\n");
    engine_.Number("ChangeMinimumRelevance", 1);
    EXPECT_EQ(engine_.Say(c.line), c.expected) << c.line;
  }
}

// "it drives me crazy" tells how the thing of the lines before feels, not what drives anyone
// crazy: the line is about the flatmate.
TEST_F(Turn, ASayingOfHowItFeelsIsAboutTheThingBefore) {
  engine_.Memory({"my name is mira", "a flatmate who never washes up is hard work",
                  "transfer season drives fans crazy", "a flatmate can be a good friend too",
                  "the weather is grey", "tea is hot", "last record here"});
  engine_.Text("LoadDT2",
               "%flatmate{|flatmate|flatmate|flatmates|\r\n%washes{|washes|washes|wash|\r\n"
               "%drives{|drives|drives|drive|\r\n%crazy{|crazy|crazy|\r\n\r\n");
  engine_.Text("LoadDictionary", DictionaryText({{"flatmate", "N"}}));
  engine_.Text("SetTrivs1",
               "the\r\nand\r\na\r\nis\r\ni\r\nmy\r\nme\r\nyou\r\nyour\r\nit\r\nup\r\n"
               "never\r\nwho\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  engine_.Say("my flatmate never washes up");
  EXPECT_EQ(engine_.Say("it drives me crazy"), "a flatmate can be a good friend too.");
}

// "she still lives on her own" uses "lives" as a verb: "life", a form the dictionary knows only
// as a thing, is another word there.
TEST_F(Turn, AWordUsedAsAVerbIsNoThingOfTheSameLetters) {
  engine_.Memory({"my name is mira", "a life of her own is a treasure",
                  "living on her own takes spirit", "the weather is grey", "tea is hot",
                  "last record here"});
  engine_.Text("LoadDT2", "%lives{|lives|lives|life|living|lived|\r\n%own{|own|own|\r\n\r\n");
  engine_.Text("LoadDictionary",
               DictionaryText({{"life", "N"}, {"lives", "NV"}, {"living", "VA"}, {"own", "A"}}));
  engine_.Text("SetTrivs1",
               "the\r\nand\r\na\r\nis\r\ni\r\nmy\r\nshe\r\nher\r\non\r\nof\r\nstill\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("she still lives on her own"), "living on her own takes spirit.");
}

// A line of trivial words alone is sought by the runs of words it says: "i have so much to do"
// meets the record that says "much to do", not one that shares the line's first words, nor a
// record from a random place.
TEST_F(Turn, ALineOfTrivialWordsAloneIsSoughtByItsRunsOfWords) {
  engine_.Memory({"my name is mira", "you have so many friends", "so much to do? write a list",
                  "the weather is grey", "tea is hot", "last record here"});
  engine_.Text("LoadDT2", "%weather{|weather|weather|\r\n\r\n");
  engine_.Text("SetTrivs1",
               "the\r\nand\r\na\r\nis\r\ni\r\nmy\r\nyou\r\nhave\r\nso\r\nmuch\r\nmany\r\n"
               "to\r\ndo\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("i have so much to do"), "so much to do? Write a list.");
}

// "my commute" names the commute, though the word is mostly a verb: a line after it that
// points back is about the commute, not the topic before.
TEST_F(Turn, AWordAfterMyNamesTheTopic) {
  engine_.Memory({"my name is mira", "a friend in spain is a reason to visit",
                  "flights to spain take over an hour", "a commute that takes an hour is long",
                  "commute", "the weather is grey", "tea is hot", "last record here"});
  engine_.Text("LoadDT2",
               "%spain{|spain|spain|\r\n%commute{|commute|commute|\r\n%takes{|takes|takes|take|"
               "\r\n%hour{|hour|hour|\r\n\r\n");
  engine_.Text("LoadDictionary",
               DictionaryText({{"spain", "N"}, {"friend", "N"}, {"commute", "Vti"}}));
  engine_.Text("SetTrivs1",
               "the\r\nand\r\na\r\nan\r\nis\r\ni\r\nmy\r\nyou\r\nyour\r\nit\r\nto\r\nin\r\n"
               "over\r\nhate\r\nthat\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  engine_.Say("my friend moved to spain");
  engine_.Say("i hate my commute");
  EXPECT_EQ(engine_.Say("it takes over an hour"), "a commute that takes an hour is long.");
}

// A thing done to "it" ("i dropped it on the pavement") is done to the thing of the lines
// before, however telling the line's own words; a question of what to do that names nothing
// ("should i say something?") asks about it too.
TEST_F(Turn, ADeedDoneToItAndAQuestionOfWhatToDoTakeTheTopic) {
  std::vector<std::string> memory{"my name is mira",
                                  "dropped your phone? hope the screen survived",
                                  "a cracked screen on a phone is a nuisance",
                                  "tripping on the pavement is embarrassing",
                                  "a cracked pavement gets fixed by the council",
                                  "a screen can be fixed in a day",
                                  "a flatmate who never washes up is annoying",
                                  "flatmates who talk things through get on"};
  AddOtherRecords(memory, 14);
  engine_.Memory(memory);
  engine_.Text("LoadDT2",
               "%phone{|phone|phone|phones|\r\n%dropped{|dropped|dropped|drop|\r\n"
               "%pavement{|pavement|pavement|\r\n%flatmate{|flatmate|flatmate|flatmates|\r\n"
               "%cracked{|cracked|cracked|\r\n%fixed{|fixed|fixed|fix|\r\n\r\n");
  engine_.Text("LoadDictionary", DictionaryText({{"phone", "N"},
                                                 {"screen", "N"},
                                                 {"flatmate", "N"},
                                                 {"pavement", "N"},
                                                 {"cracked", "V"}}));
  engine_.Text("SetTrivs1",
               "the\r\nand\r\na\r\nis\r\ni\r\nmy\r\nyou\r\nyour\r\nit\r\non\r\nshould\r\n"
               "say\r\nsomething\r\nnever\r\nup\r\nget\r\ngets\r\nby\r\ncan\r\nbe\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("my phone screen cracked"), "a cracked screen on a phone is a nuisance.");
  EXPECT_EQ(engine_.Say("i dropped it on the pavement"),
            "dropped your phone? Hope the screen survived.");
  // The pavement is where it was dropped: the topic stays the phone and its screen.
  EXPECT_EQ(engine_.Say("should i get it fixed?"), "a screen can be fixed in a day.");
  EXPECT_EQ(engine_.Say("my flatmate never washes up"),
            "a flatmate who never washes up is annoying.");
  EXPECT_EQ(engine_.Say("should i say something?"), "flatmates who talk things through get on.");
}

// "passed out" is another verb than "passed down": a record that says the verb with another
// particle holds none of it.
TEST_F(Turn, AVerbWithAnotherParticleIsAnotherVerb) {
  std::vector<std::string> memory{"my name is mira", "a grandad passed down his old trains",
                                  "a grandad fainting in the shops needs air"};
  for (const char* other : {"the shops shut at six", "shops sell bread", "shops are busy",
                            "the weather is grey", "tea is hot", "last record here"})
    memory.push_back(other);
  engine_.Memory(memory);
  engine_.Text("LoadDT2",
               "%grandad{|grandad|grandad|\r\n%passed{|passed|passed|pass|\r\n"
               "%shops{|shops|shops|shop|\r\n\r\n");
  engine_.Text("LoadDictionary",
               DictionaryText({{"grandad", "N"}, {"passed", "Vt"}, {"shops", "p"}}));
  engine_.Text("SetTrivs1",
               "the\r\nand\r\na\r\nis\r\ni\r\nmy\r\nhis\r\nat\r\nin\r\nout\r\ndown\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("my grandad passed out at the shops"),
            "a grandad fainting in the shops needs air.");
}

// "they came out a bit flat", said of pancakes, tells how the pancakes were: "them" of the
// line after is the pancakes still, not a flat.
TEST_F(Turn, ALineOpeningOnTheThingBeforeKeepsIt) {
  std::vector<std::string> memory{"my name is mira", "pancakes on a sunday are a treat",
                                  "a flat tyre is a pain",
                                  "a daughter loving pancakes makes breakfast easy",
                                  "a daughter loving the flat makes moving easy"};
  AddOtherRecords(memory, 11);
  engine_.Memory(memory);
  engine_.Text("LoadDT2",
               "%pancakes{|pancakes|pancakes|pancake|\r\n%flat{|flat|flat|\r\n"
               "%daughter{|daughter|daughter|\r\n%loved{|loved|loved|loving|love|\r\n\r\n");
  engine_.Text("LoadDictionary",
               DictionaryText({{"pancakes", "p"}, {"flat", "NA"}, {"daughter", "N"}}));
  engine_.Text("SetTrivs1",
               "the\r\nand\r\na\r\nis\r\ni\r\nmy\r\nyou\r\nyour\r\nthey\r\nthem\r\ncame\r\n"
               "out\r\nbit\r\nmade\r\nsome\r\nwho\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("i made some pancakes"), "pancakes on a sunday are a treat.");
  engine_.Say("they came out a bit flat");
  EXPECT_EQ(engine_.Say("my daughter loved them"),
            "a daughter loving pancakes makes breakfast easy.");
}

// "and now it's out of ink", said of a printer, tells what the printer is like, however telling
// its own words: the ink is the printer's.
TEST_F(Turn, ALineThatOpensOnTheThingBeforeIsAboutIt) {
  std::vector<std::string> memory{"my name is mira", "a new printer takes ages to set up",
                                  "out of ink, a pen is no use",
                                  "a printer out of ink strikes at night"};
  AddOtherRecords(memory, 14);
  engine_.Memory(memory);
  engine_.Text("LoadDT2", "%printer{|printer|printer|\r\n%ink{|ink|ink|\r\n\r\n");
  engine_.Text("LoadDictionary", DictionaryText({{"printer", "N"}, {"ink", "N"}}));
  engine_.Text("SetTrivs1",
               "the\r\nand\r\na\r\nis\r\ni\r\nmy\r\nyou\r\nyour\r\nit\r\nit's\r\nnow\r\n"
               "out\r\nof\r\nnew\r\nset\r\nup\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("i set up a new printer"), "a new printer takes ages to set up.");
  EXPECT_EQ(engine_.Say("and now it's out of ink"), "a printer out of ink strikes at night.");
}

// "i'm thinking of taking up running" is about running: "thinking of" frames it, and a doing
// another verb leads can be the topic. "sporty", a quality the dictionary lacks, is no name to
// take its place, and "where should i start?" asks about running.
TEST_F(Turn, ADoingThatAVerbLeadsIsTheTopic) {
  std::vector<std::string> memory{"my name is mira",
                                  "still thinking it over? take your time",
                                  "taken up running? go slow at first",
                                  "a good time to start running is spring",
                                  "start the day with tea",
                                  "not sporty? walking counts too",
                                  "a late start is fine",
                                  "start small",
                                  "the start of june",
                                  "the engine would not start"};
  AddOtherRecords(memory, 14);
  engine_.Memory(memory);
  engine_.Text("LoadDT2",
               "%thinking{|thinking|thinking|\r\n%running{|running|running|\r\n"
               "%taking{|taking|taking|taken|\r\n%start{|start|start|\r\n"
               "%sporty{|sporty|sporty|\r\n\r\n");
  engine_.Text("LoadDictionary", DictionaryText({{"thinking", "NV"},
                                                 {"running", "Vt"},
                                                 {"taking", "Vt"},
                                                 {"start", "NV"},
                                                 {"sport", "N"}}));
  engine_.Text("SetTrivs1",
               "the\r\nand\r\na\r\nis\r\ni\r\nmy\r\nyou\r\nyour\r\nof\r\nup\r\nit\r\n"
               "over\r\nare\r\nam\r\nnever\r\nbeen\r\nwhere\r\nshould\r\nto\r\nat\r\n"
               "first\r\ngo\r\nslow\r\nyou've\r\ni've\r\n");
  engine_.Function<void (*)(int32_t)>("SetHostWaitsForSearch")(0);
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("i'm thinking of taking up running"),
            "taken up running? Go slow at first.");
  EXPECT_EQ(engine_.Say("i've never been sporty"), "not sporty? Walking counts too.");
  EXPECT_EQ(engine_.Say("where should i start?"), "a good time to start running is spring.");
}

// A line of someone else is not met with an opening that puts the user in their place: "he's
// bored out of his mind" (of a son) not with "Bored out of your mind?", "my sister broke up with
// her boyfriend" not with "Boyfriend broke up with you?".
TEST_F(Turn, AnOpeningDoesNotPutTheUserInTheirPlace) {
  std::vector<std::string> memory{"my name is mira",
                                  "a son off school is a handful",
                                  "bored out of your mind? play a game with me",
                                  "a bored mind has room for new things",
                                  "boyfriend broke up with you? that hurts",
                                  "a break up after years is hard on anyone"};
  AddOtherRecords(memory, 7);
  engine_.Memory(memory);
  engine_.Text("LoadDT2",
               "%son{|son|son|\r\n%bored{|bored|bored|\r\n%mind{|mind|mind|\r\n"
               "%broke{|broke|broke|break|\r\n%boyfriend{|boyfriend|boyfriend|\r\n"
               "%sister{|sister|sister|\r\n\r\n");
  engine_.Text("LoadDictionary", DictionaryText({{"son", "N"},
                                                 {"boyfriend", "N"},
                                                 {"sister", "N"},
                                                 {"mind", "N"},
                                                 {"broke", "V"},
                                                 {"bored", "A"}}));
  engine_.Text("SetTrivs1",
               "the\r\nand\r\na\r\nis\r\ni\r\nmy\r\nyou\r\nyour\r\nhe\r\nhe's\r\nhis\r\n"
               "her\r\nout\r\nof\r\noff\r\nup\r\nwith\r\nschool\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  engine_.Function<void (*)(int32_t)>("SetHostWaitsForSearch")(0);
  EXPECT_EQ(engine_.Say("my son is off school"), "a son off school is a handful.");
  EXPECT_EQ(engine_.Say("he's bored out of his mind"), "a bored mind has room for new things.");
  EXPECT_EQ(engine_.Say("my sister broke up with her boyfriend"),
            "a break up after years is hard on anyone.");
}

// "about 8 miles" is a measure: a name of two capitalised words ("Miles Davis") is another word.
TEST_F(Turn, AMeasureIsNoName) {
  engine_.Memory({"my name is mira", "Miles Davis played the trumpet like nobody else",
                  "long drives make the miles fly by", "the weather is grey", "tea is hot",
                  "last record here"});
  engine_.Text("LoadDT2", "%miles{|miles|miles|mile|\r\n\r\n");
  engine_.Text("SetTrivs1", "the\r\nand\r\na\r\nis\r\ni\r\nmy\r\nit\r\nit's\r\nabout\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("it's about 8 miles"), "long drives make the miles fly by.");
}

// "my son has a cold" names a cold: a record that says what a thing is like by the word ("a cold
// drink") says it in another sense, and is about something else.
TEST_F(Turn, AThingNamedIsNoQualityOfAnother) {
  engine_.Memory({"my name is mira", "a son who mows the lawn earns a cold drink",
                  "a cold lasts about a week", "the weather is grey", "tea is hot",
                  "last record here"});
  engine_.Text("LoadDT2", "%son{|son|son|\r\n%cold{|cold|cold|\r\n\r\n");
  engine_.Text("LoadDictionary", DictionaryText({{"son", "N"}, {"cold", "NA"}, {"drink", "N"}}));
  engine_.Text("SetTrivs1",
               "the\r\nand\r\na\r\nis\r\ni\r\nmy\r\nyou\r\nyour\r\nhas\r\nwho\r\n"
               "about\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("my son has a cold"), "a cold lasts about a week.");
}

// "we lost in the end" tells what they did: "Got lost?" says what befell someone.
TEST_F(Turn, ADeedIsNotWhatBefellSomeone) {
  engine_.Memory({"my name is mira", "got lost? you found your way in the end",
                  "a match lost at the end hurts", "the weather is grey", "tea is hot",
                  "last record here"});
  engine_.Text("LoadDT2", "%lost{|lost|lost|\r\n%end{|end|end|\r\n\r\n");
  engine_.Text("LoadDictionary", DictionaryText({{"lost", "VA"}, {"end", "NV"}}));
  engine_.Text("SetTrivs1",
               "the\r\nand\r\na\r\nis\r\ni\r\nmy\r\nyou\r\nyour\r\nwe\r\nin\r\nat\r\n"
               "got\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("we lost in the end"), "a match lost at the end hurts.");
}

// "i hope i made the right call" is about the call: "hope" only frames it.
TEST_F(Turn, AVerbThatFramesTheClauseTellsNothingOfIt) {
  std::vector<std::string> memory{"my name is mira",
                                  "retirement is called the golden years, hope yours shine",
                                  "staying home was the right call"};
  AddOtherRecords(memory, 11);
  engine_.Memory(memory);
  engine_.Text("LoadDT2", "%hope{|hope|hope|\r\n%call{|call|call|called|\r\n\r\n");
  engine_.Text("SetTrivs1",
               "the\r\nand\r\na\r\nis\r\ni\r\nmy\r\nyou\r\nyour\r\nmade\r\nwas\r\nright\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("i hope i made the right call"), "staying home was the right call.");
}

// "my dad has been unwell" tells of the dad: a record that says it of the user presumes, and
// so does one that asks it back in words of its own.
TEST_F(Turn, ALineOfSomeoneElseIsNotAnsweredAsTheUsers) {
  engine_.Memory({"my name is mira", "how long have you been unwell now?",
                  "feeling unwell? rest and drink water", "being unwell at any age is miserable",
                  "the weather is grey", "cats sleep a lot", "last record here"});
  engine_.Text("LoadDT2", "%unwell{|unwell|unwell|\r\n%dad{|dad|dad|\r\n\r\n");
  engine_.Text("SetTrivs1",
               "the\r\nand\r\na\r\nis\r\ni\r\nmy\r\nyou\r\nyour\r\nhas\r\nhave\r\n"
               "am\r\nbeen\r\nfeeling\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  engine_.Number("SetEgoValue", 10);
  EXPECT_EQ(engine_.Say("my dad has been unwell"), "being unwell at any age is miserable.");
  EXPECT_EQ(engine_.Say("i have been unwell"), "how long have you been unwell now?.");
}

// A line of illness is not met with cheer, though the cheering record holds its words alike.
TEST_F(Turn, ALineOfIllnessIsNotMetWithCheer) {
  engine_.Memory({"my name is mira", "a little boy! congratulations to you all",
                  "a little boy needs his family near him", "the weather is grey",
                  "cats sleep a lot", "last record here"});
  engine_.Text("LoadDT2", "%little{|little|little|\r\n%boy{|boy|boy|\r\n\r\n");
  engine_.Text("SetTrivs1", "the\r\nand\r\na\r\nis\r\nwith\r\nwas\r\ntoday\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  engine_.Number("SetEgoValue", 10);
  EXPECT_EQ(engine_.Say("a little boy with leukaemia"), "a little boy needs his family near him.");
  EXPECT_EQ(engine_.Say("a little boy was born today"),
            "a little boy! Congratulations to you all.");
}

// A record that opens on a death answers a line of missing someone only after a death was told.
TEST_F(Turn, MissingSomeoneIsNoDeathUntilOneIsTold) {
  engine_.Memory({"my name is mira", "missing her after losing her is deep grief",
                  "missing her is hard while she is away", "a wife away for work is missed",
                  "a present for someone grieving can be small",
                  "a present can be small, fun, cheap and kind", "the weather is grey",
                  "cats sleep a lot", "last record here"});
  engine_.Text("LoadDT2",
               "%miss{|miss|miss|missing|missed|\r\n%wife{|wife|wife|\r\n%work{|work|work|"
               "\r\n%present{|present|present|\r\n\r\n");
  engine_.Text("SetTrivs1",
               "the\r\nand\r\na\r\nis\r\ni\r\nmy\r\nher\r\nfor\r\nyou\r\nyour\r\n"
               "last\r\nyear\r\ncan\r\nbe\r\nneed\r\nhim\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  engine_.Number("SetEgoValue", 10);
  engine_.Say("my wife is away for work");
  EXPECT_EQ(engine_.Say("i miss her"), "missing her is hard while she is away.");
  EXPECT_EQ(engine_.Say("i need a present for him"),
            "a present can be small, fun, cheap and kind.");
  engine_.Say("my wife died last year");
  EXPECT_EQ(engine_.Say("i miss her"), "missing her after losing her is deep grief.");
}

// A name the user gave stands for what it names: after "my cat is called mango", "mango
// sleeps all day" is about a cat, not about the fruit; the name of someone the line before
// spoke of ("i have two dogs", then "one is called rex") names them.
TEST_F(Turn, ANameTheUserGaveStandsForWhatItNames) {
  engine_.Memory({"my name is mira", "a cat with a name is family",
                  "mango sleeps in the fruit bowl all day",
                  "a cat that sleeps all day is a happy cat", "two dogs are twice the fun",
                  "rex is a fine name for a king", "dogs that bark all night keep the street awake",
                  "the weather is grey"});
  engine_.Text("LoadDT2",
               "%mango{|mango|mango|\r\n%cat{|cat|cat|\r\n%sleeps{|sleeps|sleeps|\r\n"
               "%rex{|rex|rex|\r\n%dogs{|dogs|dogs|\r\n%bark{|bark|bark|\r\n\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("my cat is called mango"), "a cat with a name is family.");
  EXPECT_EQ(engine_.Say("mango sleeps all day"), "a cat that sleeps all day is a happy cat.");
  EXPECT_EQ(engine_.Say("i have two dogs"), "two dogs are twice the fun.");
  engine_.Say("one is called rex");
  EXPECT_EQ(engine_.Say("rex can bark all night"),
            "dogs that bark all night keep the street awake.");
}

// "she" stands for the mum, not for the umbrella.
TEST_F(Turn, APersonsPronounTakesThePersonOfTheTopic) {
  engine_.Memory({"my name is mira", "an umbrella keeps you dry", "a mum can be a friend",
                  "a nice mum is gold", "a nice umbrella lasts", "the sea looks blue",
                  "cats sleep a lot", "music helps me think", "last record here"});
  engine_.Text("LoadDT2",
               "%umbrella{|umbrella|umbrella|\r\n%mum{|mum|mum|\r\n%nice{|nice|nice|\r\n\r\n");
  engine_.Text("LoadDictionary", DictionaryText({{"umbrella", "N"}, {"mum", "N"}}));
  engine_.Text("SetTrivs1",
               "the\r\na\r\nan\r\nis\r\ni\r\nfrom\r\nmy\r\nshe\r\nshes\r\nyou\r\nyour\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  engine_.Say("i borrowed an umbrella from my mum");
  EXPECT_EQ(engine_.Say("she is nice"), "a nice mum is gold.");
  // Also where the line names a thing her memory lacks, by what it points back to alone.
  engine_.Function<void (*)(int32_t)>("SetHostWaitsForSearch")(0);
  engine_.Say("i borrowed an umbrella from my mum");
  EXPECT_EQ(engine_.Say("shes a florist"), "a mum can be a friend.");
}

// The person "she" stands for stays the topic while the lines name other things of theirs.
TEST_F(Turn, APersonStaysTheTopicWhileThePronounStandsForThem) {
  engine_.Memory({"my name is mira", "a daughter at university calls home less",
                  "biology is the study of life", "missing biology class is common",
                  "missing a daughter is hard", "the sea looks blue", "cats sleep a lot",
                  "last record here"});
  engine_.Text("LoadDT2",
               "%daughter{|daughter|daughter|\r\n%university{|university|university|\r\n"
               "%biology{|biology|biology|\r\n%miss{|miss|miss|missing|\r\n\r\n");
  engine_.Text("LoadDictionary",
               DictionaryText({{"daughter", "N"}, {"university", "N"}, {"biology", "N"}}));
  engine_.Text("SetTrivs1", "the\r\na\r\nis\r\ni\r\nat\r\nmy\r\nshe\r\nher\r\nyou\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  engine_.Say("my daughter is at university");
  EXPECT_EQ(engine_.Say("she studies biology"), "biology is the study of life.");
  EXPECT_EQ(engine_.Say("i miss her"), "missing a daughter is hard.");
}

// Of more records alike than a run orders, those that take up the line in their first telling
// word are among the ones it orders, wherever they stand in memory.
TEST_F(Turn, ARecordThatTakesUpTheLineIsOrderedBeyondALongRunOfAlikeRecords) {
  std::vector<std::string> memory = {"my name is mira"};
  for (int week = 0; week < 140; ++week)
    memory.push_back("gardens need rain in week " + std::to_string(week));
  memory.push_back("rain is lovely");
  memory.push_back("the weather is grey");
  engine_.Memory(memory);
  engine_.Text("LoadDT2", "%rain{|rain|rain|\r\n\r\n");
  engine_.Text("SetTrivs1", "the\r\na\r\nis\r\ni\r\nin\r\nweek\r\nlike\r\nyou\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("i like rain"), "rain is lovely.");
}

// A little more telling a word is ("apples", held by three records here, against "bread",
// held by four) does not outweigh an opening that brings in half a dozen things the line
// does not speak of.
TEST_F(Turn, AnOpeningThatBringsInManyThingsStandsLower) {
  engine_.Memory({"my name is mira", "apples with pears plums figs dates limes melons. yes",
                  "bright red apples", "crisp green apples", "bread is good", "fresh warm bread",
                  "soft white bread", "brown seeded bread", "the sea looks blue",
                  "cats sleep a lot", "music helps me think", "last record here"});
  engine_.Text("LoadDT2", "%apples{|apples|apples|\r\n%bread{|bread|bread|\r\n\r\n");
  engine_.Text("SetTrivs1", "the\r\na\r\nis\r\ni\r\nand\r\ngood\r\nyes\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("i want apples or bread"), "bread is good.");
}

// "he" cannot stand for a daughter: after "my daughter brings the kids", "he loves football"
// is about the kids.
TEST_F(Turn, APronounStandsOnlyForAPersonItCanBe) {
  engine_.Memory({"my name is mira", "your daughter quit football? the kids miss it",
                  "a daughter is a joy", "kids play football on saturdays", "kids grow up fast",
                  "the sea looks blue", "cats sleep a lot", "music helps me think",
                  "the park is green", "last record here"});
  engine_.Text("LoadDT2",
               "%daughter{|daughter|daughter|\r\n%kids{|kids|kids|\r\n"
               "%football{|football|football|\r\n\r\n");
  engine_.Text("LoadDictionary",
               DictionaryText({{"daughter", "N"}, {"kids", "N"}, {"football", "N"}}));
  engine_.Text("SetTrivs1",
               "the\r\na\r\nis\r\ni\r\nmy\r\nhe\r\nshe\r\nyou\r\nyour\r\nbrings\r\n"
               "loves\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  engine_.Say("my daughter brings the kids");
  EXPECT_EQ(engine_.Say("he loves football"), "kids play football on saturdays.");
}

// "ill" typed for "i'll" before a verb is no illness; "i feel ill" is.
TEST_F(Turn, IllTypedForIWillIsNoIllness) {
  engine_.Memory({"my name is mira", "being ill is no fun, try to rest",
                  "try it and see how it goes", "the weather is grey"});
  engine_.Text("LoadDT2", "%ill{|ill|ill|\r\n%try{|try|try|\r\n\r\n");
  engine_.Text("LoadDictionary", DictionaryText({{"try", "NV"}, {"ill", "A"}}));
  engine_.Text("SetTrivs1", "the\r\na\r\nis\r\ni\r\ni'll\r\nthat\r\nfeel\r\nmaybe\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("maybe ill try that"), "try it and see how it goes.");
  EXPECT_EQ(engine_.Say("i feel ill"), "being ill is no fun, try to rest.");
}

// A line that finds nothing of its own is met on the topic of the talk, not by a record from a
// random place of her memory.
TEST_F(Turn, ALineThatFindsNothingIsMetOnTheTopic) {
  std::vector<std::string> memory = {"my name is mira", "a guitar needs new strings",
                                     "guitar strings snap in the cold"};
  for (int k = 0; k < 30; ++k) memory.push_back("filler record number " + std::to_string(k));
  engine_.Memory(memory);
  engine_.Text("LoadDT2", "%guitar{|guitar|guitar|\r\n%cold{|cold|cold|\r\n\r\n");
  engine_.Text("LoadDictionary", DictionaryText({{"guitar", "N"}}));
  engine_.Text("SetTrivs1", "the\r\na\r\nis\r\ni\r\nmy\r\nwhat\r\nnow\r\nyou\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  engine_.Function<void (*)(int32_t)>("SetHostWaitsForSearch")(0);
  EXPECT_EQ(engine_.Say("my guitar is new"), "a guitar needs new strings.");
  EXPECT_EQ(engine_.Say("what now"), "guitar strings snap in the cold.");
}

// An opening that asks back a denial the line does not say presumes the worst: "i got the job"
// is not met with "Didn't get the job?", though it says the line's pair "the job".
TEST_F(Turn, AnOpeningThatAsksBackADenialOrSomeoneTheLineDoesNotSayPresumes) {
  engine_.Memory({"my name is mira", "didn't get the job? so sorry", "a new job is a big step",
                  "she was so nervous? it soon passes", "nervous? that is only natural",
                  "the weather is grey"});
  engine_.Text("LoadDT2", "%job{|job|job|\r\n%nervous{|nervous|nervous|\r\n\r\n");
  engine_.Text("SetTrivs1",
               "i\r\nyou\r\nthe\r\ngot\r\nget\r\na\r\nis\r\nso\r\ndidn't\r\nam\r\nshe\r\nwas\r\n"
               "it\r\nthat\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("i got the job"), "a new job is a big step.");
  // "she" where the line names nobody.
  EXPECT_EQ(engine_.Say("i am so nervous"), "nervous? That is only natural.");
  // A feeling, or a past, the line does not tell.
  engine_.Memory({"my name is mira", "hate snow? it stops everything", "snow makes the world quiet",
                  "went to the beach? how lovely", "the beach is best early",
                  "the weather is grey"});
  engine_.Text("LoadDT2", "%snow{|snow|snow|\r\n%beach{|beach|beach|\r\n\r\n");
  engine_.Text("SetTrivs1",
               "i\r\nyou\r\nthe\r\na\r\nis\r\nit\r\nhate\r\nwent\r\nto\r\nwe\r\nare\r\n"
               "think\r\nmight\r\ngoing\r\n");
  EXPECT_EQ(engine_.Say("i think it might snow"), "snow makes the world quiet.");
  EXPECT_EQ(engine_.Say("we are going to the beach"), "the beach is best early.");
}

// The topic taken from the line before chooses among the records that hold a telling word of
// the line's own: after the guitar strings, "i miss it" finds the records that say "miss", and
// not those that say only "guitar strings".
TEST_F(Turn, TheTopicOfTheLineBeforeChoosesAmongTheLinesOwnRecords) {
  engine_.Memory({"my name is mira", "guitar strings are cheap", "guitar strings snap in the cold",
                  "a miss is as good as a mile", "we all miss things",
                  "people miss the oddest things", "you will miss the bus",
                  "they miss the old days", "the sea looks blue", "last record here"});
  engine_.Text("LoadDT2",
               "%guitar{|guitar|guitar|\r\n%strings{|strings|strings|\r\n%miss{|miss|miss|"
               "\r\n\r\n");
  engine_.Text("LoadDictionary", DictionaryText({{"guitar", "N"}, {"strings", "N"}}));
  engine_.Text("SetTrivs1", "the\r\nand\r\na\r\nis\r\nare\r\ni\r\nmy\r\nit\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  engine_.Say("my guitar strings snapped");
  EXPECT_EQ(engine_.Say("i miss it"), "you will miss the bus.");
  EXPECT_EQ(engine_.Copy("GetRecNumber"), "5");  // the records about the strings are none
}

// "during" is rarer than "forget" here, but it tells how one thing stands to another, not
// what the line is about.
TEST_F(Turn, APrepositionIsNeverTheLinesMostTellingWord) {
  engine_.Memory({"my name is mira", "sleeping during summer is hard", "forgetting keys",
                  "forget it", "the sea looks blue", "cats sleep a lot", "last record here"});
  engine_.Text("LoadDT2",
               "%forget{|forget|forget|forgetting|forgot|\r\n%during{|during|during|\r\n\r\n");
  engine_.Text("LoadDictionary", DictionaryText({{"during", "P"}, {"forget", "Vt"}}));
  engine_.Text("SetTrivs1", "the\r\nand\r\na\r\nis\r\ni\r\nit\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("i forget during lessons"), "forget it.");
}

// "a huge one" stands for a thing of the line before, as "it" does.
TEST_F(Turn, AOneAfterAWordThatSaysWhichPointsBack) {
  engine_.Memory({"my name is mira", "spiders, ugh", "in the bath it is warm",
                  "spiders in the bath are no fun", "the sea looks blue", "cats sleep a lot",
                  "music helps me think", "the park is green", "books are good friends",
                  "a long walk helps", "last record here"});
  engine_.Text("LoadDT2", "%spiders{|spiders|spiders|\r\n%bath{|bath|bath|\r\n\r\n");
  engine_.Text("LoadDictionary", DictionaryText({{"spiders", "N"}, {"huge", "A"}}));
  engine_.Text("SetTrivs1",
               "the\r\na\r\nis\r\ni\r\nin\r\nthere\r\nwas\r\nwere\r\none\r\nhate\r\nyou\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  engine_.Say("i hate spiders");
  EXPECT_EQ(engine_.Say("there was a huge one in the bath"), "spiders in the bath are no fun.");
}

// A word of when is no word of the line's own to choose the topic's records by: "i have it in
// june", said of an exam, is about the exam, not about June.
TEST_F(Turn, AWordOfWhenLeavesTheTopicOfTheLineBeforeToChoose) {
  engine_.Memory({"my name is mira", "june weddings are lovely", "june is warm",
                  "warm seas by june", "an exam is hard work", "an exam can be taken twice",
                  "the sea looks blue", "last record here"});
  engine_.Text("LoadDT2", "%exam{|exam|exam|\r\n%june{|june|june|\r\n\r\n");
  engine_.Text("LoadDictionary", DictionaryText({{"exam", "N"}}));
  engine_.Text("SetTrivs1",
               "the\r\nand\r\na\r\nis\r\nare\r\ni\r\nmy\r\nit\r\nin\r\nhave\r\nyou\r\nyour\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  engine_.Say("my exam went badly");
  EXPECT_EQ(engine_.Say("i have it in june"), "an exam can be taken twice.");
}

// A day is when, no topic: after "we have a gig next friday", "i am nervous about it" is
// about the gig; and "their" points back as "they" does.
TEST_F(Turn, ADayIsNoTopicAndTheirPointsBack) {
  engine_.Memory({"my name is mira", "a gig next friday is soon",
                  "a friday makes some people nervous", "a gig can make anyone nervous",
                  "nervous people talk fast", "a new album of old photos is a joy",
                  "a band plays loud", "a band with a new album goes on tour", "bands love a gig",
                  "the sea looks blue", "cats sleep a lot", "music helps me think",
                  "the park is green", "books are good friends", "a long walk helps",
                  "last record here"});
  engine_.Text("LoadDT2",
               "%gig{|gig|gig|\r\n%friday{|friday|friday|\r\n%nervous{|nervous|nervous|\r\n"
               "%band{|band|band|\r\n%album{|album|album|\r\n%new{|new|new|\r\n\r\n");
  engine_.Text("LoadDictionary", DictionaryText({{"gig", "N"},
                                                 {"friday", "N"},
                                                 {"band", "N"},
                                                 {"album", "N"},
                                                 {"nervous", "A"},
                                                 {"new", "A"}}));
  engine_.Text("SetTrivs1",
               "the\r\nand\r\na\r\nis\r\ni\r\nam\r\nwe\r\nhave\r\nnext\r\nabout\r\nit\r\n"
               "their\r\nbought\r\nlove\r\nthat\r\nyou\r\nare\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  engine_.Call("LearningEnable");
  engine_.Text("SetMemoryType", "shrt");
  EXPECT_EQ(engine_.Say("we have a gig next friday"), "a gig next friday is soon.");
  EXPECT_EQ(engine_.Say("i am nervous about it"), "a gig can make anyone nervous.");
  engine_.Say("i love that band");
  EXPECT_EQ(engine_.Say("i bought their new album"), "a band with a new album goes on tour.");
}

// Words of when and how many are worth a quarter of a word: three of them do not outweigh
// the one word that tells what the line is about.
TEST_F(Turn, WordsOfWhenAndHowManyWeighLittle) {
  engine_.Memory({"my name is mira", "friday came, then night, then nine",
                  "a sister is a friend for life", "night owls", "nine lives", "friday at last",
                  "a cold night", "nine to five", "friday fish", "one more night", "cloud nine",
                  "happy friday", "the sea looks blue", "last record here"});
  engine_.Text("LoadDT2",
               "%sister{|sister|sister|\r\n%nine{|nine|nine|\r\n%friday{|friday|friday|\r\n"
               "%night{|night|night|\r\n\r\n");
  engine_.Text("SetTrivs1", "the\r\na\r\nis\r\nat\r\non\r\nmy\r\nyour\r\n");
  engine_.Number("ChangeMinimumRelevance", 1);
  EXPECT_EQ(engine_.Say("my sister rang at nine on friday night"),
            "a sister is a friend for life.");
}

// ---- Callback mode. -------------------------------------------------------------------------

struct Received {
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<std::string> replies;
  std::vector<std::thread::id> threads;
};
Received* g_received = nullptr;

void OnReply(const char* reply) {
  std::lock_guard lock(g_received->mutex);
  g_received->replies.emplace_back(reply);
  g_received->threads.push_back(std::this_thread::get_id());
  g_received->arrived.notify_all();
}

TEST_F(Turn, CallbackModeRunsTheTurnOnAWorkerAndRefusesALineWhileBusy) {
  Received received;
  g_received = &received;
  LoadWaitingMemory(engine_);
  engine_.Call("LearningEnable");
  engine_.Text("SetMemoryType", "shrt");
  engine_.Call("SetCallBack");
  engine_.Function<void (*)(XaroOutMessageFn)>("SetOutMessageCallback")(&OnReply);

  engine_.Text("DeliverMessage", "tell more please");  // returns at once; the turn waits
  EXPECT_EQ(engine_.Result("IsVoskActive"), 1);
  engine_.Text("DeliverMessage", "refused line here");  // busy: refused untouched
  engine_.Call("ForceReturn");
  {
    std::unique_lock lock(received.mutex);
    ASSERT_TRUE(received.arrived.wait_for(lock, 10s, [&] { return !received.replies.empty(); }));
  }
  while (engine_.Result("IsVoskActive") == 1) std::this_thread::sleep_for(1ms);
  std::this_thread::sleep_for(50ms);  // a second reply, if any, would have arrived
  std::lock_guard lock(received.mutex);
  EXPECT_EQ(received.replies, (std::vector<std::string>{"the last record of all."}));
  EXPECT_NE(received.threads[0], std::this_thread::get_id());
  const std::string memory = engine_.Copy("GetMemoryStringDirect");
  EXPECT_NE(memory.find("Tell more please."), std::string::npos);
  EXPECT_EQ(memory.find("efused"), std::string::npos);
  EXPECT_EQ(engine_.Copy("GetFinalOutMessage"), "the last record of all.");
}

TEST_F(Turn, CallbackModeWithoutAFunctionSkipsTheCall) {
  engine_.Memory(kFruit);
  engine_.Call("SetCallBack");
  engine_.Text("DeliverMessage", "tell more please");
  while (engine_.Result("IsVoskActive") == 1) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(engine_.Copy("GetFinalOutMessage"), "apples are red and sweet.");
}

// ---- Word-list reports. -------------------------------------------------------------------

TEST_F(Turn, WordListsShowTheWordsTheScorerWeighs) {
  engine_.Text("LoadDT2", "%run{|jog|sprint|\r\n%cat{|pet|\r\n");
  engine_.Text("GetWWWordList1", "Running cats.");
  EXPECT_EQ(engine_.Copy("GetWWWordList2"), "run\r\njog\r\nsprint\r\ncat\r\npet\r\n");
  EXPECT_EQ(engine_.Result("GetWWListLength"), 28);
  engine_.Text("LoadWW3", "\r\nsun-moon 2\r\nsun-star 0\r\nsun-sky 5\r\n");
  engine_.Text("GetWW3WordList1", "the sun");
  EXPECT_EQ(engine_.Copy("GetWW3WordList2"), "moon\r\nsky\r\n");
  EXPECT_EQ(engine_.Result("GetWW3ListLength"), 11);
}

}  // namespace
