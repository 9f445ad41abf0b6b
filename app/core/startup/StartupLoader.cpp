// The start-up loader's steps, in their order.
#include "core/startup/StartupLoader.h"

#include <QImage>

#include "core/DataFolder.h"
#include "core/Engine.h"
#include "core/Globals.h"
#include "core/ISayRules.h"
#include "core/SpellingList.h"
#include "core/TrivialWords.h"
#include "core/Views.h"
#include "core/personality/PersonalityFiles.h"
#include "core/personality/PersonalityLoadDisplay.h"
#include "core/settings/SettingsLookup.h"
#include "core/settings/SettingsReader.h"
#include "core/text/ScriptedResponders.h"
#include "platform/AudioSystem.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/FreedMemory.h"

namespace {

using errorreport::trySilently;

// A file under the data root read whole into `target`; a failed read leaves it unchanged.
void readInto(const std::string& relative, std::string& target) {
  trySilently([&] {
    if (auto text = files::readWhole(DataPath(relative))) target = *text;
  });
}

bool settingsHold(const char* entry) { return settings::switchOn(g.SettingsText, entry); }

StartupView& view() { return views::startup(); }

// Steps 1 to 9: start values, the magic ball, the volume, the dictionary and settings texts,
// the rules and the spelling list.
void prepare() {
  g.NLGOption1 = true;
  g.BlinkFrame = 1;
  trySilently([] {
    const QString ball = DataPath("Images\\MagicBall\\BeanyRed.bmp");
    if (!files::fileExists(ball)) return;
    view().setBallPictures(QImage(ball));
  });
  trySilently([] {
    if (!files::fileExists(DataPath("Sounds\\MagicBall\\twang1.wav"))) return;
    for (std::string* sound :
         {&g.BallSound1, &g.BallSound2, &g.BallSound3, &g.BallSound4, &g.BallSound5})
      *sound = "twang1";
  });
  trySilently([] { view().setBallSwitches(); });
  g.BallSoundOn = true;
  g.BallCount = 1;
  trySilently([] { view().selectOneBall(); });
  trySilently([] { platform::setApplicationVolume(100, 100); });
  trySilently([] { view().setSceneVolumeSlider(100); });
  trySilently([] { views::settings().setQuestionFrequency(10); });
  g.Speaker = "User";
  g.BlinkState = "Open";
  g.UserBlinkState = "Open";
  g.MainAnimParam4 = "Open";
  g.MainAnimParam5 = 0;
  g.MainAnimDirection = "Open";
  g.MainAnimFrame = 0;
  g.Recursion = 1;
  readInto("Data\\Mobypos.txt", g.DictionaryText);
  readInto("Data\\Settings.dat", g.SettingsText);
  trySilently([] { ListISays(); });
  trySilently([] { ListSpellCheker(); });
}

// Steps 11 to 15: the trivial-word lists and the engine feed in its fixed order, then the
// first-run tuning.
void feedEngine() {
  readInto("Data\\TrivialWords.dat", g.TrivialWords1);
  readInto("Data\\TrivialWords2.dat", g.TrivialWords2);
  readInto("Data\\TrivialWords3.dat", g.TrivialWords3);
  trySilently(
      [] { ParseTriv(g.TrivialWords1, 1, g.TrivialArray1, g.TrivialArray2, g.TrivialArray3); });
  trySilently(
      [] { ParseTriv(g.TrivialWords2, 2, g.TrivialArray1, g.TrivialArray2, g.TrivialArray3); });
  trySilently(
      [] { ParseTriv(g.TrivialWords3, 3, g.TrivialArray1, g.TrivialArray2, g.TrivialArray3); });
  g.UseCPPEngine = true;
  trySilently([] { engine::LoadXaroSettings(g.SettingsText); });
  trySilently([] { engine::SetTrivs1(g.TrivialWords1); });
  trySilently([] { engine::SetTrivs2(g.TrivialWords2); });
  trySilently([] { engine::SetTrivs3(g.TrivialWords3); });
  trySilently([] { engine::SetUsersName(g.UsersName.text()); });
  trySilently([] { engine::SetBotsName(g.BotsName.text()); });
  trySilently([] { engine::LoadDictionary(g.DictionaryText); });
  trySilently([] { engine::SetWW3Multiplier(g.ECValue); });
  trySilently([] {
    if (g.Learning.equals(1))
      engine::LearningEnable();
    else
      engine::LearningDisable();
  });
  g.ReplyBuffer1 = std::string(2000, ' ');
  g.ReplyBuffer2 = std::string(2000, ' ');
  if (!settingsHold("38FirstOver=True")) {
    trySilently([] { view().loadMindProfile("Default-3.8"); });
    trySilently([] { engine::ChangeTrivial1Value(5); });
    trySilently([] { engine::ChangeTrivial2Value(3); });
    trySilently([] { engine::ChangeTrivial3Value(1); });
    trySilently([] {
      const int16_t scope = g.Scope.toInteger();
      engine::ChangeScopeValue(scope);
      g.Scope = static_cast<int>(scope);
    });
    g.TrivCat1 = 5;
    g.TrivCat2 = 3;
    g.TrivCat3 = 1;
  }
}

// Step 31: the engine's last raw replies of the previous run.
void loadLastReplies() {
  trySilently([] {
    const QString replies = DataPath("Data\\LastRawOutMsgs.dat");
    if (!files::fileExists(replies)) return;
    std::string text;
    readInto("Data\\LastRawOutMsgs.dat", text);
    engine::LoadLastRawOutMessage(text);
  });
}

// Step 20 for the memory read in step 16, and step 31, the engine's last replies, which come
// after it. While a large memory waits for the main window to be painted `MemoryLoading` holds
// the turns and the opening line back; a memory that is no longer the current personality's
// by then is not loaded.
void loadReadPersonality(const std::string& name) {
  g.MemoryLoading = false;
  if (g.CurrentPersonality == name) {
    const MemoryLoadScope loading(name);
    trySilently([] { LoadPersonalityFileText(); });
  }
  loadLastReplies();
}

// How the start loads the memory it read.
enum class MemoryLoad {
  kNone,          // loaded already, or not at all
  kInBackground,  // the engine loads it while the windows are made ready (see LoadSettings)
  kAfterPaint,    // it waits for the main window to be painted
};

// Steps 16 to 20: the personality's memory, the word-relations library, the personality.
// The personality name is a file name: one that fails the name check names no file, and the
// memory then counts as missing; no other folder is searched. A personality whose memory file
// was not read is not loaded either, so nothing is ever saved under its name. A memory large
// enough to show the loading notice goes to the engine once the main window is on the screen;
// a smaller one while the skin and the scene are loaded (see LoadSettings).
MemoryLoad loadPersonality() {
  bool memoryRead = false;
  if (!g.SceneHasPersonality) {
    trySilently([&] {
      if (auto memory = ReadPersonalityMemory(g.CurrentPersonality)) {
        g.PersonalityFileText = std::move(*memory);
        memoryRead = true;
      } else {
        MsgBox("Personality file is missing!");
      }
    });
    g.MemoryText = g.PersonalityFileText;
    MemoryTextEdited();
  }
  trySilently([] { engine::SetFractalRelType(0); });
  if (settingsHold("DizevirEdodOn=True")) g.DizevirEdodOn = true;
  if (g.DizevirEdodOn) {
    trySilently([] {
      const QString library = DataPath("Data\\tdat1.dt4");
      if (files::fileExists(library)) {
        readInto("Data\\tdat1.dt4", g.WordRelationsText);
        if (g.WordRelationsText.size() >= 2)
          g.WordRelationsText.resize(g.WordRelationsText.size() - 2);
        trySilently([] { engine::LoadWW3(g.WordRelationsText); });
        trySilently([] { engine::SetFractalRelType(1); });
        trySilently([] { view().checkLibrary(); });
      } else {
        MsgBox("The DizevirEdod is missing! Please redownload it. Go to Menu>DizevirEdod ");
        trySilently([] { engine::SetFractalRelType(0); });
      }
    });
  }
  if (g.SceneHasPersonality || !memoryRead) return MemoryLoad::kNone;
  if (static_cast<int64_t>(g.PersonalityFileText.size()) >= MemoryLoadScope::kNoticedMemoryBytes) {
    g.MemoryLoading = true;
    return MemoryLoad::kAfterPaint;
  }
  // Turns wait while it loads, as under MemoryLoadScope (no notice for a memory this size).
  g.MemoryLoading = true;
  trySilently([] { BeginPersonalityFileText(); });
  return MemoryLoad::kInBackground;
}

// Steps 21 to 26: the skin name, the voice, the skin, the main window's geometry, the scene.
void present() {
  trySilently([] {
    const settings::Lookup skin = settings::lookUp(g.SettingsText, "Skin=");
    if (skin.found != settings::Found::Value) return;
    g.CurrentSkin = skin.value;
    const size_t dot = g.CurrentSkin.find('.');
    if (dot != std::string::npos) g.CurrentSkin.resize(dot);
    // The settings' skin is the one in effect, named with or without its extension.
    g.ActiveSkin = g.CurrentSkin;
  });
  trySilently([] { view().speakLoad(); });
  if (!g.SceneSkinAssociated) trySilently([] { views::scene().chooseSkin(g.CurrentSkin); });
  trySilently([] { view().sizeMainWindow(g.SceneSize); });
  trySilently([] { view().loadScene(); });
  trySilently([] { view().setSceneSizeSlider(g.SceneSize); });
}

// Steps 27 to 34: the end of start-up and the windows shown; the last replies (step 31) wait
// with a memory that waits and follow one the engine loads meanwhile.
void finish(bool memoryWaits) {
  if (g.StartingUp) g.StartingUp = false;
  trySilently([] { view().showSceneWindow(); });
  g.Speaker = "User";
  if (!g.Talkative) g.Speaker = "Morvek";
  trySilently([] { view().limitInputFont(); });
  if (!memoryWaits) loadLastReplies();
  trySilently([] {
    const int row = view().sceneListRow(g.CurrentScene.text());
    if (row >= 0) g.SceneListIndex = static_cast<int16_t>(row);
  });
  trySilently([] { view().startAutosaveTimer(); });
  trySilently([] { view().showMainWindow(); });
  trySilently([] { view().showSceneWindow(); });
  trySilently([] { view().showChatWindow(); });
}

}  // namespace

void LoadSettings() {
  prepare();
  trySilently([] { ReadSettings(); });
  feedEngine();
  const MemoryLoad memory = loadPersonality();
  // The skin, the scene and the windows call on no engine: they are made ready while the
  // engine loads the memory, which is whole before the start ends.
  present();
  finish(memory != MemoryLoad::kNone);
  if (memory == MemoryLoad::kInBackground) {
    trySilently([] { EndPersonalityFileText(); });
    g.MemoryLoading = false;
    loadLastReplies();
  }
  // What the start read and built only to pass on (the scene's and skin's pictures among them).
  platform::ReleaseFreedMemory();
  // A large memory takes the engine a noticeable while: the main window is painted first, and
  // the memory is loaded right after, under its loading notice.
  if (memory == MemoryLoad::kAfterPaint)
    view().afterMainWindowPainted([name = g.CurrentPersonality] { loadReadPersonality(name); });
}
