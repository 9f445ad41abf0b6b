// The scene's voice, ambient sounds and skin.
#include "presentation/SceneSounds.h"

#include <QString>

#include "core/Globals.h"
#include "presentation/SceneFile.h"
#include "presentation/SkinFile.h"

namespace {

void readWhole(const std::string& text, const char* key, Variant& target) {
  if (const auto value = SceneWholeValue(text, key)) target = static_cast<int>(*value);
}

// A switch entry counts wherever it stands, in any letter case.
bool hasSwitch(const std::string& text, const char* entry) {
  return QString::fromStdString(text).contains(QLatin1String(entry), Qt::CaseInsensitive);
}

bool pausesForTalk() { return g.Sound1Flags[0] && g.Sound1Flags[1]; }

}  // namespace

void LoadSceneVoice(SceneLoad& load) {
  const std::string& text = load.sceneText;
  const auto version = SceneValue(text, "VoiceVers=");
  if (!version) return;
  g.XSapiVers = *version;
  const auto voice = SceneValue(text, "Voice=");
  if (!voice) return;
  if (g.XSapiVers.equals(4)) g.XSapi4Voice = *voice;
  if (g.XSapiVers.equals(5))
    if (const auto position = SceneWhole(*voice)) g.XSapi5Voice = *position;
}

void LoadAmbientSounds(SceneLoad& load) {
  const std::string& text = load.sceneText;
  if (const auto file = SceneValue(text, "Sound1=")) g.Sound1File = *file;
  g.Sound1Flags[0] = hasSwitch(text, "Sound1Loop=True");
  g.Sound1Flags[1] = hasSwitch(text, "Sound1PauseForTalk=True");
  readWhole(text, "Sound1LoopDelay=", g.Sound1LoopDelay);
  readWhole(text, "Sound1R=", g.Sound1R);
  if (const auto file = SceneValue(text, "Sound2=")) g.Sound2File = *file;
  readWhole(text, "Sound2R=", g.Sound2R);
  if (const auto file = SceneValue(text, "Sound3=")) g.Sound3File = *file;
  readWhole(text, "Sound3R=", g.Sound3R);
}

void LoadSceneSkin(SceneLoad& load) {
  // An association with no name, or with a skin that is not there, is no association: the
  // windows keep the skin they wear.
  const auto skin = SceneValue(load.sceneText, "SkinAssoc=");
  g.SceneSkinAssociated = skin && skin::exists(*skin);
  if (g.SceneSkinAssociated) load.world.chooseSkin(*skin);
  if (const auto hue = SceneWholeValue(load.sceneText, "SkinHue="))
    if (*hue <= 100) load.world.setSkinHue(*hue);
}

void AmbientRepeatTick(SceneWorld& world) {
  if (g.Sound1LoopDelay.equals(g.Sound1LoopTicks)) {
    g.Sound1LoopTicks = 0;
    world.replayAmbientSound();
    world.setTimerEnabled(SceneTimer::Timer15, false);
    return;
  }
  // A count that can never meet its delay starts again rather than overflow.
  g.Sound1LoopTicks =
      g.Sound1LoopTicks == INT16_MAX ? int16_t{0} : static_cast<int16_t>(g.Sound1LoopTicks + 1);
}

void PauseAmbientForTalk(SceneWorld& world) {
  if (!pausesForTalk()) return;
  world.stopAmbientLoop();
  world.setTimerEnabled(SceneTimer::Timer15, false);
  g.Sound1LoopTicks = 0;
}

void ResumeAmbientAfterTalk(SceneWorld& world) {
  if (!pausesForTalk()) return;
  g.Sound1LoopTicks = 0;
  if (g.SoundOn) world.setTimerEnabled(SceneTimer::Timer15, true);
}
