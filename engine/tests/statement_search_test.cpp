// Statement search and selection: the rings of recent replies, echo rejection, rank 0 as the
// last resort, the ranking dump and the use counter; and reply generation around it.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "perspective.h"
#include "random_source.h"
#include "reply_generation.h"
#include "state.h"
#include "statement_search.h"
#include "text_helpers.h"
#include "wildcard.h"

namespace {

using xaro::g;
using S = std::vector<std::string>;

class Search : public ::testing::Test {
 protected:
  void SetUp() override {
    xaro::ResetEngineState();
    g.questionFrequency = -1;  // no question mood
  }

  void Memory(std::vector<std::string> records) {
    xaro::SetMemoryList(std::move(records));
    g.memoryText.clear();
    for (const std::string_view record : g.memoryList)
      g.memoryText.append(record).append("\r\n\r\n");
  }

  std::string SearchFor(const std::string& input) {
    g.currentInput = input;
    g.rawReply.clear();
    xaro::SearchStatements();
    return g.rawReply;
  }

  S Replies(const std::string& input, int turns) {
    S replies;
    for (int i = 0; i < turns; ++i) replies.push_back(SearchFor(input));
    return replies;
  }
};

const std::vector<std::string> kFruit = {
    "apples are red", "bananas are yellow", "cherries are dark", "dates are sweet",
    "figs are soft",  "grapes are round",   "kiwis are hairy",   "last record"};

TEST_F(Search, RecentRepliesAreAvoidedForFiveSearchesInASmallMemory) {
  Memory(kFruit);
  EXPECT_EQ(Replies("tell me more", 7),
            (S{"apples are red", "bananas are yellow", "cherries are dark", "dates are sweet",
               "figs are soft", "grapes are round", "apples are red"}));
}

TEST_F(Search, ALongMemoryAvoidsTheLastHundredReplies) {
  std::vector<std::string> records;
  // Distinct first and last pieces, so only the ring can reject them.
  for (int i = 0; i < 120; ++i)
    records.push_back(std::to_string(1000 + i) + " items of " + std::to_string(5000 + i) + "x");
  records.push_back(std::string(10000, 'z'));
  records.push_back("last record");
  Memory(records);
  const S replies = Replies("tell me more", 101);
  for (int i = 0; i < 100; ++i)
    EXPECT_EQ(replies[static_cast<size_t>(i)], records[static_cast<size_t>(i)]);
  EXPECT_EQ(replies[100], records[100]);
  EXPECT_EQ(SearchFor("tell me more"), records[0]);  // the ring wrapped after 100
}

TEST_F(Search, AOneWordStatementGetsATrailingBlank) {
  Memory(kFruit);
  SearchFor("Hello.");
  EXPECT_EQ(g.currentInput, "Hello. ");
}

TEST_F(Search, AnEchoOfTheUserIsRejected) {
  // "cherries are dark" is the user's own line from the companion's side.
  Memory({"cherries are dark", "dates are sweet", "last record"});
  EXPECT_EQ(SearchFor("cherries are dark"), "dates are sweet");
}

// A record of hers that ends as the line does answers it; a line the user said this session
// that ends so is the line handed back.
TEST_F(Search, OnlyTheUsersOwnLineIsRejectedForEndingLikeTheLine) {
  Memory({"thinking of getting a cat? an older cat?", "you are getting a cat.", "cats are great",
          "last record"});
  EXPECT_EQ(SearchFor("im thinking of getting a cat."), "thinking of getting a cat? an older cat?");
  g.learnedThisSession.emplace("you are getting a cat.");
  EXPECT_NE(SearchFor("im getting a cat."), "you are getting a cat.");
}

TEST_F(Search, WhenEveryCandidateIsRejectedRankZeroIsTheReply) {
  Memory({"apples are red", "bananas are yellow", "last record"});
  EXPECT_EQ(Replies("tell me more", 3),
            (S{"apples are red", "bananas are yellow", "apples are red"}));
}

TEST_F(Search, AReplyThatOnlyBeginsOrEndsLikeARecentOneIsTaken) {
  // Short records, and records sharing their first or last four letters with an earlier
  // reply, are other replies and no repeat.
  Memory({"oh no", "Started knitting? Wonderful!", "Started doing yoga? Lovely!",
          "Hamster died? That is so sad!", "last record"});
  EXPECT_EQ(SearchFor("tell me more"), "oh no");
  EXPECT_EQ(SearchFor("i started knitting"), "Started knitting? Wonderful!");
  EXPECT_EQ(SearchFor("i started doing yoga"), "Started doing yoga? Lovely!");
  EXPECT_EQ(SearchFor("my hamster died"), "Hamster died? That is so sad!");
}

TEST_F(Search, ARecordWhoseUseCounterMovedOnIsStillARepeat) {
  // As a pattern the entry asks for a digit where the record holds "#": only the text without
  // the counter tells that the record was given.
  Memory({"I like tea #[5]#", "I like tea with milk", "last record"});
  g.recentReplies2[0] = "I like tea #[4]#";
  EXPECT_EQ(SearchFor("some tea please"), "I like tea with milk");
  g.recentReplies2[0] = "I liked a tea once";
  EXPECT_EQ(SearchFor("some tea please"), "I like tea");
}

TEST_F(Search, TheLastReplyOfThePreviousRunIsNotRepeated) {
  Memory(kFruit);
  g.lastRawOutMessage = "I said apples are red yesterday";
  EXPECT_EQ(SearchFor("tell me more"), "bananas are yellow");
}

TEST_F(Search, QuestionsLookOnlyAtTheFirstRing) {
  Memory(kFruit);
  // Three statements fill both rings; a question then avoids their replies too.
  Replies("tell me more", 2);
  EXPECT_EQ(SearchFor("what else?"), "cherries are dark");
  EXPECT_EQ(g.currentInput, "what else?");
}

TEST_F(Search, TheStatementBufferAlwaysHoldsOneHundredRanks) {
  Memory(kFruit);
  SearchFor("tell me more");
  std::string expected;
  for (size_t i = 0; i + 1 < kFruit.size(); ++i) expected += kFruit[i] + "\r\n\r\n";
  for (size_t i = kFruit.size() - 1; i < 100; ++i) expected += "\r\n\r\n";
  EXPECT_EQ(g.statementBuffer, expected);
  EXPECT_EQ(g.recNumber, 7);
}

TEST_F(Search, TheUseCounterIsNotPartOfTheReply) {
  Memory({"I like tea #[4]#", "bananas are yellow", "last record"});
  EXPECT_EQ(SearchFor("tell more please"), "I like tea");
  EXPECT_EQ(g.prevOutInMemory, "I like tea #[4]#");
  EXPECT_EQ(g.outputLog, "I like tea #[4]#\r\n");
  EXPECT_EQ(g.lastRelevance, 0);
}

TEST_F(Search, AnEmptyInputLeavesTheReplyAlone) {
  Memory(kFruit);
  g.rawReply = "kept";
  g.currentInput.clear();
  xaro::SearchStatements();
  EXPECT_EQ(g.rawReply, "kept");
}

TEST_F(Search, SkippingTheRankingTakesRankZero) {
  Memory(kFruit);
  g.skipSortMessages = 1;
  EXPECT_EQ(Replies("tell me more", 2), (S{"apples are red", "apples are red"}));
  EXPECT_EQ(g.statementBuffer, "");
}

// ---- Reply generation. --------------------------------------------------------------------

std::time_t g_clock = 0;
std::time_t FixedClock() { return g_clock; }

class Generation : public Search {
 protected:
  void TearDown() override { xaro::SetFallbackClock(nullptr); }

