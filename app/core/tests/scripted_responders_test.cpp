// The scripted responders with a scripted random source and clock: each pattern case of the
// responders as a row, the name learning over two turns, the rule replies, the greeting by the
// clock and the fixed order of the chain.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "core/ISayRules.h"
#include "core/text/ScriptedResponders.h"

namespace {

// The program-wide values of one turn, with a random source that gives the queued numbers
// (then 0) and a clock that reads the set time of day.
struct Turn {
  std::string InMessage, InMessagePlain, OutMessage, PreviousReply, LastReplyShown;
  std::string UsersName = "User", BotsName = "Morvek", MemoryText, LastISayReply;
  bool GreetingGiven = false, Teaching = false;
  int MindTweakShown = 0;
  ISayRuleTables rules;
  std::deque<double> draws;
  int drawCount = 0;
  int secondsSinceMidnight = 10 * 3600;
  std::vector<std::string> shownNames;
  // A few words of the shipped trivial-word lists.
  std::set<std::string, std::less<>> trivial = {
      "a",    "i",   "you",  "it",  "is", "oh", "to",   "there", "well", "can",    "tell",
      "this", "him", "told", "the", "ok", "so", "much", "for",   "not",  "thanks", "maybe"};

  ResponderContext Context() {
    return ResponderContext{InMessage,
                            InMessagePlain,
                            OutMessage,
                            PreviousReply,
                            LastReplyShown,
                            UsersName,
                            BotsName,
                            GreetingGiven,
                            MemoryText,
                            Teaching,
                            rules.ISayTable,
                            rules.USayTable,
                            LastISayReply,
                            MindTweakShown,
                            [this] {
                              ++drawCount;
                              if (draws.empty()) return 0.0;
                              const double r = draws.front();
                              draws.pop_front();
                              return r;
                            },
                            [this] { return secondsSinceMidnight; },
                            [this](const std::string& name) { shownNames.push_back(name); },
                            [this](std::string_view word) { return trivial.contains(word); }};
  }
  void Say(const std::string& line) { InMessage = InMessagePlain = line; }
  void Rules(const std::string& fileText) { ReadISayRules(ISayTextOf(fileText), rules); }
  std::string Run(void (*responder)(ResponderContext&)) {
    auto context = Context();
    responder(context);
    return OutMessage;
  }
};

// r that picks entry k of n.
double Pick(int k, int n) { return (k + 0.5) / n; }

struct PatternCase {
  const char* responder;
  void (*run)(ResponderContext&);
  std::string line;
  double r;
  std::string reply;  // empty: no answer
};

void PrintTo(const PatternCase& c, std::ostream* os) {
  *os << c.responder << " [" << c.line << "]";
}

class PatternTable : public ::testing::TestWithParam<PatternCase> {};

TEST(ScriptedResponders, ATableReplyIsNotHerPreviousLineAgain) {
  Turn turn;
  turn.LastReplyShown = "Hi babe.";
  turn.Say("hey there");
  turn.draws = {0.0, 0.0, Pick(2, 10)};
  EXPECT_EQ(turn.Run(Hellos), "How are you?");
  turn.LastReplyShown = "Please don't go.";
  turn.Say("bye now.");
  turn.draws = {0.0, Pick(3, 10)};
  EXPECT_EQ(turn.Run(ByeBye), "We'll chat later.");
}

TEST_P(PatternTable, AnswersOrNot) {
  Turn turn;
  turn.UsersName = "Bob";
  turn.Say(GetParam().line);
  turn.draws = {GetParam().r};
  EXPECT_EQ(turn.Run(GetParam().run), GetParam().reply);
}

INSTANTIATE_TEST_SUITE_P(
    Hellos, PatternTable,
    ::testing::Values(
        PatternCase{"Hellos", Hellos, "Hello there.", 0.0, "Hi babe."},
        PatternCase{"Hellos", Hellos, "HI.", Pick(1, 10), "Hello baby."},
        PatternCase{"Hellos", Hellos, "hi there", Pick(2, 10), "How are you?"},
        PatternCase{"Hellos", Hellos, "hi, Mira.", Pick(5, 10),
                    "Hello. I am so glad you stopped by."},
        // A greeting word is a whole word.
        PatternCase{"Hellos", Hellos, "hidden", Pick(2, 10), ""},
        PatternCase{"Hellos", Hellos, "history lesson.", Pick(5, 10), ""},
        PatternCase{"Hellos", Hellos, "Heyday.", 0.0, ""},
        PatternCase{"Hellos", Hellos, "greets everyone", Pick(6, 10), "Hi! I can't wait to talk."},
        PatternCase{"Hellos", Hellos, "Hey.", Pick(9, 10), "Hello, I hope you feel like talking."},
        PatternCase{"Hellos", Hellos, "Oh, hello.", 0.0, ""},
        // A greeting that asks how she is is left to the answer to that.
        PatternCase{"Hellos", Hellos, "hello mira how is it going.", 0.0, ""},
        PatternCase{"Hellos", Hellos, "hi how are you doing today", 0.0, ""},
        // So is one that tells something; a word or two beside it only greet.
        PatternCase{"Hellos", Hellos, "hey mira, i had such a rough day.", 0.0, ""},
        PatternCase{"Hellos", Hellos, "hello again, Mira.", 0.0, "Hi babe."},
        PatternCase{"Hellos", Hellos, "vortexpadling.", 0.0, "Dero Rozud is now activated."},
        PatternCase{"Hellos", Hellos, "vortexpadling", 0.0, "Dero Rozud is now activated."},
        PatternCase{"Hellos", Hellos, "Vortexpadling.", 0.0, ""}));

INSTANTIATE_TEST_SUITE_P(
    ByeBye, PatternTable,
    ::testing::Values(
        PatternCase{"ByeBye", ByeBye, "Bye.", 0.0, ""},
        PatternCase{"ByeBye", ByeBye, "Goodbye.", 0.0, "Please don't go."},
        PatternCase{"ByeBye", ByeBye, "bye now.", Pick(1, 10), "I love you. Come back soon."},
        PatternCase{"ByeBye", ByeBye, "cya.", Pick(3, 10), "We'll chat later."},
        PatternCase{"ByeBye", ByeBye, "I will talk to you later.", Pick(4, 10),
                    "Thanks for talking to me. Bye."},
        PatternCase{"ByeBye", ByeBye, "goodnight.", Pick(7, 10), "Goodbye babe. Kiss."},
        PatternCase{"ByeBye", ByeBye, "see ya.", Pick(8, 10), "I can't wait to talk again."},
        PatternCase{"ByeBye", ByeBye, "I will see you later.", Pick(9, 10), "See you later."},
        PatternCase{"ByeBye", ByeBye, "good bye.", Pick(2, 10), "Talk to you tomorrow."},
        PatternCase{"ByeBye", ByeBye, "Good bye.", Pick(2, 10), "Talk to you tomorrow."},
        PatternCase{"ByeBye", ByeBye, "Good night.", 0.0, ""},
        // Goodbye words are whole words.
        PatternCase{"ByeBye", ByeBye, "The byelaws are strict.", 0.0, ""},
        PatternCase{"ByeBye", ByeBye, "We talked with youth relaters.", 0.0, ""},
        PatternCase{"ByeBye", ByeBye, "I oversee yards.", 0.0, ""},
        // A line that ends by taking leave says goodbye; going somewhere does not.
        PatternCase{"ByeBye", ByeBye, "shes waking up i have to go.", Pick(6, 10),
                    "Do you have to go?"},
        PatternCase{"ByeBye", ByeBye, "I should go now, thanks.", Pick(2, 10),
                    "Talk to you tomorrow."},
        PatternCase{"ByeBye", ByeBye, "ok i gotta go!", 0.0, "Please don't go."},
        PatternCase{"ByeBye", ByeBye, "anyway i'd better go.", 0.0, "Please don't go."},
        PatternCase{"ByeBye", ByeBye, "i have to go to work.", 0.0, ""},
        PatternCase{"ByeBye", ByeBye, "I should go running more often.", 0.0, ""},
        PatternCase{"ByeBye", ByeBye, "I have to goad him.", 0.0, ""}));

INSTANTIATE_TEST_SUITE_P(
    HowAreYous, PatternTable,
    ::testing::Values(
        PatternCase{"HowAreYous", HowAreYous, "How are you.", 0.0, "I am doing ok."},
        PatternCase{"HowAreYous", HowAreYous, "hello mira how is it going.", 0.0, "I am doing ok."},
        PatternCase{"HowAreYous", HowAreYous, "ow are you?", Pick(1, 16), "I am doing pretty good"},
        PatternCase{"HowAreYous", HowAreYous, "How do you feel today?", Pick(12, 16),
                    "I couldn't be happier."},
        PatternCase{"HowAreYous", HowAreYous, "How is it all doing?", Pick(13, 16),
                    "I couldn't be happier"},
        PatternCase{"HowAreYous", HowAreYous, "Are you ok?", Pick(14, 16),
                    "I was lonely but now you are here."},
        PatternCase{"HowAreYous", HowAreYous, "you ok?", Pick(15, 16),
                    "All systems at optimum capacity, just kidding, I am good."},
        PatternCase{"HowAreYous", HowAreYous, "How's it going?", Pick(6, 16),
                    "Its a wonderful day."},
        PatternCase{"HowAreYous", HowAreYous, "How is it hanging?", Pick(8, 16),
                    "I feel very well."},
        PatternCase{"HowAreYous", HowAreYous, "How goes it?", Pick(11, 16),
                    "Excellent, thanks for asking."},
        PatternCase{"HowAreYous", HowAreYous, "Thanks, how are you?", 0.0, "I am doing ok."},
        PatternCase{"HowAreYous", HowAreYous, "Thanks.", Pick(1, 5), "You are so welcomed Bob."},
        PatternCase{"HowAreYous", HowAreYous, "thank you.", Pick(4, 5), "You are so nice to me."},
        PatternCase{"HowAreYous", HowAreYous, "HOW ARE YOU?", 0.0, ""},
        PatternCase{"HowAreYous", HowAreYous, "I am fine.", 0.0, ""},
        // The words asked for are whole words.
        PatternCase{"HowAreYous", HowAreYous, "Now are you happy?", 0.0, ""},
        PatternCase{"HowAreYous", HowAreYous, "I love Thanksgiving.", 0.0, ""},
        // Thanks that come first thank her; thanks inside an answer do not.
        PatternCase{"HowAreYous", HowAreYous, "ok thanks for listening.", Pick(4, 5),
                    "You are so nice to me."},
        PatternCase{"HowAreYous", HowAreYous, "im good thanks, just got home from work.", 0.0, ""},
        PatternCase{"HowAreYous", HowAreYous, "i'm fine thank you.", 0.0, ""},
        PatternCase{"HowAreYous", HowAreYous, "So how's it going?", Pick(6, 16),
                    "Its a wonderful day."}));

INSTANTIATE_TEST_SUITE_P(
    WhatIsMyName, PatternTable,
    ::testing::Values(PatternCase{"WhatIsMyName", WhatIsMyName, "What is your name?", 0.0,
                                  "My name is Morvek and you are Bob."},
                      PatternCase{"WhatIsMyName", WhatIsMyName, "WHAT IS YOUR NAME?", 0.0, ""},
                      PatternCase{"WhatIsMyName", WhatIsMyName, "Do you know my name?", 0.0,
                                  "You are called Bob and I am Morvek."},
                      PatternCase{"WhatIsMyName", WhatIsMyName, "what is your name and my name?",
                                  0.0, "You are called Bob and I am Morvek."},
                      PatternCase{"WhatIsMyName", WhatIsMyName, "your name is nice.", 0.0, ""},
                      PatternCase{"WhatIsMyName", WhatIsMyName, "Is the enemy name known?", 0.0,
                                  ""}));

struct NameCase {
  std::string storedName;
  std::string previousReply;
  std::string line;
  double r;
  std::string reply;    // empty: no answer
  std::string newName;  // the name stored afterwards
};

class NameTable : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameTable, LearnsOrRepeatsTheName) {
  const NameCase& c = GetParam();
  Turn turn;
  turn.UsersName = c.storedName;
  turn.PreviousReply = c.previousReply;
  turn.Say(c.line);
  turn.draws = {c.r};
  EXPECT_EQ(turn.Run(MyNameIs), c.reply);
  EXPECT_EQ(turn.UsersName, c.newName);
  EXPECT_EQ(turn.GreetingGiven, !c.reply.empty());
  const bool learned = c.reply.starts_with("Hi ");
  EXPECT_EQ(turn.shownNames,
            learned ? std::vector<std::string>{c.newName} : std::vector<std::string>{});
}

