// Loading, searching and editing the sentence lists.
#include "generation/SentenceLists.h"

#include <QFile>

#include "core/Globals.h"
#include "core/TextFunctions.h"
#include "core/personality/PersonalityFiles.h"
#include "generation/GeneratorState.h"
#include "generation/KitView.h"
#include "generation/SentenceBuilder.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

namespace {

// Keeps two sentence lists per personality, each one text of records that lives in generatorState
// and is written whole to a file: ".lgs" for sentences the search finds, ".lgq" for chosen ones.
// Loading brings a text into one form and cuts it into entries. TestNLG fills the first list: it
// draws candidates from ChainSentence, filters and corrects them, and stores new ones until
// StopProcessing1 or AppClosing is set.
constexpr const char* kRecordEnd = "\r\n\r\n";
// Draws of the start picker before it gives up with the empty start.
constexpr int kStartDraws = 50;
// Places of the search's follower lists.
constexpr size_t kFollowerPlaces = 10001;

std::vector<std::string> loadList(const char* extension, std::string& listText) {
  // Cleared before the file check, so a personality without a file does not keep the previous
  // one's list.
  listText.clear();
  const auto path = PersonalityFile(g.CurrentPersonality, extension);
  if (!path || !files::fileExists(*path)) return {};
  listText = files::readWhole(*path).value_or(std::string());
  return SentenceListEntries(listText);
}

}  // namespace

std::vector<std::string> SentenceListEntries(std::string& listText) {
  listText = ReplaceAll(listText, "\r\n\r\n\r\n", kRecordEnd);
  size_t lead = 0;
  while (listText.compare(lead, 2, "\r\n") == 0) lead += 2;
  // Leaves exactly one leading line break, so the first record is preceded by one like the others.
  // An empty text becomes just that line break and gives no entries.
  listText = "\r\n" + listText.substr(lead);
  std::vector<std::string> entries;
  for (size_t separator = listText.find(kRecordEnd); separator != std::string::npos;
       separator = listText.find(kRecordEnd, separator + 1)) {
    // An entry is the last line before the separator. In "\r\na\r\n\r\n" the separator is at 3,
    // the line break before it at 0, and the entry "a" starts at 2. The test for 2 keeps the
    // subtraction from wrapping round.
    const size_t lineBreak =
        separator < 2 ? std::string::npos : listText.rfind("\r\n", separator - 2);
    const size_t start = lineBreak == std::string::npos ? 0 : lineBreak + 2;
    entries.push_back(listText.substr(start, separator - start));
  }
  return entries;
}

std::vector<std::string> ListNLGSentences1() {
  return loadList(".lgs", generatorState().NLGSentenceList);
}

std::vector<std::string> ListNLGSentences2() {
  return loadList(".lgq", generatorState().NLGChosenList);
}

void WriteSentenceList(const char* extension, const std::string& listText) {
  const auto path = PersonalityFile(g.CurrentPersonality, extension);
  if (!path) throw RuntimeError(52, "Bad file name or number");
  // The file gets one more line break than the list in memory. Behind a record end that makes
  // three in a row, which SentenceListEntries reduces to two on loading.
  if (auto failure = files::writeWhole(*path, listText + "\r\n"))
    throw RuntimeError(failure->number, failure->description);
}

// Both ends are included: for 1 to 5 the span is 5, and a draw of 0.99 gives 4 + 1 = 5. The span
// is computed as a double, so the subtraction cannot overflow.
double GetRealRandom(int32_t maxValue, int32_t minValue, const GeneratorServices& services) {
  const double span = static_cast<double>(maxValue) - minValue + 1;
  return static_cast<double>(static_cast<int64_t>(services.random() * span) + minValue);
}

std::string GetRandStart2(const std::string& startText, const GeneratorServices& services) {
  for (int draw = 0; draw < kStartDraws; ++draw) {
    if (services.reseed) services.reseed();
    // The place is 1-based, hence the `position - 1` below. An empty text gives a span of 0 and
    // place 1, finds no line break and runs through the draws to the empty result.
    const auto position =
        static_cast<size_t>(GetRealRandom(static_cast<int32_t>(startText.size()), 1, services));
    // Searches forward, so the line taken is one that follows a line break, not the one the draw
    // landed in. A draw behind the last line break is spent without a result.
    const size_t lineBreak = startText.find("\r\n", position - 1);
    if (lineBreak == std::string::npos) continue;
    const size_t lineStart = lineBreak + 2;
    const size_t first = startText.find(' ', lineStart);
    if (first == std::string::npos) continue;
    const size_t second = startText.find(' ', first + 1);
    if (second == std::string::npos) continue;
    return startText.substr(lineStart, second - lineStart);
  }
  return {};
}

std::string NLGSentFixes(std::string_view sentence) {
  std::string fixed = ReplaceAll(sentence, "  ", " ");
  fixed = ReplaceAll(fixed, "each.", "each other.");
  // The question words are matched with their capital, anywhere in the sentence: "How are you."
  // becomes "How are you?".
  for (std::string_view question : {"How ", "What ", "Why ", "When "})
    if (fixed.find(question) != std::string::npos) return ReplaceAll(fixed, ".", "?");
  return fixed;
}

