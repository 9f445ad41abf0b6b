// Reading, writing, listing and removing tuning presets.
#include "editors/TuningPresets.h"

#include <QDir>

#include "core/DataFolder.h"
#include "core/settings/SettingsRepair.h"
#include "editors/DriveProfiles.h"
#include "platform/DataPaths.h"
#include "platform/Numbers.h"
#include "platform/Text1252.h"

namespace tuningpresets {

namespace {

constexpr std::string_view kHeader = "Profile=";
constexpr std::string_view kLineEnd = "\r\n";

std::string NoteBegin(const std::string& name) { return name + "NoteBegin--"; }
std::string NoteEnd(const std::string& name) { return "--" + name + "NoteEnd"; }

// Removes every occurrence of `part` from `text`.
std::string WithoutEvery(std::string text, const std::string& part) {
  // An empty part would be found at the same place again and again with nothing erased, and the
  // loop would not end.
  if (part.empty()) return text;
  // The search goes on at the cut itself, because the text behind it has moved there; stepping
  // ahead by the part's length would miss a copy that followed directly.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
    text.erase(at, part.size());
  return text;
}

const files::Failure kBadPresetText{5, "Invalid procedure call or argument"};

}  // namespace

std::string FieldText(int value) { return (value <= 9 ? "0" : "") + numbers::formatWhole(value); }

std::string RecordLine(const std::string& name, const PresetValues& values) {
  std::string line = std::string(kHeader) + name + ":";
  for (int value : values.fields) line += FieldText(value) + ",";
  // The switch has to come right after the twelve values: ReadPreset looks for it at index
  // `kValueFields`.
  line += values.wordWeights ? "01," : "00,";
  return line + "K1," + std::string(kLineEnd);
}

std::string NoteBlock(const std::string& name, const std::string& note) {
  return NoteBegin(name) + note + NoteEnd(name);
}

std::optional<StoredPreset> ReadPreset(const std::string& text, const std::string& name) {
  const auto at = driveprofiles::FindRecord(text, name);
  if (!at) return std::nullopt;
  // Skips the header, the name and the ":". For a preset "Calm" that is 8 + 4 + 1, so the fields
  // start 13 characters after the record does.
  const size_t first = *at + kHeader.size() + name.size() + 1;
  size_t end = text.find('\n', first);
  if (end == std::string::npos) end = text.size();
  // Drops the CR of a CR LF. The test against `first` keeps an empty field part from looking at
  // the character before it.
  if (end > first && text[end - 1] == '\r') --end;
  std::vector<std::string> fields;
  for (size_t from = first; from < end;) {
    const size_t comma = text.find(',', from);
    // The comma search runs through the whole text, so one found at or beyond `end` belongs to the
    // note or a later line and must not close a field.
    if (comma == std::string::npos || comma >= end) break;  // a field needs its comma
    fields.push_back(text.substr(from, comma - from));
    from = comma + 1;
  }
  StoredPreset preset;
  // Bounded by both counts: a short record leaves its remaining values absent, and the fields
  // behind the twelfth are not taken as values.
  for (int k = 0; k < kValueFields && k < static_cast<int>(fields.size()); ++k)
    preset.fields[k] = numbers::textToInteger(fields[k]);
  // There must be at least 13 fields before index 12 may be read. A text such as "1" sets neither
  // value, so the switch stays absent.
  if (fields.size() > kValueFields) {
    if (fields[kValueFields] == "00") preset.wordWeights = false;
    if (fields[kValueFields] == "01") preset.wordWeights = true;
  }
  return preset;
}

Note ReadNote(const std::string& text, const std::string& name) {
  const std::string begin = NoteBegin(name);
  const size_t start = text.find(begin);
  if (start == std::string::npos) return {};
  const size_t from = start + begin.size();
  // The search starts behind the begin marker and takes the first end marker, so a note holding
  // its own end marker reads back only up to there.
  const size_t end = text.find(NoteEnd(name), from);
  if (end == std::string::npos) return {Note::State::Unterminated, {}};
  // Copies at most one character more than the limit: an overlong note still reaches
  // `boundedValue` as too long, without a copy of all of it being made.
  return {
      Note::State::Present,
      settings::boundedValue(text.substr(from, std::min(end - from, settings::kLongestText + 1)),
                             "tuning preset", "note", settings::kLongestText)};
}

Overwritten WithPresetOverwritten(const std::string& text, const std::string& name,
                                  const PresetValues& values, const std::string& note) {
  // An empty result, with neither text nor failure, tells the caller that there is no such record,
  // as distinct from a text that could not be handled.
  if (!driveprofiles::FindRecord(text, name)) return {};
  auto working = driveprofiles::WithRecordRemoved(text, name, true);
  // The record was found just above, so getting nothing here means its line could not be taken
  // out. The text passed in is not changed on this or any other failure.
  if (!working) return {std::nullopt, kBadPresetText};
  const size_t a = working->find(NoteBegin(name));
  const size_t e = a == std::string::npos ? a : working->find(NoteEnd(name), a);
  if (e == std::string::npos) return {std::nullopt, kBadPresetText};
  // From the start of the begin marker to behind the end marker, so both markers go with the note.
  // With `a` at 10, `e` at 40 and an end marker of 13 characters, the block is 43 characters long.
  const std::string block = working->substr(a, e + NoteEnd(name).size() - a);
  std::string kept = WithoutEvery(*working, block);
  // A file edited by hand may not end with a line end: the new record must start a line of its
  // own, or it would not be found again.
  if (!kept.empty() && kept.back() != '\n') kept += kLineEnd;
  return {kept + RecordLine(name, values) + NoteBlock(name, note), std::nullopt};
}

// PresetPath makes the decision and the rest only picks the words, so this answer cannot differ
// from what reading, writing and deleting accept.
std::optional<std::string> NameProblem(const std::string& name) {
  if (PresetPath(name)) return std::nullopt;
  if (name.size() > paths::kLongestName) return paths::tooLongNameMessage("preset");
  return "A preset's name is the name of its file: it cannot hold \\, /, :, \"..\" or control "
         "characters. Please choose another name.";
}

std::optional<QString> PresetPath(const std::string& name) {
  if (name.find(':') != std::string::npos) return std::nullopt;
  return paths::childPath(DataPath("Data"), name, ".mtd");
}

std::vector<std::string> ListPresets() {
  std::vector<std::string> names;
  const QDir data(DataPath("Data"));
  // The pattern matches only names of four characters or more, so the cut length is never
  // negative. "Calm.mtd" gives "Calm", the form PresetPath expects, since it adds the extension
  // itself.
  for (const QString& file : data.entryList({QStringLiteral("*.mtd*")}, QDir::Files, QDir::Name))
    names.push_back(text1252::fromQString(file.left(file.size() - 4)));
  return names;
}

FileText ReadPresetFile(const std::string& name) {
  const auto path = PresetPath(name);
  if (!path) return {{}, files::Failure{52, "Bad file name or number"}};
  if (auto text = files::readWhole(*path)) return {std::move(*text), std::nullopt};
  // Looked at only after the read has failed, to tell a missing file (53) from one that is there
  // but cannot be read (75).
  if (!files::fileExists(*path))
    return {{},
            files::Failure{
                53, "File not found: " + text1252::fromQString(QDir::toNativeSeparators(*path))}};
  return {{}, files::Failure{75, "Path/File access error"}};
}

std::optional<files::Failure> WritePresetFile(const std::string& name, const std::string& text) {
  const auto path = PresetPath(name);
  if (!path) return files::Failure{52, "Bad file name or number"};
  // Replaces the whole file, so `text` must hold everything that is to stay in it, such as the
  // result of WithPresetOverwritten.
  return files::writeWhole(*path, text + std::string(kLineEnd));
}

std::optional<files::Failure> DeletePresetFile(const std::string& name) {
  const auto path = PresetPath(name);
  if (!path) return files::Failure{52, "Bad file name or number"};
  // Tested before the removal, which reports only success or failure: a missing file gives 53, one
  // that cannot be removed 75.
  if (!files::fileExists(*path)) return files::Failure{53, "File not found"};
  if (!QFile::remove(*path)) return files::Failure{75, "Path/File access error"};
  return std::nullopt;
}

}  // namespace tuningpresets
