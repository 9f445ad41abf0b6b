// The memory walk's two steps. Positions are 1-based character positions; a separator "lies
// within the first n characters" when all four of its characters do.
#include "core/personality/MemoryWalk.h"

namespace {

constexpr std::string_view kSeparator = "\r\n\r\n";

// 1-based position of the last separator within the first n characters, 0 when none.
int32_t LastSeparatorWithin(const std::string& memory, int32_t n) {
  if (n < 4) return 0;
  const size_t at = memory.rfind(kSeparator, static_cast<size_t>(n) - 4);
  return at == std::string::npos ? 0 : static_cast<int32_t>(at) + 1;
}

}  // namespace

std::string LocalItem(const std::string& memory, int32_t& position, int32_t& cursor) {
  const size_t from = position > 1 ? static_cast<size_t>(position) - 1 : 0;
  const size_t found = memory.find(kSeparator, from);
  if (found == std::string::npos || found == 0) return {};
  const int32_t end = static_cast<int32_t>(found) + 1;
  const int32_t last = LastSeparatorWithin(memory, position);
  const int32_t start = last == 0 ? 1 : last + 4;
  if (end < start) return {};
  position = start;
  cursor = start;
  return memory.substr(static_cast<size_t>(start) - 1, static_cast<size_t>(end - start));
}

std::string PreviousMemoryItem(const std::string& memory, int32_t& cursor) {
  if (cursor <= 1) return {};
  int32_t p = LastSeparatorWithin(memory, cursor);
  if (p == 0) return {};
  while (true) {
    if (p <= 1) return {};
    if (static_cast<unsigned char>(memory[static_cast<size_t>(p) - 1]) >= 32) break;
    --p;
  }
  cursor = p - 1;
  return LocalItem(memory, cursor, cursor);
}
