// Composition of the voice catalogue from the backend's voices and variants, and the
// attribute filter of the SAPI 5 kind.
#include "platform/SpeechVoiceCatalogue.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace platform {
namespace {

// Variants offered with the main accents, female first; by their backend identifiers.
constexpr std::string_view kFemaleVariants[] = {"f2", "f3", "f4", "f5", "f1"};
// This order, after the plain voice and the female variants, fixes the order of tokens and modes.
// Changing it shifts the indexes and mode numbers that callers select by.
constexpr std::string_view kMaleVariants[] = {"m2", "m3", "m4", "m5", "m6", "m7", "m1"};
// Accents that get variants, in catalogue order; the modes list them in reverse, so the
// American voice is the last mode named "Adult Male #1".
constexpr std::string_view kMainAccents[] = {"en-us", "en-gb"};

std::string lower(std::string_view text) {
  std::string result(text);
  // The parameter is unsigned char because tolower is undefined for negative values, which bytes
  // above 127 become where char is signed.
  std::transform(result.begin(), result.end(), result.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return result;
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

std::string_view genderWord(VoiceGender gender) {
  switch (gender) {
    case VoiceGender::Male: return "male";
    case VoiceGender::Female: return "female";
    case VoiceGender::None: break;
  }
  return "neutral";
}

std::string variantKey(const BackendVoice& variant) {
  const std::string& id = variant.identifier;
  // An identifier ending in "/f2" gives "f2"; one without a slash is used whole.
  const auto slash = id.rfind('/');
  return slash == std::string::npos ? id : id.substr(slash + 1);
}

VoiceToken tokenFor(const BackendVoice& voice, const BackendVoice* variant) {
  VoiceToken token;
  token.backendVoice = voice.identifier;
  token.description = std::string(kVoiceVendor) + " " + voice.name;
  // A plain voice without a gender counts as male, both for the attribute filter and for mode
  // numbering. A variant keeps the gender it reports, so only a variant can come out as "neutral".
  token.gender = voice.gender == VoiceGender::None ? VoiceGender::Male : voice.gender;
  if (variant) {
    // Voice "gmw/en-US" with variant key "f2" becomes "gmw/en-US+f2", and the id below puts
    // "espeak-ng:" in front of it.
    token.backendVoice += "+" + variantKey(*variant);
    token.description += ", " + variant->name;
    token.gender = variant->gender;
  }
  token.id = "espeak-ng:" + token.backendVoice;
  return token;
}

// Empty means the key is unknown, as distinct from a known key whose value differs. A name must
// equal the whole description, vendor word included.
std::optional<bool> attributeHolds(const VoiceToken& token, std::string_view key,
                                   std::string_view value) {
  const std::string k = lower(key);
  const std::string v = lower(value);
  if (k == "gender") return v == genderWord(token.gender);
  if (k == "name") return lower(token.description) == v;
  if (k == "vendor") return v == lower(kVoiceVendor);
  return std::nullopt;
}

}  // namespace

VoiceCatalogue::VoiceCatalogue(std::vector<VoiceToken> tokens, std::vector<VoiceToken> modes)
    : tokens_(std::move(tokens)), modes_(std::move(modes)) {}

// Each main accent found forms a group: the plain voice, then the listed variants the backend has.
// Tokens take the groups in accent order, then the remaining English voices without variants;
// modes take the groups alone. Token 0 is therefore the plain en-us voice whenever the backend
// offers one.
VoiceCatalogue VoiceCatalogue::fromBackend(const std::vector<BackendVoice>& languageVoices,
                                           const std::vector<BackendVoice>& variants) {
  std::vector<const BackendVoice*> english;
  for (const BackendVoice& voice : languageVoices)
    if (lower(voice.language).starts_with("en")) english.push_back(&voice);

  auto findVariant = [&](std::string_view key) -> const BackendVoice* {
    for (const BackendVoice& variant : variants)
      if (variantKey(variant) == key) return &variant;
    return nullptr;
  };

  std::vector<VoiceToken> tokens;
  std::vector<std::vector<VoiceToken>> accentModes;
  std::vector<const BackendVoice*> done;
  for (std::string_view accent : kMainAccents) {
    auto it = std::find_if(english.begin(), english.end(),
                           [&](const BackendVoice* v) { return lower(v->language) == accent; });
    if (it == english.end()) continue;
    const BackendVoice& voice = **it;
    done.push_back(&voice);
    std::vector<VoiceToken> group{tokenFor(voice, nullptr)};
    for (std::string_view key : kFemaleVariants)
      if (const BackendVoice* variant = findVariant(key)) group.push_back(tokenFor(voice, variant));
    for (std::string_view key : kMaleVariants)
      if (const BackendVoice* variant = findVariant(key)) group.push_back(tokenFor(voice, variant));

    std::vector<VoiceToken> modes;
    int males = 0;
    int females = 0;
    // Taken by value, so the mode name is set on the copy and the tokens keep theirs empty.
    for (VoiceToken mode : group) {
      const bool female = mode.gender == VoiceGender::Female;
      // Each gender counts separately and starts again with each accent. A male plain voice
      // followed by female f2 and f3 and male m2 gives Male #1, Female #1, Female #2, Male #2.
      mode.modeName = std::string(female ? "Adult Female #" : "Adult Male #") +
                      std::to_string(female ? ++females : ++males) + ", " + voice.name;
      modes.push_back(std::move(mode));
    }
    accentModes.push_back(std::move(modes));
    tokens.insert(tokens.end(), group.begin(), group.end());
  }
  for (const BackendVoice* voice : english)
    if (std::find(done.begin(), done.end(), voice) == done.end())
      tokens.push_back(tokenFor(*voice, nullptr));

  // With both accents and all twelve variants present, each group has 13 entries: modes 1 to 13
  // are en-gb and 14 to 26 are en-us, whereas the tokens begin with en-us.
  std::vector<VoiceToken> modes;
  for (auto group = accentModes.rbegin(); group != accentModes.rend(); ++group)
    modes.insert(modes.end(), group->begin(), group->end());
  return VoiceCatalogue(std::move(tokens), std::move(modes));
}

std::vector<VoiceToken> VoiceCatalogue::matching(std::string_view requiredAttributes) const {
  std::vector<std::pair<std::string_view, std::string_view>> required;
  std::string_view rest = requiredAttributes;
  while (!rest.empty()) {
    const auto end = rest.find(';');
    const std::string_view pair = trim(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    // Empty pieces are skipped, so "gender = female;" with its trailing separator still gives one
    // condition.
    if (pair.empty()) continue;
    const auto equals = pair.find('=');
    // A piece without "=" makes the whole request match nothing, just as an unknown key does
    // below.
    if (equals == std::string_view::npos) return {};
    required.emplace_back(trim(pair.substr(0, equals)), trim(pair.substr(equals + 1)));
  }
  std::vector<VoiceToken> result;
  for (const VoiceToken& token : tokens_) {
    bool all = true;
    for (const auto& [key, value] : required) {
      const std::optional<bool> holds = attributeHolds(token, key, value);
      if (!holds || !*holds) {
        all = false;
        break;
      }
    }
    if (all) result.push_back(token);
  }
  return result;
}

const VoiceCatalogue& defaultVoiceCatalogue() {
  // Built once, on the first call. Static storage matters because SpeechVoice keeps only a
  // reference to its catalogue.
  static const VoiceCatalogue catalogue = [] {
    SpeechSynthesizer& synthesizer = defaultSpeechSynthesizer();
    return VoiceCatalogue::fromBackend(synthesizer.languageVoices(), synthesizer.variants());
  }();
  return catalogue;
}

}  // namespace platform
