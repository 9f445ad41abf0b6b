// The statement scorer: terms, exclusions, ranking, the immediate accept, the relaxed pass and
// the fallback to the last two records, and its small text tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_record_index.h"
#include "speaker_mentions.h"
#include "state.h"
#include "statement_scoring.h"

namespace {

using xaro::g;

struct Ranked {
  std::string record;
  double score;
  bool operator==(const Ranked&) const = default;
};

void PrintTo(const Ranked& r, std::ostream* os) {
  *os << "{\"" << r.record << "\", " << r.score << "}";
}

class Scoring : public ::testing::Test {
 protected:
  void SetUp() override { xaro::ResetEngineState(); }

  // Loads the records as the memory list, and a memory text of `textLength` characters.
  void Memory(std::vector<std::string> records, size_t textLength = 100) {
    xaro::SetMemoryList(std::move(records));
    g.memoryText.assign(textLength, 'm');
  }

  std::vector<Ranked> Score(const std::string& input) {
    xaro::ScoreStatements(input, values_);
    std::vector<Ranked> ranked;
    for (int r = 0; r < g.recNumber; ++r)
      ranked.push_back(
          {std::string(g.candidateStatements[static_cast<size_t>(g.candidateOrder[r])]),
           g.candidateScores[static_cast<size_t>(r)]});
    return ranked;
  }

  std::vector<std::string> Records(const std::string& input) {
    std::vector<std::string> records;
    for (const Ranked& r : Score(input)) records.push_back(r.record);
    return records;
  }