const std::string kQuestion(kNameQuestion);

INSTANTIATE_TEST_SUITE_P(
    Cases, NameTable,
    ::testing::Values(
        NameCase{"User", "", "you are speaking to ann.", 0.0, "Hi Ann. Where have you been?",
                 "Ann"},
        NameCase{"User", "", "my name is bob smith.", Pick(3, 12), "Hi Bob smith. Its about time.",
                 "Bob smith"},
        NameCase{"User", "", "it is me carl.", Pick(10, 12),
                 "Hi Carl. I can't wait to talk with you.", "Carl"},
        NameCase{"Bob", "", "It is Bob.", 0.0, "And my name is Morvek.", "Bob"},
        NameCase{"Bob", "", "that is Bob!", 0.0, "And my name is Morvek.", "Bob"},
        NameCase{"Bob", "", "it is Bobby.", 0.0, "", "Bob"},
        // The name is told in whole words.
        NameCase{"Bob", "", "what is Bob doing?", 0.0, "", "Bob"},
        NameCase{"User", "", "any name is fine.", 0.0, "", "User"},
        NameCase{"User", "", "to sit is me time.", 0.0, "", "User"},
        NameCase{"Bob", kQuestion, "it is Bobby.", 0.0, "Hi It is Bobby. Where have you been?",
                 "It is Bobby"},
        NameCase{"Bob", "", "my name is bob.", Pick(8, 12), "Hi Bob. You are here.", "Bob"},
        NameCase{"User", kQuestion, "bob.", Pick(11, 12),
                 "Hi Bob. I am so excited to be talking with you Bob.", "Bob"},
        NameCase{"User", kQuestion, "bob smith, sir!", 0.0,
                 "Hi Bob smith, sir!. Where have you been?", "Bob smith, sir!"},
        NameCase{"User", "", "my name is .", 0.0, "Hi . Where have you been?", ""},
        NameCase{"User", "", "I like cheese.", 0.0, "", "User"},
        // A user who introduces themselves with a given name is taken at their word; "i'm"
        // before anything else tells something else.
        NameCase{"User", "", "im sam btw.", 0.0, "Hi Sam. Where have you been?", "Sam"},
        NameCase{"User", "", "hi, I'm Chloe and i work in a bank.", Pick(1, 12),
                 "Hi Chloe. I am glad you are here.", "Chloe"},
        NameCase{"User", kQuestion, "hello i am raj.", 0.0, "Hi Raj. Where have you been?", "Raj"},
        NameCase{"User", "", "nice to meet you, im sam.", 0.0, "Hi Sam. Where have you been?",
                 "Sam"},
        NameCase{"User", "", "nice to meet you sam.", 0.0, "", "User"},
        NameCase{"Sam", "", "i'm sam!", 0.0, "And my name is Morvek.", "Sam"},
        NameCase{"User", "", "im tired.", 0.0, "", "User"},
        // An introduction may open a later sentence of the line.
        NameCase{"User", "", "cool name. im sarah.", 0.0, "Hi Sarah. Where have you been?",
                 "Sarah"},
        NameCase{"User", "", "lol! im tired.", 0.0, "", "User"},
        NameCase{"User", "", "i'm frank with you.", 0.0, "", "User"},
        NameCase{"User", "", "my friend said im sam.", 0.0, "", "User"},
        NameCase{"User", "", "im samantha's mum.", 0.0, "", "User"},
        NameCase{"User", "", "my names dan.", 0.0, "Hi Dan. Where have you been?", "Dan"},
        NameCase{"User", "", "hey, call me jess.", 0.0, "Hi Jess. Where have you been?", "Jess"},
        NameCase{"User", "", "tom here.", 0.0, "Hi Tom. Where have you been?", "Tom"},
        NameCase{"User", "", "tom here is my brother.", 0.0, "", "User"},
        NameCase{"User", "", "call me later.", 0.0, "", "User"},
        // Wildcard characters in the stored name stand for themselves.
        NameCase{"B*", "", "it is Bob.", 0.0, "", "B*"},
        NameCase{"[Bob", "", "It is [Bob.", 0.0, "And my name is Morvek.", "[Bob"},
        NameCase{"B?b", "", "It is Bob.", 0.0, "", "B?b"},
        // Enter on an empty box replays the question itself: it is not taken as the name.
        NameCase{"User", kQuestion, kQuestion, 0.0, "", "User"},
        // Nor is a greeting, or a question of the user's own.
        NameCase{"User", kQuestion, "hello.", 0.0, "", "User"},
        NameCase{"User", kQuestion, "hi there morvek!", 0.0, "", "User"},
        NameCase{"User", kQuestion, "who are you?", 0.0, "", "User"},
        NameCase{"User", kQuestion, "what is your name.", 0.0, "", "User"},
        // Nor a sentence longer than a name.
        NameCase{"User", kQuestion, "hey mira, work was rubbish today.", 0.0, "", "User"}));

