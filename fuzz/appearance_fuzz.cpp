// libFuzzer target for the characters' appearance file: the reader over the default look, and
// the text of what it read, which must read back as the same look's text.
#include "app_fuzz_support.h"
#include "threed/characters/CharacterAppearance.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::setUpOnce();
  const std::string text = fuzzing::asRead(data, size);
  fuzzing::run([&] {
    using namespace threed;
    const AppearanceRead read = ReadAppearance(text, DefaultAppearance());
    const std::array<float, 4> weights{0.5f, 0, 1, 0.25f};
    const std::string written = AppearanceText(read.look, weights);
    const AppearanceRead again = ReadAppearance(written, DefaultAppearance());
    fuzzing::require(again.badKeys.empty(), "the text of a look holds no bad value");
    fuzzing::require(AppearanceText(again.look, weights) == written,
                     "the text of a look reads back as the same look");
  });
  return 0;
}
