// libFuzzer target for the scene file: the scene loader over a world without a window (every
// key group, the pictures and sounds it names looked up under an empty data root), the value
// readers, and the edits the scene windows make to a scene text.
#include "app_fuzz_support.h"
#include "presentation/SceneEntries.h"
#include "presentation/SceneFile.h"
#include "presentation/SceneLoader.h"
#include "presentation/SkinFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::setUpOnce();
  const std::string text = fuzzing::asRead(data, size);
  fuzzing::run([&] {
    fuzzing::freshGlobals();
    g.CurrentScene = "";  // no scene file: the loader applies the text it holds
    g.SceneText = text;
    LoadScene(sceneworld::current());
  });
  fuzzing::run([&] {
    for (const char* key : {"BG=", "NI=", "MP=", "TP=", "EMA=", "MainAnimName=", "Sound1=",
                            "Voice=", "Personality=", "SkinName=", "NewsX="}) {
      const auto value = SceneValue(text, key);
      if (!value) continue;
      SceneWhole(*value);
      SceneReal(*value);
      ParseFrameSet(*value);
      SceneFilePath("Images", *value);
    }
    skin::sceneHueText(text);
  });
  fuzzing::run([&] {
    using namespace sceneentries;
    std::string edited = text;
    SetTrigger(edited, 1, true);
    AssociateVoice(edited, 2, 3);
    AssociatePersonality(edited, "Mira");
    AssociateSkin(edited, "Mira", 40);
    PutFirst(edited, "BG=", "Park.jpg");
    fuzzing::require(SceneValue(edited, "BG=") == std::optional<std::string>("Park.jpg"),
                     "an entry put first is read back");
    DissociateSkin(edited);
    DissociatePersonality(edited);
    DissociateVoice(edited);
    Remove(edited, "BG=", true);
  });
  return 0;
}