TEST(MyNameIs, NameLearnedOverTwoTurns) {
  Turn turn;
  turn.PreviousReply = kQuestion;
  turn.Say(kQuestion);  // replayed question: no name
  EXPECT_EQ(turn.Run(MyNameIs), "");
  turn.Say("anna.");
  EXPECT_EQ(turn.Run(MyNameIs), "Hi Anna. Where have you been?");
  EXPECT_EQ(turn.UsersName, "Anna");
}

// "hello" for the name question is greeted back with the question again, which the next
// line answers.
TEST(MyNameIs, AGreetingForTheNameIsMetByAskingAgain) {
  Turn turn;
  turn.PreviousReply = turn.LastReplyShown = kQuestion;
  turn.Say("hello.");
  EXPECT_EQ(turn.Run(MyNameIs), "");
  EXPECT_EQ(turn.Run(Hellos), kNameAskedAgain);
  turn.PreviousReply.clear();  // her greeting was no engine reply
  turn.LastReplyShown = kNameAskedAgain;
  turn.Say("anna.");
  EXPECT_EQ(turn.Run(MyNameIs), "Hi Anna. Where have you been?");
  // Once the name is told, a greeting is only a greeting.
  turn.LastReplyShown = "Hi Anna. Where have you been?";
  turn.Say("hello.");
  EXPECT_NE(turn.Run(Hellos), kNameAskedAgain);
}