  // A clock value whose first random draw lands at `position` modulo `length`.
  static std::time_t ClockLandingIn(size_t from, size_t to, size_t length) {
    for (std::time_t seconds = 1;; ++seconds) {
      xaro::SeedRandom(static_cast<uint32_t>(seconds));
      const size_t position = static_cast<size_t>(xaro::RandomInt()) % length;
      if (position >= from && position < to) return seconds;
    }
  }

  std::string Generate(const std::string& input) {
    g.currentInput = input;
    g.rawReply.clear();
    xaro::GenerateReply();
    return g.rawReply;
  }
};

TEST_F(Generation, TeachingIsAnsweredAndNotLearned) {
  Memory(kFruit);
  g.relatedWordsText = "\r\n\r\n";
  EXPECT_EQ(Generate("apple=fruit."), "I understand now.");
  EXPECT_EQ(g.skipLearning, 1);
  EXPECT_NE(g.relatedWordsText.str().find("%apple{|fruit|"), std::string::npos);
}

TEST_F(Generation, AFallbackRecordRaisesItsUseCounter) {
  g.memoryText = "xx\r\n\r\nI am glad you started me up #[3]#\r\n\r\nyy zz\r\n\r\n";
  g_clock = ClockLandingIn(44, 49, g.memoryText.size());  // inside "yy zz"
  xaro::SetFallbackClock(&FixedClock);
  // The search offers the last record, which repeats the last fallback reply: the fallback runs.
  g.lastReplyText = "yy zz";
  const std::string reply = Generate("tell me more");
  EXPECT_EQ(g.memoryText, "xx\r\n\r\nI am glad you started me up #[4]#\r\n\r\nyy zz\r\n\r\n");
  EXPECT_EQ(g.lastReplyText, "I am glad you started me up");
  EXPECT_EQ(g.inputLog, "tell me more\r\n");
  // In her own words, as the record stands.
  EXPECT_EQ(reply, "I am glad you started me up.");
}

TEST_F(Generation, AFallbackPositionInTheFirstRecordGivesTheEmptyReply) {
  g.memoryText = "first record here\r\n\r\nsecond\r\n\r\n";
  g_clock = ClockLandingIn(0, 17, g.memoryText.size());
  xaro::SetFallbackClock(&FixedClock);
  g.lastReplyText = "second";
  EXPECT_EQ(Generate("tell me more"), "");
}

TEST_F(Generation, AnEmptyMemoryGivesTheEmptyReply) {
  // The search echoes the line from the companion's side; when that repeats the last fallback
  // reply, the fallback has no memory to draw from.
  std::string echo = "tell me more";
  xaro::ChangeYouMyText(echo);
  g.lastReplyText = echo;
  EXPECT_EQ(Generate("tell me more"), "");
  EXPECT_EQ(g.memoryPosition, 0);
}

TEST_F(Generation, ASearchResultEqualToTheLastFallbackReplyFallsBack) {
  Memory({"apples are red", "bananas are yellow", "last record"});
  g.lastReplyText = "apples are red";
  g.memoryText = "zz\r\n\r\nother words\r\n\r\nyy\r\n\r\n";
  g_clock = ClockLandingIn(23, 26, g.memoryText.size());
  xaro::SetFallbackClock(&FixedClock);
  Generate("tell me more");
  EXPECT_EQ(g.lastReplyText, "other words");
  // A search result that repeats an earlier search result is kept.
  g.lastReplyText = "something else";
  EXPECT_EQ(Generate("tell me more"), "bananas are yellow");
  EXPECT_EQ(Generate("tell me more"), "apples are red");
}

}  // namespace

