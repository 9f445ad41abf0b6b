// Loading, normalising, editing and saving the memory text and the personality's texts.
#include "memory_text.h"

#include <algorithm>

#include "export_boundary.h"
#include "file_io.h"
#include "host_services.h"
#include "message_pump.h"
#include "parsers.h"
#include "state.h"
#include "text_helpers.h"

namespace xaro {
namespace {

void ShowError(const std::string& text) {
  ShowMessageBox(text, kEngineCaption, kBoxOk | kBoxIconError);
}

// Cuts every CR and LF from the end of the memory text and appends CR CR, looking backwards
// from the last character and stopping at the first that is neither; when only the first
// character is neither, the text stays as it is.
void EndMemoryWithDoubleCr(std::string& text) {
  for (size_t i = text.size(); i >= 2; --i) {
    const char c = text[i - 1];
    if (c != '\r' && c != '\n') {
      text.resize(i);
      text.append("\r\r");
      return;
    }
  }
}

}  // namespace

void LoadMemoryText(std::string_view text) {
  const uint64_t load = ++g.memoryLoads;
  // Room for the sentences the turns will learn, so that the first of them does not move the
  // whole text.
  g.memoryText.reserve(text.size() + text.size() / 8 + 4096);
  g.memoryText.assign(text);
  // A record per line at most: room for all of them at once, so that a large memory is not
  // moved again and again as the list grows. The host services its events as the lines are
  // split, as it does while they are described.
  const MemoryListWork work;
  MemoryLines records;
  records.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1, text.size());
  TimedPump pump;
  size_t start = 0;
  while (start <= text.size()) {
    // A plain scan: find_first_of looks each character up in its set, which costs the
    // memory's load more than the rest of the split.
    size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    if (end > start) records.push_back(text.substr(start, end - start));
    start = end + 1;
    // A handler that loaded another memory meanwhile set its text and list: that one stands.
    if (pump.Step() && g.memoryLoads != load) return;
  }
  SetLoadedMemoryList(std::move(records));
}

void LoadMemoryTextDirect(std::string_view text) {
  g.memoryText = ReplaceAll(text, "\r\r", "\r\n");
}

std::string FoldRelatedWordsBlankLines(std::string_view text) {
  std::string folded = ReplaceAll(text, "\r\n\r\n\r\n\r\n", "\r\n\r\n");
  folded = ReplaceAll(folded, "\r\n\r\n\r\n", "\r\n\r\n");
  return ReplaceAll(folded, " \r\n\r\n", "\r\n\r\n");
}

std::string NormalisedMemoryText(std::string_view text) {
  return ReplaceAll(ReplaceAll(text, "\r\r", "\r\n\r\n"), "\n\n", "\r\n\r\n");
}

std::string MemoryFileText(std::string_view memoryText) {
  std::string file;
  file.reserve(memoryText.size() + kMemoryFileExtra);
  file.append(memoryText).append("\r\n\r\n").append(kMemoryTrailer).append("\r\n\r\n\r\n");
  return file;
}

void ReplaceInMemory(std::string_view oldText, std::string_view newText) {
  g.memoryText = ReplaceNoCase(g.memoryText, oldText, newText);
}

void ReplaceChosenReply(const std::string& chosenReply, std::string_view newText) {
  if (chosenReply.size() <= 1) return;
  g.memoryText = ReplaceNoCase(g.memoryText, "\r\n" + chosenReply, "\r\n" + std::string(newText));
}

void LoadPersonalityFiles(const std::string& memoryPath, const std::string& relatedWordsPath,
                          const std::string& wordWebPath) {
  // A final line break ends the last line: texts written back by SavePersonalityFiles read
  // in again unchanged instead of growing an empty line per save and load.
  constexpr auto kFinal = FinalLineBreak::kEndsLastLine;
  if (memoryPath.empty()) return ShowError("Personality file does not exist");
  std::string memoryFile;
  AppendFileLines(memoryPath, kCrLf, kFinal, memoryFile);
  if (relatedWordsPath.empty()) return ShowError("DT2 file does not exist");
  AppendFileLines(relatedWordsPath, kCrLf, kFinal, g.relatedWordsText.Edit());
  if (wordWebPath.empty()) return ShowError("DT3 file does not exist");
  AppendFileLines(wordWebPath, kCrLf, kFinal, g.dt3PersonalityText.Edit());
  ParseMemoryText(memoryFile);
  if (g.memoryText.empty()) return;
  g.memoryText = ReplaceAll(g.memoryText, "\r\n\r\n\r\n", "\r\n\r\n");
  g.memoryText = ReplaceAll(g.memoryText, " \r\n\r\n", "\r\n\r\n");
  g.relatedWordsText = FoldRelatedWordsBlankLines(g.relatedWordsText.str());
  EndMemoryWithDoubleCr(g.memoryText);
}

void SavePersonalityFiles(const std::string& memoryPath, const std::string& relatedWordsPath,
                          const std::string& wordWebPath) {
  const std::pair<const std::string*, std::string> files[] = {
      {&memoryPath, MemoryFileText(g.memoryText)},
      {&relatedWordsPath, g.relatedWordsText},
      {&wordWebPath, g.dt3PersonalityText}};
  for (const auto& [path, bytes] : files) {
    if (auto failure = WriteFileAtomically(*path, bytes)) ShowError(*failure);
  }
}

}  // namespace xaro
