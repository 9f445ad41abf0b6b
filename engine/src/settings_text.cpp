// Reading the engine's keys from the settings text and writing them back.
#include "settings_text.h"

#include <cmath>
#include <cstdint>

#include "export_boundary.h"
#include "file_io.h"
#include "host_services.h"
#include "numbers.h"
#include "pos_lookup.h"
#include "state.h"
#include "text_helpers.h"
#include "tuning.h"

namespace xaro {
namespace {

// Moves the engine's tuning values, replies and switches between key=value text and the global
// state g. Loading reads the settings text first, then the dictionary, applies the keys and ends
// with the trivial-word lists; saving composes a new text from g and writes it out. Every key
// lookup goes through SettingsValue, so its rule for where a value starts and ends holds for the
// numbers, texts and switches alike.
std::string Numbered(const char* prefix, int number, const char* suffix) {
  return prefix + std::to_string(number) + suffix;
}

// Reads a number key into an integer or double variable; a missing key changes nothing, a
// key without a number stores 0.
template <typename T>
void ReadNumberKey(std::string_view text, std::string_view key, T& variable) {
  if (auto value = SettingsValue(text, key)) {
    variable = static_cast<T>(ParseRoundedNumber(*value));
  }
}

// An empty value clears the variable, while a missing key leaves it alone. The assign copies the
// characters, since the view found points into the settings text.
void ReadTextKey(std::string_view text, std::string_view key, std::string& variable) {
  if (auto value = SettingsValue(text, key)) variable.assign(*value);
}

// "%d" of a value kept as a double: cut toward zero.
std::string WholeText(double value) { return IntegerText(static_cast<int32_t>(std::trunc(value))); }

void ShowFileMissing(const char* text) {
  ShowMessageBox(text, kEngineCaption, kBoxOk | kBoxIconError);
}

}  // namespace

// The view returned points into `text` and is valid only as long as that text is.
std::optional<std::string_view> SettingsValue(std::string_view text, std::string_view key) {
  if (key.empty()) return std::nullopt;
  size_t position = 0;
  while ((position = text.find(key, position)) != std::string_view::npos) {
    // A hit inside a line is passed over and the search resumes one character further on.
    if (position == 0 || text[position - 1] == '\r' || text[position - 1] == '\n') {
      const size_t start = position + key.size();
      // Only CR ends a value: in "Ego=5\nLove=3\r" the value of "Ego=" is "5\nLove=3", yet "Love="
      // is still found because it follows an LF.
      const size_t end = text.find('\r', start);
      if (end == std::string_view::npos) return std::string_view();
      return text.substr(start, end - start);
    }
    ++position;
  }
  return std::nullopt;
}

// The key may include a value, as in "WordWeights=True", which makes this a test for a switch. It
// compares a prefix, so further characters on the line do not matter.
bool HasSettingsKey(std::string_view text, std::string_view key) {
  return SettingsValue(text, key).has_value();
}

void ApplySettingsText(std::string_view text) {
  ReadNumberKey(text, "MinimumRel=", g.minimumRelevance);
  ReadNumberKey(text, "MasterRel=", g.masterRelevance);
  ReadNumberKey(text, "SameWord=", g.sameWordValue);
  ReadNumberKey(text, "RelatedWord=", g.relatedWordValue);
  ReadNumberKey(text, "QuestFreq=", g.questionFrequency);
  ReadNumberKey(text, "TrivCat1=", g.trivialValue1);
  ReadNumberKey(text, "TrivCat2=", g.trivialValue2);
  ReadNumberKey(text, "TrivCat3=", g.trivialValue3);
  // The numbered slots run from 1, and slot 0 is not touched. The "=" behind the number keeps
  // "DefaultReply1=" from matching a "DefaultReply10=" line.
  for (int i = 1; i <= 10; ++i) {
    ReadTextKey(text, Numbered("DefaultReply", i, "="), g.defaultReply[i]);
  }
  for (int i = 1; i <= 5; ++i) {
    ReadTextKey(text, Numbered("DefaultQReply", i, "="), g.defaultQReply[i]);
  }
  ReadTextKey(text, "DefaultQReplyB1=", g.defaultQReplyB1);
  ReadNumberKey(text, "Scope=", g.scopeValue);
  // Anything but "long", a missing key included, gives "Short"; that is how the "shrt" written by
  // BuildSettingsText reads back.
  g.memoryType = HasSettingsKey(text, "MemoryPriority=long") ? "Long" : "Short";
  g.wordWeightsOn = HasSettingsKey(text, "WordWeights=True") ? 1 : 0;
  // The order matches the indexes of behaveFlags, so a new drive needs its key at the same place;
  // a slot left out would be a null pointer.
  static const char* const kBehaveKeys[kDriveCount] = {
      "LibidoBehave=True", "EgoBehave=True",   "LoveBehave=True",  "Idea1Behave=True",
      "Idea2Behave=True",  "Idea3Behave=True", "Idea4Behave=True", "Idea5Behave=True",
      "Idea6Behave=True",  "Idea7Behave=True", "Idea8Behave=True", "Idea9Behave=True",
      "Idea10Behave=True"};
  for (int i = 0; i < kDriveCount; ++i) {
    // Switches a flag on only; without the "True" line it keeps its earlier value.
    if (HasSettingsKey(text, kBehaveKeys[i])) g.behaveFlags[i] = 1;
  }
  ReadNumberKey(text, "Ego=", g.egoValue);
  ReadNumberKey(text, "Horny=", g.hornyValue);
  ReadNumberKey(text, "Love=", g.loveValue);
  for (int i = 1; i <= 10; ++i) ReadTextKey(text, Numbered("Idea", i, "Text="), g.ideaText[i]);
  for (int i = 1; i <= 10; ++i) {
    ReadNumberKey(text, Numbered("Idea", i, "Value="), g.ideaValue[i]);
  }
  if (auto value = SettingsValue(text, "Independence=")) {
    SetIndependenceValue(static_cast<int16_t>(ParseRoundedNumber(*value)));
  }
}

std::string BuildSettingsText() {
  std::string text;
  const auto line = [&text](std::string_view key, std::string_view value) {
    text.append(key).append(value).append("\r\n");
  };
  line("MasterRel=", IntegerText(g.masterRelevance));
  line("MinimumRel=", IntegerText(g.minimumRelevance));
  // WholeText drops the fraction, so 2.7 is written as "2".
  line("SameWord=", WholeText(g.sameWordValue));
  line("RelatedWord=", IntegerText(g.relatedWordValue));
  line("TrivCat1=", WholeText(g.trivialValue1));
  line("TrivCat2=", WholeText(g.trivialValue2));
  line("TrivCat3=", WholeText(g.trivialValue3));
  line("Scope=", WholeText(g.scopeValue));
  line("QuestFreq=", WholeText(g.questionFrequency));
  if (g.memoryType == "Short") line("MemoryPriority=shrt", "");
  if (g.memoryType == "Long") line("MemoryPriority=long", "");
  line("WordWeights=", g.wordWeightsOn ? "True" : "False");
  for (int i = 1; i <= 10; ++i) line(Numbered("DefaultReply", i, "="), g.defaultReply[i]);
  for (int i = 1; i <= 5; ++i) line(Numbered("DefaultQReply", i, "="), g.defaultQReply[i]);
  for (int i = 1; i <= 10; ++i) line(Numbered("Idea", i, "Text="), g.ideaText[i]);
  for (int i = 1; i <= 10; ++i) line(Numbered("Idea", i, "Value="), IntegerText(g.ideaValue[i]));
  text.append("\r\n");
  return text;
}

void LoadSettingsFiles(const std::string& settingsPath, const std::string& dictionaryPath,
                       const std::string& trivialPath1, const std::string& trivialPath2,
                       const std::string& trivialPath3) {
  // Each empty path ends the load at that point, and what earlier steps stored stays.
  if (settingsPath.empty()) return ShowFileMissing("Settings file does not exist");
  std::string settings;
  AppendFileLines(settingsPath, "\r", FinalLineBreak::kYieldsEmptyLine, settings);
  if (dictionaryPath.empty()) return ShowFileMissing("Moby file does not exist");
  AppendFileLines(dictionaryPath, kCrLf, FinalLineBreak::kYieldsEmptyLine, g.mobyText);
  DictionaryTextChanged();
  // Applied only once the dictionary path has passed its check, so an empty one leaves the
  // engine's values as they were.
  ApplySettingsText(settings);
  const std::string* paths[3] = {&trivialPath1, &trivialPath2, &trivialPath3};
  std::string* lists[3] = {&g.trivialList1, &g.trivialList2, &g.trivialList3};
  static const char* const kMissing[3] = {"Triv1 file does not exist", "Triv2 file does not exist",
                                          "Triv3 file does not exist"};
  for (int i = 0; i < 3; ++i) {
    if (paths[i]->empty()) return ShowFileMissing(kMissing[i]);
    AppendFileLines(*paths[i], kCrLf, FinalLineBreak::kYieldsEmptyLine, *lists[i]);
  }
}

void SaveSettingsFile(const std::string& path) {
  // The result holds the message text on failure and nothing on success; the caller is not told
  // either way.
  if (auto failure = WriteFileAtomically(path, BuildSettingsText())) {
    ShowMessageBox(*failure, kEngineCaption, kBoxOk | kBoxIconError);
  }
}

}  // namespace xaro