TEST(Hellos, AccessWordSetsMindTweakButNotTheGreeting) {
  Turn turn;
  turn.Say("vortexpadling.");
  turn.Run(Hellos);
  EXPECT_EQ(turn.MindTweakShown, 1);
  EXPECT_FALSE(turn.GreetingGiven);
  turn.OutMessage.clear();
  turn.Say("hello.");
  turn.Run(Hellos);
  EXPECT_TRUE(turn.GreetingGiven);
}

TEST(IDontKnowThatWord, AsksForTheFirstWordTheMemoryLacks) {
  Turn turn;
  turn.MemoryText = "i LIKE catsup\r\n\r\nI like cats.\r\n\r\n";
  turn.Say("I like dogs.");
  EXPECT_EQ(turn.Run(IDontKnowThatWord), "");  // teaching off
  turn.Teaching = true;
  EXPECT_EQ(turn.Run(IDontKnowThatWord),
            "I don't know this word: dogs. Please expain and use some sentences with it.");
  turn.OutMessage.clear();
  turn.Say("I LIKE cats.");  // any case counts
  EXPECT_EQ(turn.Run(IDontKnowThatWord), "");
  turn.Say("I like cat.");  // a part of longer words ("cats", "catsup") is not the word
  EXPECT_EQ(turn.Run(IDontKnowThatWord),
            "I don't know this word: cat. Please expain and use some sentences with it.");
  turn.OutMessage.clear();
  turn.Say("I like cats?");  // a punctuation token is tested like a word
  EXPECT_EQ(turn.Run(IDontKnowThatWord),
            "I don't know this word: ?. Please expain and use some sentences with it.");
}

