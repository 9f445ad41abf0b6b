// The spelling list and the I-say/you-say rules as read from their file texts, and the input
// spelling fix over the spelling tables.
#include <gtest/gtest.h>

#include <QString>
#include <cstdlib>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/ISayRules.h"
#include "core/LineBreakCleanUp.h"
#include "core/SpellingList.h"
#include "core/TextFunctions.h"
#include "core/text/SpellCheckInput.h"
#include "platform/Files.h"

namespace {

SpellingTables Spelling(const std::vector<std::pair<std::string, std::string>>& pairs) {
  std::string text;
  for (const auto& [wrong, right] : pairs) text += wrong + "#" + right + "\r\n";
  SpellingTables tables;
  ReadSpellingText(text, tables);
  return tables;
}

struct SpellFixCase {
  std::vector<std::pair<std::string, std::string>> list;
  std::string line;
  std::string fixed;
};

class SpellFixTable : public ::testing::TestWithParam<SpellFixCase> {};

TEST_P(SpellFixTable, CorrectsWholeTokensAndRespacesTheLine) {
  std::string line = GetParam().line;
  SpellCheckInMessage(line, Spelling(GetParam().list));
  EXPECT_EQ(line, GetParam().fixed) << "[" << GetParam().line << "]";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpellFixTable,
    ::testing::Values(SpellFixCase{{}, "", ""},
                      SpellFixCase{{{"teh", "the"}}, "I saw TEH cat", "I saw the cat"},
                      SpellFixCase{{{"teh", "the"}, {"the", "thee"}}, "teh", "thee"},
                      SpellFixCase{{{"the", "thee"}, {"teh", "the"}}, "teh", "the"},
                      SpellFixCase{{}, "hello ,   how are you ?", "hello , how are you?"},
                      SpellFixCase{{}, "Hello, world!", "Hello , world!"},
                      SpellFixCase{{}, "wait . . .", "wait..."},
                      SpellFixCase{{{"um", ""}}, "so um yes", "so  yes"},
                      SpellFixCase{{{"u", "you are"}}, "u nice", "you are nice"},
                      SpellFixCase{{{"teh", "the"}}, "tehran is big", "tehran is big"},
                      SpellFixCase{{{"Teh", "The"}}, "teh end", "The end"},
                      // A pair with an empty misspelling ends the list that corrects input.
                      SpellFixCase{{{"", "x"}, {"teh", "the"}}, "teh", "teh"}));

TEST(SpellingList, ReadsPairsAsTheFileHoldsThem) {
  SpellingTables tables;
  const auto read = ReadSpellingText(
      "\r\n\r\nteh#the\r\nalot#a#lot\r\njunk\r\nwich#which\r\n Teh #The\r\nlast#line", tables);
  EXPECT_EQ(read.pairs, 4u);
  EXPECT_FALSE(read.overflowed);
  const std::vector<std::string> wrong(tables.WrongSpellings.begin(),
                                       tables.WrongSpellings.begin() + 5);
  const std::vector<std::string> right(tables.RightSpellings.begin(),
                                       tables.RightSpellings.begin() + 5);
  EXPECT_EQ(wrong, (std::vector<std::string>{"teh", "alot", "junkwich", " Teh ", ""}));
  EXPECT_EQ(right, (std::vector<std::string>{"the", "a#lot", "which", "The", ""}));
}

TEST(SpellingList, RereadEmptiesEarlierPairsAndStopsAtCapacity) {
  SpellingTables tables;
  std::string many;
  for (std::size_t i = 0; i < kSpellingCapacity + 2; ++i)
    many += "w" + std::to_string(i) + "#r\r\n";
  auto read = ReadSpellingText(many, tables);
  EXPECT_EQ(read.pairs, kSpellingCapacity);
  EXPECT_TRUE(read.overflowed);
  EXPECT_EQ(tables.WrongSpellings.back(), "w5000");
  read = ReadSpellingText("a#b\r\n", tables);
  EXPECT_EQ(read.pairs, 1u);
  EXPECT_EQ(tables.WrongSpellings[1], "");
  EXPECT_EQ(tables.WrongSpellings.back(), "");
}

TEST(LineBreakCleanUp, ShortensRunsInThreePasses) {
  EXPECT_EQ(LineBreakCleanUp("a\r\r\rb"), "a\r\rb");
  EXPECT_EQ(LineBreakCleanUp("a\n\nb"), "a\nb");
  EXPECT_EQ(LineBreakCleanUp("a\r\n\r\n\r\nb"), "a\r\n\r\nb");
  EXPECT_EQ(LineBreakCleanUp("a\r\n\r\nb"), "a\r\nb");
}

struct RuleCase {
  std::string line;
  RuleRow triggers;
  RuleRow replies;
  std::string triggerDisplay;
  std::string replyDisplay;
};

class RuleTable : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleTable, SplitsARuleLine) {
  ISayRuleTables tables;
  ASSERT_EQ(ReadISayRules(ISayTextOf(GetParam().line), tables), 1u);
  EXPECT_EQ(tables.ISayTable[0], GetParam().triggers);
  EXPECT_EQ(tables.USayTable[0], GetParam().replies);
  EXPECT_EQ(tables.ISayDisplay[0], GetParam().triggerDisplay);
  EXPECT_EQ(tables.USayDisplay[0], GetParam().replyDisplay);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RuleTable,
    ::testing::Values(
        RuleCase{"one#two", {"one", "", ""}, {"two", "", ""}, "one", "two"},
        RuleCase{"hello#hi#Hello there",
                 {"hello", "hi", ""},
                 {"Hello there", "", ""},
                 "hello - hi",
                 "Hello there"},
        RuleCase{"one#two#three#four",
                 {"one", "two", "three"},
                 {"four", "", ""},
                 "one - two - three",
                 "four"},
        RuleCase{"one#two#three#four#five",
                 {"one", "two", "three"},
                 {"four#five", "", ""},
                 "one - two - three",
                 "four#five"},
        RuleCase{
            "hi#one%two%three", {"hi", "", ""}, {"one", "two%three", ""}, "hi", "one - two%three"},
        RuleCase{"hi#one$two$three",
                 {"hi", "", ""},
                 {"one", "two", "three"},
                 "hi",
                 "one - two - three"}));

