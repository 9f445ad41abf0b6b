// The word-pair tables: the cases of a memory as tables of expected lines, the group cutting,
// the exact counting and line dedupe checked against plain searches, and a build step with
// its files, captions and refusal of a second build inside the first.
#include <random>

#include "core/TextFunctions.h"
#include "generation/PatternItemCounter.h"
#include "generation/TableText.h"
#include "generation/WordPairProcessing.h"
#include "generation/WordPairTables.h"
#include "generation_fixture.h"

namespace {

// Closes a record: the end of its line and then an empty line.
const std::string sep = "\r\n\r\n";

// A memory text of items, oldest first, as the memory file holds them.
std::string Memory(std::initializer_list<std::string> items) {
  std::string memory;
  for (const std::string& item : items) memory += item + sep;
  return memory;
}

struct TableCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters, digits or
  // underscores, as GoogleTest requires.
  const char* name;
  std::string memory;
  std::string pair, start, end;
};

class TableCases : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableCases, BuildAsTheMemoryGives) {
  const TableCase& c = GetParam();
  EXPECT_EQ(BuildWordPairTable(c.memory, WordPairTable::Pair), c.pair);
  EXPECT_EQ(BuildWordPairTable(c.memory, WordPairTable::Start), c.start);
  EXPECT_EQ(BuildWordPairTable(c.memory, WordPairTable::End), c.end);
}

