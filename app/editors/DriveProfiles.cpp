// Reading, writing and changing the records of the drive profile file.
#include "editors/DriveProfiles.h"

#include <algorithm>
#include <cmath>

#include "core/DataFolder.h"
#include "core/settings/SettingsRepair.h"
#include "platform/DataPaths.h"
#include "platform/Numbers.h"

namespace driveprofiles {

namespace {

constexpr std::string_view kHeader = "Profile=";
constexpr std::string_view kLineEnd = "\r\n";
// 13 levels, 10 idea texts and 13 switches make the 36. ReadProfile stops collecting at this
// count, so further commas on the line are ignored.
constexpr int kFields = 36;

// The record line that starts at `start`: its text without the line end, and whether a CR LF
// ends it.
struct Line {
  size_t start = 0;
  size_t length = 0;  // without the line end
  bool endsWithCrLf = false;
  // Counts the CR LF but not a bare LF, so it is the distance to the next line only when
  // endsWithCrLf is true.
  size_t fullLength() const { return length + (endsWithCrLf ? kLineEnd.size() : 0); }
};

// Only an LF ends a line here; a CR with no LF after it stays part of the text. For "ab\r\n" read
// from 0 the feed is at 3, so the length is 3 - 0 - 1 = 2 and endsWithCrLf is true. For "ab\n" the
// length is also 2 but the flag is false, and at the end of the text without a feed the line takes
// all that is left.
Line LineAt(const std::string& text, size_t start) {
  Line line{start, text.size() - start, false};
  const size_t feed = text.find('\n', start);
  if (feed != std::string::npos) {
    // The test feed > start keeps the look back inside this line: for an empty line at the very
    // start of the text there is no character before the feed.
    const bool carriage = feed > start && text[feed - 1] == '\r';
    line.length = feed - start - (carriage ? 1 : 0);
    line.endsWithCrLf = carriage;
  }
  return line;
}

// A level field read as a whole number (its integer part) in the 16-bit range.
std::optional<int> ReadLevel(const std::string& field) {
  const auto number = numbers::parseNumber(field);
  if (!number) return std::nullopt;
  // The fraction goes before the range test, so 32767.9 still reads as 32767 while 32768 is
  // refused.
  const double whole = std::trunc(*number);
  if (whole < -32768 || whole > 32767) return std::nullopt;
  return static_cast<int>(whole);
}

// On only when the field reads as exactly 1. Another number and a field that is no number both
// give off, so a damaged switch never turns a behaviour on.
bool ReadSwitch(const std::string& field) {
  const auto number = numbers::parseNumber(field);
  return number && *number == 1;
}

}  // namespace

// The zero is put in front of every level and taken back for ten: 7 gives "07", 10 gives "010" and
// then "10", and -3 is clamped first and gives "00".
std::string LevelField(int level) {
  level = std::clamp(level, 0, 10);
  std::string field = "0" + numbers::formatWhole(level);
  return field == "010" ? "10" : field;
}

// Nothing is escaped, so a comma in an idea text would shift all later fields; IdeaTextProblem and
// RecordNameProblem have to be asked before. The comma after the last switch is needed too,
// because ReadProfile accepts only fields that a comma ends.
std::string RecordText(const std::string& name, const DriveSet& set) {
  std::string record = name + ":";
  for (int level : set.levels) record += LevelField(level) + ",";
  for (const std::string& text : set.ideaTexts) record += text + ",";
  for (bool on : set.behave) record += on ? "1," : "0,";
  return record;
}

// The colon belongs to the header searched for, so "Cat" does not find the record of "Catherine".
// A hit inside a line, such as in an idea text, is passed over and the search goes on one
// character later. Among records of the same name the first one wins.
std::optional<size_t> FindRecord(const std::string& text, const std::string& name) {
  const std::string header = std::string(kHeader) + name + ":";
  for (size_t at = text.find(header); at != std::string::npos; at = text.find(header, at + 1))
    if (at == 0 || text[at - 1] == '\n') return at;
  return std::nullopt;
}

std::optional<StoredProfile> ReadProfile(const std::string& text, const std::string& name) {
  const auto at = FindRecord(text, name);
  if (!at) return std::nullopt;
  const Line line = LineAt(text, *at);
  // For the name "Calm" this is 8 + 4 + 1 = 13. FindRecord has just matched these characters, so
  // with a name free of line breaks the line is at least this long and the subtraction below
  // cannot drop under zero.
  const size_t fieldsStart = kHeader.size() + name.size() + 1;
  const std::string fields = text.substr(*at + fieldsStart, line.length - fieldsStart);
  std::vector<std::string> readable;  // the fields that a comma ends
  size_t from = 0;
  // What follows the last comma is left out: "05,07" yields only "05", since a record cut short
  // may have lost part of its last field.
  for (size_t comma = fields.find(','); comma != std::string::npos && readable.size() < kFields;
       comma = fields.find(',', from)) {
    readable.push_back(fields.substr(from, comma - from));
    from = comma + 1;
  }
  // Gives null past the last readable field, so a short record still yields its leading fields and
  // leaves the rest at their defaults.
  const auto field = [&](int index) -> const std::string* {
    return index < static_cast<int>(readable.size()) ? &readable[index] : nullptr;
  };
  StoredProfile profile;
  for (int k = 0; k < kLevels; ++k)
    if (const std::string* f = field(k)) profile.levels[k] = ReadLevel(*f);
  for (int n = 0; n < kIdeas; ++n)
    if (const std::string* f = field(kLevels + n))
      profile.ideaTexts[n] = settings::boundedValue(*f, "profile", "idea");
  // Fields 0 to 12 are levels, 13 to 22 idea texts and 23 to 35 switches. The switches stay in the
  // record's own order here; drives::BehaveFieldDrive maps them to drives.
  for (int k = 0; k < kLevels; ++k)
    if (const std::string* f = field(kLevels + kIdeas + k)) profile.behave[k] = ReadSwitch(*f);
  return profile;
}

// The name runs from the header to the first colon, and a line without a colon is skipped. The
// temporary record is not filtered out, so its name appears while it is stored.
std::vector<std::string> ProfileNames(const std::string& text) {
  std::vector<std::string> names;
  for (size_t start = 0; start < text.size();) {
    const Line line = LineAt(text, start);
    const std::string_view content(text.data() + start, line.length);
    if (content.substr(0, kHeader.size()) == kHeader) {
      const size_t colon = content.find(':', kHeader.size());
      if (colon != std::string_view::npos)
        names.emplace_back(content.substr(kHeader.size(), colon - kHeader.size()));
    }
    // The step goes by the LF itself, because fullLength would leave a bare LF uncounted.
    const size_t feed = text.find('\n', start);
    if (feed == std::string::npos) break;
    start = feed + 1;
  }
  return names;
}

// The result has no line end after the new record; WriteRecordFile adds it.
std::string WithRecordAppended(const std::string& text, const std::string& name,
                               const DriveSet& set) {
  std::string result = text;
  // Every writer ends the file with CR LF; a file edited by hand may not, and the new record
  // must not join its last line.
  if (!result.empty() && result.back() != '\n') result += kLineEnd;
  return result + std::string(kHeader) + RecordText(name, set);
}

std::optional<std::string> WithRecordOverwritten(const std::string& text, const std::string& name,
                                                 const DriveSet& set) {
  const auto at = FindRecord(text, name);
  if (!at) return std::nullopt;
  const Line line = LineAt(text, *at);
  if (!line.endsWithCrLf) return std::nullopt;
  std::string result = text;
  // The replaced part starts after "Profile=" and stops before the CR LF, so the line keeps its
  // header and its end even when the new record has another length.
  result.replace(*at + kHeader.size(), line.length - kHeader.size(), RecordText(name, set));
  return result;
}

std::optional<std::string> WithRecordRemoved(const std::string& text, const std::string& name,
                                             bool everyCopy) {
  const auto at = FindRecord(text, name);
  if (!at) return std::nullopt;
  const Line found = LineAt(text, *at);
  if (!found.endsWithCrLf) return std::nullopt;
  // The CR LF is part of the text compared below, so a copy of the line that ends in a bare LF is
  // not equal and stays.
  const std::string record = text.substr(*at, found.fullLength());
  if (!everyCopy) return text.substr(0, *at) + text.substr(*at + record.size());
  // Every line, with its line end, that equals the record line goes.
  std::string result;
  for (size_t start = 0; start < text.size();) {
    const size_t feed = text.find('\n', start);
    const size_t next = feed == std::string::npos ? text.size() : feed + 1;
    if (text.compare(start, next - start, record) != 0) result.append(text, start, next - start);
    start = next;
  }
  return result;
}

std::optional<std::string> RecordNameProblem(const std::string& name, const std::string& what) {
  if (name.empty()) return "Please type a name for the " + what + ".";
  if (name.size() > paths::kLongestName) return paths::tooLongNameMessage(what);
  // The cast matters where char is signed: bytes above 127 would be negative there, count as less
  // than 32, and accented letters would be refused.
  const bool special = std::any_of(name.begin(), name.end(), [](char c) {
    return c == ':' || c == ',' || static_cast<unsigned char>(c) < 32 || c == 127;
  });
  if (special)
    return "A " + what +
           "'s name cannot hold a colon (:) or a comma (,). Please choose another "
           "name.";
  return std::nullopt;
}

// Both comparisons are exact, including upper and lower case, as is the search in FindRecord.
std::optional<std::string> NameProblem(const std::string& name,
                                       const std::vector<std::string>& taken) {
  if (name == kTemporaryProfile)
    return std::string("The name ") + kTemporaryProfile +
           " is kept for Schitzo's own profile. Please choose another name.";
  if (auto problem = RecordNameProblem(name, "profile")) return problem;
  if (std::find(taken.begin(), taken.end(), name) != taken.end())
    return "There is already a profile named " + name + ". Please choose another name.";
  return std::nullopt;
}

std::optional<std::string> IdeaTextProblem(const DriveSet& set) {
  for (int n = 0; n < kIdeas; ++n)
    if (set.ideaTexts[n].find_first_of(",\r\n") != std::string::npos)
      return "Idea " + std::to_string(n + 1) +
             " holds a comma (,). A profile cannot store an idea with a comma: please take it "
             "out of the idea first.";
  return std::nullopt;
}

FileText ReadRecordFile(const std::string& relative) {
  const QString path = DataPath(relative);
  if (auto text = files::readWhole(path)) {
    // A last line without its CR LF (a file edited by hand) reads with one, so its record can
    // be changed and removed like the others; every write ends the file with CR LF anyway.
    if (!text->empty() && text->back() != '\n') *text += kLineEnd;
    return {std::move(*text), std::nullopt};
  }
  // Only when neither a file nor a folder has this path does the result count as an empty file,
  // which lets a first save create it. Anything else that could not be read is a failure, so that
  // a later write does not replace contents nobody has seen.
  if (!files::fileExists(path) && !files::folderExists(path)) return {};
  return {{}, files::Failure{75, "Path/File access error"}};
}

std::optional<files::Failure> WriteRecordFile(const std::string& relative,
                                              const std::string& text) {
  return files::writeWhole(DataPath(relative), text + std::string(kLineEnd));
}

FileText ReadProfileFile() { return ReadRecordFile("Data\\Profile.dat"); }

std::optional<files::Failure> WriteProfileFile(const std::string& text) {
  return WriteRecordFile("Data\\Profile.dat", text);
}

}  // namespace driveprofiles
