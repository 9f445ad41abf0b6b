// Case-insensitive, line-anchored search of the settings text.
#include "core/settings/SettingsLookup.h"

namespace settings {
namespace {

// Only A to Z are folded, whatever the locale; accented letters have to match exactly.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool matchesAt(std::string_view text, size_t at, std::string_view entry) {
  if (at + entry.size() > text.size()) return false;
  for (size_t i = 0; i < entry.size(); ++i)
    if (lower(text[at + i]) != lower(entry[i])) return false;
  return true;
}

}  // namespace

std::optional<size_t> findEntry(std::string_view text, std::string_view entry) {
  if (entry.empty()) return std::nullopt;
  size_t lineStart = 0;
  while (lineStart <= text.size()) {
    if (matchesAt(text, lineStart, entry)) return lineStart;
    // CR and LF each end a line here: in "A=1\r\nB=2" the search tries positions 0, 4 (the LF) and
    // 5. After a final line break `lineStart` equals the text's size, where nothing matches and
    // the loop ends.
    const size_t lineBreak = text.find_first_of("\r\n", lineStart);
    if (lineBreak == std::string_view::npos) break;
    lineStart = lineBreak + 1;
  }
  return std::nullopt;
}

bool switchOn(std::string_view text, std::string_view entry) {
  return findEntry(text, entry).has_value();
}

Lookup lookUp(std::string_view text, std::string_view key) {
  const auto at = findEntry(text, key);
  if (!at) return {};
  const size_t valueStart = *at + key.size();
  // For "Ego=5\r\n" and the key "Ego=", the value starts at 4 and ends at 5, giving "5". With
  // "Ego=\r\n" both are 4, which gives an empty value that still counts as found.
  const size_t end = text.find("\r\n", *at);
  if (end == std::string_view::npos) return {Found::Uncut, {}};
  return {Found::Value, std::string(text.substr(valueStart, end - valueStart))};
}

}  // namespace settings
