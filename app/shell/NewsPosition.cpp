// Rewriting the news picture's entries of a scene text.
#include "shell/NewsPosition.h"

#include <cctype>

#include "platform/Numbers.h"

namespace {

bool keyAt(const std::string& text, size_t at, const std::string& key) {
  if (at + key.size() > text.size()) return false;
  for (size_t i = 0; i < key.size(); ++i) {
    const unsigned char a = static_cast<unsigned char>(text[at + i]);
    const unsigned char b = static_cast<unsigned char>(key[i]);
    if (std::tolower(a) != std::tolower(b)) return false;
  }
  return true;
}

// Replaces the value of every entry `key`; false when there is none.
bool replaceEntry(std::string& text, const std::string& key, const std::string& value) {
  bool found = false;
  for (size_t at = 0; at < text.size(); ++at) {
    // An entry starts at the text's start or after the ";" or line break of the one before.
    if (at > 0 && text[at - 1] != ';' && text[at - 1] != '\n' && text[at - 1] != '\r' &&
        text[at - 1] != ' ')
      continue;
    if (!keyAt(text, at, key)) continue;
    const size_t start = at + key.size();
    size_t stop = text.find(';', start);
    if (stop == std::string::npos) stop = text.find_first_of("\r\n", start);
    if (stop == std::string::npos) stop = text.size();
    text.replace(start, stop - start, value);
    found = true;
    at = start + value.size();
  }
  return found;
}

}  // namespace

std::string WithNewsPosition(std::string sceneText, int x, int y) {
  const std::string left = numbers::formatWhole(x);
  const std::string top = numbers::formatWhole(y);
  if (!replaceEntry(sceneText, "NewsX=", left)) sceneText += "NewsX=" + left + ";\r\n";
  if (!replaceEntry(sceneText, "NewsY=", top)) sceneText += "NewsY=" + top + ";\r\n";
  return sceneText;
}
