// The dream generator tick by tick on the real engine's Markov learner, with its calls
// recorded: the records fed and their order, a sentence every 25 ticks, the turn's dream step,
// the use counters, a memory too short to walk, and the learner kept small while the dream
// window is hidden.
#include <optional>

#include "core/Engine.h"
#include "core/text/ChatTurnBindings.h"
#include "core/text/DreamTextFixes.h"
#include "core/text/ReplyFormatting.h"
#include "generation/Dreamer.h"
#include "generation_fixture.h"

namespace {

// Stands between two records of the memory text. It is four bytes long, which is why offsets below
// add 4 to step over it.
const std::string sep = "\r\n\r\n";

// The engine's learner with every call written down.
class RecordingLearner : public DreamLearner {
 public:
  void NiallInput(const std::string& text) override {
    calls.push_back("in:" + text);
    engineDreamLearner().NiallInput(text);
  }
  std::string NiallOutput() override {
    // With `output` set the engine isn't asked at all. Otherwise its own sentence is passed
    // through, and either way the caller gets exactly what was recorded.
    const std::string sentence = output ? *output : engineDreamLearner().NiallOutput();
    calls.push_back("out:" + sentence);
    return sentence;
  }
  void NiallRemove() override {
    calls.push_back("remove");
    engineDreamLearner().NiallRemove();
  }
  // Not written to `calls`, so that list holds only feeds, sentences and removes, and
  // `calls.back()` can be checked for one of these.
  std::string GetRawOutMessage() override { return raw; }