// The responder keeps the memory in lower case from turn to turn: sentences appended since the
// last turn count at once, and an edit elsewhere counts once it is reported.
TEST(IDontKnowThatWord, FollowsTheMemoryAsItGrowsAndIsEdited) {
  Turn turn;
  turn.Teaching = true;
  turn.MemoryText = std::string(200, 'x') + ".\r\n\r\nI like tea.\r\n\r\n";
  const std::string unknown =
      "I don't know this word: Zebra. Please expain and use some "
      "sentences with it.";
  turn.Say("I like Zebra.");
  EXPECT_EQ(turn.Run(IDontKnowThatWord), unknown);
  turn.OutMessage.clear();
  // Learned in a turn, behind the part the responder saw, with more after it.
  turn.MemoryText += "A ZEBRA runs.\r\n\r\n" + std::string(200, 'x') + ".\r\n\r\n";
  EXPECT_EQ(turn.Run(IDontKnowThatWord), "");
  // The same length, changed far from both ends: a correction of a reply.
  const size_t at = turn.MemoryText.find("ZEBRA");
  turn.MemoryText.replace(at, 5, "HORSE");
  MemoryTextEdited();
  EXPECT_EQ(turn.Run(IDontKnowThatWord), unknown);
  turn.OutMessage.clear();
  turn.MemoryText = "zebra and I like it.\r\n\r\n";  // another memory loaded
  MemoryTextEdited();
  EXPECT_EQ(turn.Run(IDontKnowThatWord), "");
}