// ---- The selection against the statement rules taken literally. --------------------------

namespace model {

std::string Lower(const std::string& text) { return xaro::LowerCopy(text); }

// The statement rules entry by entry: an entry matches a candidate as a pattern or word for
// word; for an input longer than four characters an echo of the user is rejected, and so is an
// entry of the second ring once the use counters are left out.
std::string Uncounted(const std::string& text) {
  const size_t open = text.find("#[");
  if (open == std::string::npos || open == 0) return text;
  const size_t close = text.find("]#", open + 2);
  if (close == std::string::npos) return text;
  return xaro::ReplaceNoCase(text, " #[" + text.substr(open + 2, close - open - 2) + "]#", "");
}

int Select(const std::string& input, const std::string& switched, int ringSize) {
  auto endPiece = [](const std::string& t) { return Lower(t.substr(t.size() - 5, 4)); };
  for (int r = 0; r < g.recNumber; ++r) {
    const std::string c(g.candidateStatements[static_cast<size_t>(g.candidateOrder[r])]);
    bool rejected = false;
    for (int k = 0; k < ringSize && !rejected; ++k) {
      const std::string& ring2 = g.recentReplies2[static_cast<size_t>(k)];
      if (!g.lastRawOutMessage.empty() && !g.memoryText.empty() &&
          g.lastRawOutMessage.find(c) != std::string::npos) {
        rejected = true;
      } else if (const std::string& ring1 = g.recentReplies[static_cast<size_t>(k)];
                 Lower(c) == Lower(ring2) || Lower(c) == Lower(ring1) ||
                 xaro::LikeText(Lower(c), Lower(ring2)) || xaro::LikeText(Lower(c), Lower(ring1))) {
        rejected = true;
      } else if (input.size() > 4) {
        rejected =
            Lower(c) == Lower(switched) ||
            (c.size() > 5 && endPiece(input) == endPiece(c) && g.learnedThisSession.count(c) > 0) ||
            (!ring2.empty() && Uncounted(Lower(c)) == Uncounted(Lower(ring2)));
      }
    }
    if (!rejected) return r;
  }
  return -1;
}

}  // namespace model

