// The search for the default voice among the installed voices: the voice list walked in its
// order, each description tested for one of three stock voice names of the speech platform's
// vendor together with the vendor's own name (both without regard to case). A first-name
// voice is taken and the walk goes on; a second- or third-name voice is taken and ends it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The stock voices of the speech platform, tested in this order, and its vendor word.
inline constexpr std::string_view kStockVoiceNames[3] = {
    "English (Great Britain)", "English (America)", "English (Received Pronunciation)"};

// The position of the default voice among `descriptions`, or `current` when none matches.
int FindDefaultVoice(const std::vector<std::string>& descriptions, int current,
                     std::string_view vendor);

// The version text read as a number ("6.01" is 6.01); 0 when it starts with no number.
double VersionNumber(const std::string& versionText);
