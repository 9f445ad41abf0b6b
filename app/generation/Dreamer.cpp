// The dream tick, the forward walk over the memory records and the turn's dream step.
#include "generation/Dreamer.h"

#include "core/Engine.h"
#include "core/Globals.h"
#include "core/TextFunctions.h"
#include "core/personality/MemoryWalk.h"
#include "core/text/ChatTurnBindings.h"
#include "core/text/DreamTextFixes.h"
#include "core/text/ReplyFormatting.h"
#include "core/turn/TurnDriver.h"
#include "platform/ErrorReport.h"

namespace {

// Feeds memory records to a sentence learner and moves the place they are read from. DreamTick
// steps g.MemoryCursor to the next record, hands the record over and at intervals turns the
// learner's output into DreamText. DreamLandMovement sets the same cursor near the last reply and
// empties the learner. g.DreamBusy keeps both out while a sentence is being made, because making
// one lets events run.
constexpr std::string_view kSeparator = "\r\n\r\n";

class EngineLearner : public DreamLearner {
 public:
  void NiallInput(const std::string& text) override { engine::NiallInput(text); }
  std::string NiallOutput() override { return engine::NiallOutput(); }
  void NiallRemove() override { engine::NiallRemove(); }
  std::string GetRawOutMessage() override { return engine::GetRawOutMessage(); }
};

// Returns the pointer itself by reference so that setDreamWorld can replace it; it starts on a
// do-nothing world and so is not null.
DreamWorld*& currentWorld() {
  static DreamWorld none;
  static DreamWorld* world = &none;
  return world;
}

// 1-based position of the first separator at or after 1-based `from`; 0 when none.
int32_t SeparatorFrom(const std::string& memory, int32_t from) {
  const size_t at = memory.find(kSeparator, from > 1 ? static_cast<size_t>(from) - 1 : 0);
  return at == std::string::npos ? 0 : static_cast<int32_t>(at) + 1;
}

}  // namespace

DreamLearner& engineDreamLearner() {
  static EngineLearner learner;
  return learner;
}

DreamWorld& dreamWorld() { return *currentWorld(); }
// The world is not owned: pass null before destroying it, which puts a do-nothing world in its
// place.
void setDreamWorld(DreamWorld* world) {
  static DreamWorld none;
  currentWorld() = world ? world : &none;
}

DreamState& dreamState() {
  static DreamState state;
  return state;
}

std::string PreviousMemoryItemD(const std::string& memory, int32_t& cursor) {
  // An unset cursor gives the empty text, which sends DreamTick to the restart position.
  if (cursor <= 1) return {};
  int32_t pos = SeparatorFrom(memory, cursor);
  const auto length = static_cast<int32_t>(memory.size());
  if (pos == 0 || pos >= length) return {};
  while (true) {
    if (pos >= length - 1) return {};
    // Skips the separator and other control characters. In "aa", blank line, "bb", blank line with
    // cursor 2, the separator is at 3 and pos stops at 7, the first "b".
    if (static_cast<unsigned char>(memory[static_cast<size_t>(pos) - 1]) >= 32) break;
    ++pos;
  }
  cursor = pos + 1;
  int32_t position = cursor;
  return LocalItem(memory, position, cursor);
}

int32_t DreamWalkRestart(const std::string& memory) {
  // Adding 2 steps past the separator's first CR LF, so the second search cannot find the same
  // one. With separators at 3 and 9, p is 5 and the result 11.
  const int32_t p = SeparatorFrom(memory, 1) + 2;
  return SeparatorFrom(memory, p) + 2;
}

std::string WithoutUseCounter(const std::string& record) {
  if (record.find("#[") == std::string::npos) return record;
  // Without this check size() - 6 would wrap to a huge count and the record would come back whole.
  if (record.size() < 6) throw RuntimeError(5, "Invalid procedure call or argument");
  return record.substr(0, record.size() - 6);
}

void DreamTick(DreamLearner& learner, DreamWorld& world) {
  // A tick that comes while an earlier one makes its sentence (the learner services events)
  // is skipped.
  if (g.DreamBusy) return;
  DreamState& state = dreamState();
  errorreport::Steps step("MainInterface", "DreamlandTimer_Timer");
  std::string item;
  step(2, [&] {
    int32_t cursor = g.MemoryCursor.toLong();
    item = PreviousMemoryItemD(g.MemoryText, cursor);
    // Off the end: once more from the fourth record; a memory without one feeds nothing.
    if (item.empty()) {
      cursor = DreamWalkRestart(g.MemoryText);
      item = PreviousMemoryItemD(g.MemoryText, cursor);
    }
    g.MemoryCursor = cursor;
  });
  step(4, [&] { item = WithoutUseCounter(item); });
  step(5, [&] {
    if (!item.empty()) learner.NiallInput(item);
  });
  // The count rises at the end of each tick, so the first sentence comes on tick 26. It then goes
  // to 0 and at once to 1, so the next comes on tick 51.
  if (state.DreamTickCount == kDreamSentenceTicks) {
    // Set before NiallOutput, which may let the timer fire again.
    g.DreamBusy = true;
    step(6, [&] {
      world.setSentenceBox(learner.NiallOutput());
      const std::string sentence = world.sentenceBox();
      // With two characters or fewer the earlier DreamText stays, and the view is drawn from that.
      if (sentence.size() > 2) {
        state.DreamText = ChangeYouForUser(sentence);
        FinalDreamOutFixes(state.DreamText);
        FormatOutMessage(state.DreamText);
        world.appendDreamLog(state.DreamText + "\r\n");
      }
    });
    state.DreamTickCount = 0;
    if (world.dreamWindowShown())
      step(7, [&] { world.drawDreamView(); });
    else
      step(8, [&] { learner.NiallRemove(); });
  }
  g.DreamBusy = false;
  ++state.DreamTickCount;
}

void DreamLandMovement(DreamLearner& learner, DreamWorld& world) {
  // While a sentence is being made the learner must not be emptied, so the move is skipped.
  if (!world.dreamWindowShown() || g.DreamBusy) return;
  errorreport::Steps step("MainInterface", "DreamLandMovement");
  // Stopped so that no tick reads the cursor or feeds the learner halfway through the change.
  step(2, [&] { world.setDreamTimer(false); });
  step(3, [&] {
    const std::string raw = learner.GetRawOutMessage();
    const std::string cut = raw.substr(0, raw.find('\0'));
    // Found without regard to case; the empty reply stands at position 1.
    int32_t p = 1;
    if (!cut.empty()) {
      const size_t at = LCase(g.MemoryText).find(LCase(cut));
      p = at == std::string::npos ? 0 : static_cast<int32_t>(at) + 1;
    }
    // Starts 50 characters before the match: 200 gives 150. A match at 50 or earlier, or none (0),
    // gives 1.
    g.MemoryCursor = p - 50 <= 0 ? 1 : p - 50;
  });
  step(6, [&] { learner.NiallRemove(); });
  step(7, [&] { world.setDreamTimer(true); });
}

void DreamlandTimer_Timer() { DreamTick(engineDreamLearner(), dreamWorld()); }
void DreamLandMovement() { DreamLandMovement(engineDreamLearner(), dreamWorld()); }

void InstallDreams() {
  // The worlds are looked up at each turn, so a window registered later is still used.
  ProgramTurnHooks().DreamLandMovement = [] { DreamLandMovement(); };
}
