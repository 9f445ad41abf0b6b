// The sentence builder with a seeded random source and a fixed table of word flags, and the
// generated reply's accept loop with a recorded parser and with the real one.
#include <set>

#include "generation/GeneratedReply.h"
#include "generation/LinkGrammar.h"
#include "generation/SentenceBuilder.h"
#include "generation_fixture.h"

namespace {

using Words = std::vector<std::string>;

// Each line is a left group, a caret, a right group, a hyphen and a number. The first line is
// never found, two lines begin with "cat", and the last has a hyphen inside its right group to
// show where the group is cut.
const std::string kPairs =
    "first^a b-1\r\ncat food^is good-2\r\ncats are^nice pets-1\r\ndog x^well-known y-1\r\n";

// The depth is the index of the last match to take, so depth + 1 matches are returned at most;
// negative values act like zero.
struct LookupCase {
  const char* name;
  std::string search;
  int32_t depth;
  Words expected;
};

class FollowerLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(FollowerLookup, FindsTheRightGroupsOfLinesThatBeginWithTheSearch) {
  const LookupCase& c = GetParam();
  // The capacity is far above the four lines of kPairs, so it can't limit these cases.
  EXPECT_EQ(GetNLGWords(c.search, kPairs, c.depth, 100001), c.expected);
}

// "cat" finds both "cat food" and "cats are", since the search is a plain prefix and not a whole
// word. The last line yields "well" because a right group ends at its first hyphen, even the one
// in "well-known". The lambda gives each case its own name in the test report.
INSTANTIATE_TEST_SUITE_P(
    Cases, FollowerLookup,
    ::testing::Values(
        LookupCase{"Prefix", "cat", 25, {"is good", "nice pets"}},
        LookupCase{"IgnoringCase", "CAT", 25, {"is good", "nice pets"}},
        LookupCase{"FirstLineNeverFound", "first", 25, {}},
        LookupCase{"EmptySearchEveryLineAfterTheFirst", "", 25, {"is good", "nice pets", "well"}},
        LookupCase{"DepthZeroTakesOne", "", 0, {"is good"}},
        LookupCase{"DepthOneTakesTwo", "", 1, {"is good", "nice pets"}},
        LookupCase{"NegativeDepthTakesOne", "", -5, {"is good"}},
        LookupCase{"NoMatch", "horse", 25, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Depth 25 would allow the third match; the capacity of 2 ends the search first.
TEST(FollowerLookupCapacity, StopsAtTheListsEnd) {
  EXPECT_EQ(GetNLGWords("", kPairs, 25, 2), (Words{"is good", "nice pets"}));
}

class SentenceBuilderTest : public GenerationFixture {};

TEST_F(SentenceBuilderTest, StartSearchTakesTheFirstGroupOfTheLineEndingInTheWord) {
  const std::string starts = "first line-1\r\nwe saw a dog-1\r\nI have a cat-1\r\n";
  EXPECT_EQ(GetRandStartWithWord("cat", starts, services), "I have");
}

TEST_F(SentenceBuilderTest, StartSearchGivesUpWithTheEmptyStart) {
  EXPECT_EQ(GetRandStartWithWord("cat", "", services), "");
  // The counter rises while the search tries, so its value now stands for one full run of tries
  // before giving up. The second search must add the same amount again.
  const int emptyTableDraws = serviced;
  EXPECT_GT(emptyTableDraws, 0);
  // The first line is never taken: a one-line table has no start to give.
  EXPECT_EQ(GetRandStartWithWord("cat", "I have a cat-1\r\n", services), "");
  EXPECT_EQ(serviced, 2 * emptyTableDraws);
}

// The chat filter and the list filter refuse different phrases: the last three sentences are
// stopped by the first and passed by the second. "A FEW" shows that case is ignored, and
// "Manyfold" that a match needn't be a whole word.
TEST(PhraseFilters, RefuseThePhrasesOfEachList) {
  struct Case {
    const char* sentence;
    bool chat, list;
  };
  for (const Case& c :
       {Case{"How many cats are there.", false, false}, Case{"You love your cat.", false, false},
        Case{"Your cat is nice.", true, true}, Case{"I love you.", true, true},
        Case{"It was made by.", false, false}, Case{"I would like for it.", false, false},
        Case{"A FEW cats.", false, false}, Case{"Manyfold.", false, false},
        Case{"I know you are.", false, true}, Case{"Touch your pussy cat.", false, true},
        Case{"That is my cock.", false, true}}) {
    EXPECT_EQ(PassInspectionB(c.sentence), c.chat) << c.sentence;
    EXPECT_EQ(PassInspection1(c.sentence), c.list) << c.sentence;
  }
}

// A blank before the closing period is removed, and a missing period is added, even to an empty
// text. Only the first letter is raised: the "b" after "a." stays small.
TEST(CapAndPeriod, CapitalisesAndCloses) {
  EXPECT_EQ(CapAndPeriod("hello there"), "Hello there.");
  EXPECT_EQ(CapAndPeriod("hello there ."), "Hello there.");
  EXPECT_EQ(CapAndPeriod(""), ".");
  EXPECT_EQ(CapAndPeriod("a. b ."), "A. b.");
}

TEST_F(SentenceBuilderTest, BuildsAroundTheLastNoun) {
  flags = {{"cat", "N"}, {"love", "Vt"}, {"dog", "N"}};
  const std::string pairs = "x^y-1\r\ncat food^is good-2\r\nis good^for you-1\r\n";
  const std::string starts = "first-1\r\nI have a cat-1\r\n";
  EXPECT_EQ(GetTwoNLGWordsB("my dog, I love my cat", pairs, starts, 25, services),
            "I have cat is good for you.");
}

// The sentence is a start, the key word and two continuations with blanks between them. A piece
// that is missing inside must not leave a double blank.
TEST_F(SentenceBuilderTest, MissingPiecesCloseUpTheirBlanks) {
  const std::string pairs = "x^y-1\r\nis good^for you-1\r\n";
  const std::string starts = "first-1\r\nI have a cat-1\r\n";
  // No noun: the empty key word finds the lines after the first; "for you" begins none.
  EXPECT_EQ(GetTwoNLGWordsB("hello", pairs, starts, 25, services), "I have for you.");
  flags = {{"cat", "N"}};
  // A key word that begins no line: an empty first continuation, any line for the second.
  EXPECT_EQ(GetTwoNLGWordsB("a cat", pairs, starts, 25, services), "I have cat for you.");
}

TEST_F(SentenceBuilderTest, EmptyTablesGiveTheKeyWordAlone) {
  flags = {{"cat", "N"}};
  // The empty start keeps the blank that followed it.
  EXPECT_EQ(GetTwoNLGWordsB("a cat", "", "", 25, services), " cat.");
}

TEST_F(SentenceBuilderTest, SeededSourceChoosesAmongFollowers) {
  flags = {{"cat", "N"}};
  const std::string pairs = "x^y-1\r\ncat a^runs off-1\r\ncat b^sits down-1\r\ncat c^eats up-1\r\n";
  const std::string starts = "first-1\r\nThe black cat-1\r\n";
  std::set<std::string> seen;
  // With three followers about equally likely, 40 tries miss one of them less than once in a
  // million, and the seeded source repeats the same draws on each run. No line begins with the
  // chosen follower, so the sentence ends there.
  for (int i = 0; i < 40; ++i) seen.insert(GetTwoNLGWordsB("a cat", pairs, starts, 25, services));
  EXPECT_EQ(seen, (std::set<std::string>{"The black cat runs off.", "The black cat sits down.",
                                         "The black cat eats up."}));
}

class GeneratedReplyTest : public GenerationFixture {
 protected:
  void SetUp() override {
    GenerationFixture::SetUp();
    flags = {{"cat", "N"}};
  }
  // Runs the accept loop with "a cat" as the message, so the key word is "cat", and records in
  // shown each diagram that the loop hands out.
  std::string reply(const std::string& pairs, const std::string& starts) {
    return GetNLGMessage("a cat", pairs, starts, 25, services,
                         [this](const std::string& text) { shown.push_back(text); });
  }
  // With the start below, these lines allow a single sentence: "The big", "cat", "sat on", "the
  // mat".
  const std::string pairs = "x^y-1\r\ncat and^sat on-1\r\nsat on^the mat-1\r\n";
  const std::string starts = "first-1\r\nThe big black cat-1\r\n";
  std::vector<std::string> shown;
};

TEST_F(GeneratedReplyTest, AcceptsTheFirstCandidateWithALink) {
  diagram = [](const std::string&) { return std::string("  +--D--+\nThe cat"); };
  EXPECT_EQ(reply(pairs, starts), "The big cat sat on the mat.");
  // The parser's line feeds arrive as CRLF pairs, and one diagram means that the loop stopped at
  // the first candidate.
  EXPECT_EQ(shown, Words{"  +--D--+\r\nThe cat"});
}

TEST_F(GeneratedReplyTest, GivesUpWithTheEmptyTextWhenNothingLinks) {
  EXPECT_EQ(reply(pairs, starts), "");
  // Each candidate went to the parser, and the loop ended at its limit of attempts instead of
  // running on.
  EXPECT_EQ(static_cast<int>(parsed.size()), GeneratedReplyLimits{}.attempts);
  EXPECT_EQ(shown.back(), "");
}

TEST_F(GeneratedReplyTest, RefusedCandidatesNeverReachTheParser) {
  // This diagram would be accepted, so nothing but the phrase filter can be what stops the
  // candidates, which begin with "So many".
  diagram = [](const std::string&) { return std::string("+-+"); };
  EXPECT_EQ(reply(pairs, "first-1\r\nso many cat-1\r\n"), "");
  EXPECT_TRUE(parsed.empty());
  EXPECT_TRUE(shown.empty());
}

TEST_F(GeneratedReplyTest, TheRealParserAcceptsAGrammaticalCandidate) {
  services.linkDiagram = GetLinkDiagram;
  EXPECT_EQ(reply(pairs, starts), "The big cat sat on the mat.");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("-"), std::string::npos);
  EXPECT_NE(shown[0].find("\r\n"), std::string::npos);
}

// The tables give "The big cat the the of of.", which has no complete linkage, so the loop uses up
// its attempts and returns the empty text.
TEST_F(GeneratedReplyTest, TheRealParserRefusesWordSalad) {
  services.linkDiagram = GetLinkDiagram;
  EXPECT_EQ(reply("x^y-1\r\ncat and^the the-1\r\nthe the^of of-1\r\n", starts), "");
}

}  // namespace
