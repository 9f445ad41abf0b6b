// The logic-word answer to "what is" questions, with the engine's random source seeded so
// that the drawn related word is known.
#include <gtest/gtest.h>

#include <string>

#include "logic_words.h"
#include "random_source.h"
#include "state.h"

namespace {

class LogicWords : public ::testing::Test {
 protected:
  void SetUp() override {
    xaro::ResetEngineState();
    xaro::SeedRandom(1);  // the first draws are 41, 18467, 6334 ...
  }
  void TearDown() override { xaro::ResetEngineState(); }

  static std::string Ask(const char* question) {
    xaro::g.currentInput = question;
    xaro::AnswerLogicWords();
    return xaro::g.rawReply;
  }
};

TEST_F(LogicWords, RelatedWordOfTheBusiestRow) {
  xaro::g.relatedWordsText = "%cat{|pet|\r\n";
  const std::string reply = Ask("What is a cat?");
  // Rows "a" (1 entry) and "cat", "pet" (2 entries): 41 % 2 draws "pet".
  EXPECT_EQ(xaro::g.logicAnswer1, "pet");
  EXPECT_EQ(xaro::g.logicAnswer2, "a cat");
  EXPECT_EQ(xaro::g.currentInput, "a cat?");
  EXPECT_TRUE(reply.starts_with("I know that a cat relates to pet,  ")) << reply;
}

TEST_F(LogicWords, WordWebWhenTheRelatedWordsHaveNone) {
  xaro::g.dt3PersonalityText = "%cat{|fur|\r\n";
  const std::string reply = Ask("what is cat");
  EXPECT_EQ(xaro::g.logicAnswer1, "fur");  // drawn until it differs from the subject
  EXPECT_TRUE(reply.starts_with("I know that cat is sometimes used with fur,  ")) << reply;
}

TEST_F(LogicWords, UnknownSubject) {
  const std::string reply = Ask("What are zorks?");
  EXPECT_EQ(xaro::g.logicAnswer1, "zorks");
  EXPECT_EQ(xaro::g.logicAnswer2, "zorks");
  EXPECT_TRUE(reply.starts_with("I'm not sure but  ")) << reply;
}

TEST_F(LogicWords, RowWhoseEntriesAllEqualTheSubjectDrawsNothing) {
  xaro::g.relatedWordsText = "%cat{|cat|\r\n";
  const std::string reply = Ask("what is cat?");
  EXPECT_EQ(xaro::g.logicAnswer1, "cat");  // entry 0 of the word-web row
  EXPECT_TRUE(reply.starts_with("I'm not sure but  ")) << reply;
}

TEST_F(LogicWords, OtherLinesOnlyEmptyTheAnswers) {
  xaro::g.logicAnswer1 = "old";
  xaro::g.logicAnswer2 = "old";
  xaro::g.rawReply = "kept";
  EXPECT_EQ(Ask("Hello there"), "kept");
  EXPECT_EQ(xaro::g.currentInput, "Hello there");
  EXPECT_EQ(xaro::g.logicAnswer1, "");
  EXPECT_EQ(xaro::g.logicAnswer2, "");
}

}  // namespace
