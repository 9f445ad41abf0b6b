// Agreement answers (the line under search replaced by an earlier reply) and rule answers
// (the subject of a memory record).
#include <gtest/gtest.h>

#include <string>

#include "rule_answers.h"
#include "state.h"

namespace {

class Agreement : public ::testing::Test {
 protected:
  void SetUp() override {
    xaro::ResetEngineState();
    xaro::g.rawOutMessage = "I love cats.";
    xaro::g.prevRawOutMessage = "Dogs bark.";
    // The trivial words of the lines below, as a trivial-word list gives them.
    xaro::g.trivialList1 =
        "i\r\nyou\r\nmy\r\nthe\r\ndo\r\ndon't\r\nis\r\nare\r\nbut\r\nso\r\nthat's\r\n"
        "can\r\nwe\r\nat\r\nme\r\n";
    xaro::g.trivialList2 = "what\r\nthen\r\nmore\r\n";
  }
  void TearDown() override { xaro::ResetEngineState(); }

  static std::string Answer(const char* line) {
    xaro::g.currentInput = line;
    xaro::g.skipLearning = 0;
    xaro::AnswerAgreement();
    return xaro::g.currentInput;
  }
};

TEST_F(Agreement, LinesThatReferBack) {
  struct Case {
    const char* line;
    const char* searched;
    int skipLearning;
  };
  const Case cases[] = {
      {"yes", "I love cats.", 1},
      {"not true", "Dogs bark.", 1},
      {"no.", "Dogs bark.", 1},
      {"ok then", "I love cats.", 1},
      {"tell me more", "I love cats.", 1},
      {"look at them", "look at them", 0},  // "ok" inside "look", "they" not "them"
      {"I read a book yesterday", "I read a book yesterday", 0},
      {"I play the piano.", "I play the piano.", 0},  // "no." inside "piano."
      {"tell meg hello", "tell meg hello", 0},        // "tell me" needs both words
      {"the lights are bright", "the lights are bright", 0},
      {"I don't know, what do you think?", "I love cats.", 1},
      {"why?", "I love cats.", 1},
      {"yes, but why", "I love cats.", 1},
      {"right?", "Dogs bark.", 1},   // agreement asked as a question
      {"It is", "I love cats.", 1},  // "It " as typed
      {"that's so cool", "I love cats.", 1},
      {"i think they are right", "I love cats.", 1},
      // A line with words of its own is searched for itself, whatever refers back in it.
      {"i went for a run this morning", "i went for a run this morning", 0},
      {"It rains", "It rains", 0},
      {"no, my cat hates the vet", "no, my cat hates the vet", 0},
      {"can we talk about cars?", "can we  cars?", 1},
      {"Lets talk about cars", " cars", 1},
      {"do you think so?", " so?", 0},
      {"hello there", "hello there", 0},
      {"I like dogs", "I like dogs", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Answer(c.line), c.searched) << c.line;
    EXPECT_EQ(xaro::g.skipLearning, c.skipLearning) << c.line;
  }
}

TEST_F(Agreement, TheLastTestThatFitsDecides) {
  // "don't know" points to the reply before, "that" (a later test) back to the last one.
  EXPECT_EQ(Answer("I don't know that"), "I love cats.");
  // "no." points back to the reply before, and nothing later fits.
  EXPECT_EQ(Answer("yes. no."), "Dogs bark.");
}

TEST_F(Agreement, WithoutALastReplyOnlyTopicWordsGo) {
  xaro::g.rawOutMessage.clear();
  xaro::g.skipLearning = 0;
  EXPECT_EQ(Answer("yes"), "yes");
  EXPECT_EQ(xaro::g.skipLearning, 0);
  EXPECT_EQ(Answer("lets talk about cars"), " cars");
  EXPECT_EQ(xaro::g.skipLearning, 0);
}

class RuleAnswer : public ::testing::Test {
 protected:
  void SetUp() override { xaro::ResetEngineState(); }
  void TearDown() override { xaro::ResetEngineState(); }

  static std::string Subject(const char* record) {
    xaro::AnswerRuleQuestion(record);
    EXPECT_EQ(xaro::g.ruleAnswerSubject, xaro::g.ruleAnswerText);
    return xaro::g.ruleAnswerText;
  }
};

TEST_F(RuleAnswer, SubjectsBySentenceShape) {
  const std::pair<const char*, const char*> cases[] = {
      {"Who is it?", "My name"},
      {"Who am I talking to?", "My name"},
      {"The cat's bowl is red.", "The cat's bowl"},
      {"What's up with you?", "I"},  // possessive form without a listed verb
      {"What is the biggest city?", "the biggest city"},
      {"Is that you again?", ""},
      {"Is it you who called?", ""},
      {"Is it you again?", "My name"},
      {"Sushi means raw fish.", "Sushi"},
      {"I want to talk about music!", "music"},
      {"the weather is nice today", "r is nice today"},  // from the eleventh character on
      {"What is your subject?", ""},
      {"hello", "hello"},
      {"Hello", ""},
      {"We talk about rain?!.", "rain"},  // trailing marks are removed
  };
  for (const auto& [record, subject] : cases) EXPECT_EQ(Subject(record), subject) << record;
}

TEST_F(RuleAnswer, OneWordFollowUpsTakeTheWorkingSubject) {
  EXPECT_EQ(Subject("Why?"), "");  // nothing left yet
  EXPECT_EQ(Subject("I want to talk about music!"), "music");
  EXPECT_EQ(Subject("Why?"), "music");
  EXPECT_EQ(Subject("yes!"), "music");
  EXPECT_EQ(Subject("Ok."), "");        // no rule for it: no subject
  EXPECT_EQ(Subject("Why?"), "music");  // and the working subject stays
}

TEST_F(RuleAnswer, EmptyRecordChangesNothing) {
  Subject("hello");
  xaro::AnswerRuleQuestion("");
  EXPECT_EQ(xaro::g.ruleAnswerText, "hello");
}

}  // namespace
