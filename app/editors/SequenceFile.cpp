// Reading and changing the records of the sequence file.
#include "editors/SequenceFile.h"

#include "core/settings/SettingsRepair.h"
#include "platform/Numbers.h"

namespace sequencefile {

namespace {

constexpr std::string_view kHead = "Profile=";
constexpr std::string_view kLineEnd = "\r\n";

// Where the named record's head begins, and where its line ends (at its CR LF, or the end of
// the text).
struct Found {
  // Offset of the first character of "Profile=".
  size_t head;
  // Offset just past the record's last character; the CR LF is not included.
  size_t lineEnd;
};
std::optional<Found> findRecord(const std::string& text, const std::string& name) {
  // An empty name would otherwise match a record written as "Profile=:".
  if (name.empty()) return std::nullopt;
  // The colon closes the name, so looking for "Day" does not stop at "Day2". The first match in
  // the text counts.
  const size_t head = text.find(std::string(kHead) + name + ":");
  if (head == std::string::npos) return std::nullopt;
  size_t end = text.find(kLineEnd, head);
  if (end == std::string::npos) end = text.size();
  return Found{head, end};
}

// `text` with the found copy of `old` and every other copy of it that is a whole line (starts
// a line and ends at a CR LF or the text's end) replaced by `replacement`. A copy that merely
// stands inside another line is another record's text and is left alone.
std::string replaceCopies(const std::string& text, size_t found, const std::string& old,
                          const std::string& replacement, bool withLineEnd) {
  std::string result;
  size_t from = 0;
  // The search moves on by one character, so it can meet a copy that overlaps one already
  // replaced; the test below skips it.
  for (size_t at = text.find(old); at != std::string::npos; at = text.find(old, at + 1)) {
    if (at < from) continue;
    const bool lineStart = at == 0 || text[at - 1] == '\n';
    const size_t after = at + old.size();
    // With `withLineEnd` the old text already covers its line's end, so nothing after it needs
    // testing. Without it, "Profile=A:1," must not match the start of "Profile=A:1,2,".
    const bool lineEnd =
        withLineEnd || after == text.size() || text.compare(after, kLineEnd.size(), kLineEnd) == 0;
    // The copy the caller found is replaced even if it does not start a line.
    if (at != found && !(lineStart && lineEnd)) continue;
    // Offsets always refer to the unchanged input; the text between two replaced copies is carried
    // over here.
    result.append(text, from, at - from);
    result += replacement;
    from = after;
  }
  result.append(text, from, std::string::npos);
  return result;
}

}  // namespace

// Names come in file order, and a name that occurs twice is listed twice. A head with no colon
// after it ends the list.
std::vector<std::string> RecordNames(const std::string& text) {
  std::vector<std::string> names;
  size_t position = 0;
  for (;;) {
    const size_t head = text.find(kHead, position);
    if (head == std::string::npos) break;
    const size_t start = head + kHead.size();
    const size_t colon = text.find(':', start);
    if (colon == std::string::npos) break;
    names.push_back(text.substr(start, colon - start));
    position = colon;
  }
  return names;
}

// All profiles come first, then all turns, then all scenes, then the loop flag. Each field, the
// last included, ends in a comma, which ScheduleFields relies on. No CR LF is added.
std::string ScheduleRecord(const std::string& name, const SequencerState& state) {
  std::string record = std::string(kHead) + name + ":";
  for (const SequenceEntry& entry : state.SequenceSteps) record += entry.StepProfile + ",";
  for (const SequenceEntry& entry : state.SequenceSteps) record += entry.StepTurns.text() + ",";
  for (const SequenceEntry& entry : state.SequenceSteps) record += entry.StepScene + ",";
  record += state.SequenceLoops ? "1," : "0,";
  return record;
}

std::optional<std::array<std::string, kFields>> ScheduleFields(const std::string& text,
                                                               const std::string& name) {
  const auto found = findRecord(text, name);
  if (!found) return std::nullopt;
  std::array<std::string, kFields> fields;
  // Skips the head, the name and the colon: for "Profile=A:" that is 8 + 1 + 1 = 10 characters.
  size_t position = found->head + kHead.size() + name.size() + 1;
  for (std::string& field : fields) {
    const size_t comma = text.find(',', position);
    // A comma past the line's end belongs to the next record, so a record with too few fields
    // gives nothing at all instead of borrowed values.
    if (comma == std::string::npos || comma > found->lineEnd) return std::nullopt;
    field = settings::boundedValue(text.substr(position, comma - position), "sequence", "field");
    position = comma + 1;
  }
  return fields;
}

// A field that is no number counts as no loop, while a number other than 0 or 1, such as 2, gives
// no choice.
std::optional<bool> LoopChoice(const std::string& field) {
  const auto number = numbers::parseNumber(field);
  if (!number) return false;
  if (*number == 1) return true;
  if (*number == 0) return false;
  return std::nullopt;
}

std::string WithScheduleOverwritten(const std::string& text, const std::string& name,
                                    const SequencerState& state) {
  const auto found = findRecord(text, name);
  if (!found) return text;
  // Taken without the CR LF, so the line end stays in place around the new record. An unknown name
  // returns the text unchanged.
  const std::string old = text.substr(found->head, found->lineEnd - found->head);
  return replaceCopies(text, found->head, old, ScheduleRecord(name, state), false);
}

std::optional<std::string> WithScheduleRemoved(const std::string& text, const std::string& name) {
  const auto found = findRecord(text, name);
  if (!found) return std::nullopt;
  // Takes the CR LF along so that no blank line remains; the limit covers a last record that has
  // none.
  const size_t end = std::min(text.size(), found->lineEnd + kLineEnd.size());
  const std::string old = text.substr(found->head, end - found->head);
  return replaceCopies(text, found->head, old, std::string(), true);
}

std::string WithScheduleAppended(const std::string& text, const std::string& name,
                                 const SequencerState& state) {
  // Adds no line break on either side, so the record starts a line of its own only when the text
  // already ends with one.
  return text + ScheduleRecord(name, state);
}

}  // namespace sequencefile