// Newer items come first in the tables, and a lone "." cuts off what is older than it. Spellings
// that differ in case share one line with the newest spelling. In the last case "cat sat down"
// stands in both items and counts 2, while the longer start counts 1. The shorter item's own end
// line would be "^sat down-2", which is already the tail of "cat^sat down-2", so it is not added.
INSTANTIATE_TEST_SUITE_P(
    Memories, TableCases,
    ::testing::Values(
        TableCase{"Empty", "", "", "", ""},
        TableCase{"PeriodMakesALastGroup", Memory({"I love you very much."}),
                  "I love^you very-1\r\nyou very^much-1\r\n", "I love you very-1\r\n",
                  "love you^very much-1\r\n"},
        TableCase{"NoPeriodDropsTheLastWord", Memory({"I love you very much"}),
                  "I love^you very-1\r\n", "I love you very-1\r\n", "love you^very much-1\r\n"},
        TableCase{"ThreeWords", Memory({"I love you."}), "I love^you-1\r\n", "I love you-1\r\n",
                  "^love you-1\r\n"},
        TableCase{"ThreeWordsNoPeriod", Memory({"I love you"}), "", "", "^love you-1\r\n"},
        TableCase{"TwoWords", Memory({"Hello there."}), "", "", ""},
        TableCase{"CaseFoldedCountNewestSpelling",
                  Memory({"The cat sat down.", "the cat sat down."}), "the cat^sat down-2\r\n",
                  "the cat sat down-2\r\n", "cat^sat down-2\r\n"},
        TableCase{"LoneDotEndsGathering", Memory({"A b c d.", ".", "X y z w."}), "X y^z w-1\r\n",
                  "X y z w-1\r\n", "y^z w-1\r\n"},
        TableCase{"LeadingBlankGivesBlankGroup", Memory({"so I love you", " I love you"}),
                  " I^love-1\r\nso I^love-1\r\n", " I love-1\r\nso I love-1\r\n",
                  "I^love you-2\r\n"},
        TableCase{"EndOfALongerLineIsARepeat", Memory({"cat sat down.", "the cat sat down."}),
                  "the cat^sat down-1\r\ncat sat^down-2\r\n",
                  "the cat sat down-1\r\ncat sat down-2\r\n", "cat^sat down-2\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WordGroups, CutTwoWordsAtATime) {
  using Groups = std::vector<std::string>;
  // A group closes at every second space or at the text's last space, and whatever follows the
  // last space is lost. Here "much" has no space after it and drops out, while the next line's
  // trailing space keeps it. A double space uses up both spaces at once, hence "a " below.
  EXPECT_EQ(BreakUpSentenceX("I love you very much", 100), (Groups{"I love", "you very"}));
  EXPECT_EQ(BreakUpSentenceX("I love you very much ", 100), (Groups{"I love", "you very", "much"}));
  EXPECT_EQ(BreakUpSentenceX("single", 100), Groups{});
  EXPECT_EQ(BreakUpSentenceX("a  b c", 100), (Groups{"a ", "b"}));
  EXPECT_EQ(BreakUpSentenceX("a b c d e f ", 2), (Groups{"a b", "c d"}));  // the rest is dropped
}

TEST(WordGroups, ClosingGroups) {
  using Pair = std::pair<std::string, std::string>;
  // The second part is the last two words, the first part up to two words before them, and the
  // sentence's first word is not taken. Five words give "B C" and "D E", four leave just "B" in
  // front, three leave nothing there, and two give no closing groups.
  EXPECT_EQ(BreakUpSentenceXEnd("A B C D E"), (Pair{"B C", "D E"}));
  EXPECT_EQ(BreakUpSentenceXEnd("A B C D"), (Pair{"B", "C D"}));
  EXPECT_EQ(BreakUpSentenceXEnd("A B C"), (Pair{"", "B C"}));
  EXPECT_EQ(BreakUpSentenceXEnd("A B"), (Pair{"", ""}));
}

// Random texts over a small alphabet, so that search texts overlap and repeat a lot.
std::string RandomText(std::mt19937& rng, size_t length) {
  static const char letters[] = "abAB \r\n";
  std::string text;
  // The 7 is the number of letters. sizeof(letters) would be 8, since it counts the closing null
  // character.
  for (size_t i = 0; i < length; ++i) text += letters[rng() % 7];
  return text;
}

TEST(PatternItemCounter, CountsEachTextOnceAsAPlainSearchDoes) {
  // A fixed seed makes std::mt19937 give the same sequence on each run, so a failing pattern can
  // be reproduced.
  std::mt19937 rng(7);
  std::vector<std::string> texts, patterns;
  for (int i = 0; i < 60; ++i) texts.push_back(RandomText(rng, 5 + rng() % 40));
  for (int i = 0; i < 300; ++i) patterns.push_back(RandomText(rng, 1 + rng() % 6));
  PatternItemCounter counter;
  std::vector<int> ids;
  // The counter hands out an id for each pattern, kept in step with the patterns so that both can
  // be read by one index. Registration is finished before the first text is scanned, so each count
  // covers all 60 texts.
  for (const auto& pattern : patterns) ids.push_back(counter.add(pattern));
  for (const auto& text : texts) counter.scan(text);
  for (size_t p = 0; p < patterns.size(); ++p) {
    int expected = 0;
    // The comparison adds 0 or 1, so a text holding the pattern several times still counts once.
    // The search respects case: "a" is not found in "AB".
    for (const auto& text : texts) expected += text.find(patterns[p]) != std::string::npos;
    ASSERT_EQ(counter.count(ids[p]), expected) << "pattern '" << patterns[p] << "'";
  }
  // An empty pattern would be found in every text, so it gets no id.
  EXPECT_EQ(counter.add(""), -1);
}

TEST(TableText, AppendsOnlyLinesTheTextDoesNotHoldIgnoringCase) {
  std::mt19937 rng(11);
  TableText table;
  std::string plain;
  for (int i = 0; i < 2000; ++i) {
    const std::string line = RandomText(rng, 1 + rng() % 7) + "-1\r\n";
    // The expectation is worked out before the append, against the whole text and not line by
    // line. A line that is the tail of an earlier one is therefore a repeat: after "Bab-1\r\n",
    // the line "ab-1\r\n" is refused.
    const bool expected = !ContainsNoCase(plain, line);
    ASSERT_EQ(table.append(line), expected) << "line " << i;
    // The plain copy grows just when the table should, so the two texts stay comparable up to the
    // final check.
    if (expected) plain += line;
  }
  EXPECT_EQ(table.text(), plain);
}

// Timer switches and both kinds of caption go into one list, so a test can check their order
// against each other. The prefixes "1:" and "3:" tell step captions from status captions.
class RecordingDisplay : public TableBuildDisplay {
 public:
  void SetProgressTimer(bool on) override { events.push_back(on ? "timer on" : "timer off"); }
  void SetStepCaption(const std::string& caption) override { events.push_back("1:" + caption); }
  void SetStatusCaption(const std::string& caption) override { events.push_back("3:" + caption); }
  std::vector<std::string> events;
};

class WordPairProcessingTest : public GenerationFixture {};

TEST_F(WordPairProcessingTest, ThreeStepsWriteTablesFilesAndCaptions) {
  RecordingDisplay display;
  const std::string memory = Memory({"I love you very much."});
  // Step 1 builds the pair table, step 2 the start table and step 3 the end table, each from the
  // same memory text. Each file holds its table plus one more line break.
  for (int step = 1; step <= 3; ++step)
    EXPECT_TRUE(ProcessWeightSystem(memory, step, &display, services.serviceEvents));
  EXPECT_EQ(g.LG1Text, "I love^you very-1\r\nyou very^much-1\r\n");
  EXPECT_EQ(file(".lg1"), g.LG1Text + "\r\n");
  EXPECT_EQ(file(".lg2"), "I love you very-1\r\n\r\n");
  EXPECT_EQ(file(".lg3"), "love you^very much-1\r\n\r\n");
  EXPECT_EQ(generatorState().NLGStep, 3);
  // The timer goes on before the working caption and off before the closing one. Step 3 closes
  // differently: it reports the whole kit as complete and also sets the status caption.
  EXPECT_EQ(display.events,
            (std::vector<std::string>{
                "timer on", "1:Step 1B: Working... Please wait.", "timer off", "1:Step 1 complete.",
                "timer on", "1:Step 2B: Working... Please wait.", "timer off", "1:Step 2 complete.",
                "timer on", "1:Step 3B: Working... Please wait.", "timer off",
                "1:NLG Kit processing complete.",
                "3:NLG Kit has been processed for this personality. Reprocess?"}));
}

TEST_F(WordPairProcessingTest, EmptyMemoryGivesFilesOfOneLineBreak) {
  // The steps run here without a display and without an event callback, so both are optional. An
  // empty table is still written, which leaves a file with just the extra line break.
  for (int step = 1; step <= 3; ++step) ProcessWeightSystem("", step, nullptr, {});
  for (const char* extension : {".lg1", ".lg2", ".lg3"}) EXPECT_EQ(file(extension), "\r\n");
  EXPECT_EQ(g.LG1Text + g.LG2Text + g.LG3Text, "");
}

TEST_F(WordPairProcessingTest, StepTwoAloneReplacesOnlyTheStartTable) {
  writeFile(".lg1", "old pair\r\n");
  writeFile(".lg3", "old end\r\n");
  // Old values stand in the two other tables and their files, so a step that touched more than its
  // own table would show.
  g.LG1Text = "old pair";
  g.LG3Text = "old end";
  ProcessWeightSystem(Memory({"I love you."}), 2, nullptr, {});
  EXPECT_EQ(g.LG2Text, "I love you-1\r\n");
  EXPECT_EQ(file(".lg2"), "I love you-1\r\n\r\n");
  EXPECT_EQ(file(".lg1"), "old pair\r\n");
  EXPECT_EQ(g.LG1Text, "old pair");
  EXPECT_EQ(g.LG3Text, "old end");
}

TEST_F(WordPairProcessingTest, AFailedWriteStillReplacesTheTableInMemory) {
  g.CurrentPersonality = "../Mira";  // names no file
  ProcessWeightSystem(Memory({"I love you."}), 1, nullptr, {});
  EXPECT_EQ(g.LG1Text, "I love^you-1\r\n");
}

TEST_F(WordPairProcessingTest, ASecondBuildCannotStartInsideTheFirst) {
  // The step services events at least once (after its walk); every event tries another build.
  std::string memory;
  // Two thousand differing items give the first build real work, so there is a stretch in which
  // events can be serviced.
  for (int i = 0; i < 2000; ++i) memory += "the cat number " + std::to_string(i) + " sat" + sep;
  int calls = 0, refused = 0;
  EXPECT_TRUE(ProcessWeightSystem(memory, 1, nullptr, [&] {
    ++calls;
    // The nested call asks for step 2 while step 1 is running. Had it been let in, it would have
    // filled LG2Text, which is checked to be empty afterwards.
    if (!ProcessWeightSystem(memory, 2, nullptr, {})) ++refused;
  }));
  EXPECT_GE(calls, 1);
  EXPECT_EQ(refused, calls);
  EXPECT_EQ(g.LG2Text, "");
  // The refusal ends with the first build: the same request is accepted once that has returned.
  EXPECT_TRUE(ProcessWeightSystem(memory, 2, nullptr, {}));
  EXPECT_NE(g.LG2Text, "");
}

}  // namespace
