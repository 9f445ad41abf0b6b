// libFuzzer target for the awareness sequencer's sequence file: every schedule it names (the
// first 16) read, overwritten and removed, and a schedule appended under a new name that reads
// back as written.
#include "app_fuzz_support.h"
#include "editors/SequenceFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::setUpOnce();
  const std::string text = fuzzing::asRead(data, size);
  SequencerState state;
  for (int n = 1; n <= 20; ++n) {
    state.entry(n).StepProfile = "Calm" + std::to_string(n);
    state.entry(n).StepTurns = n;
    state.entry(n).StepScene = "Mira";
  }
  state.SequenceLoops = true;
  fuzzing::run([&] {
    std::vector<std::string> names = sequencefile::RecordNames(text);
    if (names.size() > 16) names.resize(16);
    for (const std::string& name : names) {
      if (const auto fields = sequencefile::ScheduleFields(text, name)) {
        for (const std::string& field : *fields)
          fuzzing::require(field.size() <= 1000, "a field read is bounded");
        sequencefile::LoopChoice((*fields)[sequencefile::kFields - 1]);
      }
      sequencefile::WithScheduleOverwritten(text, name, state);
      sequencefile::WithScheduleRemoved(text, name);
      sequencefile::NameProblem(name);
    }
    if (text.find("Profile=Fuzzed:") != std::string::npos) return;
    const std::string appended = sequencefile::WithScheduleAppended(text, "Fuzzed", state);
    const auto back = sequencefile::ScheduleFields(appended, "Fuzzed");
    fuzzing::require(back.has_value(), "an appended schedule is found");
    fuzzing::require((*back)[0] == "Calm1" && (*back)[59] == "Mira" && (*back)[60] == "1",
                     "an appended schedule reads back");
  });
  return 0;
}
