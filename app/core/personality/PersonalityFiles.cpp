// Loading and saving a personality's file set, its note and the list of personalities.
#include "core/personality/PersonalityFiles.h"

#include <QDir>
#include <algorithm>
#include <cstring>
#include <exception>
#include <utility>

#include "core/DataFolder.h"
#include "core/Engine.h"
#include "core/EngineLibrary.h"
#include "core/Globals.h"
#include "core/TextFunctions.h"
#include "core/personality/PersonalityLoadDisplay.h"
#include "core/settings/SettingsRepair.h"
#include "core/text/ScriptedResponders.h"
#include "platform/DataPaths.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/FreedMemory.h"
#include "platform/Text1252.h"

namespace {

constexpr const char* kTrailerLine = "$ZIZEDE DERODODI VERSION 3.07\r\n";

// Where `what` (not empty) first stands in `text` from `from` on, or npos. The texts of a memory
// run to megabytes, and the sought line ends begin with characters they hold on every line or in
// every word: memmem skips ahead where a character-by-character search stops at each of them.
size_t FindFrom(const std::string& text, std::string_view what, size_t from) {
  const void* found = memmem(text.data() + from, text.size() - from, what.data(), what.size());
  return found ? static_cast<size_t>(static_cast<const char*>(found) - text.data())
               : std::string::npos;
}

// Replaces in place; a text without `what`, or with it once (the usual cases for a large
// memory), is not copied.
void Replace(std::string& text, std::string_view what, std::string_view with) {
  if (what.empty()) return;
  const size_t first = FindFrom(text, what, 0);
  if (first == std::string::npos) return;
  if (FindFrom(text, what, first + what.size()) == std::string::npos) {
    text.replace(first, what.size(), with);
    return;
  }
  text = ReplaceAll(text, what, with);
}

// A file of the loaded personality's set: its text, or nothing when it does not exist.
// A file that exists but cannot be read counts as empty, so the previous personality's text
// never stays in force under this personality's name.
std::optional<std::string> ReadSetFile(const std::string& extension) {
  const auto path = PersonalityFile(g.CurrentPersonality, extension);
  if (!path || !files::fileExists(*path)) return std::nullopt;
  return files::readWhole(*path).value_or(std::string());
}

// Every file is written whole as its text and CR LF, through a temporary file.
void WriteSetFile(const std::string& name, const std::string& extension, const std::string& text) {
  const auto path = PersonalityFile(name, extension);
  if (!path) throw RuntimeError(52, "Bad file name or number");
  if (auto failure = files::writeWhole(*path, text + "\r\n"))
    throw RuntimeError(failure->number, failure->description);
}

// The memory text after a load ends in exactly one blank line.
void FinishMemoryEnd(std::string& memory) {
  if (memory.empty()) return;
  Replace(memory, "\r\n\r\n\r\n", "\r\n\r\n");
  Replace(memory, " \r\n\r\n", "\r\n\r\n");
  size_t last = memory.size();
  while (last > 1 && (memory[last - 1] == '\r' || memory[last - 1] == '\n')) --last;
  if (last >= 2) {
    memory.resize(last);
    memory += "\r\n\r\n";
  }
}

}  // namespace

bool IsPersonalityName(const std::string& name) {
  return paths::isSafeName(name) && name.front() != '.';
}

std::optional<std::string> PersonalityNameProblem(const std::string& name) {
  if (IsPersonalityName(name)) return std::nullopt;
  if (name.size() > paths::kLongestName) return paths::tooLongNameMessage("personality");
  return "A personality's name is the name of its files: it cannot hold \\, /, .. or control "
         "characters, nor begin with a dot.";
}

std::optional<QString> PersonalityFile(const std::string& name, const std::string& extension) {
  if (!IsPersonalityName(name)) return std::nullopt;
  return paths::childPath(DataPath("Personalities"), name, extension);
}

std::optional<std::string> ReadPersonalityMemory(const std::string& name) {
  const auto path = PersonalityFile(name, ".mem");
  if (!path || !files::fileExists(*path)) return std::nullopt;
  return files::readWhole(*path);
}

