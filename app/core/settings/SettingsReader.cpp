// The settings keys in reading order, each applied by itself.
#include "core/settings/SettingsReader.h"

#include "core/DataFolder.h"
#include "core/Engine.h"
#include "core/Globals.h"
#include "core/TextFunctions.h"
#include "core/Views.h"
#include "core/settings/DefaultDataRoot.h"
#include "core/settings/SettingsLookup.h"
#include "core/settings/SettingsRepair.h"
#include "platform/DataPaths.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Screen.h"
#include "platform/Text1252.h"

#include <QDir>

namespace {

using errorreport::trySilently;

const std::string& text() { return g.SettingsText; }

// The shipped settings, the fallback of a value that cannot be read, and the keys that fell
// back during this read.
std::string g_shipped;
std::vector<std::string> g_unreadable;

// A missing entry gives false just as "=False" does. Where a caller below has only an `if` and no
// else, the flag therefore keeps the value it had before the read.
bool on(const char* entry) { return settings::switchOn(text(), entry); }

// Looks `key` up and, when its value can be cut, applies it; a value that cannot be applied
// is replaced by the shipped one (and the key noted), or skipped when that fails too. True
// when the key occurs, so the key's further steps run, with the previous value when no value
// could be cut.
bool read(const char* key, const std::function<void(const std::string&)>& apply) {
  const settings::Lookup lookup = settings::lookUp(text(), key);
  if (lookup.found == settings::Found::Value && !trySilently([&] { apply(lookup.value); })) {
    const std::string shipped = settings::shippedValue(g_shipped, key);
    // An empty shipped value counts as none, and one equal to the value that just failed is not
    // tried again. The key is noted only once the shipped value has been applied.
    if (!shipped.empty() && shipped != lookup.value && trySilently([&] { apply(shipped); })) {
      std::string name(key);
      // Drops the "=" that ends each key, so "XSapiVers=" is noted as "XSapiVers".
      name.pop_back();
      g_unreadable.push_back(name);
    }
  }
  return lookup.found != settings::Found::Absent;
}

// The throw is how read() learns that a value cannot be applied: trySilently catches it and the
// shipped value is tried. The conversion runs before the caller's assignment, so the global is
// untouched by a failed one. whole(), single() and fontSize() work the same way.
int16_t integer(const std::string& value) {
  if (auto number = numbers::textToInteger(value)) return *number;
  throw RuntimeError(13, "Type mismatch");
}

int32_t whole(const std::string& value) {
  if (auto number = numbers::textToLong(value)) return *number;
  throw RuntimeError(13, "Type mismatch");
}

float single(const std::string& value) {
  if (auto number = numbers::textToSingle(value)) return *number;
  throw RuntimeError(13, "Type mismatch");
}

double fontSize(const std::string& value) {
  if (auto number = numbers::parseNumber(value)) return *number;
  throw RuntimeError(380, "Invalid property value");
}

SettingsView& view() { return views::settings(); }

// Rows 1 to 4: sound, scene, personality.
void readScene() {
  if (on("SoundOn=True")) {
    g.SoundOn = true;
    // The flag is set outside trySilently, so a view that throws costs only the display and the
    // read goes on with the next key. The same split is used for the switches further down.
    trySilently([] { view().setSceneSoundSwitch(true); });
  } else {
    g.SoundOn = false;
    trySilently([] { view().setSceneSoundSwitch(false); });
  }
  g.VistaPain = on("VistaPain=True");

  // Set before the key is read, so a missing or uncut "SceneUI=" gives this scene and not one left
  // from before.
  g.CurrentScene = "Morvek-Universe";
  read("SceneUI=", [](const std::string& value) { g.CurrentScene = value; });
  // The scene file: a scene name from the settings passes the name check before it becomes
  // part of a path; one that does not is a file that cannot be read.
  trySilently([] {
    const std::string name = g.CurrentScene.text();
    // The check covers the name with its extension, the whole file name that is opened. A refused
    // name and an unreadable file both leave `SceneText` as it was.
    if (!paths::isSafeName(name + ".scn")) throw RuntimeError(52, "Bad file name or number");
    if (auto scene = files::readWhole(DataPath("Scenes\\" + name + ".scn"))) g.SceneText = *scene;
  });
  // Searched in whatever `SceneText` holds now, anywhere in the text and with letter case
  // respected, unlike the settings keys. When the entry is there, "Personality=" is not read and
  // `CurrentPersonality` stays as it was.
  g.SceneHasPersonality = g.SceneText.find("Associated=") != std::string::npos;
  if (!g.SceneHasPersonality)
    read("Personality=", [](const std::string& value) { g.CurrentPersonality = value; });
}

// Rows 5 to 13: conversation switches, names, voices, elaboration.
void readConversation() {
  if (read("Learning=", [](const std::string& value) { g.Learning = value; }))
    trySilently([] { view().checkLearning(); });
  if (on("Teaching=True")) {
    g.Teaching = true;
    trySilently([] { view().checkTeaching(); });
  }
  if (on("OrthrusOn=True")) g.OrthrusOn = true;
  if (on("ChimeraOn=True")) g.ChimeraOn = true;
  if (on("OuroborusOn=True")) g.OuroborusOn = true;

  if (read("UsersName=", [](const std::string& value) { g.UsersName = value; }))
    trySilently([] { view().showUserName(g.UsersName.text()); });
  if (read("BotsName=", [](const std::string& value) { g.BotsName = value; }))
    trySilently([] { view().showBotName(g.BotsName.text()); });
  if (read("SecsBtwnComments=", [](const std::string& value) { g.SecsBtwnComments = value; }))
    trySilently([] { view().showIdleSeconds(g.SecsBtwnComments.text()); });

  // Two tests and no else: with neither entry present the switch is left alone, and with both
  // present "off" wins because it is applied last.
  if (on("AutoTrig=on")) trySilently([] { view().setAutoTriggerSwitch(true); });
  if (on("AutoTrig=off")) trySilently([] { view().setAutoTriggerSwitch(false); });

  read("XSapi4Voice=", [](const std::string& value) { g.XSapi4Voice = integer(value); });
  read("XSapi5Voice=", [](const std::string& value) { g.XSapi5Voice = integer(value); });
  read("XSapiVers=", [](const std::string& value) { g.XSapiVers = integer(value); });
  read("USapi4Voice=", [](const std::string& value) { g.USapi4Voice = integer(value); });
  read("USapi5Voice=", [](const std::string& value) { g.USapi5Voice = integer(value); });
  read("USapiVers=", [](const std::string& value) { g.USapiVers = integer(value); });

  if (read("Elaborate=", [](const std::string& value) { g.Elaborate = value; })) {
    trySilently([] {
      // Only the display falls back to mode 1 here. For "3", say, the view shows mode 1 while
      // `Elaborate` is not changed.
      const auto mode = numbers::parseNumber(g.Elaborate);
      if (mode && *mode == 1)
        view().chooseReplyMode('1');
      else if (mode && *mode == 2)
        view().chooseReplyMode('2');
      else if (g.Elaborate == "R")
        view().chooseReplyMode('R');
      else
        view().chooseReplyMode('1');
    });
  }

  // The flag is cleared when the entry is missing, but the check box is then not touched.
  if (on("ChatWithUserVoice=True")) {
    g.ChatWithUserVoice = true;
    trySilently([] { view().checkUserVoice(); });
  } else {
    g.ChatWithUserVoice = false;
  }

  if (on("Talkative=True")) {
    g.Talkative = true;
    g.Speaker = "User";
    // The two view steps are guarded one by one, so the second still runs when the first throws.
    trySilently([] { view().setSelfTalk(true); });
    trySilently([] { view().checkTalkative(); });
  }
}

// Rows 14 to 18: drives and reply tuning.
void readDrives() {
  if (on("LibidoBehave=True")) g.LibidoBehave = true;
  if (on("EgoBehave=True")) g.EgoBehave = true;
  if (on("LoveBehave=True")) g.LoveBehave = true;
  // Tests "Idea1Behave=True" to "Idea10Behave=True". The text after the number keeps 1 from
  // matching the entry of 10.
  for (int n = 1; n <= 10; ++n)
    if (on(("Idea" + std::to_string(n) + "Behave=True").c_str())) g.IdeaBehave(n) = true;

  read("RelVar=", [](const std::string& value) { g.RelVar = value; });
  // The first of these keys has no number, so it is read by itself above and the loop starts at 2.
  // The closing "=" keeps "RelVar=" from matching "RelVar2=".
  for (int n = 2; n <= 10; ++n)
    read(("RelVar" + std::to_string(n) + "=").c_str(),
         [n](const std::string& value) { g.RelVarN(n) = value; });
  read("Independence=", [](const std::string& value) { g.Independence = value; });

  if (read("QuestFreq=", [](const std::string& value) { g.QuestFreq = value; })) {
    trySilently([] {
      const int16_t frequency = g.QuestFreq.toInteger();
      // A frequency of 120, for example, stays in `QuestFreq` but is not passed to the view.
      if (frequency <= 99) view().setQuestionFrequency(frequency);
    });
  }

  read("Ego=", [](const std::string& value) { g.Ego = value; });
  read("Horny=", [](const std::string& value) { g.Horny = value; });
  read("Love=", [](const std::string& value) { g.Love = value; });
  for (int n = 1; n <= 10; ++n)
    read(("Idea" + std::to_string(n) + "Text=").c_str(),
         [n](const std::string& value) { g.IdeaText(n) = value; });
  for (int n = 1; n <= 10; ++n)
    read(("Idea" + std::to_string(n) + "Value=").c_str(),
         [n](const std::string& value) { g.IdeaValue(n) = value; });

  for (int n = 1; n <= 3; ++n)
    read(("MVCat" + std::to_string(n) + "=").c_str(),
         [n](const std::string& value) { g.TrivCat(n) = value; });
}

// Rows 19 to 25: the fonts and colours of the reply and input boxes.
void readFonts() {
  // The apply step is the view call itself, so a view that throws on a value counts as an
  // unreadable key and brings in the shipped value. The other font keys rely on this too.
  read("MorvFont=", [](const std::string& value) { view().setReplyFontName(value); });
  if (read("MorvFontSize=",
           [](const std::string& value) { view().setReplyFontSize(fontSize(value)); })) {
    trySilently([] {
      // Has to come after the stored size, which it overrides for the main reply box. On a screen
      // 720 pixels high the size becomes 9, whatever the settings hold, as long as the key occurs.
      if (screen::sizeInPixels().height() < 800) view().setMainReplyFontSize(9);
    });
  }
  read("MorvFontColor=", [](const std::string& value) { view().setReplyFontColor(whole(value)); });
  read("UserFont=", [](const std::string& value) { view().setInputFontName(value); });
  read("UserFontSize=", [](const std::string& value) { view().setInputFontSize(fontSize(value)); });
  read("UserFontColor=", [](const std::string& value) { view().setInputFontColor(whole(value)); });
}

// Rows 26 to 37: default replies, voices, engine switches, scope, recursion, library.
void readReplies() {
  for (int n = 1; n <= 10; ++n)
    read(("DefaultReply" + std::to_string(n) + "=").c_str(),
         [n](const std::string& value) { g.DefaultReply(n) = value; });
  for (int n = 1; n <= 5; ++n)
    read(("DefaultQReply" + std::to_string(n) + "=").c_str(),
         [n](const std::string& value) { g.DefaultQReply(n) = value; });
  read("DefaultQReplyB1=", [](const std::string& value) { g.DefaultQReplyB1 = value; });
  read("DefaultVoice4=", [](const std::string& value) { g.DefaultVoice4 = value; });
  read("DefaultVoice5=", [](const std::string& value) { g.DefaultVoice5 = value; });
  read("LastWW=", [](const std::string& value) { g.LastWW = value; });
  if (on("FotoliaFirst=True")) g.FotoliaFirst = true;
  // A value runs up to the CR LF with its blanks, so blanks around the host and the partner are
  // trimmed off here.
  read("StockWebHost=", [](const std::string& value) { g.StockWebHost = Trim(value); });
  read("StockPartner=", [](const std::string& value) { g.StockPartner = Trim(value); });

  // The default goes in first, so 5 remains when the key is missing, has no CR LF after it, or has
  // no value that can be applied.
  g.MessageDelay = 5;
  read("MessageDelay=", [](const std::string& value) { g.MessageDelay = integer(value); });
  g.ReturnImmediately = on("ReturnImmediately=True");

  if (on("Suggestible=True")) {
    g.Suggestible = true;
    trySilently([] { view().checkSuggestible(); });
    // The engine is told in a step of its own, so a failing check box does not keep it from being
    // switched.
    trySilently([] { engine::SuggestibleOn(); });
  }

  // Both entries are looked up before either is applied, so the last case can tell that neither is
  // there and choose "Short". With both present "Long" wins, being applied second.
  const bool shortMemory = on("MemoryPriority=Short");
  const bool longMemory = on("MemoryPriority=Long");
  if (shortMemory) {
    g.MemoryType = "Short";
    trySilently([] { view().chooseMemoryPriority(true); });
  }
  if (longMemory) {
    g.MemoryType = "Long";
    trySilently([] { view().chooseMemoryPriority(false); });
  }
  if (!shortMemory && !longMemory) {
    g.MemoryType = "Short";
    trySilently([] { view().chooseMemoryPriority(true); });
  }

  // 333 is used only when the key is missing altogether. When the key occurs but no value can be
  // cut or applied, read() still gives true and `Scope` keeps what it held.
  if (!read("Scope=", [](const std::string& value) { g.Scope = value; })) g.Scope = 333;
  read("Recursion=", [](const std::string& value) { g.Recursion = integer(value); });
  // Catches a stored 0 as well as a `Recursion` that was still 0 because nothing was applied.
  if (g.Recursion == 0) g.Recursion = 1;

  if (!read("ECValue=", [](const std::string& value) { g.ECValue = integer(value); }))
    g.ECValue = 1;
  if (g.ECValue == 0) g.ECValue = 1;
  // Zero has become 1 by now, so only a negative value fails this test: it stays in `ECValue` and
  // the view is not changed.
  if (g.ECValue >= 1) trySilently([] { view().setLibraryMultiplier(g.ECValue); });

  g.WordWeightsOn = on("WordWeights=True");
}

// Rows 38 to 50: dreams, personality autosave, word weights, scene size, generator.
void readDreamsAndGenerator() {
  g.BotFontDreamName = "Arial";
  read("BotFontDreamName=", [](const std::string& value) { g.BotFontDreamName = value; });
  g.BotFontDreamSize = 36.0f;
  read("BotFontDreamSize=", [](const std::string& value) { g.BotFontDreamSize = single(value); });
  g.BotFontDreamBold = on("BotFontDreamBold=True");
  g.BotFontDreamItalic = on("BotFontDreamItalic=True");
  g.BotFontDreamUnderline = on("BotFontDreamUnderline=True");
  // The three parts fall back separately: with only "BotFontDreamColorR=0.5" stored, the other two
  // stay at 1.
  g.BotFontDreamColorR = g.BotFontDreamColorG = g.BotFontDreamColorB = 1.0f;
  read("BotFontDreamColorR=",
       [](const std::string& value) { g.BotFontDreamColorR = single(value); });
  read("BotFontDreamColorG=",
       [](const std::string& value) { g.BotFontDreamColorG = single(value); });
  read("BotFontDreamColorB=",
       [](const std::string& value) { g.BotFontDreamColorB = single(value); });
  // The default path is built from `DataRoot`, which therefore has to be set before ReadSettings
  // runs.
  g.DreamLandImagePath = g.DataRoot + "\\3DMedia\\Textures\\MorvekLand\\DreamBackground7.jpg";
  read("DreamLandImagePath=", [](const std::string& value) { g.DreamLandImagePath = value; });
  g.DreamerType = "O";
  read("DreamerType=", [](const std::string& value) { g.DreamerType = value; });

  g.SavePersonalityValue = 2;
  read("SavePersonalityValue=",
       [](const std::string& value) { g.SavePersonalityValue = integer(value); });
  // Runs whether or not the key occurred, so the view shows the default of 2 as well.
  trySilently([] { view().showAutosaveMinutes(numbers::formatWhole(g.SavePersonalityValue)); });

  g.Weight = 1;
  read("Weight=", [](const std::string& value) { g.Weight = integer(value); });
  // The engine and the slider are set outside the read, so the default weight of 1 reaches them
  // too.
  trySilently([] { engine::SetWW3MultiplierB(g.Weight); });
  trySilently([] { view().setWordWeightSlider(g.Weight); });

  g.SceneSize = 700;
  read("SceneSize=", [](const std::string& value) { g.SceneSize = whole(value); });
  g.NLGRandom = 5;
  read("NLGRandom=", [](const std::string& value) { g.NLGRandom = whole(value); });
  // The default above serves a missing key; this line serves a stored 0, which converts without an
  // error.
  if (g.NLGRandom == 0) g.NLGRandom = 5;

  const bool typed = read("NLGType=", [](const std::string& value) {
    const int32_t type = whole(value);
    // Returning without a throw counts as applied, so for "NLGType=7" the shipped value is not
    // tried and the three options keep their state. "NLGType=2" sets option 2 and clears the
    // others.
    if (type < 1 || type > 3) return;
    g.NLGOption1 = type == 1;
    g.NLGOption2 = type == 2;
    g.NLGOption3 = type == 3;
  });
  // Only for a missing key: a number out of range still leaves `typed` true.
  if (!typed) g.NLGOption1 = true;

  g.NLGScanDepth = 25;
  read("NLGScanDepth=", [](const std::string& value) { g.NLGScanDepth = whole(value); });
  if (on("DoNotShowFullscreenInfo=True")) g.DoNotShowFullscreenInfo = true;
}

}  // namespace

void ReadSettings() {
  // Read first, because the repair and each fallback in read() use it. A shipped file that cannot
  // be read gives an empty text and does not stop the read.
  g_shipped = files::readWhole(shippedDataFolder() + QStringLiteral("/Data/Settings.dat"))
                  .value_or(std::string());
  // The list outlives the call, so without this a second read would report the keys of the first
  // again.
  g_unreadable.clear();
  const settings::Repair repair = settings::repairText(g.SettingsText, g_shipped);
  // text() looks at this global, so the repaired text has to be in place before the first group is
  // read.
  g.SettingsText = repair.text;
  readScene();
  readConversation();
  readDrives();
  readFonts();
  readReplies();
  readDreamsAndGenerator();
  // Built last, because `g_unreadable` is complete only after the last group. An empty message
  // means there is nothing to tell, and no box appears.
  const std::string message = settings::repairMessage(
      text1252::fromQString(QDir::toNativeSeparators(DataPath("Data\\Settings.dat"))), repair,
      g_unreadable);
  if (!message.empty()) MsgBox(message, vbExclamation);
}