std::string ChainSentence(const std::string& pairText, const std::string& startText,
                          const std::string& endText, int32_t scanDepth,
                          const GeneratorServices& services) {
  const std::string start = GetRandStart2(startText, services);
  // Refused starts return an empty text, which TestNLG skips. The first test looks at one
  // character, so "it is" is refused as well as "i am".
  if (start.empty() || start.front() == 'i' || start.find("you") != std::string::npos ||
      start.find("we ") != std::string::npos || start.find("my ") != std::string::npos)
    return {};
  const auto follower = [&](const std::string& group, const std::string& table) {
    const auto found = GetNLGWords(group, table, scanDepth, kFollowerPlaces);
    if (found.empty()) return std::string();
    const auto index = static_cast<size_t>(services.random() * static_cast<double>(found.size()));
    return found[std::min(index, found.size() - 1)];
  };
  std::string sentence = start + " ";
  std::string group = start;
  for (int chunk = 1; chunk <= 4; ++chunk) {
    // The group found becomes the next search key even when the sentence already contains it and
    // it is not added again.
    group = follower(group, pairText);
    if (!ContainsNoCase(sentence, group)) sentence += group + " ";
  }
  const std::string end = follower(group, endText);
  // The period comes with the end group. When that group is left out, CapAndPeriod adds the
  // missing period later.
  if (!ContainsNoCase(sentence, end)) sentence += end + ".";
  return sentence;
}

bool TestNLG(const GeneratorServices& services) {
  GeneratorState& state = generatorState();
  // The loop services events, through which a second start could arrive; it is turned away while
  // the first search runs.
  if (state.SearchRunning) return false;
  state.SearchRunning = true;
  // The destructor clears the flag on every way out, an exception included; otherwise no later
  // search could start.
  struct Release {
    bool& running;
    ~Release() { running = false; }
  } release{state.SearchRunning};
  if (KitView* view = kitView()) view->SetSearchClock(true);
  state.SentCount1 = 0;
  state.StopProcessing1 = false;
  int64_t tries = 0;
  // The program's close ends the search too: the exit runs inside the events the search
  // services, and a search that went on would keep the program alive after its windows.
  while (!state.StopProcessing1 && !g.AppClosing) {
    // A failing step is passed over: the search goes on with the next candidate.
    try {
      if (services.reseed) services.reseed();
      ++tries;
      std::string sentence =
          ChainSentence(g.LG1Text, g.LG2Text, g.LG3Text, g.NLGScanDepth, services);
      if (!sentence.empty() && PassInspection1(sentence)) {
        const std::string diagram = ReplaceAll(services.linkDiagram(sentence), "\n", "\r\n");
        if (KitView* view = kitView()) view->ShowDiagram(diagram);
        // CapAndPeriod has to come first: NLGSentFixes looks for "each." with its period and for
        // capitalised question words.
        sentence = NLGSentFixes(CapAndPeriod(sentence));
        // A candidate needs a dash in its diagram and must not occur anywhere in the list text,
        // not even as part of a longer sentence.
        if (diagram.find('-') != std::string::npos &&
            state.NLGSentenceList.find(sentence) == std::string::npos) {
          state.NLGSentenceList += sentence + kRecordEnd;
          ++state.SentCount1;
          // Freezes the clock count at the latest find, so the rate does not drift between finds:
          // 120 at the fourth sentence gives 30.
          state.SentFindCounter2 = state.SentFindCounter1;
          if (KitView* view = kitView()) {
            view->AddMasterEntry(sentence);
            view->SetCountCaption(numbers::formatWhole(state.SentCount1) +
                                  " unique sentences have been processed.");
          }
          WriteSentenceList(".lgs", state.NLGSentenceList);
        }
      }
      // With no sentence found yet the division below would be by zero.
      if (state.SentCount1 > 0)
        if (KitView* view = kitView())
          view->SetRateCaption("Finding a sentence about every " +
                               numbers::formatWhole(state.SentFindCounter2 / state.SentCount1) +
                               " seconds out of " + numbers::formatWhole(tries) +
                               " tried possibilities.");
    } catch (...) {}
    // Placed outside the try block so that it also runs after a failed candidate; a stop request
    // can arrive here.
    if (services.serviceEvents) services.serviceEvents();
  }
  if (!g.AppClosing) MsgBox("Done!");
  return true;
}

void AddToChosenList(const std::string& sentence) {
  std::string& list = generatorState().NLGChosenList;
  list += sentence + kRecordEnd;
  WriteSentenceList(".lgq", list);
}

bool DeleteFromChosenList(const std::string& selected) {
  const auto path = PersonalityFile(g.CurrentPersonality, ".lgq");
  if (selected.empty() || !path || !files::fileExists(*path)) return false;
  // The file's text in the form it loads as (one leading line break, no runs of three), so
  // every record follows a line break and the rewritten file loads without empty entries.
  std::string list = files::readWhole(*path).value_or(std::string());
  // Called for its effect on `list`; the returned entries are not needed.
  SentenceListEntries(list);
  // Only whole records go: the selection with its record end, right after a line break.
  const std::string record = selected + kRecordEnd;
  std::string kept;
  size_t from = 0;
  for (size_t at = list.find(record); at != std::string::npos; at = list.find(record, at + 1)) {
    if (at < from) continue;
    // The selection "cat.\r\n\r\n" is also found at the end of "my cat.\r\n\r\n", but no line
    // break stands before it there, so that record stays.
    if (at != 0 && (at < 2 || list.compare(at - 2, 2, "\r\n") != 0)) continue;
    kept += list.substr(from, at - from);
    from = at + record.size();
  }
  // Keeps what follows the last removed record, or the whole text when nothing matched.
  kept += list.substr(from);
  generatorState().NLGChosenList = kept;
  WriteSentenceList(".lgq", kept);
  return true;
}

void ClearChosenList() {
  generatorState().NLGChosenList.clear();
  if (const auto path = PersonalityFile(g.CurrentPersonality, ".lgq"))
    if (files::fileExists(*path)) QFile::remove(*path);
}