TEST(ISayRules, ReadsRuleLinesInFileOrderAndSkipsOthers) {
  ISayRuleTables tables;
  const std::string file =
      "\r\n\r\nhello\r\nbye#See you%Bye now\r\n\r\nhow are you#Fine$Great$Tired\r\n";
  EXPECT_EQ(ReadISayRules(ISayTextOf(file), tables), 2u);
  EXPECT_EQ(tables.ISayTable[0][0], "bye");
  EXPECT_EQ(tables.USayTable[0][1], "Bye now");
  EXPECT_EQ(tables.ISayTable[1][0], "how are you");
  EXPECT_EQ(tables.USayTable[1][2], "Tired");
  EXPECT_EQ(tables.ISayTable[2][0], "");
  EXPECT_EQ(ReadISayRules(ISayTextOf(""), tables), 0u);
  EXPECT_EQ(tables.ISayTable[0][0], "");
}

// The spelling list the default data root ships: each misspelling is one lower-case word, listed
// once, and no fix holds a word the list would change again.
TEST(SpellingList, EveryShippedFixIsFinal) {
  const auto file = files::readWhole(QString::fromLocal8Bit(std::getenv("MORVEK_SOURCE_DIR")) +
                                     "/data/Data/Spellchecker.dat");
  ASSERT_TRUE(file.has_value());
  SpellingTables tables;
  const SpellingRead read = ReadSpellingText(LineBreakCleanUp(*file), tables);
  ASSERT_GT(read.pairs, 40u);
  ASSERT_FALSE(read.overflowed);
  std::set<std::string> wrong;
  for (std::size_t k = 0; k < read.pairs; ++k) {
    const std::string& misspelt = tables.WrongSpellings[k];
    EXPECT_EQ(misspelt, LCase(misspelt));
    EXPECT_EQ(misspelt.find(' '), std::string::npos) << misspelt;
    EXPECT_TRUE(wrong.insert(misspelt).second) << misspelt << " is listed twice";
  }
  for (std::size_t k = 0; k < read.pairs; ++k) {
    std::string fix = tables.RightSpellings[k];
    SpellCheckInMessage(fix, tables);
    EXPECT_EQ(fix, tables.RightSpellings[k]) << tables.WrongSpellings[k];
  }
  // The rules see the line as the spelling fix left it: a trigger the fix would change never
  // fires unless its fixed form is a trigger too ("what r u doing", "what are you doing").
  const auto rulesFile = files::readWhole(QString::fromLocal8Bit(std::getenv("MORVEK_SOURCE_DIR")) +
                                          "/data/Data/ISayYouSay.dat");
  ASSERT_TRUE(rulesFile.has_value());
  ISayRuleTables rules;
  const std::size_t count = ReadISayRules(ISayTextOf(*rulesFile), rules);
  std::set<std::string> triggers;
  for (std::size_t row = 0; row < count; ++row)
    for (const std::string& trigger : rules.ISayTable[row])
      if (!trigger.empty()) triggers.insert(trigger);
  for (const std::string& trigger : triggers) {
    std::string fixed = trigger;
    SpellCheckInMessage(fixed, tables);
    EXPECT_TRUE(fixed == trigger || triggers.contains(fixed))
        << '"' << trigger << "\" reaches the rules as \"" << fixed << '"';
  }
}

