// The sentence lists: their files and loaders, the master-list search with a recorded parser
// and with the real one, and the chosen list's edits.
#include "core/Globals.h"
#include "generation/LinkGrammar.h"
#include "generation/SentenceLists.h"
#include "generation_fixture.h"

namespace {

using Entries = std::vector<std::string>;

// Each case gives a file's text, the list text the call leaves behind, and the entries it returns.
// An entry is the line just before an empty line, so "L1\r\nL2\r\n\r\n" yields L2 alone, and runs
// of line breaks yield no blank entries. The list text ends up with exactly one leading line
// break, whether the file had none or three.
TEST(SentenceListEntries, LastLineBeforeEachEmptyLine) {
  struct Case {
    std::string file, listText;
    Entries entries;
  };
  for (const Case& c :
       {Case{"\r\nA.\r\n\r\nB.\r\n\r\n\r\n", "\r\nA.\r\n\r\nB.\r\n\r\n", {"A.", "B."}},
        Case{"L1\r\nL2\r\n\r\n", "\r\nL1\r\nL2\r\n\r\n", {"L2"}}, Case{"", "\r\n", {}},
        Case{"\r\n\r\n\r\nA.\r\n\r\n", "\r\nA.\r\n\r\n", {"A."}}}) {
    // SentenceListEntries rewrites its argument, so it works on a copy and the const case stays
    // whole for the failure message.
    std::string text = c.file;
    EXPECT_EQ(SentenceListEntries(text), c.entries) << c.file;
    EXPECT_EQ(text, c.listText);
  }
}

TEST(SentenceFixes, EachStepWorksOnTheLast) {
  // One input needs three changes: the double space closes up, "each" gains "other", and the
  // opening "How " turns the period into a question mark.
  EXPECT_EQ(NLGSentFixes("How do  they love each."), "How do they love each other?");
  EXPECT_EQ(NLGSentFixes("I  see.  You see."), "I see. You see.");
  EXPECT_EQ(NLGSentFixes("Somehow it works."), "Somehow it works.");  // "how " needs "How "
}

class SentenceListsTest : public GenerationFixture {
 protected:
  void SetUp() override {
    GenerationFixture::SetUp();
    // The lines read left^right-count and link into one path: The big, cat sat, on the, mat today.
    // The leading "x" lines fill the first place, which the start picker passes over, so these
    // tables can produce one sentence.
    g.LG1Text = "x^y-1\r\nThe big^cat sat-1\r\ncat sat^on the-1\r\non the^mat today-1\r\n";
    g.LG2Text = "x-1\r\nThe big cat-1\r\n";
    g.LG3Text = "x^y-1\r\n^mat today-1\r\n";
  }
};

TEST_F(SentenceListsTest, RandomWholeNumbersCoverTheirRange) {
  services.random = [] { return 0.0; };
  // The upper bound comes first. Both ends belong to the range: the lowest random value gives 3
  // and one just under 1 gives 9.
  EXPECT_EQ(GetRealRandom(9, 3, services), 3.0);
  services.random = [] { return 0.9999; };
  EXPECT_EQ(GetRealRandom(9, 3, services), 9.0);
}

TEST_F(SentenceListsTest, StartPickerNeverTakesTheFirstLineAndGivesUp) {
  // The pick is the first two words of a line, here from the second line, the one candidate. With
  // a single line or an empty table nothing can be picked and the result is empty.
  EXPECT_EQ(GetRandStart2(g.LG2Text, services), "The big");
  EXPECT_EQ(GetRandStart2("The big cat-1\r\n", services), "");
  EXPECT_EQ(GetRandStart2("", services), "");
}

TEST_F(SentenceListsTest, ChainsFourFollowersAndAnEndLeavingOutRepeats) {
  EXPECT_EQ(ChainSentence(g.LG1Text, g.LG2Text, g.LG3Text, 25, services),
            "The big cat sat on the mat today ");
  // The start under test goes on the second line, because the first is not picked, and " too"
  // gives the line a third word that the two-word pick leaves off.
  for (const char* start : {"i like", "you see", "we go", "my cat"})
    EXPECT_EQ(ChainSentence(g.LG1Text, "x-1\r\n" + std::string(start) + " too-1\r\n", g.LG3Text, 25,
                            services),
              "")
        << start;
  // An upper-case "I" is no refused start.
  EXPECT_NE(ChainSentence(g.LG1Text, "x-1\r\nI like it-1\r\n", g.LG3Text, 25, services), "");
}

TEST_F(SentenceListsTest, SearchKeepsEachNewLinkedSentenceOnce) {
  // A drawn link makes each candidate count as linked, so the one sentence the tables allow comes
  // up in all five rounds and has to be kept once.
  diagram = [](const std::string&) { return std::string("+--+"); };
  onService = [this] {
    if (serviced == 5) generatorState().StopProcessing1 = true;
  };
  EXPECT_TRUE(TestNLG(services));
  EXPECT_EQ(generatorState().NLGSentenceList, "The big cat sat on the mat today.\r\n\r\n");
  EXPECT_EQ(file(".lgs"), "The big cat sat on the mat today.\r\n\r\n\r\n");
  EXPECT_EQ(generatorState().SentCount1, 1);
  EXPECT_EQ(parsed.size(), 5u);
  ASSERT_FALSE(dialogs->shown().empty());
  EXPECT_EQ(dialogs->shown().back().text, "Done!");
  EXPECT_FALSE(generatorState().SearchRunning);
}

TEST_F(SentenceListsTest, SearchWithTheRealParser) {
  services.linkDiagram = GetLinkDiagram;
  // One round is enough, since the tables lead to a single sentence. The stop request set during
  // the event ends the search.
  onService = [this] { generatorState().StopProcessing1 = true; };
  TestNLG(services);
  EXPECT_EQ(generatorState().NLGSentenceList, "The big cat sat on the mat today.\r\n\r\n");
}

TEST_F(SentenceListsTest, SearchRejectsUnlinkedSentencesAndSecondStarts) {
  int refused = 0;
  onService = [&] {
    // The nested call runs while the outer search is still active, so it must return false. It
    // comes before the stop request, which is why three events give three refusals.
    if (!TestNLG(services)) ++refused;
    if (serviced == 3) generatorState().StopProcessing1 = true;
  };
  TestNLG(services);
  EXPECT_EQ(refused, 3);
  EXPECT_EQ(generatorState().NLGSentenceList, "");
  EXPECT_FALSE(fileExists(".lgs"));
}

TEST_F(SentenceListsTest, SearchWithoutStartsStillServicesEventsAndStops) {
  g.LG2Text.clear();
  onService = [this] {
    // With no start there is no candidate to parse, yet each round must still service events, or a
    // stop request could not get in.
    if (serviced == 3) generatorState().StopProcessing1 = true;
  };
  TestNLG(services);
  EXPECT_EQ(serviced, 3);
  EXPECT_TRUE(parsed.empty());
}

TEST_F(SentenceListsTest, ListsLoadFromTheirFiles) {
  writeFile(".lgs", "\r\nA.\r\n\r\nB.\r\n\r\n\r\n");
  EXPECT_EQ(ListNLGSentences1(), (Entries{"A.", "B."}));
  EXPECT_EQ(generatorState().NLGSentenceList, "\r\nA.\r\n\r\nB.\r\n\r\n");
  // No chosen-list file is written here, so loading has to empty the old text instead of keeping
  // it.
  generatorState().NLGChosenList = "stale";
  EXPECT_EQ(ListNLGSentences2(), Entries{});
  EXPECT_EQ(generatorState().NLGChosenList, "");
}

TEST_F(SentenceListsTest, DeletingRemovesWholeRecordsOnly) {
  AddToChosenList("The big cat.");
  AddToChosenList("big cat.");
  AddToChosenList("big cat.");
  EXPECT_EQ(file(".lgq"), "The big cat.\r\n\r\nbig cat.\r\n\r\nbig cat.\r\n\r\n\r\n");
  // Both equal records go, while "The big cat." stays although it ends in the same words: a match
  // has to begin where a record begins.
  EXPECT_TRUE(DeleteFromChosenList("big cat."));
  EXPECT_EQ(ListNLGSentences2(), Entries{"The big cat."});
  // Deleting the last record empties the file too, so a reload does not bring it back.
  EXPECT_TRUE(DeleteFromChosenList("The big cat."));
  EXPECT_EQ(ListNLGSentences2(), Entries{});
  EXPECT_FALSE(DeleteFromChosenList(""));
  ClearChosenList();
  EXPECT_FALSE(fileExists(".lgq"));
  EXPECT_FALSE(DeleteFromChosenList("The big cat."));
}

}  // namespace