TEST_F(Search, SelectionAgreesWithTheRulesTakenLiterally) {
  std::mt19937 random(11);
  // Few letters, so that pieces, texts and patterns meet often.
  auto text = [&random](int maxLength) {
    static const char letters[] = "abAB ?#[]";
    std::string t(std::uniform_int_distribution<int>(0, maxLength)(random), 'a');
    for (char& c : t) c = letters[std::uniform_int_distribution<int>(0, 8)(random)];
    return t;
  };
  for (int round = 0; round < 3000; ++round) {
    xaro::ResetEngineState();
    // Now and then a long memory, whose rings hold a hundred replies: the selections switch
    // between tables of both sizes.
    g.memoryText = round % 7 == 0   ? std::string()
                   : round % 4 == 3 ? std::string(10001, 'm')
                                    : "memory";
    const int ringSize = g.memoryText.size() > 10000 ? 100 : 5;
    g.lastRawOutMessage = round % 5 == 0 ? text(12) : std::string();
    for (int k = 0; k < ringSize; ++k) {
      g.recentReplies[static_cast<size_t>(k)] = text(9);
      g.recentReplies2[static_cast<size_t>(k)] = text(9);
    }
    g.recNumber = static_cast<int16_t>(std::uniform_int_distribution<int>(0, 12)(random));
    for (int r = 0; r < g.recNumber; ++r) {
      // Often a recent reply itself, so that patterns reject at every entry.
      const int pick = std::uniform_int_distribution<int>(0, 14)(random);
      g.candidateStatements.SetText(static_cast<size_t>(r),
                                    pick < 5    ? g.recentReplies2[static_cast<size_t>(pick)]
                                    : pick < 10 ? g.recentReplies[static_cast<size_t>(pick - 5)]
                                                : text(9));
    }
    // Now and then a candidate is a line the user said this session.
    for (int r = 0; r < g.recNumber; ++r)
      if (std::uniform_int_distribution<int>(0, 2)(random) == 0)
        g.learnedThisSession.emplace(g.candidateStatements[static_cast<size_t>(r)]);
    const std::string input = text(8) + " ";
    const std::string switched = round % 3 == 0 ? std::string(g.candidateStatements[1]) : text(8);
    g.currentInput = input;
    const int expected = model::Select(input, switched, ringSize);
    EXPECT_EQ(xaro::SelectForStatement(switched), expected) << "round " << round;
  }
}
