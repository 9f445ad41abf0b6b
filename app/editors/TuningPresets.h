// The tuning presets: named copies of the reply-tuning values with a free-text note, one file
// "Data\<name>.mtd" each. A preset file holds one record line, "Profile=" + name + ":" and
// fourteen comma-terminated fields (twelve values, "00" to "99" or wider, the word-weights
// switch "00"/"01" and the constant "K1"), CR LF, then the note block
// name + "NoteBegin--" + note + "--" + name + "NoteEnd", then CR LF. The record is the line that
// starts with "Profile=" + name + ":" and its fields are read by splitting on ",", so a value
// of three digits reads back whole. Everything here works on texts and files and returns
// failures as values; the tuning window decides how to show them.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"

namespace tuningpresets {

// The preset that comes with the program: never overwritten, never deleted.
inline constexpr const char* kBuiltInPreset = "Default-3.8";
// The note box's text before any preset was clicked or loaded; a preset saved under a new name
// with this note stores a single blank instead.
inline constexpr const char* kCurrentSettingsNote =
    "Current settings reflect the values that were present when the program was last shut "
    "down. To load a profile please click on it and hit LOAD.";

inline constexpr int kValueFields = 12;

// The values of a preset in field order: minimum relevance, maximum relevance, same-word
// value, independence, stored values 5 to 9, related-word value, question frequency and the
// same-word value again; then the word-weights switch.
struct PresetValues {
  std::array<int, kValueFields> fields{};
  bool wordWeights = false;
};

// A record as read back: a field that is missing or not a 16-bit whole number is absent; the
// switch is present only for "00" or "01".
struct StoredPreset {
  std::array<std::optional<int16_t>, kValueFields> fields{};
  std::optional<bool> wordWeights;
};

// A value field: "0" and the digit below 10, the decimal text from 10 on.
std::string FieldText(int value);
// "Profile=" + name + ":" + the fourteen fields, each followed by ",", then CR LF.
std::string RecordLine(const std::string& name, const PresetValues& values);
// name + "NoteBegin--" + note + "--" + name + "NoteEnd", with no line end of its own.
std::string NoteBlock(const std::string& name, const std::string& note);

// The record of `name`: the first line that starts with "Profile=" + name + ":".
std::optional<StoredPreset> ReadPreset(const std::string& text, const std::string& name);

// The note block of `name` in a preset text.
struct Note {
  enum class State { Absent, Present, Unterminated } state = State::Absent;
  std::string text;  // the note when Present
};
Note ReadNote(const std::string& text, const std::string& name);

// The text after saving over the preset `name`: its record line (every copy of it) and its
// note block (every copy) go, whatever else the text held stays in front, and the new record
// line and note block follow. Nothing when the text holds no record of `name`; a failure when
// the record has no line end or the note block is missing or unterminated.
struct Overwritten {
  std::optional<std::string> text;
  std::optional<files::Failure> failure;
};
Overwritten WithPresetOverwritten(const std::string& text, const std::string& name,
                                  const PresetValues& values, const std::string& note);

// Why `name` cannot be a preset's file name, or nothing when it can: a separator, "..", ":"
// or a control character, or a name that would leave the "Data" folder.
std::optional<std::string> NameProblem(const std::string& name);

// The file of the preset `name` ("Data\<name>.mtd"); nothing for a name NameProblem refuses.
std::optional<QString> PresetPath(const std::string& name);
// The preset names the "Data" folder holds: every file matching "*.mtd*", its last four
// characters cut off, in the order of the listing (by name).
std::vector<std::string> ListPresets();

struct FileText {
  std::string text;
  std::optional<files::Failure> failure;
};
FileText ReadPresetFile(const std::string& name);
// The file's whole new content: `text` followed by CR LF.
std::optional<files::Failure> WritePresetFile(const std::string& name, const std::string& text);
std::optional<files::Failure> DeletePresetFile(const std::string& name);

}  // namespace tuningpresets
