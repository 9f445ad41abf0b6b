// Editing the trivial-word lists: the text changes, the write-back and the capacity check.
#include "editors/TrivialLists.h"

#include "core/DataFolder.h"
#include "core/Engine.h"
#include "core/Globals.h"
#include "core/text/ChatTurnBindings.h"

namespace triviallists {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kEmptyLine = "\r\n\r\n";

// Each occurrence of `from`, scanning once from left to right without overlap, made `to`.
std::string ReplacedOnce(const std::string& text, std::string_view from, std::string_view to) {
  // The scan runs over the source text, so what was put in is not looked at again. With CR LF CR
  // LF made CR LF, three line ends in a row become two: the first pair shrinks to one and the
  // third is copied behind it.
  std::string result;
  size_t start = 0;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
    result.append(text, start, at - start);
    result.append(to);
    start = at + from.size();
  }
  return result + text.substr(start);
}

const char* FileName(int list) {
  switch (list) {
    case 1: return "Data\\TrivialWords.dat";
    case 2: return "Data\\TrivialWords2.dat";
    default: return "Data\\TrivialWords3.dat";
  }
}

}  // namespace

// "a" CR LF "b" has no empty line, so it first becomes "a" CR LF "b" CR LF CR LF and then "a" CR
// LF "b" CR LF word CR LF. The CR LF that WriteBack puts behind this forms the empty line that the
// next added word fills. A text with two separate empty lines takes the word twice.
std::string WithWordAdded(const std::string& text, const std::string& word) {
  std::string result = text;
  if (result.find(kEmptyLine) == std::string::npos) result += kEmptyLine;
  return ReplacedOnce(result, kEmptyLine, "\r\n" + word + "\r\n");
}

std::string WithEntryDeleted(const std::string& text, const std::string& entry) {
  std::string kept;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find(kLineEnd, start);
    if (end == std::string::npos) {
      kept.append(text, start, std::string::npos);
      break;
    }
    // The whole line has to match, case included: deleting "an" leaves "and" and "An" in the list.
    if (std::string_view(text).substr(start, end - start) != entry)
      kept.append(text, start, end + kLineEnd.size() - start);
    start = end + kLineEnd.size();
  }
  // Deleting "b" from "a" CR LF "b" CR LF CR LF leaves "a" CR LF CR LF, made "a" CR LF here.
  // WriteBack then adds its CR LF again; without this step each such edit would leave the list one
  // line end longer.
  return ReplacedOnce(kept, kEmptyLine, kLineEnd);
}

int PlacesOf(const std::string& text) {
  int places = 1;  // the writer's own CR LF
  // Steps over both characters of the line end just counted. "a" CR LF "b" CR LF gives 3: two line
  // ends and the writer's.
  for (size_t at = text.find(kLineEnd); at != std::string::npos; at = text.find(kLineEnd, at + 2))
    ++places;
  return places;
}

// A reference to the shared text itself, so assigning to the result edits the list in place.
std::string& ListText(int list) {
  return list == 1 ? g.TrivialWords1 : list == 2 ? g.TrivialWords2 : g.TrivialWords3;
}

Variant& Weight(int list) { return g.TrivCat(list); }

std::vector<std::string> ShownEntries(int list) {
  const TrivialArray& array = list == 1   ? g.TrivialArray1
                              : list == 2 ? g.TrivialArray2
                                          : g.TrivialArray3;
  std::vector<std::string> shown;
  // Written as `n + 1 < size` because `size() - 1` would wrap round to a huge number for an empty
  // array. An unset slot is shown as an empty entry, which keeps the later entries at their
  // positions.
  for (size_t n = 0; n + 1 < array.size(); ++n) shown.push_back(array[n].value_or(""));
  return shown;
}

std::optional<std::string> AddProblem(int list, const std::string& word) {
  // Measures a trial text and leaves the list as it is. Filling an empty line keeps the number of
  // line ends, while a text without one grows by two. AddWord does not make this test itself, so
  // it has to be asked first.
  if (PlacesOf(WithWordAdded(ListText(list), word)) <= kCapacity) return std::nullopt;
  return "Category " + std::to_string(list) + " is full: a list holds at most " +
         std::to_string(kCapacity) + " words. Please delete a word before adding another.";
}

std::optional<files::Failure> AddWord(int list, const std::string& word) {
  if (word.empty()) return std::nullopt;
  ListText(list) = WithWordAdded(ListText(list), word);
  return WriteBack(list, true);
}

std::optional<files::Failure> DeleteEntry(int list, const std::string& entry) {
  if (entry.empty()) return std::nullopt;
  ListText(list) = WithEntryDeleted(ListText(list), entry);
  return WriteBack(list, false);
}

// `source` and `target` must differ: with the same list, the second half would delete the word
// that the first half added.
std::optional<files::Failure> MoveWord(int source, int target, const std::string& word) {
  if (word.empty()) return std::nullopt;
  ListText(target) = WithWordAdded(ListText(target), word);
  // At this return the source list is untouched in memory and on disk, while the target's text in
  // memory already holds the word.
  if (auto failure = WriteBack(target, false)) return failure;
  ListText(source) = WithEntryDeleted(ListText(source), word);
  return WriteBack(source, false);
}

std::optional<files::Failure> WriteBack(int list, bool toEngine) {
  const QString path = DataPath(FileName(list));
  // A failure here or in the reading below returns before ParseTriv, so the split entries and the
  // engine keep their earlier state although the text in memory is already edited.
  if (auto failure = files::writeWhole(path, ListText(list) + std::string(kLineEnd)))
    return failure;
  const auto text = files::readWhole(path);
  if (!text) return files::Failure{75, "Path/File access error"};
  // The text read back includes the CR LF added by the write, so memory matches the file before it
  // is split.
  ListText(list) = *text;
  ParseTriv(ListText(list), list);
  if (!toEngine) return std::nullopt;
  if (list == 1) engine::SetTrivs1(ListText(list));
  if (list == 2) engine::SetTrivs2(ListText(list));
  if (list == 3) engine::SetTrivs3(ListText(list));
  return std::nullopt;
}

}  // namespace triviallists