  xaro::ScoringValues values_;
};

using R = std::vector<Ranked>;
using S = std::vector<std::string>;

// Two forms of one word share their first four letters and differ only in an ending.
TEST(WordForms, TwoFormsDifferOnlyInAnEnding) {
  const struct {
    const char *a, *b;
    bool forms;
  } cases[] = {{"start", "started", true},   {"hungry", "hunger", true},
               {"stop", "stopped", true},    {"family", "families", true},
               {"stressed", "stress", true}, {"plane", "planet", false},
               {"planes", "planet", false},  {"grandad", "grandparent", false},
               {"card", "care", false},      {"run", "run", true}};
  for (const auto& c : cases) {
    EXPECT_EQ(xaro::SameOrFormOf(c.a, c.b), c.forms) << c.a << " " << c.b;
    EXPECT_EQ(xaro::SameOrFormOf(c.b, c.a), c.forms) << c.b << " " << c.a;
  }
}

// Lines as the search reads them, switched: "how do i ..." was the user's "how do you ...".
TEST(HowToDo, AQuestionOfHowAThingIsDoneIsNoQuestionAboutHer) {
  g.trivialList1 = "the\r\na\r\nto\r\nabout\r\n";
  const struct {
    const char* line;
    bool asksHow;
  } cases[] = {{"how do i keep slugs away?", true},
               {"how can i make pancakes?", true},
               {"how do you cook rice?", true},
               {"how do you fix your bike?", true},
               {"how do i feel about cats?", false},
               {"how do i spend my evenings?", false},
               {"how do i keep the slugs off my plants?", false},
               {"how are you?", false},
               {"how do i do?", false},
               {"how do i get to the?", false}};
  for (const auto& c : cases) EXPECT_EQ(xaro::AsksHowToDo(c.line), c.asksHow) << c.line;
  g.trivialList1.clear();
}

TEST_F(Scoring, MatchWordsRelatedWordsAndSameWords) {
  g.relatedWordsText = "%tea{|cup|drink|\r\n";
  values_.relatedWordValue = 7;
  values_.sameWordValue = 4;
  Memory({"I drink water", "Undrinkable stuff", "We drinks tea", "last"});
  // Entry 2 of the "tea" row is "drink": 7 for holding it, 100 as a whole word, 2 x 5 where a
  // word starts with it; 4 for holding the input word "tea". "Undrinkable" holds it only
  // inside a word, which is worth nothing.
  EXPECT_EQ(Score("tea"),
            (R{{"I drink water", 117}, {"We drinks tea", 21}, {"Undrinkable stuff", 0}}));
}

TEST_F(Scoring, SameWordsCountWholeWordsOrTheirFirstFiveCharacters) {
  values_.sameWordValue = 5;
  g.trivialList1 = "the\r\n";
  Memory({"coffees here", "a coffer box", "nothing", "the end", "last"});
  EXPECT_EQ(Score("coffee the"),
            (R{{"coffees here", 5}, {"a coffer box", 2}, {"nothing", 0}, {"the end", 0}}));
}

TEST_F(Scoring, WordWeightsAddTheirCountsTimesTheMultiplier) {
  g.dt3Text = "first\r\ntea-cup 3\r\r\ntea-pot 2\r\r\ntea-the 9\r\r\n";
  g.trivialList2 = "the\r\n";
  g.wordWeightsOn = 1;
  g.ww3MultiplierB = 5;
  Memory({"a cup of it", "a pot and a cup", "the only one", "last"});
  EXPECT_EQ(Score("tea"), (R{{"a pot and a cup", 25}, {"a cup of it", 15}, {"the only one", 0}}));
  g.wordWeightsOn = 0;
  EXPECT_EQ(Score("tea")[0].score, 0);
}

TEST_F(Scoring, WordWebTermNeedsAMemoryOf25000Characters) {
  g.fractalRelType = 1;
  g.ww3Text = "\r\ntea-cup 3\r\n";
  g.ww3Multiplier = 10;
  Memory({"a cup of it", "a mug", "last"});
  // Below 25000 characters the divisor is 0 and the term is 0.
  EXPECT_EQ(Score("tea"), (R{{"a cup of it", 0}, {"a mug", 0}}));
  Memory({"a cup of it", "a mug", "last"}, 50000);
  EXPECT_EQ(Score("tea"), (R{{"a cup of it", 15}, {"a mug", 0}}));
}

TEST_F(Scoring, OtherRelevanceTypesCountWordMatchesOnly) {
  g.relatedWordsText = "%tea{|cup|drink|\r\n";
  values_.relatedWordValue = 7;
  values_.sameWordValue = 4;
  Score("tea");  // builds the match-word table under type 0
  g.fractalRelType = 2;
  Memory({"I drink tea", "tea", "last"});
  EXPECT_EQ(Score("coffee"), (R{{"I drink tea", 110}, {"tea", 0}}));
}

TEST_F(Scoring, HighRelevanceWordsGiveOneHundred) {
  g.highRelWord[0] = "Tea";
  g.highRelWord[1] = "Cup";
  g.highRelWord[2] = "Ox";  // too short to count
  Memory({"Tea and Cup", "tea time", "Ox Tea", "Steam", "last"});
  // In any letter case, where it starts a word: "Steam" does not hold "tea".
  EXPECT_EQ(Score("hello"),
            (R{{"Tea and Cup", 100}, {"tea time", 100}, {"Ox Tea", 100}, {"Steam", 0}}));
}

// Words are sought in the blank-free pieces of each record, words holding a blank through the
// whole record; both follow a memory list that changes between searches.
TEST_F(Scoring, WordsStandInsidePiecesOrAcrossBlanksOfTheCurrentMemory) {
  values_.sameWordValue = 4;
  g.highRelWord[0] = "Green Tea";
  // Of alike scores, a record holding "tea" itself comes before one holding it inside a word.
  Memory({"(teapot), here", "Green  Tea twice", "Green Tea once!", "coffee only", "last"});
  EXPECT_EQ(Score("tea"), (R{{"Green Tea once!", 104},
                             {"Green  Tea twice", 4},
                             {"(teapot), here", 4},
                             {"coffee only", 0}}));
  Memory({"coffee only", "green tea, lower", "Green Teas here", "xx Green Tea xx", "last"});
  EXPECT_EQ(Score("tea"), (R{{"green tea, lower", 104},
                             {"xx Green Tea xx", 104},
                             {"Green Teas here", 104},
                             {"coffee only", 0}}));
  std::vector<std::string> changed(g.memoryList.begin(), g.memoryList.end());
  changed[0] = "coffee, tea";  // the same count of records, one of them changed
  xaro::SetMemoryList(changed);
  EXPECT_EQ(Score("tea")[3], (Ranked{"coffee, tea", 4}));
}

TEST_F(Scoring, ALearnedSentenceJoinsTheListOnceBeforeItsLastRecord) {
  Memory({"I like tea", "Tea is nice", "  ", "last"});
  for (const char* sentence :
       {"Tea is nice", "  ", "tea is nice", "I like tea too", "rain", "rain"})
    xaro::AddLearnedRecord(sentence);
  EXPECT_EQ(
      S(g.memoryList.begin(), g.memoryList.end()),
      (S{"I like tea", "Tea is nice", "  ", "tea is nice", "I like tea too", "rain", "last"}));
}

// The candidates of the last search show records of the list: learning lines after it, many
// enough that the list's text has to move, leaves every candidate's text as it was.
TEST_F(Scoring, CandidatesKeepTheirTextsWhileLinesAreLearned) {
  values_.sameWordValue = 1;
  values_.minimumRelevance = 1;
  Memory({"b: some tea", "a: some tea", "c: tea and toast", "last"});
  const S before = Records("tea");
  ASSERT_EQ(before.size(), 3u);
  for (int k = 0; k < 200; ++k)
    xaro::AddLearnedRecord("a learned line long enough to fill the list, number " +
                           std::to_string(k));
  for (int r = 0; r < g.recNumber; ++r)
    EXPECT_EQ(g.candidateStatements[static_cast<size_t>(g.candidateOrder[r])],
              before[static_cast<size_t>(r)]);
  EXPECT_EQ(g.memoryList[g.memoryList.size() - 1], "last");
}

TEST_F(Scoring, EqualScoresKeepMemoryOrderAndMinimumRelevanceFilters) {
  values_.sameWordValue = 1;
  values_.minimumRelevance = 1;
  // A record of ten characters or fewer has no rule subject and so no same-word term.
  Memory({"b: some tea", "a: some tea", "no: nothing", "c: some tea", "d: tea", "last"});
  EXPECT_EQ(Records("tea"), (S{"b: some tea", "a: some tea", "c: some tea"}));
}

// A question about the user ("where does my sister live?" reaches the search as "where does
// your sister live?") ranks the later of equal scores first: what the user told, which the
// memory learned last. Every other line keeps memory order.
TEST_F(Scoring, AQuestionAboutTheUserRanksTheLaterOfEqualScoresFirst) {
  values_.sameWordValue = 1;
  values_.minimumRelevance = 1;
  Memory({"a: your old tea", "b: your old tea", "c: your old tea", "last"});
  EXPECT_EQ(Records("your tea?"), (S{"c: your old tea", "b: your old tea", "a: your old tea"}));
  EXPECT_EQ(Records("your tea"), (S{"a: your old tea", "b: your old tea", "c: your old tea"}));
  EXPECT_EQ(Records("my tea?"), (S{"a: your old tea", "b: your old tea", "c: your old tea"}));
}

// A form of the line's word is worth what the word itself is: "living" as much as the "live"
// the user wrote, where its longer start would make it worth more. A related word that is no
// form of it ("drink" for "tea" above) counts all its letters.
TEST_F(Scoring, AFormOfTheLinesWordIsWorthNoMoreThanTheWord) {
  g.relatedWordsText = "%live{|live|lives|living|lived|\r\n";
  Memory({"They are living here", "We live here", "last"});
  // Alike in score, the record that comes to the word sooner comes first.
  EXPECT_EQ(Score("live"), (R{{"We live here", 108}, {"They are living here", 108}}));
}

// A form of the line's word with a letter beyond ASCII ("caf\xE9" for "cafe") is sought in a
// record lowered in ASCII only, as the records alike in score were always read: "CAF\xC9" keeps
// its capital there and does not say it.
TEST_F(Scoring, AFormBeyondAsciiIsSoughtInTheRecordLoweredInAsciiOnly) {
  g.relatedWordsText = "%cafe{|cafe|caf\xE9|\r\n";
  values_.minimumRelevance = 1;
  std::vector<std::string> records = {"we met at the CAF\xC9 place", "we met at the caf\xE9 place"};
  for (int k = 0; k < 20; ++k) records.push_back("nothing of it " + std::to_string(k));
  records.push_back("last");
  Memory(records);
  const R ranked = Score("cafe");
  ASSERT_EQ(ranked.size(), 2u);
  EXPECT_EQ(ranked[0].score, ranked[1].score);
  EXPECT_EQ(ranked[0].record, "we met at the caf\xE9 place");
}

TEST_F(Scoring, ARecordAbove99999EndsTheScanAsRankZero) {
  // Each word of the line counts once: the record holding entries of both rows passes 99999.
  g.relatedWordsText = "%tea{|cup|w1|w2|\r\n%cake{|bun|w3|w4|\r\n";
  values_.relatedWordValue = 50000;
  Memory({"w1 only", "w1 w2 w3 w4", "w1 again", "last"});
  const R ranked = Score("tea cake");
  ASSERT_EQ(g.recNumber, 2);
  EXPECT_EQ(ranked[0].record, "w1 w2 w3 w4");
  EXPECT_GT(ranked[0].score, 99999);
  EXPECT_EQ(g.candidateStatements[0], "w1 only");
  EXPECT_EQ(g.candidateStatements[2], "");  // the scan ended before "w1 again"
}

TEST_F(Scoring, ASlotKeepsItsRecordWhenTheListGoesUntilASearchWritesItAgain) {
  values_.sameWordValue = 1;
  values_.minimumRelevance = 1;
  Memory({"a: some tea", "b: some tea", "c: some tea", "d: some tea", "last"});
  ASSERT_EQ(Score("tea").size(), 4u);
  g.candidateStatements.SetText(1, "own text");
  // A new list frees the old one's text (under AddressSanitizer a slot still showing it fails).
  Memory({"x: some tea", "w: some tea", "last"});
  EXPECT_EQ(g.candidateStatements[1], "own text");
  EXPECT_EQ(g.candidateStatements[2], "c: some tea");
  ASSERT_EQ(Score("tea").size(), 2u);
  // The search wrote slots 0 and 1, the text of its own too, and left the others as they were.
  Memory({"last"});
  const char* const kept[] = {"x: some tea", "w: some tea", "c: some tea", "d: some tea", ""};
  for (size_t slot = 0; slot < std::size(kept); ++slot)
    EXPECT_EQ(g.candidateStatements[slot], kept[slot]) << slot;
}

TEST_F(Scoring, ASmallMemoryWithoutCandidatesOffersItsLastTwoRecords) {
  values_.minimumRelevance = 1000;
  xaro::SetMemoryList({"aa", "bb", "cc", "dd"});
  g.memoryText = "aa\r\n\r\nbb\r\n\r\ncc\r\n\r\n";
  xaro::ScoreStatements("tea", values_);
  EXPECT_EQ(g.recNumber, 0);
  EXPECT_EQ(g.candidateStatements[0], "cc");
  EXPECT_EQ(g.candidateScores[0], 100);
  EXPECT_EQ(g.candidateStatements[1], "bb");
  EXPECT_EQ(g.candidateScores[1], 99);
}

// The one record found answers the line; the memory's last record only follows it.
TEST_F(Scoring, ASmallMemoryWithOneCandidateKeepsItFirst) {
  values_.sameWordValue = 5;
  values_.minimumRelevance = 1;
  Memory({"fresh coffee", "bb", "cc", "last"});
  g.memoryText = "fresh coffee\r\n\r\nbb\r\n\r\ncc\r\n\r\n";
  EXPECT_EQ(Score("coffee"), (R{{"fresh coffee", 5}}));
  EXPECT_EQ(g.candidateStatements[static_cast<size_t>(g.candidateOrder[1])], "cc");
  EXPECT_EQ(g.candidateScores[1], 4);  // below the record found
}

int g_pumpCalls = 0;
void RaiseAbortAfterTwentyCalls() {
  if (++g_pumpCalls == 20) g.forceReturn = 1;
}

TEST_F(Scoring, ALongMemoryWithoutCandidatesWaitsForForceReturn) {
  values_.minimumRelevance = 1000;
  xaro::SetMemoryList({"aa", "bb", "cc", "dd"});
  g.memoryText = "aa\r\n\r\nbb\r\n\r\n" + std::string(600, 'c') + "\r\n\r\n";
  g_pumpCalls = 0;
  g.hostMessagePump = &RaiseAbortAfterTwentyCalls;
  xaro::ScoreStatements("tea", values_);
  g.hostMessagePump = nullptr;
  EXPECT_EQ(g_pumpCalls, 20);  // three records, then the wait
  EXPECT_EQ(g.candidateStatements[0], std::string(600, 'c'));
  EXPECT_EQ(g.candidateStatements[1], "bb");
}

TEST_F(Scoring, TheRelaxedPassContinuesBehindAnEmptyRecordWithoutStrictExclusions) {
  // "you are" excludes records that speak of the speaker, but only in the strict pass.
  Memory({"I am here", "", "I am there", "I am everywhere", "last"}, 600);
  EXPECT_EQ(Records("you are"), (S{"I am there", "I am everywhere"}));
}

TEST_F(Scoring, AnInputTheCleanUpEmptiesGivesNoCandidates) {
  Memory({"a", "b", "c"});
  g.candidateStatements.SetText(0, "left");
  xaro::ScoreStatements("...", values_);
  EXPECT_EQ(g.recNumber, 0);
  EXPECT_EQ(g.candidateStatements[0], "left");
}

struct ExclusionCase {
  const char* name;
  const char* input;
  const char* record;
  void (*setup)();
  bool kept;
};

void Nothing() {}

TEST_F(Scoring, Exclusions) {
  const ExclusionCase cases[] = {
      {"teaching record", "hello", "a=b", Nothing, false},
      {"libido held back, naughty record", "hello", "I want sex now",
       [] { g.driveAct[xaro::kDriveLibido] = 1; }, false},
      {"libido acting, naughty record", "hello", "I want sex now", Nothing, true},
      {"libido behaves, clean input", "hello", "I want sex now",
       [] { g.behaveFlags[xaro::kDriveLibido] = 1; }, false},
      {"not suggestible: question about me", "hello", "Can I go?", Nothing, false},
      {"suggestible: question about me", "hello", "Can I go?", [] { g.suggestible = 1; }, true},
      {"Do I question", "hello", "Do I know you?", [] { g.suggestible = 1; }, false},
      {"input about you, record about me", "you are nice", "I am nice", Nothing, false},
      {"question answered by question", "is it?", "is it you?", Nothing, false},
      {"ego held back, record about me", "hello", "I am great",
       [] { g.driveAct[xaro::kDriveEgo] = 1; }, false},
      {"libido at 10, naughty input, clean record", "hello", "nice weather",
       [] {
         g.hornyValue = 10;
         g.naughtyFlag = 1;
       },
       false},
      {"love held back, romantic record", "hello", "we kiss",
       [] { g.driveAct[xaro::kDriveLove] = 1; }, false},
      {"idea held back", "hello", "football again",
       [] {
         g.ideaText[1] = "football";
         g.driveAct[xaro::kDriveIdea1] = 1;
       },
       false},
      {"idea acting", "hello", "football again", [] { g.ideaText[1] = "football"; }, true},
      {"ideas only, record without idea", "hello", "nice weather",
       [] {
         g.ideaText[1] = "football";
         g.ideasOnly = 1;
       },
       false},
      {"ideas only, record with idea", "hello", "football again",
       [] {
         g.ideaText[1] = "football";
         g.ideasOnly = 1;
       },
       true},
      {"idea text is case-sensitive", "hello", "Football again",
       [] {
         g.ideaText[1] = "football";
         g.driveAct[xaro::kDriveIdea1] = 1;
       },
       true},
  };
  for (const ExclusionCase& c : cases) {
    xaro::ResetEngineState();
    c.setup();
    Memory({"plain one", c.record, "another plain", c.record, "last"});
    const S records = Records(c.input);
    const bool kept = std::find(records.begin(), records.end(), c.record) != records.end();
    EXPECT_EQ(kept, c.kept) << c.name;
  }
}

TEST_F(Scoring, QuestionMoodDropsStatementsAfterThreeCandidates) {
  g.askQuestion = 1;
  Memory({"one", "two", "three", "four", "five?", "last"});
  EXPECT_EQ(Records("hello"), (S{"one", "two", "three", "five?"}));
}

TEST(StripNegation, CutsNegationsAndRefusals) {
  xaro::ResetEngineState();
  g.prevInput = "earlier line";
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"the sky is not blue", "blue"},
      {"it isn't red", "red"},
      {"so cold today, isn't it?", "so cold today, "},  // a tag asking agreement denies nothing
      {"its cold isnt it", "its cold "},
      {"i dont want to talk about it", "earlier line"},
      {"you know. fine", " fine"},
      {"plain", "plain"},
  };
  for (const auto& c : cases) {
    std::string text = c.in;
    xaro::StripNegation(text);
    EXPECT_EQ(text, c.out) << c.in;
  }
}