namespace {

// The cleaning of the memory text and the set's other files, up to the engine's related words.
void ReadSetForLoad(std::string& memoryText) {
  using errorreport::trySilently;
  Replace(memoryText, "\r\n #[1]#", "\r\n");
  Replace(memoryText, "\r\n\r\n\r\n", "\r\n\r\n");
  trySilently([&] { ShowMemorySize(static_cast<int64_t>(memoryText.size() / 1000)); });
  trySilently([] {
    if (auto related = ReadSetFile(".dt2")) {
      g.MatchWordsText = std::move(*related);
    } else {
      g.MatchWordsText.clear();
      MsgBox("Personaltie's DT2 File is missing!");
    }
  });
  trySilently([] {
    g.DT3Text = ReadSetFile(".dt3").value_or(std::string());
    // A related-words text in the ".dt3" file is no word-weight map; an empty one clears the
    // engine's map of the previous personality.
    if (g.DT3Text.find("{|") == std::string::npos) engine::LoadDT3(g.DT3Text);
  });
  bool anyTable = false;
  std::string* tables[3] = {&g.LG1Text, &g.LG2Text, &g.LG3Text};
  for (int i = 0; i < 3; ++i) {
    auto table = ReadSetFile(".lg" + std::to_string(i + 1));
    anyTable = anyTable || table.has_value();
    *tables[i] = table.value_or(std::string());
  }
  g.NLGKitProcessed = anyTable;
  trySilently([&] {
    ShowGeneratorStatus(anyTable ? "NLG Kit has been processed for this personality. Reprocess?"
                                 : "Next Step: NLG Kit needs to be processed.");
  });
  if (g.UseCPPEngine) Replace(memoryText, kTrailerLine, "");
}

// The engine's part of a load: the related words, then the memory.
void HandToEngine(const std::string& relatedWords, const std::string& memory) {
  using errorreport::trySilently;
  trySilently([&] { engine::LoadDT2(relatedWords); });
  trySilently([&] { engine::LoadMemory(memory); });
}

// The memory text after the engine's part: its end finished, with room to grow.
void EndMemoryText(std::string& memory) {
  FinishMemoryEnd(memory);
  // Room for the lines the turns add, so that the first of them does not copy the whole text
  // (a large memory kept both copies' pages).
  memory.reserve(memory.size() + memory.size() / 8 + 4096);
}

// The load's end, once `MemoryText` holds the ended memory text.
void FinishLoad() {
  MemoryTextEdited();
  g.LoadedPersonality = g.CurrentPersonality;
  errorreport::trySilently([] { ShowLoadedPersonality(g.CurrentPersonality); });
}

// Nothing reads the file's text after the load: the memory lives on in `MemoryText` and in
// the engine. Freed with the copies the clean-up and the engine's load made of it.
void ForgetFileText() {
  std::string().swap(g.PersonalityFileText);
  platform::ReleaseFreedMemory();
}

// A load begun and not yet ended, with the cleaned memory text the engine reads meanwhile and
// what made the engine's half fail.
struct BackgroundLoad {
  bool begun = false;
  bool withEngine = false;
  std::string memory;
  std::exception_ptr failure;
};

BackgroundLoad& backgroundLoad() {
  static BackgroundLoad load;
  return load;
}

// A load begun before and not yet ended is superseded: the next one's texts stand.
void SupersedeBegunLoad() {
  if (!backgroundLoad().begun) return;
  engine::waitForBackgroundWork();
  backgroundLoad() = BackgroundLoad{};
}

}  // namespace

void LoadPersonalitySub(std::string& memoryText) {
  SupersedeBegunLoad();
  ReadSetForLoad(memoryText);
  if (g.UseCPPEngine) {
    // Nothing reads the file's text after the load: it becomes the memory text itself.
    g.MemoryText = std::move(memoryText);
    HandToEngine(g.MatchWordsText, g.MemoryText);
  }
  EndMemoryText(g.MemoryText);
  FinishLoad();
}

void LoadPersonalityFileText() {
  LoadPersonalitySub(g.PersonalityFileText);
  ForgetFileText();
}

