// What the user tells the character comes back when the user asks for it, in the real program
// offscreen: the facts are told in ordinary sentences, asked the way a person asks, in the same
// session and again after the program was closed and started anew. The personality is a small
// one of the test's own (an everyday memory and the word forms the questions need), put in the
// data root before the first start.
#include <QTest>

#include <iostream>
#include <string>
#include <vector>

#include "core/settings/DefaultDataRoot.h"
#include "platform/Files.h"
#include "shell/tests/conversation_fixture.h"

namespace {

// The memory's own records: everyday lines about other things, so that a told fact has
// company that shares words with the questions.
const std::vector<std::string> kMemory = {
    "I like to watch the rain from the window.",
    "A cup of tea makes a grey morning better.",
    "Some people live in big cities and some in small villages.",
    "Many people work long hours in the week.",
    "Dogs are loyal and cats are proud.",
    "Gardens need water and patience.",
    "Music can change the mood of a whole day.",
    "The sea is calm early in the morning.",
    "Old photographs tell long stories.",
    "A good book is a friend that waits on the shelf.",
    "Cooking for friends is a kind of gift.",
    "Cars are useful, but walking is healthy.",
    "Children learn quickly when they play.",
    "Hospitals are busy places at night.",
    "Schools are quiet in the summer.",
    "Lisbon and Porto are cities by the sea.",
    "Everyone has a favourite song.",
    "A sofa is the best place for a nap.",
    "Students read a lot before their exams.",
    "Fishermen leave the harbour before dawn.",
    "Guitars and pianos sound lovely together.",
    "Roses smell sweetest in June.",
    "Sunday is a good day for a long lunch.",
    "Do you like the autumn?",
    "What did you do today?",
    "I am always happy to listen to you.",
};

// The word forms the questions ask with, each row a word and its forms, written as the shipped
// related words are: the word itself first again, since a row counts from its second entry.
const std::vector<std::string> kRelatedWords = {
    "%live{|live|lives|living|lived|",         "%work{|work|works|working|worked|",
    "%grow{|grow|grows|growing|grew|",         "%play{|play|plays|playing|played|",
    "%study{|study|studies|studying|studied|", "%sleep{|sleep|sleeps|sleeping|slept|",
    "%cook{|cook|cooks|cooking|cooked|",       "%drive{|drive|drives|driving|drove|",
    "%call{|call|called|calls|calling|",       "%born{|born|birth|",
};

struct Fact {
  std::string told, asked, answer;
};

// Told in the first session, in this order, then asked.
const std::vector<Fact> kFacts = {
    {"My sister Ana lives in Lisbon.", "Where does my sister live?", "Lisbon"},
    {"My brother Tom works at the hospital.", "Where does my brother work?", "hospital"},
    {"My dog is called Rex.", "What is my dog called?", "Rex"},
    {"My favourite colour is green.", "What is my favourite colour?", "green"},
    {"I was born in Porto.", "Where was I born?", "Porto"},
    {"My mother grows roses in her garden.", "What does my mother grow?", "roses"},
    {"My best friend Leo plays the guitar.", "What does my best friend play?", "guitar"},
    {"I drive a blue car.", "What car do I drive?", "blue"},
    {"My daughter Mia studies medicine.", "What does my daughter study?", "medicine"},
    {"I work as a teacher in a school.", "Where do I work?", "teacher"},
    {"My cat sleeps on the sofa.", "Where does my cat sleep?", "sofa"},
    {"My father was a fisherman.", "What was my father?", "fisherman"},
    {"My husband cooks pasta every Sunday.", "What does my husband cook?", "pasta"},
    {"My grandmother is ninety years old.", "How old is my grandmother?", "ninety"},
};

std::string memoryFile() {
  std::string text;
  for (const std::string& record : kMemory) text += record + "\r\n\r\n";
  return text + "$ZIZEDE DERODODI VERSION 3.07\r\n\r\n\r\n";
}

std::string relatedWordsFile() {
  std::string text;
  for (const std::string& row : kRelatedWords) text += row + "\r\n";
  return text + "\r\n";
}

class ToldFactsTest : public ConversationFixture {
 protected:
  // The shipped data root with the test's own personality in place of the shipped one.
  void installSmallPersonality() {
    ASSERT_TRUE(InstallDefaultDataRoot(dataRoot().toStdString()));
    ASSERT_FALSE(files::writeWhole(dataRoot() + "Personalities/Mira.mem", memoryFile()));
    ASSERT_FALSE(files::writeWhole(dataRoot() + "Personalities/Mira.dt2", relatedWordsFile()));
  }

