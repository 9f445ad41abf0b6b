// The voice catalogue: composition from backend voices and variants, the attribute filter,
// the SAPI 4 mode names, and the real espeak-ng catalogue.
#include "platform/SpeechVoiceCatalogue.h"

#include <gtest/gtest.h>

#include <set>

using namespace platform;

namespace {

// Builds a catalogue from a small hand-made list of backend voices and variants, so that
// composition, filtering and mode naming can be compared with exact lists; the last test turns to
// the installed voices instead. Tokens are reduced by ids() to their backend voice strings, in
// which a variant shows as a suffix such as +f2, so one comparison covers both content and order.
BackendVoice voice(std::string name, std::string id, std::string language,
                   VoiceGender gender = VoiceGender::Male) {
  return {std::move(name), std::move(id), std::move(language), gender};
}

// The input order differs from the expected output on purpose: German comes first and is dropped,
// America comes last and is listed first, and the croak variant is not used.
VoiceCatalogue sampleCatalogue() {
  return VoiceCatalogue::fromBackend(
      {voice("German", "gmw/de", "de"), voice("English (Great Britain)", "gmw/en", "en-gb"),
       voice("English (Scotland)", "gmw/en-GB-scotland", "en-gb-scotland"),
       voice("English (America)", "gmw/en-US", "en-us")},
      {voice("female2", "!v/f2", "", VoiceGender::Female),
       voice("male3", "!v/m3", "", VoiceGender::Male),
       voice("croak", "!v/croak", "", VoiceGender::Male)});
}

std::vector<std::string> ids(const std::vector<VoiceToken>& tokens) {
  std::vector<std::string> result;
  for (const auto& t : tokens) result.push_back(t.backendVoice);
  return result;
}

}  // namespace

TEST(SpeechCatalogue, EnglishVoicesWithChosenVariantsInFixedOrder) {
  const VoiceCatalogue catalogue = sampleCatalogue();
  // America and Great Britain each appear plain, with f2 and with m3, which makes six; Scotland
  // appears only plain, the seventh.
  EXPECT_EQ(ids(catalogue.tokens()),
            (std::vector<std::string>{"gmw/en-US", "gmw/en-US+f2", "gmw/en-US+m3", "gmw/en",
                                      "gmw/en+f2", "gmw/en+m3", "gmw/en-GB-scotland"}));
  // Token 1 is America with f2: the gender comes from the variant, since the base voice is male.
  const VoiceToken& female = catalogue.tokens()[1];
  EXPECT_EQ(female.gender, VoiceGender::Female);
  EXPECT_EQ(female.description, "eSpeak NG English (America), female2");
  EXPECT_EQ(female.id, "espeak-ng:gmw/en-US+f2");
}

TEST(SpeechCatalogue, RequiredAttributesFilter) {
  const VoiceCatalogue catalogue = sampleCatalogue();
  struct Case {
    std::string attributes;
    std::vector<std::string> expected;
  };
  // Case and the spaces around the equals sign do not matter, and conditions joined by semicolons
  // must all hold: vendor with male leaves five of the seven tokens. An attribute that tokens
  // lack, or a name without a value, matches nothing.
  const std::vector<Case> cases = {
      {"gender = female", {"gmw/en-US+f2", "gmw/en+f2"}},
      {"Gender=Female", {"gmw/en-US+f2", "gmw/en+f2"}},
      {"gender = male; name = eSpeak NG English (Scotland)", {"gmw/en-GB-scotland"}},
      {"vendor = eSpeak NG;gender=male",
       {"gmw/en-US", "gmw/en-US+m3", "gmw/en", "gmw/en+m3", "gmw/en-GB-scotland"}},
      {"age = adult", {}},
      {"gender", {}},
      {"gender = neutral", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ids(catalogue.matching(c.attributes)), c.expected) << c.attributes;
  EXPECT_EQ(catalogue.matching("").size(), catalogue.tokens().size());
}

TEST(SpeechCatalogue, ModesAreNamedPerAccentWithAmericaLast) {
  const VoiceCatalogue catalogue = sampleCatalogue();
  std::vector<std::string> names;
  for (const auto& mode : catalogue.modes()) names.push_back(mode.modeName);
  // Numbers count per gender within an accent: the genders male, female, male give Male #1, Female
  // #1, Male #2. Scotland has no mode.
  EXPECT_EQ(names, (std::vector<std::string>{
                       "Adult Male #1, English (Great Britain)",
                       "Adult Female #1, English (Great Britain)",
                       "Adult Male #2, English (Great Britain)",
                       "Adult Male #1, English (America)",
                       "Adult Female #1, English (America)",
                       "Adult Male #2, English (America)",
                   }));
}

TEST(SpeechCatalogue, InstalledVoicesHaveBothGendersAndUniqueIds) {
  // What is installed varies between machines, so only general properties are checked here, not
  // names or counts.
  const VoiceCatalogue& catalogue = defaultVoiceCatalogue();
  ASSERT_FALSE(catalogue.tokens().empty());
  EXPECT_FALSE(catalogue.matching("gender = female").empty());
  EXPECT_FALSE(catalogue.matching("gender = male").empty());
  std::set<std::string> unique;
  for (const auto& token : catalogue.tokens())
    EXPECT_TRUE(unique.insert(token.id).second) << token.id;
  EXPECT_FALSE(catalogue.modes().empty());
}
