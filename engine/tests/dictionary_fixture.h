// Small part-of-speech dictionaries in the engine's line form for tests: a first line (which
// the lookup never finds), then one line per word: the word, byte 0xD7, its flag letters, CR LF.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

inline std::string DictionaryText(
    std::initializer_list<std::pair<const char*, const char*>> entries) {
  std::string text = "Moby part-of-speech list\r\n";
  for (const auto& [word, flags] : entries) {
    text += word;
    text += '\xD7';
    text += flags;
    text += "\r\n";
  }
  return text;
}
