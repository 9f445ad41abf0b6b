// libFuzzer target for the tuning preset file: the values and the note of the shipped preset's
// name and of every record the text names (the first 16), and the overwrite that the SAVE
// button makes, whose result reads back as written.
#include "app_fuzz_support.h"
#include "editors/DriveProfiles.h"
#include "editors/TuningPresets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::setUpOnce();
  const std::string text = fuzzing::asRead(data, size);
  tuningpresets::PresetValues values;
  for (int k = 0; k < tuningpresets::kValueFields; ++k) values.fields[k] = 3 * k;
  values.wordWeights = true;
  std::vector<std::string> names = driveprofiles::ProfileNames(text);
  if (names.size() > 16) names.resize(16);
  names.push_back(tuningpresets::kBuiltInPreset);
  for (const std::string& name : names) {
    fuzzing::run([&] {
      tuningpresets::ReadPreset(text, name);
      const tuningpresets::Note note = tuningpresets::ReadNote(text, name);
      fuzzing::require(note.text.size() <= 16384, "a note read is bounded");
      tuningpresets::NameProblem(name);
      const tuningpresets::Overwritten saved =
          tuningpresets::WithPresetOverwritten(text, name, values, "a note");
      if (!saved.text) return;
      const auto back = tuningpresets::ReadPreset(*saved.text, name);
      fuzzing::require(back.has_value() && back->wordWeights == values.wordWeights,
                       "an overwritten preset reads back");
    });
  }
  return 0;
}