  std::vector<std::string> fed() const {
    std::vector<std::string> records;
    for (const auto& call : calls)
      if (call.rfind("in:", 0) == 0) records.push_back(call.substr(3));
    return records;
  }
  std::vector<std::string> calls;
  std::optional<std::string> output;  // in place of the engine's sentence
  std::string raw;
};

// Stands in for the dream window and its timer. The sentence box is not overridden here; the tests
// use the one inherited from DreamWorld.
class TestWorld : public DreamWorld {
 public:
  bool dreamWindowShown() override { return shown; }
  void appendDreamLog(const std::string& line) override { log += line; }
  void drawDreamView() override { ++draws; }
  // Keeps the order of the switches, so a restart shows up as false followed by true.
  void setDreamTimer(bool on) override { timer.push_back(on); }
  bool shown = true;
  std::string log;
  int draws = 0;
  std::vector<bool> timer;
};

class DreamerTest : public GenerationFixture {
 protected:
  void SetUp() override {
    GenerationFixture::SetUp();
    dreamState() = DreamState{};
    // The engine's learner outlives a test, so it is emptied here. The call bypasses the recorder
    // and leaves `calls` empty.
    engine::NiallRemove();
  }
  void ticks(int count) {
    for (int i = 0; i < count; ++i) DreamTick(learner, world);
  }
  static std::string record(int n) { return "Word" + std::to_string(n) + " is in the garden."; }
  // Puts separators only between records. A test that needs the last record closed as well appends
  // `sep` itself.
  static std::string records(int count) {
    std::string memory;
    for (int i = 1; i <= count; ++i) memory += (i > 1 ? sep : "") + record(i);
    return memory;
  }
  RecordingLearner learner;
  TestWorld world;
};

TEST_F(DreamerTest, WalkFeedsFromTheFourthRecordAndWrapsBeforeTheLast) {
  g.MemoryText = records(10);
  g.MemoryCursor = 1;
  ticks(8);
  std::vector<std::string> expected;
  // From cursor 1 the walk passes over three records. Record 10 has no separator after it, so
  // after record 9 the walk starts over at record 4.
  for (int n : {4, 5, 6, 7, 8, 9, 4, 5}) expected.push_back(record(n));
  EXPECT_EQ(learner.fed(), expected);

  // Extra blank lines are skipped; a leading tab stays in the record.
  g.MemoryText = "one" + sep + "two" + sep + sep + "\tthree" + sep + "four" + sep;
  // Any cursor other than 1 starts at the record after the next separator: position 2 lies inside
  // "one", so "two" comes first. "four" is fed because a separator closes it.
  g.MemoryCursor = 2;
  learner.calls.clear();
  ticks(3);
  EXPECT_EQ(learner.fed(), (std::vector<std::string>{"two", "\tthree", "four"}));
}

TEST_F(DreamerTest, MemoryTooShortToWalkFeedsNothing) {
  for (const std::string& memory : {std::string(), "a" + sep + "b" + sep + "c", records(3)}) {
    g.MemoryText = memory;
    g.MemoryCursor = 1;
    learner.calls.clear();
    ticks(3);
    EXPECT_TRUE(learner.fed().empty()) << memory;
  }
  // Three memories with three ticks each: a tick counts even when it has nothing to feed.
  EXPECT_EQ(dreamState().DreamTickCount, 9);
}

TEST_F(DreamerTest, SentenceEveryTwentyFiveTicksRepaired) {
  g.UsersName = "Ann";
  const char* sentences[] = {"you like the big garden", "why do you walk in the garden",
                             "the garden is green", "my friend likes you", "we walk in the rain"};
  // The three short records fill the part the walk skips, so the first record fed is "once you
  // were a dreamer".
  std::string memory = "start" + sep + "x" + sep + "y" + sep + "once you were a dreamer";
  for (int i = 0; i < 12; ++i)
    for (const char* sentence : sentences) memory += sep + sentence;
  g.MemoryText = memory + sep;
  g.MemoryCursor = 1;

  ticks(25);
  EXPECT_TRUE(world.log.empty());
  EXPECT_EQ(learner.fed().size(), 25u);
  EXPECT_EQ(learner.fed()[0], "once you were a dreamer");
  ticks(1);  // tick 26
  ASSERT_EQ(learner.calls.back().rfind("out:", 0), 0u);
  EXPECT_EQ(world.sentenceBox(), learner.calls.back().substr(4)) << "the box holds it as made";
  EXPECT_EQ(world.draws, 1);

  // A turn at tick 30 empties the learner and moves the walk, but not the next sentence.
  ticks(4);
  learner.raw = "WHY do you walk";
  DreamLandMovement(learner, world);
  EXPECT_EQ(learner.calls.back(), "remove");
  EXPECT_EQ(world.timer, (std::vector<bool>{false, true}));
  // The search ignores case, and the cursor counts from 1. Here the text is found at offset 73, so
  // the cursor becomes 73 + 1 - 50 = 24.
  EXPECT_EQ(g.MemoryCursor.toLong(), static_cast<int32_t>(memory.find("why do you walk")) + 1 - 50);
  // These reach tick 50. The next sentence is still due at 26 + 25 = 51, because the turn leaves
  // the tick count alone.
  ticks(20);
  EXPECT_EQ(world.draws, 1);
  ticks(1);  // tick 51
  EXPECT_EQ(world.draws, 2);

  // Each sentence longer than two characters, repaired, is one more line of the log.
  std::string log;
  for (const auto& call : learner.calls) {
    // The 4 is the length of "out:", so sentences of two characters or fewer are passed over; they
    // add no line to the log.
    if (call.rfind("out:", 0) != 0 || call.size() <= 4 + 2) continue;
    std::string repaired = ChangeYouForUser(call.substr(4));
    FinalDreamOutFixes(repaired);
    FormatOutMessage(repaired);
    // The user's name must appear exactly when the raw sentence had "you". No word in this memory
    // merely contains "you", so a plain search is enough.
    EXPECT_EQ(call.find("you") == std::string::npos, repaired.find("Ann") == std::string::npos);
    log += repaired + "\r\n";
    EXPECT_EQ(dreamState().DreamText, repaired);
  }
  // Without this, two empty logs would compare equal and prove nothing.
  EXPECT_FALSE(log.empty());
  EXPECT_EQ(world.log, log);
}

TEST_F(DreamerTest, ShortSentenceKeepsTheLastDream) {
  g.MemoryText = records(8) + sep;
  g.MemoryCursor = 1;
  dreamState().DreamText = "Earlier dream.";
  // One tick short of a sentence. The tick that makes it leaves the count at 1, not 0, which gives
  // sentences at ticks 26, 51, 76 and so on.
  dreamState().DreamTickCount = 25;
  learner.output = "ok";
  world.setSentenceBox("before");
  ticks(1);
  EXPECT_EQ(world.sentenceBox(), "ok");
  EXPECT_EQ(dreamState().DreamText, "Earlier dream.");
  EXPECT_TRUE(world.log.empty());
  EXPECT_EQ(world.draws, 1) << "the previous sentence is drawn again";
  EXPECT_EQ(dreamState().DreamTickCount, 1);
}

TEST_F(DreamerTest, UseCountersAreCutFromTheRecords) {
  struct Case {
    std::string record;
    std::string fed;
  };
  // A "#[" anywhere in the record costs it its last six characters, the length of " #[1]#". A
  // two-digit counter therefore leaves the space behind, and a mark in mid-text loses "middle".
  const Case cases[] = {
      {"I like tea. #[1]#", "I like tea."},
      {"I like tea. #[12]#", "I like tea. "},
      {"a #[ mark in the middle", "a #[ mark in the "},
      {"plain record", "plain record"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithoutUseCounter(c.record), c.fed) << c.record;

  // Too short to cut: the error report, and Ignore feeds the record as it is.
  g.MemoryText = "a" + sep + "b" + sep + "c" + sep + "x#[" + sep;
  g.MemoryCursor = 1;
  ticks(1);
  EXPECT_EQ(learner.fed(), (std::vector<std::string>{"x#["}));
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_NE(dialogs->shown()[0].text.find("DreamlandTimer_Timer"), std::string::npos);
}

TEST_F(DreamerTest, TurnMovesTheWalkOnlyWhileTheWindowIsShown) {
  std::string memory = records(3) + sep;
  while (memory.size() < 400) memory += record(9) + sep;
  memory += "The Reply Of The Engine" + sep + record(7) + sep;
  g.MemoryText = memory;
  const auto at = static_cast<int32_t>(memory.find("The Reply")) + 1;

  struct Case {
    const char* raw;
    bool shown;
    bool busy;
    int32_t cursor;
  };
  // "Word1 is" is found at position 1, where going back 50 would fall before the start, so the
  // cursor stays at 1. Text that isn't found also gives 1.
  const Case cases[] = {
      {"the reply of the engine", true, false, at - 50},
      {"not in the memory", true, false, 1},
      {"Word1 is", true, false, 1},
      {"the reply of the engine", false, false, 77},
      {"the reply of the engine", true, true, 77},
  };
  for (const auto& c : cases) {
    // 77 differs from both 1 and `at - 50`, so an untouched cursor can be told from a moved one.
    g.MemoryCursor = 77;
    g.DreamBusy = c.busy;
    world.shown = c.shown;
    world.timer.clear();
    learner.calls.clear();
    learner.raw = c.raw;
    DreamLandMovement(learner, world);
    EXPECT_EQ(g.MemoryCursor.toLong(), c.cursor) << c.raw;
    const bool moved = c.shown && !c.busy;
    const std::vector<std::string> emptied = {"remove"};
    EXPECT_EQ(learner.calls, moved ? emptied : std::vector<std::string>{});
    const std::vector<bool> restarted = {false, true};
    EXPECT_EQ(world.timer, moved ? restarted : std::vector<bool>{});
  }
  g.DreamBusy = false;
  // The next tick feeds the record after the first separator at or after the cursor.
  g.MemoryCursor = at - 50;
  world.shown = true;
  learner.calls.clear();
  ticks(1);
  // `at - 51` is the cursor as an offset from 0. The records before the reply are 27 bytes long
  // with their separator, so going back 50 makes the next feed the record just before the reply.
  const size_t next = memory.find(sep, static_cast<size_t>(at - 51)) + 4;
  EXPECT_EQ(learner.fed(),
            (std::vector<std::string>{memory.substr(next, memory.find(sep, next) - next)}));
}

TEST_F(DreamerTest, HiddenWindowKeepsTheLearnerSmall) {
  g.MemoryText = records(40) + sep;
  g.MemoryCursor = 1;
  world.shown = false;
  ticks(200);
  int sinceEmptied = 0, most = 0, sentences = 0;
  for (const auto& call : learner.calls) {
    if (call == "remove") sinceEmptied = 0;
    // Counts the records fed since the learner was last emptied and keeps the longest run.
    if (call.rfind("in:", 0) == 0) most = std::max(most, ++sinceEmptied);
    if (call.rfind("out:", 0) == 0) ++sentences;
  }
  // Ticks 26, 51, 76, 101, 126, 151 and 176; the eighth would come at tick 201.
  EXPECT_EQ(sentences, 7);
  EXPECT_LE(most, 26);
  EXPECT_EQ(world.draws, 0);
  EXPECT_GE(std::count(world.log.begin(), world.log.end(), '\n'), 1) << "the log still grows";
}

}  // namespace
