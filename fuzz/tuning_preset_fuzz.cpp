// libFuzzer target for the tuning preset file: the values and the note of the shipped preset's
// name and of every record the text names (the first 16), and the overwrite that the SAVE
// button makes, whose new record starts a line of its own.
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
      // The new record starts a line of its own, where a record is looked for. (A file may hold
      // other, different record lines of the same name before it: the first one found loads.)
      const std::string record = tuningpresets::RecordLine(name, values);
      fuzzing::require(
          saved.text->starts_with(record) || saved.text->find("\n" + record) != std::string::npos,
          "an overwritten preset's record starts a line");
      const auto back = tuningpresets::ReadPreset(*saved.text, name);
      fuzzing::require(back.has_value(), "an overwritten preset is found");
    });
  }
  return 0;
}
