// A small part-of-speech dictionary in the "Data\Mobypos.txt" form for tests: one line per
// entry, the word, the byte 0xD7 and the code letters, each line ended by CR LF. The first line
// is a header that look-ups never find.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace fixture {

inline std::string DictionaryText(const std::vector<std::pair<std::string, std::string>>& lines,
                                  const std::string& firstLine = "first\xD7N") {
  std::string text = firstLine + "\r\n";
  for (const auto& [word, codes] : lines) text += word + "\xD7" + codes + "\r\n";
  return text;
}

}  // namespace fixture