  // Types the line and gives the reply shown.
  std::string say(MainInterface& main, const std::string& line) {
    typeLine(main.Text2, line);
    EXPECT_TRUE(waitForTurnEnd(main)) << line;
    transcript += "Sam: " + line + "\nMira: " + g.LastOutMessage + "\n";
    return g.LastOutMessage;
  }

  // Asks every fact; the number of replies that hold its answer.
  int askEveryFact(MainInterface& main) {
    int found = 0;
    for (const Fact& fact : kFacts) {
      const bool holds = contains(say(main, fact.asked), fact.answer);
      found += holds ? 1 : 0;
      if (!holds) transcript += "  [not found: " + fact.answer + "]\n";
    }
    return found;
  }

  std::string transcript;
};

TEST_F(ToldFactsTest, WhatTheUserToldComesBackWhenAskedInTheSessionAndAfterARestart) {
  installSmallPersonality();
  MainInterface& main = startChattingAs("Sam.");
  for (const Fact& fact : kFacts) say(main, fact.told);
  const int inSession = askEveryFact(main);

  main.close();
  ASSERT_TRUE(QTest::qWaitFor([] { return !forms::isLoaded<MainInterface>(); }, 30000));
  const std::string saved = readData("Personalities/Mira.mem");
  for (const Fact& fact : kFacts) EXPECT_TRUE(contains(saved, fact.answer)) << fact.answer;

  resetProgram();
  transcript += "-- the program starts again --\n";
  startThroughIntro(start());
  MainInterface& again = forms::get<MainInterface>();
  g.Talkative = false;
  ASSERT_TRUE(QTest::qWaitFor([] { return g.OpeningLineDone; }, 20000));
  if (forms::get<ChatWindow>().isVisible()) forms::get<ChatWindow>().Image2_Click();
  const int afterRestart = askEveryFact(again);

  std::cout << transcript << "told facts found: " << inSession << " of " << kFacts.size()
            << " in the session, " << afterRestart << " of " << kFacts.size()
            << " after a restart\n";
  // "Where do I work?" finds the brother's work as well as the user's: 13 of the 14 come back
  // as a rule, and a tie may go the other way.
  EXPECT_GE(inSession, 12) << transcript;
  EXPECT_GE(afterRestart, 12) << transcript;
}

// A statement is answered from her memory, not with a line the user said before: the told
// lines are statements too, and the lines after them name what only the told lines hold (the
// people's names), yet no told line comes back, while a question about the user's life still
// finds what was told.
TEST_F(ToldFactsTest, AStatementIsNotAnsweredWithALineTheUserToldInTheSession) {
  installSmallPersonality();
  MainInterface& main = startChattingAs("Sam.");
  const std::vector<std::string> toldParts = {
      "Ana lives",          "Tom works",       "is called Rex", "colour is green", "born in Porto",
      "grows roses",        "Leo plays",       "blue car",      "Mia studies",     "as a teacher",
      "sleeps on the sofa", "was a fisherman", "cooks pasta",   "ninety years",    "coming over",
      "the postman",        "exam on Friday",  "in a band",     "visiting us"};
  std::vector<std::string> statements;
  for (const Fact& fact : kFacts) statements.push_back(fact.told);
  for (const char* line :
       {"Tom is coming over tonight.", "Rex barked at the postman all day.",
        "Mia has an exam on Friday.", "Leo is in a band now.", "Ana is visiting us in May."})
    statements.push_back(line);
  for (const std::string& line : statements) {
    const std::string reply = say(main, line);
    for (const std::string& part : toldParts) EXPECT_FALSE(contains(reply, part)) << transcript;
  }
  EXPECT_TRUE(contains(say(main, "Where does my sister live?"), "Lisbon")) << transcript;
}

}  // namespace
