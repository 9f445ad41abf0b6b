// The awareness sequencer's turn stepping: switching on, the turns each entry is in force,
// the end of a looping and of a once-only schedule, the scene step after the reply, the turn
// boxes' counts, and the turn limit that is no number. The profile and scene loads are
// recorded at the sequencer's own service interface; the real loaders are driven by the
// window tests.
#include <gtest/gtest.h>

#include <vector>

#include "core/Globals.h"
#include "editors/Sequencer.h"
#include "platform/ScriptedDialogs.h"

namespace {

class SequencerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g = SharedGlobals{};
    sequencerState() = SequencerState{};
    dialogs = &ScriptedDialogs::install();
    sequencerServices().LoadAwareProf = [this](const std::string& name) { loads.push_back(name); };
    sequencerServices().LoadScene = [this] { scenes.push_back(g.CurrentScene.text()); };
  }
  void TearDown() override { sequencerServices() = SequencerServices{}; }

  static void set(int n, const std::string& profile, Variant turns, const std::string& scene = "") {
    sequencerState().entry(n) = SequenceEntry{profile, std::move(turns), scene};
  }
  // One chat turn: the count before the reply, the scene after it. Returns the profile loaded
  // in the turn, or "".
  std::string turn() {
    const size_t before = loads.size();
    CheckSequenceTurn();
    SequenceLoadScene();
    return loads.size() > before ? loads.back() : "";
  }
  // The profiles loaded in turns 1..count, "-" for a turn that loaded none.
  std::string turns(int count) {
    std::string out;
    for (int n = 0; n < count; ++n) {
      const std::string loaded = turn();
      out += (loaded.empty() ? "-" : loaded) + " ";
    }
    return out;
  }

  ScriptedDialogs* dialogs = nullptr;
  std::vector<std::string> loads;
  std::vector<std::string> scenes;
};

TEST_F(SequencerTest, LoopingScheduleKeepsItsTiming) {
  // "Loop", T1 = 2, T2 = 3, entry 3 empty: entry 2 begins at turn 3, the end is found at turn
  // 7, entry 1 begins again at turn 8 and entry 2 at turn 11.
  set(1, "P1", 2, "Garden");
  set(2, "P2", 3);
  sequencerState().SequenceLoops = true;
  ASSERT_TRUE(SwitchSequencerOn());
  EXPECT_EQ(loads, std::vector<std::string>{"P1"});  // entry 1's drives apply at once
  EXPECT_TRUE(scenes.empty());                       // but not its scene
  EXPECT_EQ(turns(11), "- - P2 - - - - P1 - - P2 ");
  EXPECT_EQ(scenes, std::vector<std::string>{"Garden"});  // loaded when entry 1 began again
}

TEST_F(SequencerTest, OnceOnlyScheduleStaysAndPassesGapsOnePeriodAtATime) {
  set(1, "P1", 1);
  set(3, "P3", 1);
  ASSERT_TRUE(SwitchSequencerOn());
  // Turn 2 finds entry 2 empty; the step passes it after the limit of entry 1 + 1 turns.
  EXPECT_EQ(turns(6), "- - - P3 - - ");
  EXPECT_GT(sequencerState().SequenceStep, 3);

  // With "Loop" the schedule ends at the gap and entry 3 is never reached.
  loads.clear();
  sequencerState().SequenceLoops = true;
  ASSERT_TRUE(SwitchSequencerOn());
  EXPECT_EQ(turns(6), "- - P1 - - P1 ");
}

TEST_F(SequencerTest, CountsOfZeroOrLessAndUnsetLastOneTurn) {
  set(1, "P1", 1);
  set(2, "Zero", 0);
  set(3, "Minus", -4);
  set(4, "Unset", Variant());
  set(5, "P5", 2);
  ASSERT_TRUE(SwitchSequencerOn());
  EXPECT_EQ(turns(7), "- Zero Minus Unset P5 - - ");
  EXPECT_TRUE(dialogs->shown().empty());  // an unset count is 0, not a count to report
}

TEST_F(SequencerTest, TwentyEntriesLoopAfterTheLastOneHasItsCountPlusTwoTurns) {
  for (int n = 1; n <= 20; ++n) set(n, "P" + std::to_string(n), 1);
  sequencerState().SequenceLoops = true;
  ASSERT_TRUE(SwitchSequencerOn());
  turns(1);                                     // entry 1's count
  for (int t = 0; t < 19 * 2 - 1; ++t) turn();  // entries 2 to 20 begin, one every 2 turns
  EXPECT_EQ(loads.back(), "P20");
  EXPECT_EQ(sequencerState().SequenceStep, 20);
  // Entry 20 stays for its count + 2 turns: counted, the end found, then entry 1.
  EXPECT_EQ(turns(3), "- - P1 ");

  sequencerState().SequenceLoops = false;
  for (int t = 0; t < 19 * 2; ++t) turn();
  EXPECT_EQ(loads.back(), "P20");
  EXPECT_EQ(turns(10), "- - - - - - - - - - ");  // entry 20's profile stays
}

