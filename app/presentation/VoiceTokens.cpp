// Default voice search.
#include "presentation/VoiceTokens.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// An empty part is found in any text except an empty one, where the search result equals the end.
bool containsIgnoringCase(std::string_view text, std::string_view part) {
  return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         }) != text.end();
}

}  // namespace

int FindDefaultVoice(const std::vector<std::string>& descriptions, int current,
                     std::string_view vendor) {
  int position = 0;
  for (const std::string& description : descriptions) {
    const bool byVendor = containsIgnoringCase(description, vendor);
    // No return here, so a later first-name match replaces an earlier one: matches at 0 and 3
    // leave 3, unless a second- or third-name voice ends the walk before.
    if (byVendor && containsIgnoringCase(description, kStockVoiceNames[0])) current = position;
    if (byVendor && (containsIgnoringCase(description, kStockVoiceNames[1]) ||
                     containsIgnoringCase(description, kStockVoiceNames[2])))
      return position;
    ++position;
  }
  return current;
}

double VersionNumber(const std::string& versionText) {
  // Reads the longest leading number and ignores the rest, so "5.1.2600" gives 5.1.
  return std::strtod(versionText.c_str(), nullptr);
}
