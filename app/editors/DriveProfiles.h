// The drive profile file "Data\Profile.dat": named drive sets, one record line each,
// "Profile=" + name + ":" followed by 36 comma-terminated fields (13 levels as two digits in
// the order ideas 1 to 10, ego, love, libido; 10 idea texts; 13 behave switches "1"/"0" in the
// order love, ego, libido, ideas 1 to 10). Every function here works on the file's text and
// returns its result as a value; a record is always found by its header at the start of a
// line, never by its bare name elsewhere in the text.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"

namespace driveprofiles {

// The name of random mode's temporary record; no user profile may take it.
inline constexpr const char* kTemporaryProfile = "temp512";

inline constexpr int kLevels = 13;  // ideas 1 to 10, ego, love, libido
inline constexpr int kIdeas = 10;

// A drive set as a record stores it.
struct DriveSet {
  std::array<int, kLevels> levels{};            // field order: ideas 1 to 10, ego, love, libido
  std::array<std::string, kIdeas> ideaTexts{};  // ideas 1 to 10
  std::array<bool, kLevels> behave{};           // field order: love, ego, libido, ideas 1 to 10
};

// A record as read back: a level or text is present only when its field could be read; a
// behave switch that cannot be read is off.
struct StoredProfile {
  std::array<std::optional<int>, kLevels> levels{};
  std::array<std::optional<std::string>, kIdeas> ideaTexts{};
  std::array<bool, kLevels> behave{};
};

// A level in the record's form: "00" to "09", "10". Levels outside 0..10 are brought into it,
// so the record keeps its fixed width.
std::string LevelField(int level);
// name + ":" + the 36 fields, each followed by ",".
std::string RecordText(const std::string& name, const DriveSet& set);

// Where the record line "Profile=<name>:" begins: the first line that starts with it.
std::optional<size_t> FindRecord(const std::string& text, const std::string& name);
// The record of that name; nothing when the text holds no record line of it. Fields are read
// within the record's own line; a field with no comma after it on that line is unreadable.
std::optional<StoredProfile> ReadProfile(const std::string& text, const std::string& name);
// The names of the record lines in file order (duplicates included).
std::vector<std::string> ProfileNames(const std::string& text);

// The text with a new record line "Profile=" + record at its end, on a line of its own.
std::string WithRecordAppended(const std::string& text, const std::string& name,
                               const DriveSet& set);
// The text with the named record's line rewritten after "Profile=" up to its CR LF; nothing
// when there is no such record, or its line has no CR LF (then the record stays as it was).
std::optional<std::string> WithRecordOverwritten(const std::string& text, const std::string& name,
                                                 const DriveSet& set);
// The text without the named record's line and its CR LF. With `everyCopy` every line equal to
// that first record line goes too. Nothing when there is no such record or its line has no
// CR LF.
std::optional<std::string> WithRecordRemoved(const std::string& text, const std::string& name,
                                             bool everyCopy = false);

// Why `name` cannot name a record of a record file (a drive profile, a sequence), in words for
// the user, who calls the record `what` ("profile"), or nothing when it can: empty, longer
// than a name may be, or holding ":", "," or a control character, which would end the record's
// name or field early.
std::optional<std::string> RecordNameProblem(const std::string& name, const std::string& what);
// Why a name cannot be saved as a new profile, or nothing when it can: the temporary record's
// name, a name RecordNameProblem refuses, or one already in `taken`.
std::optional<std::string> NameProblem(const std::string& name,
                                       const std::vector<std::string>& taken);
// Why a drive set cannot be written, or nothing: an idea text holding "," or a line break
// would split the record.
std::optional<std::string> IdeaTextProblem(const DriveSet& set);

// The file's text as read: a missing file reads as the empty text; a file that exists but
// cannot be read gives a failure, and then nothing may rewrite it.
struct FileText {
  std::string text;
  std::optional<files::Failure> failure;
};
FileText ReadProfileFile();
// Replaces the file's contents, atomically, with `text` followed by CR LF.
std::optional<files::Failure> WriteProfileFile(const std::string& text);
// The same for any file of records, by its path under the data root ("Data\Profile3.dat").
FileText ReadRecordFile(const std::string& relative);
std::optional<files::Failure> WriteRecordFile(const std::string& relative, const std::string& text);

}  // namespace driveprofiles
