// The memory record cursor over the memory text, whose records are separated by CR LF CR LF.
#include "memory_cursor.h"

#include <string_view>

#include "state.h"
#include "text_helpers.h"

namespace xaro {
namespace {
constexpr std::string_view kRecordSeparator = "\r\n\r\n";
}  // namespace

std::string GetMemoryRecordAt() {
  const std::string& text = g.memoryText;
  long position = static_cast<long>(g.memoryPosition);
  if (position <= 1) return std::string();

  // The separator that ends the record holding the cursor ...
  const long separator = InStrRev(text, kRecordSeparator, position);
  if (separator == 0) return std::string();
  // ... and the last printable character before it (bytes of 128 and above are printable).
  long k = separator;
  while (k > 1 && static_cast<unsigned char>(text[k - 1]) < 32) --k;
  if (k == 1) return std::string();
  position = k - 1;

  // The record is the text between the separator before `position` and the one after it.
  const size_t end = text.find(kRecordSeparator, static_cast<size_t>(position - 1));
  if (end == std::string::npos || end == 0) return std::string();
  const long before = InStrRev(text, kRecordSeparator, position);
  const long begin = before == 0 ? 1 : before + 4;
  g.memoryPosition = begin;
  if (static_cast<size_t>(begin - 1) >= end) return std::string();
  return text.substr(static_cast<size_t>(begin - 1), end - static_cast<size_t>(begin - 1));
}

}  // namespace xaro