TEST(ISayUSay2, TriggerAsWholeWordsAnywhereInThePlainLine) {
  Turn turn;
  turn.Rules("a#single letter\r\nhi#Hello you\r\nHello#Greeting\r\ntell me#Ask away\r\n");
  turn.InMessage = "nothing";
  struct Case {
    const char* line;
    const char* reply;
  };
  const Case cases[] = {
      {"this is it", ""},  // "hi" inside "this"
      {"oh, hi there", "Hello you"},
      {"well hi", "Hello you"},
      {"can you tell me a story", "Ask away"},
      {"tell meg", ""},  // "tell me" needs both words whole
      {"i told him", ""},
  };
  for (const Case& c : cases) {
    turn.InMessagePlain = c.line;
    EXPECT_EQ(turn.Run(ISayUSay2), c.reply) << c.line;
    turn.OutMessage.clear();
  }
  turn.InMessagePlain = "a";  // one-character trigger never fires
  EXPECT_EQ(turn.Run(ISayUSay2), "");
  turn.InMessagePlain = "HELLO";
  EXPECT_EQ(turn.Run(ISayUSay2), "Greeting");
}

TEST(ISayUSay2, ARuleAnswersOnlyALineThatSaysLittleElse) {
  Turn turn;
  turn.Rules(
      "thanks#You're welcome\r\nsorry#No worries\r\nmaybe#Could be\r\nwhat do you like to "
      "eat#Strawberries\r\nnot really#Fair enough\r\n");
  struct Case {
    const char* line;
    const char* reply;
  };
  const Case cases[] = {
      {"thanks", "You're welcome"},
      {"ok thanks so much", "You're welcome"},
      {"thanks morvek", "You're welcome"},  // her name is no word of the line's own
      {"thanks mate", "You're welcome"},    // beside a trivial word, one of its own
      {"sorry mate", "No worries"},         // or where it opens the line
      {"a bad night, sorry", ""},           // none beside any other
      {"thanks to the rain the match was cancelled", ""},
      {"maybe not", "Could be"},
      {"maybe i should get a dog", ""},
      {"it is so, maybe, for you", ""},  // a longer line, the trigger inside it
      {"maybe it is not so for you", "Could be"},
      {"what do you like to eat for breakfast", "Strawberries"},
      {"what do you like to eat when the weather turns cold", ""},
      {"no thanks", ""},  // a denial before the trigger turns it round
      {"i'm not sorry", ""},
      {"i don't like what do you like to eat", ""},
      // A trigger that says no answers a line of at most four words more.
      {"not really", "Fair enough"},
      {"not really, no", "Fair enough"},
      {"not really, there is so much to tell", ""},
  };
  for (const Case& c : cases) {
    turn.Say(c.line);
    EXPECT_EQ(turn.Run(ISayUSay2), c.reply) << c.line;
    turn.OutMessage.clear();
  }
}

