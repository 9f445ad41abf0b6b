// The memory-text and skip-list parsers.
#include "parsers.h"

#include "host_services.h"
#include "memory_text.h"
#include "state.h"

namespace xaro {

// Turns host texts into working state: a memory file is cut at its trailer, copied into
// g.memoryText and split at CR into records, while a word list fills a fixed table. Without a
// trailer, both the memory text and its list stay as they were.
void ParseMemoryText(std::string_view memoryFileText) {
  const auto memoryText = MemoryTextBeforeTrailer(memoryFileText);
  if (!memoryText) return;
  g.memoryText.assign(*memoryText);
  MemoryLines records;
  const std::string_view text = g.memoryText;
  size_t start = 0;
  while (true) {
    const size_t cr = text.find('\r', start);
    const size_t end = cr == std::string_view::npos ? text.size() : cr;
    std::string line;
    for (size_t i = start; i < end; ++i) {
      // After a CR LF break the LF opens the next piece; dropped here, it does not count towards
      // the length test below.
      if (text[i] != '\r' && text[i] != '\n') line.push_back(text[i]);
    }
    if (line.size() > 2) records.push_back(line);
    PumpHostMessages();
    if (cr == std::string_view::npos) break;
    start = cr + 1;
  }
  SetLoadedMemoryList(std::move(records));
}

std::optional<std::string_view> MemoryTextBeforeTrailer(std::string_view memoryFileText) {
  const size_t trailer = memoryFileText.rfind(kMemoryTrailer);
  if (trailer == std::string_view::npos) return std::nullopt;
  // The view points into the caller's buffer. A trailer at 10 leaves 8 characters; at 0 or 1 the
  // unsigned subtraction would wrap, so the result is empty.
  return memoryFileText.substr(0, trailer >= 2 ? trailer - 2 : 0);
}

void ParseSkipList(std::string_view listText) {
  auto& table = g.dt3WordTable;
  size_t cr = listText.find('\r');
  table[0].assign(cr == std::string_view::npos ? std::string_view() : listText.substr(0, cr));
  size_t entry = 1;
  while (cr != std::string_view::npos && entry < table.size()) {
    const size_t start = cr + 2;
    const size_t next =
        start <= listText.size() ? listText.find('\r', start) : std::string_view::npos;
    if (next == std::string_view::npos) break;  // a last line without CR is not stored
    table[entry++].assign(listText.substr(start, next - start));
    cr = next;
  }
  // A completely filled table has no room for the closing empty entry.
  if (entry < table.size()) table[entry].clear();
}

}  // namespace xaro
