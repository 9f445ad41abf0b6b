// The sequence file "Data\Profile3.dat": named schedules of the awareness sequencer, one
// record line each, "Profile=" + name + ":" followed by 61 comma-ended fields: the drive
// profiles of entries 1 to 20, their turn counts, their scenes, then "1" for a looping schedule
// or "0". A record is found at the first place where its head stands in the text; a name
// stands only for the text between a "Profile=" and the next ":". Every function here works on
// the file's text and returns its result as a value.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "editors/DriveProfiles.h"
#include "editors/Sequencer.h"

namespace sequencefile {

inline constexpr int kFields = 61;
inline constexpr const char* kFile = "Data\\Profile3.dat";

// Why `name` cannot name a schedule, in words for the user, or nothing: a schedule's name is
// checked as a drive profile's is, since a ":" or "," in it would end its name or a field early.
inline std::optional<std::string> NameProblem(const std::string& name) {
  return driveprofiles::RecordNameProblem(name, "sequence");
}

// The record-name scan: every "Profile=" of the text, in order, gives the text up to the next
// ":" after it (line ends are not looked at); a "Profile=" with no ":" after it ends the scan.
// The drive-profile list of the sequencer window is read the same way.
std::vector<std::string> RecordNames(const std::string& text);

// "Profile=" + name + ":" and the 61 fields of the schedule that `state` holds.
std::string ScheduleRecord(const std::string& name, const SequencerState& state);

// The 61 fields of the named record, each the text up to its ",", taken within the record's
// own line. Nothing for an empty name, a name without a record, or a record whose line holds
// fewer than 61 fields (a damaged record loads nothing).
std::optional<std::array<std::string, kFields>> ScheduleFields(const std::string& text,
                                                               const std::string& name);

// The loop field as the load takes it: 1 loops, 0 ends, a text that is no number ends too; any
// other number leaves the choice as it is (nothing).
std::optional<bool> LoopChoice(const std::string& field);

// The text with the named record's line (and every whole line identical to it) replaced by
// the schedule `state` holds; the text unchanged for an empty name or one without a record.
std::string WithScheduleOverwritten(const std::string& text, const std::string& name,
                                    const SequencerState& state);
// The text without the named record's line and its CR LF (nor any whole line identical to
// it); nothing for an empty name or one without a record.
std::optional<std::string> WithScheduleRemoved(const std::string& text, const std::string& name);
// The text with a new record at its end.
std::string WithScheduleAppended(const std::string& text, const std::string& name,
                                 const SequencerState& state);

// The file as read: missing reads as the empty text; one that exists but cannot be read gives
// a failure, and then nothing may rewrite it.
inline driveprofiles::FileText ReadSequenceFile() { return driveprofiles::ReadRecordFile(kFile); }
// Replaces the file with `text` followed by CR LF.
inline std::optional<files::Failure> WriteSequenceFile(const std::string& text) {
  return driveprofiles::WriteRecordFile(kFile, text);
}

}  // namespace sequencefile