// The rules the default data root ships: every rule has a trigger and a reply that holds no
// trigger, and every trigger can fire. The first rule whose trigger the line holds answers, so a
// trigger that holds an earlier rule's trigger ("what are you doing" after "what are you") never
// would.
TEST(ISayRules, EveryShippedRuleCanFire) {
  const auto file = files::readWhole(QString::fromLocal8Bit(std::getenv("MORVEK_SOURCE_DIR")) +
                                     "/data/Data/ISayYouSay.dat");
  ASSERT_TRUE(file.has_value());
  ISayRuleTables tables;
  const std::size_t rules = ReadISayRules(ISayTextOf(*file), tables);
  ASSERT_GT(rules, 0u);
  for (std::size_t row = 0; row < rules; ++row) {
    EXPECT_FALSE(tables.USayTable[row][0].empty()) << tables.ISayDisplay[row];
    // A line holds at most three triggers: a fourth would be read as the reply.
    for (const std::string& reply : tables.USayTable[row])
      EXPECT_EQ(reply.find('#'), std::string::npos) << reply;
    for (const std::string& trigger : tables.ISayTable[row]) {
      if (trigger.empty()) continue;
      EXPECT_EQ(trigger, LCase(trigger)) << "rules are matched on the lower-cased line";
      for (std::size_t earlier = 0; earlier < row; ++earlier)
        for (const std::string& before : tables.ISayTable[earlier])
          EXPECT_FALSE(!before.empty() && ContainsWords(trigger, before))
              << '"' << trigger << "\" is shadowed by \"" << before << '"';
    }
  }
}

}  // namespace