void BeginPersonalityFileText() {
  SupersedeBegunLoad();
  // A failure here leaves the load not begun, as it leaves the whole load unfinished.
  ReadSetForLoad(g.PersonalityFileText);
  BackgroundLoad& load = backgroundLoad();
  load.begun = true;
  if (!g.UseCPPEngine) return;
  load.withEngine = true;
  load.memory = std::move(g.PersonalityFileText);
  // The engine reads texts of its own: the window thread may change the shared ones meanwhile.
  // The memory text is the background's alone until the end, which ends it there too.
  engine::startBackgroundWork([relatedWords = g.MatchWordsText, &load] {
    try {
      HandToEngine(relatedWords, load.memory);
      EndMemoryText(load.memory);
    } catch (...) {
      load.failure = std::current_exception();
    }
  });
}

void EndPersonalityFileText() {
  engine::waitForBackgroundWork();
  BackgroundLoad& load = backgroundLoad();
  if (!load.begun) return;
  BackgroundLoad ended = std::exchange(load, BackgroundLoad{});
  if (ended.withEngine)
    g.MemoryText = std::move(ended.memory);
  else
    EndMemoryText(g.MemoryText);
  // A failed engine's half stops the load where the whole load stops at that failure: the
  // personality is not taken for loaded, so nothing is saved under its name.
  if (ended.failure) std::rethrow_exception(ended.failure);
  FinishLoad();
  ForgetFileText();
}

bool LoadPersonalityNamed(const std::string& name) {
  const MemoryLoadScope loading(name);
  auto memory = ReadPersonalityMemory(name);
  if (!memory) return false;
  g.PersonalityFileText = std::move(*memory);
  g.CurrentPersonality = name;
  LoadPersonalityFileText();
  return true;
}

void SavePersonality() {
  if (!g.UseCPPEngine) return;
  if (g.LoadedPersonality.empty() || g.LoadedPersonality != g.CurrentPersonality) return;
  const std::string name = g.CurrentPersonality;
  const errorreport::Steps step("Module1", "SavePersonality");
  step(1, [] { g.MatchWordsText = engine::GetDT2String(); });
  step(2, [] {
    Replace(g.MemoryText, "\n\n", "\r\n");
    Replace(g.MemoryText, "\r\r", "\r\n");
    Replace(g.MemoryText, "\r\n\r\n\r\n", "\r\n\r\n");
    MemoryTextEdited();
  });
  // The memory file goes last: a kill between the writes leaves a memory file only beside
  // the related words and word web saved with it (or newer ones). The settings, which name
  // the personality, are saved after all of its files (see ExitSequence).
  step(4, [&] {
    if (g.MatchWordsText.empty()) return;
    Replace(g.MatchWordsText, "\r\n\r\n", "\r\n");
    WriteSetFile(name, ".dt2", g.MatchWordsText);
  });
  step(5, [&] {
    if (g.DT3Text.empty()) return;
    Replace(g.DT3Text, "\r\n\r\n", "\r\n");
    WriteSetFile(name, ".dt3", g.DT3Text);
  });
  step(3, [&] { WriteSetFile(name, ".mem", g.MemoryText); });
}

std::optional<std::string> ReadPersonalityNote(const std::string& name) {
  const auto path = PersonalityFile(name, ".not");
  if (!path || !files::fileExists(*path)) return std::nullopt;
  auto note = files::readWhole(*path);
  if (!note) throw RuntimeError(75, "Path/File access error");
  std::erase(*note, '\r');
  std::erase(*note, '\n');
  return settings::boundedValue(std::move(*note), "personality", "note", settings::kLongestText);
}

void WritePersonalityNote(const std::string& name, const std::string& note) {
  WriteSetFile(name, ".not", note);
}

std::vector<std::string> PersonalityNames() {
  std::vector<std::string> names;
  const QDir folder(DataPath("Personalities"));
  for (const QString& file :
       folder.entryList({QStringLiteral("*.mem")}, QDir::Files | QDir::CaseSensitive, QDir::Name)) {
    std::string name = text1252::fromQString(file);
    name.resize(name.size() - 4);
    if (IsPersonalityName(name)) names.push_back(std::move(name));
  }
  return names;
}
