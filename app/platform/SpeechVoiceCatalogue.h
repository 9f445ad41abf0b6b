// The voices the program can speak with, as both voice kinds see them. The SAPI 5 kind lists
// voice tokens (stable identifier, description, gender) and filters them by required
// attributes such as "gender = female"; the SAPI 4 kind lists numbered modes with names like
// "Adult Male #1, English (America)". Both come from the backend's English voices combined
// with its gendered variants, so a female and a male voice always exist when the backend has
// its variants installed.
#pragma once

#include "platform/SpeechEngine.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct VoiceToken {
  std::string id;           // stable and unique; compared whole
  std::string description;  // "eSpeak NG English (America), female2"
  VoiceGender gender = VoiceGender::None;
  std::string backendVoice;  // what the synthesiser selects, e.g. "gmw/en-US+f2"
  std::string modeName;      // SAPI 4 style name (only in modes())
};

// The vendor word that every description carries, as a platform vendor names its voices.
inline constexpr std::string_view kVoiceVendor = "eSpeak NG";

class VoiceCatalogue {
 public:
  VoiceCatalogue() = default;
  VoiceCatalogue(std::vector<VoiceToken> tokens, std::vector<VoiceToken> modes);

  // Builds the catalogue from the backend's lists (English voices only).
  static VoiceCatalogue fromBackend(const std::vector<BackendVoice>& languageVoices,
                                    const std::vector<BackendVoice>& variants);

  // All voice tokens, in a fixed order.
  const std::vector<VoiceToken>& tokens() const { return tokens_; }
  // The tokens that have every required attribute: "key = value" pairs separated by ";"
  // (keys gender, name, vendor; case ignored). An empty text matches all; an unknown key
  // matches none.
  std::vector<VoiceToken> matching(std::string_view requiredAttributes) const;
  // The SAPI 4 modes; mode number n (from 1) is element n - 1.
  const std::vector<VoiceToken>& modes() const { return modes_; }

 private:
  std::vector<VoiceToken> tokens_;
  std::vector<VoiceToken> modes_;
};

// The catalogue of the process's synthesiser, built on first use.
const VoiceCatalogue& defaultVoiceCatalogue();

}  // namespace platform