namespace {

struct RuleLineCase {
  RuleBoxes triggers;
  RuleBoxes replies;
  std::string line;
};

class RuleLineTable : public ::testing::TestWithParam<RuleLineCase> {};

// The boxes close up, the separators follow the number of replies, and a final "%" or "$" of the
// reply part is dropped; whatever the writers write reads back into the same table row.
TEST_P(RuleLineTable, BuildsTheLineAndReadsItBack) {
  const auto& [triggers, replies, line] = GetParam();
  EXPECT_EQ(RuleLineOf(triggers, replies), line);
  ISayRuleTables tables;
  ASSERT_EQ(ReadISayRules(ISayTextOf(line), tables), 1u);
  EXPECT_EQ(RebuildRuleLine(tables, 0), line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RuleLineTable,
    ::testing::Values(RuleLineCase{{"", "one", "two"}, {"", "", "three"}, "one#two#three"},
                      RuleLineCase{{"a", "", "b"}, {"x", "", "y"}, "a#b#x%y"},
                      RuleLineCase{{"", "a", ""}, {"x", "y", "z"}, "a#x$y$z"},
                      RuleLineCase{{"a", "", ""}, {"", "x", ""}, "a#x"},
                      RuleLineCase{{"hi", "", ""}, {"50%", "", ""}, "hi#50"},
                      RuleLineCase{{"hi", "", ""}, {"cost", "", "5$"}, "hi#cost%5"},
                      RuleLineCase{{"  ", "", ""}, {"x", "", ""}, "  #x"}));

TEST(RuleWriters, KeepSeparatorsInsideTheLaterReplies) {
  // Two replies: a final "%" of the second stays; three: the third keeps a final "%" or "$".
  EXPECT_EQ(RuleLineOf({"a", "", ""}, {"x", "100%", ""}), "a#x%100%");
  EXPECT_EQ(RuleLineOf({"a", "", ""}, {"x", "y", "z$"}), "a#x$y$z$");
  EXPECT_EQ(RuleLineOf({"a", "", ""}, {"x", "y", "z%"}), "a#x$y$z%");
}

TEST(RuleWriters, AppendDeleteAndReplaceWorkOnWholeLines) {
  const std::string none = ISayTextOf("");
  EXPECT_EQ(WithRuleAppended(none, "hello#hi"), "\r\nhello#hi\r\n");

  const std::string three = "\r\nA#1\r\nB#2%3\r\nC#4\r\nB#2%3\r\n";
  // Deleting B removes both identical lines; the list pairs stay row for row.
  EXPECT_EQ(WithRuleDeleted(three, "B"), "\r\nA#1\r\nC#4\r\n");
  EXPECT_EQ(WithRuleDeleted("\r\nx#y#z\r\n", "x - y"), "\r\n");
  EXPECT_EQ(WithRuleDeleted(three, "Z"), three);
  // Only whole lines are replaced, every one of them, where they stand.
  EXPECT_EQ(WithRuleLineReplaced("\r\nB#2%3\r\nAB#2%3\r\nB#2%3\r\n", "B#2%3", "B#5"),
            "\r\nB#5\r\nAB#2%3\r\nB#5\r\n");
}

TEST(ISayRules, RulesPastTheCapacityAreNotReadAndSaySo) {
  std::string file;
  for (std::size_t i = 0; i < kISayRuleCapacity; ++i) file += "t" + std::to_string(i) + "#r\r\n";
  ISayRuleTables tables;
  EXPECT_EQ(ReadISayRules(ISayTextOf(file), tables), kISayRuleCapacity);
  EXPECT_FALSE(tables.overflowed);
  EXPECT_EQ(ReadISayRules(ISayTextOf(file + "last#r\r\n"), tables), kISayRuleCapacity);
  EXPECT_TRUE(tables.overflowed);
  EXPECT_EQ(tables.ISayTable.back()[0], "t10000");
  ReadISayRules(ISayTextOf("a#b"), tables);
  EXPECT_FALSE(tables.overflowed);
}

TEST(RuleWriters, ListOrderIsAlphabeticalAndKeepsFileOrderForEqualTriggers) {
  ISayRuleTables tables;
  ReadISayRules(ISayTextOf("zebra#1\r\nApple#2\r\nbanana#3\r\nApple#4\r\n"), tables);
  EXPECT_EQ(RuleListOrder(tables), (std::vector<std::size_t>{1, 3, 2, 0}));
}

TEST(SpellingWriters, ReplaceOnlyLinesThatStartWhereALineStarts) {
  const std::string text = "\r\nteh#the\r\nxteh#the\r\nteh#the\r\n";
  EXPECT_EQ(WithSpellingLineReplaced(text, SpellingPairLine("teh", "the"), ""), "\r\nxteh#the\r\n");
  EXPECT_EQ(WithSpellingLineReplaced("teh#the\r\n", "teh#the\r\n", "the#teh\r\n"), "the#teh\r\n");
  EXPECT_EQ(WithSpellingLineReplaced(text, "wich#which\r\n", "x"), text);
}

}  // namespace