TEST(PerspectiveTests, FindWhoIsNamedFirst) {
  EXPECT_TRUE(xaro::YouBeforeMe("you and I"));
  EXPECT_FALSE(xaro::MeBeforeYou("you and I"));
  EXPECT_FALSE(xaro::MeBeforeYou("I love You"));  // capital "You" is not looked at
  EXPECT_TRUE(xaro::YouBeforeMe("You like my hat"));
  EXPECT_TRUE(xaro::MeBeforeYou("tell me what you want"));
  EXPECT_TRUE(xaro::MessageHasMe("give it to me."));
  EXPECT_FALSE(xaro::MessageHasMe("mexico"));
  EXPECT_TRUE(xaro::MessageHasYou("You"));
}

// Each form names somebody only as a word of its own: a record that begins "It" or "If" does
// not speak of her, nor one about the young of the one spoken to.
TEST(PerspectiveTests, NameOnlyInWordsOfTheirOwn) {
  for (const char* text : {"It is raining.", "If only.", "Italy is warm.", "Instagram again",
                           "an army of ants", "a mystery novel", "Mysteries"})
    EXPECT_FALSE(xaro::MessageHasMe(text)) << text;
  for (const char* text :
       {"I'm here.", "So do I.", "tell me.", "My turn", "all by myself", "(I think)"})
    EXPECT_TRUE(xaro::MessageHasMe(text)) << text;
  for (const char* text : {"young cats", "Youth clubs", "a bayou"})
    EXPECT_FALSE(xaro::MessageHasYou(text)) << text;
  for (const char* text : {"your cat", "Yours truly", "by yourself", "you're kind"})
    EXPECT_TRUE(xaro::MessageHasYou(text)) << text;
  EXPECT_FALSE(xaro::YouBeforeMe("young Italians"));
  EXPECT_TRUE(xaro::YouBeforeMe("It is your turn, then my turn"));
  EXPECT_TRUE(xaro::MeBeforeYou("Is it my turn or yours"));
}

// Where a text names her (1-based, 0 for nowhere) when it holds several forms: the first place
// of the form that counts most, "My" over "my" over " me?", " me." and " me " over "I",
// wherever each stands; "me" at the very end is none of the spaced forms.
TEST(PerspectiveTests, TheFormThatCountsMostGivesThePosition) {
  const struct {
    const char* text;
    size_t position;
  } cases[] = {
      {"I told my friend", 8}, {"give me. tell me? ok", 14},
      {"for me and I", 4},     {"It is me. I know My way and my way", 18},
      {"Italy and I", 11},     {"mystery myself", 9},
      {"mexico", 0},           {"tell me", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(xaro::MePosition(c.text), c.position) << c.text;
  EXPECT_TRUE(xaro::YouBeforeMe("I see you and my cat"));
}

}  // namespace