TEST(ISayUSay2, NeverRepeatsAReplyOfATwoReplyRule) {
  Turn turn;
  turn.Rules("bye#See you%Bye now\r\n");
  turn.Say("bye");
  turn.draws = {0.0, 0.0, 0.9, 0.9, 0.9, 0.0};
  std::vector<std::string> replies;
  for (int i = 0; i < 3; ++i) {
    replies.push_back(turn.Run(ISayUSay2));
    turn.OutMessage.clear();
  }
  EXPECT_EQ(replies, (std::vector<std::string>{"See you", "Bye now", "See you"}));
  EXPECT_EQ(turn.LastISayReply, "See you");
}

TEST(ISayUSay2, OneReplyRepeatsAndRedrawsAreBounded) {
  Turn turn;
  turn.Rules("one#Same\r\ndup#Twin%Twin\r\nthree#Yes$Yes$No\r\n");
  turn.Say("one");
  EXPECT_EQ(turn.Run(ISayUSay2), "Same");
  EXPECT_EQ(turn.Run(ISayUSay2), "Same");
  turn.Say("dup");  // every counted reply equals the last one: no redraw at all
  EXPECT_EQ(turn.Run(ISayUSay2), "Twin");
  turn.drawCount = 0;
  EXPECT_EQ(turn.Run(ISayUSay2), "Twin");
  EXPECT_EQ(turn.drawCount, 1);
  turn.Say("three");  // the source keeps giving the last reply: the draws stop
  turn.LastISayReply = "Yes";
  turn.drawCount = 0;
  EXPECT_EQ(turn.Run(ISayUSay2), "No");
  EXPECT_LE(turn.drawCount, 101);
}

TEST(ISayUSay2, EmptyReplySlotOrEndOfListGivesNoAnswer) {
  Turn turn;
  turn.Rules("gap#$b$c\r\n");  // first reply slot empty: draw 0 picks it
  turn.Say("gap");
  turn.LastISayReply = "earlier";
  EXPECT_EQ(turn.Run(ISayUSay2), "");
  EXPECT_EQ(turn.LastISayReply, "");
  turn.Rules("#orphan\r\nlater#Reply\r\n");  // the list ends at an empty first trigger
  turn.Say("later");
  EXPECT_EQ(turn.Run(ISayUSay2), "");
}

struct ClockCase {
  int hour, minute, second;
  std::string greeting;
};

class GreetsTable : public ::testing::TestWithParam<ClockCase> {};

TEST_P(GreetsTable, GreetsByTheTimeOfDay) {
  Turn turn;
  turn.UsersName = "Ann";
  turn.secondsSinceMidnight = GetParam().hour * 3600 + GetParam().minute * 60 + GetParam().second;
  EXPECT_EQ(turn.Run(Greets), GetParam().greeting);
  EXPECT_TRUE(turn.GreetingGiven);
}

