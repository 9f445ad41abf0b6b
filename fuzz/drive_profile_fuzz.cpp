// libFuzzer target for the drive profile file: every record it names (the first 16) read,
// overwritten and removed, and a record appended under a new name that reads back as written.
#include "app_fuzz_support.h"
#include "editors/DriveProfiles.h"

// Turns the fuzz input into a profile text and runs the drive profile functions over it. The edits
// of named records are run only for crashes and stray exceptions, as their results are dropped;
// each starts from the same unchanged text. The appended record is then read back and compared
// with the set built at the top.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::setUpOnce();
  const std::string text = fuzzing::asRead(data, size);
  driveprofiles::DriveSet set;
  for (int k = 0; k < driveprofiles::kLevels; ++k) set.levels[k] = k % 11;
  for (int n = 0; n < driveprofiles::kIdeas; ++n) set.ideaTexts[n] = "idea " + std::to_string(n);
  set.behave[2] = true;
  fuzzing::run([&] {
    std::vector<std::string> names = driveprofiles::ProfileNames(text);
    // Bounds the work per input, since a file may name many records.
    if (names.size() > 16) names.resize(16);
    for (const std::string& name : names) {
      if (const auto profile = driveprofiles::ReadProfile(text, name))
        for (const auto& idea : profile->ideaTexts)
          fuzzing::require(!idea || idea->size() <= 1000, "an idea text read is bounded");
      driveprofiles::WithRecordOverwritten(text, name, set);
      driveprofiles::WithRecordRemoved(text, name, false);
      driveprofiles::WithRecordRemoved(text, name, true);
      driveprofiles::NameProblem(name, names);
    }
    // With a "Fuzzed" record already there, the read-back below could find that one instead.
    if (driveprofiles::FindRecord(text, "Fuzzed")) return;
    const std::string appended = driveprofiles::WithRecordAppended(text, "Fuzzed", set);
    const auto back = driveprofiles::ReadProfile(appended, "Fuzzed");
    // Must come before `back` is dereferenced; require aborts when it is empty.
    fuzzing::require(back.has_value(), "an appended record is found");
    for (int n = 0; n < driveprofiles::kIdeas; ++n)
      fuzzing::require(back->ideaTexts[n] == set.ideaTexts[n], "an appended idea reads back");
    fuzzing::require(back->behave == set.behave, "appended switches read back");
  });
  return 0;
}