TEST_F(SequencerTest, SwitchingOnChecksEntryOneOnly) {
  struct Case {
    std::string profile;
    Variant turns;
    const char* message;  // nullptr: it starts
  } cases[] = {
      {"", 3, "Add some profiles please!"},
      {"P1", Variant(), "One of the sequences is not properly timed!"},
      {"P1", "", "One of the sequences is not properly timed!"},
      {"P1", 0, "One of the sequences is not properly timed!"},
      {"P1", "0", "One of the sequences is not properly timed!"},
      {"P1", "5", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profile + "/" + c.turns.text());
    sequencerState() = SequencerState{};
    dialogs->clear();
    loads.clear();
    set(1, c.profile, c.turns, "Garden");
    set(2, "", Variant());  // later entries are not looked at
    EXPECT_EQ(SwitchSequencerOn(), c.message == nullptr);
    EXPECT_EQ(sequencerState().SequencerOn, c.message == nullptr);
    if (c.message) {
      ASSERT_EQ(dialogs->shown().size(), 1u);
      EXPECT_EQ(dialogs->shown()[0].text, c.message);
      EXPECT_TRUE(loads.empty());
    } else {
      EXPECT_TRUE(dialogs->shown().empty());
      EXPECT_EQ(loads, std::vector<std::string>{"P1"});
      EXPECT_EQ(sequencerState().SequenceStep, 1);
      EXPECT_EQ(sequencerState().SequenceTurnCounter, 0);
      EXPECT_FALSE(sequencerState().SequenceScenePending);
    }
  }
}

TEST_F(SequencerTest, OffCountsNothingAndKeepsItsPlace) {
  set(1, "P1", 2, "Garden");
  set(2, "P2", 2, "Beach");
  ASSERT_TRUE(SwitchSequencerOn());
  turns(3);  // entry 2 began, its scene loaded
  const int step = sequencerState().SequenceStep;
  sequencerState().SequenceScenePending = true;
  SwitchSequencerOff();
  EXPECT_EQ(turns(5), "- - - - - ");
  EXPECT_EQ(sequencerState().SequenceStep, step);
  EXPECT_EQ(sequencerState().SequenceTurnCounter, 0);
  EXPECT_TRUE(sequencerState().SequenceScenePending);  // kept for the next time it runs
}

TEST_F(SequencerTest, ATurnLimitThatIsNoNumberIsReportedOnceAndCountsZero) {
  set(1, "P1", 1);
  set(2, "P2", "");  // given a profile after the table was cleared, but no count
  ASSERT_TRUE(SwitchSequencerOn());
  EXPECT_EQ(turns(2), "- P2 ");
  EXPECT_TRUE(dialogs->shown().empty());
  // The turn after entry 2 began reads its limit: one report, then the end is found.
  EXPECT_EQ(turns(4), "- - - - ");
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_NE(dialogs->shown()[0].text.find("Error 13"), std::string::npos);
  EXPECT_NE(dialogs->shown()[0].text.find("CheckSequenceTurn"), std::string::npos);
}

TEST_F(SequencerTest, SceneStepLoadsOnlyANewSafeSceneOfTheBeginningEntry) {
  struct Case {
    std::string scene;    // the entry's scene when the reply is done
    std::string current;  // CurrentScene before
    bool loads;
  } cases[] = {
      {"Garden", "Morvek-Universe", true},
      {"Garden", "Garden", false},            // already in force
      {"garden", "Garden", true},             // letter case counts
      {"", "Garden", false},                  // emptied after the step began
      {"../../etc/passwd", "Garden", false},  // a name that leaves the scene folder
      {"a\\b", "Garden", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    sequencerState() = SequencerState{};
    scenes.clear();
    g.CurrentScene = c.current;
    set(1, "P1", 1);
    set(2, "P2", 1, "Set");
    ASSERT_TRUE(SwitchSequencerOn());
    turn();
    CheckSequenceTurn();  // entry 2 begins and marks its scene
    ASSERT_TRUE(sequencerState().SequenceScenePending);
    sequencerState().entry(2).StepScene = c.scene;
    SequenceLoadScene();
    EXPECT_FALSE(sequencerState().SequenceScenePending);
    EXPECT_EQ(scenes.size(), c.loads ? 1u : 0u);
    EXPECT_EQ(g.CurrentScene.text(), c.loads ? c.scene : c.current);
  }
}

TEST(SequencerTurnBoxes, TextsBecomeCountsOrThree) {
  struct Case {
    std::string text;
    double count;
    std::optional<std::string> shown;  // what the box must show instead
  } cases[] = {
      {"1", 1, {}},           {"12", 12, {}},       {" 7 ", 7, {}},  {"2.5", 2, {}}, {"3.5", 4, {}},
      {"-32768", -32768, {}}, {"32767", 32767, {}}, {"-4", -4, {}},  {"", 3, {}},    {"7x", 3, "3"},
      {"-", 3, "3"},          {"40000", 3, "3"},    {"abc", 3, "3"},
  };
  sequencerState() = SequencerState{};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TurnBoxChanged(7, c.text), c.shown);
    EXPECT_TRUE(sequencerState().entry(7).StepTurns.isNumber());
    EXPECT_TRUE(sequencerState().entry(7).StepTurns.equals(c.count));
  }
}

}  // namespace