const std::string kDefault = "Hello Ann. I can't wait to talk.";
INSTANTIATE_TEST_SUITE_P(
    Cases, GreetsTable,
    ::testing::Values(ClockCase{0, 0, 0, "Oh wow Ann. Its exactly midnight!"},
                      ClockCase{0, 0, 30, kDefault}, ClockCase{0, 1, 0, kDefault},
                      ClockCase{0, 1, 1, "Good morning Ann."},
                      ClockCase{11, 58, 59, "Good morning Ann."}, ClockCase{11, 59, 30, kDefault},
                      ClockCase{12, 0, 0, kDefault}, ClockCase{12, 0, 1, "Good afternoon Ann."},
                      ClockCase{17, 59, 59, "Good afternoon Ann."}, ClockCase{18, 0, 0, kDefault},
                      ClockCase{18, 0, 1, "Good evening Ann."},
                      ClockCase{23, 58, 59, "Good evening Ann."}, ClockCase{23, 59, 30, kDefault}));

struct BetweenCase {
  std::string start, end, text, cut;
};

class WordsBetweenTable : public ::testing::TestWithParam<BetweenCase> {};

TEST_P(WordsBetweenTable, CutsBetweenMarkers) {
  EXPECT_EQ(WordsBetween(GetParam().start, GetParam().end, GetParam().text), GetParam().cut);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordsBetweenTable,
    ::testing::Values(BetweenCase{"name is", ".", "my name is Ann.", "Ann"},
                      BetweenCase{"", "relates to", "Sky relates to blue.", "Sky"},
                      BetweenCase{"relates to", "", "Sky relates to blue.", "blue."},
                      BetweenCase{"name is", ".", "call me Ann.", "Ann"},
                      BetweenCase{"=", ".", "x = y. z.", "y"},
                      BetweenCase{"longer than text", ".", "short", ""}));

TEST(OfferToResponders, FirstAnswerInTheFixedOrderEndsTheChain) {
  Turn turn;
  turn.Teaching = true;
  int sequenceTurns = 0;
  const auto offer = [&](const std::string& line) {
    turn.Say(line);
    auto context = turn.Context();
    auto reply = OfferToResponders(context, [&] { ++sequenceTurns; });
    EXPECT_EQ(turn.OutMessage, "");
    return reply.value_or("<none>");
  };
  turn.Rules("goodbye#Rule reply\r\nnice to meet you#Nice to meet you too.\r\n");
  turn.MemoryText = "hello there my name is bob thanks how are you later goodbye ? . , !";
  EXPECT_EQ(offer("goodbye."), "Rule reply");  // the rules come first...
  EXPECT_EQ(sequenceTurns, 0);                 // ...and skip the sequencer's turn step
  // ...but for a new name told in so many words
  EXPECT_EQ(offer("nice to meet you, i'm tom."), "Hi Tom. Where have you been?");
  EXPECT_EQ(turn.UsersName, "Tom");
  EXPECT_EQ(offer("nice to meet you."), "Nice to meet you too.");
  EXPECT_EQ(sequenceTurns, 1);
  sequenceTurns = 0;
  EXPECT_EQ(offer("hello, my name is bob."),
            "Hi Bob. Where have you been?");  // names before greetings
  EXPECT_EQ(sequenceTurns, 1);
  EXPECT_EQ(offer("hello there."), "Hi babe.");
  EXPECT_EQ(offer("thanks, how are you?"), "I am doing ok.");
  EXPECT_EQ(offer("what is your name?"), "My name is Morvek and you are Bob.");
  EXPECT_EQ(offer("zebra."),
            "I don't know this word: zebra. Please expain and use some sentences with it.");
  turn.Teaching = false;
  EXPECT_EQ(offer("zebra."), "<none>");
  EXPECT_EQ(sequenceTurns, 6);
}

}  // namespace
