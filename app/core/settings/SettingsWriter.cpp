// The settings file, row by row in the order its readers expect.
#include "core/settings/SettingsWriter.h"

#include <algorithm>
#include <cmath>

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/Views.h"
#include "core/settings/LastRawOutMessages.h"
#include "platform/AudioSystem.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

namespace settingswriter {
namespace {

// The function-local static is built on first use, so the setter may run at any point of start-up.
// The slot is empty until then, which is why SaveSettings tests it before calling.
std::function<void()>& characterSettingsSaver() {
  static std::function<void()> save;
  return save;
}

// The program's own output volume in the wave-out form: each channel 0 to 65535.
std::optional<uint32_t> programVolume() {
  auto channel = [](int percent) {
    // The clamp keeps the result within 16 bits, so one channel cannot spill into the other's
    // half. For example 50 percent gives 32767.5, which rounds to 32768, and 130 percent counts as
    // 100 and gives 65535.
    return static_cast<uint32_t>(std::lround(std::clamp(percent, 0, 100) / 100.0 * 65535.0));
  };
  // Left goes into the low word and right into the high word: left 100 and right 50 percent pack
  // to 0x8000FFFF. The MasterVolume row relies on this order.
  return channel(platform::applicationVolumeLeft()) |
         (channel(platform::applicationVolumeRight()) << 16);
}

std::function<std::optional<uint32_t>()>& volumeQuery() {
  static std::function<std::optional<uint32_t>()> query = programVolume;
  return query;
}

}  // namespace

// Replaces any saver set before; passing an empty function switches the character step of
// SaveSettings off again.
void setCharacterSettingsSaver(std::function<void()> save) {
  characterSettingsSaver() = std::move(save);
}

void setVolumeQuery(std::function<std::optional<uint32_t>()> query) {
  // An empty query brings back the program's own volume, so the slot never becomes empty through
  // this setter.
  volumeQuery() = query ? std::move(query) : programVolume;
}

}  // namespace settingswriter

namespace {

const char* trueFalse(bool on) { return on ? "True" : "False"; }

// The format has no escape for a line break: a value that held one would end its line early
// and could slip in a line of another key, so line breaks are left out of every value.
std::string withoutLineBreaks(std::string value) {
  // The parts on either side of a break are joined with nothing between them: "one", CR LF, "two"
  // is saved as "onetwo".
  std::erase_if(value, [](char c) { return c == '\r' || c == '\n'; });
  return value;
}

// Builds the settings text step by step; `step` decides what a failing step does.
class SettingsText {
 public:
  // The function receives a row number and a body. The bodies hold references to locals of line
  // and lineWhen, so it must run them before it returns and must not keep them for later.
  explicit SettingsText(std::function<void(int, const std::function<void()>&)> step)
      : step_(std::move(step)) {}

  // Row `row`: "key=value" from `value`, evaluated inside the step.
  void line(int row, const std::string& key, const std::function<std::string()>& value) {
    // The whole row is put together before it is appended, so a value that throws leaves the text
    // as it was, with no half-written row.
    step_(row, [&] { text_ += key + "=" + withoutLineBreaks(value()) + "\r\n"; });
  }
  // A line written only when `on` holds: the fixed entry `entry`.
  void lineWhen(int row, const std::function<bool()>& on, const std::string& entry) {
    // Stays false when the condition throws and the step lets the run go on, so a row whose
    // condition could not be read is left out.
    bool write = false;
    step_(row, [&] { write = on(); });
    // The entry is appended as it stands, without the line break filter, so callers that put free
    // text into it must filter it themselves. A row left out is not the same as "False": when the
    // settings are repaired at the next start, a missing key takes the shipped value if the
    // shipped settings hold one.
    if (write) step_(row, [&] { text_ += entry + "\r\n"; });
  }
  std::string& text() { return text_; }

 private:
  std::function<void(int, const std::function<void()>&)> step_;
  std::string text_;
};

// The number given with a row only labels its step and does not place it; the order of the calls
// decides the order in the file. Several rows may share one number.
void buildRows(SettingsText& out) {
  out.line(1, "SceneUI", [] { return g.CurrentScene.text(); });
  out.line(2, "Personality", [] { return g.CurrentPersonality; });
  out.line(3, "Skin", [] { return g.CurrentSkin; });
  // The flag wins over the stored learning value: while it is on, the row reads "1" whatever
  // g.Learning holds.
  out.line(4, "Learning", [] { return g.LearningModeOne ? std::string("1") : g.Learning.text(); });
  out.line(5, "Teaching", [] { return trueFalse(g.Teaching); });
  out.line(6, "UsersName", [] { return g.UsersName.text(); });
  out.line(7, "BotsName", [] { return g.BotsName.text(); });
  out.lineWhen(
      8, [] { return g.OrthrusOn; }, "OrthrusOn=True");
  out.lineWhen(
      9, [] { return g.ChimeraOn; }, "ChimeraOn=True");
  out.lineWhen(
      10, [] { return g.OuroborusOn; }, "OuroborusOn=True");
  out.line(11, "SecsBtwnComments", [] { return g.SecsBtwnComments.text(); });
  out.line(12, "AutoTrig", [] { return std::string(g.AutoTrig ? "on" : "off"); });
  out.line(13, "XSapi4Voice", [] { return g.XSapi4Voice.text(); });
  out.line(14, "XSapi5Voice", [] { return numbers::formatWhole(g.XSapi5Voice); });
  out.line(15, "XSapiVers", [] { return g.XSapiVers.text(); });
  out.line(16, "USapi4Voice", [] { return g.USapi4Voice.text(); });
  out.line(17, "USapi5Voice", [] { return g.USapi5Voice.text(); });
  out.line(18, "USapiVers", [] { return g.USapiVers.text(); });
  out.line(19, "Elaborate", [] { return g.Elaborate; });
  out.line(20, "Talkative", [] { return trueFalse(g.Talkative); });
  out.line(21, "ChatWithUserVoice", [] { return trueFalse(g.ChatWithUserVoice); });

  out.lineWhen(
      22, [] { return g.LibidoBehave; }, "LibidoBehave=True");
  out.lineWhen(
      22, [] { return g.EgoBehave; }, "EgoBehave=True");
  out.lineWhen(
      22, [] { return g.LoveBehave; }, "LoveBehave=True");
  for (int n = 1; n <= 10; ++n)
    out.lineWhen(
        22, [n] { return g.IdeaBehave(n); }, "Idea" + std::to_string(n) + "Behave=True");
  out.line(23, "Ego", [] { return g.Ego.text(); });
  out.line(23, "Horny", [] { return g.Horny.text(); });
  out.line(23, "Love", [] { return g.Love.text(); });
  for (int n = 1; n <= 10; ++n)
    out.line(24, "Idea" + std::to_string(n) + "Value", [n] { return g.IdeaValue(n).text(); });
  for (int n = 1; n <= 10; ++n)
    out.line(25, "Idea" + std::to_string(n) + "Text", [n] { return g.IdeaText(n).text(); });
  out.line(26, "RelVar", [] { return g.RelVar.text(); });
  // Counting starts at 2 because the first of these values has the key without a number, written
  // just above.
  for (int n = 2; n <= 10; ++n)
    out.line(26, "RelVar" + std::to_string(n), [n] { return g.RelVarN(n).text(); });
  out.line(27, "QuestFreq", [] { return g.QuestFreq.text(); });
  out.line(28, "Independence", [] { return g.Independence.text(); });
  out.line(29, "MasterRel", [] { return g.RelVar2.text(); });
  // The same global as the RelVar row, saved under a second key, so a change to how it is stored
  // or formatted affects both rows.
  out.line(30, "MinimumRel", [] { return g.RelVar.text(); });
  out.line(31, "SameWord", [] { return g.RelVar3.text(); });
  out.line(32, "RelatedWord", [] { return g.RelVar10.text(); });
  for (int n = 1; n <= 3; ++n)
    out.line(33, "TrivCat" + std::to_string(n), [n] { return g.TrivCat(n).text(); });
  for (int n = 1; n <= 3; ++n)
    out.line(34, "MVCat" + std::to_string(n), [n] { return g.TrivCat(n).text(); });
  // The short form is written for these two memory types only; any other type adds no row here.
  // Row 57 writes the same key once more with the type's own text.
  out.lineWhen(
      35, [] { return g.MemoryType == "Short"; }, "MemoryPriority=shrt");
  out.lineWhen(
      35, [] { return g.MemoryType == "Long"; }, "MemoryPriority=long");
  out.lineWhen(
      36, [] { return g.MindTweakActivated.isNumber() && g.MindTweakActivated.equals(1); },
      "MindTweak=1");

  // One pass per font, with five rows counted up from the given number: 37 to 41 for the reply
  // font and 42 to 46 for the input font. The default replies and voices below use 43 to 46 as
  // well, so a step number in that range does not identify the key by itself.
  for (const auto& [prefix, row, box] : {std::tuple{"Morv", 37, &SettingsView::replyFont},
                                         std::tuple{"User", 42, &SettingsView::inputFont}}) {
    const std::string key(prefix);
    // Keeps its own copy of the member pointer and asks the view only when called, so each row
    // fetches the font inside its own step and a failure there costs that row alone.
    auto font = [box = box] { return (views::settings().*box)(); };
    out.line(row, key + "Font", [font] { return font().name; });
    out.line(row + 1, key + "FontSize", [font] { return numbers::formatFixedPoint(font().size); });
    out.line(row + 2, key + "FontBold", [font] { return trueFalse(font().bold); });
    out.line(row + 3, key + "FontItalic", [font] { return trueFalse(font().italic); });
    out.line(row + 4, key + "FontColor", [font] { return numbers::formatWhole(font().color); });
  }

  for (int n = 1; n <= 10; ++n)
    out.line(43, "DefaultReply" + std::to_string(n), [n] { return g.DefaultReply(n); });
  for (int n = 1; n <= 5; ++n)
    out.line(44, "DefaultQReply" + std::to_string(n), [n] { return g.DefaultQReply(n); });
  out.line(45, "DefaultQReplyB1", [] { return g.DefaultQReplyB1; });
  out.line(46, "DefaultVoice4", [] { return g.DefaultVoice4.text(); });
  out.line(47, "DefaultVoice5", [] { return g.DefaultVoice5.text(); });
  out.line(48, "MasterVolume", [] {
    std::optional<uint32_t> volume;
    if (settingswriter::volumeQuery()) volume = settingswriter::volumeQuery()();
    // Only the low word is saved, which is the left channel in the program's own query: left 50
    // and right 100 percent give 32768. A query that has no answer is saved as 0.
    return numbers::formatWhole(volume.value_or(0) & 0xFFFF);
  });
  out.line(49, "SoundOn", [] { return trueFalse(g.SoundOn); });
  // Saves the current run number plus one and leaves the global alone, so saving twice in one run
  // writes the same number: run 7 gives 8 both times. At 32767 it raises an overflow error, which
  // keeps the saved number within 16 bits.
  out.line(50, "RunNum", [] {
    const int16_t runs = g.RunNumber.toInteger();
    if (runs == 32767) throw RuntimeError(6, "Overflow");
    return numbers::formatWhole(runs + 1);
  });
  out.line(51, "Intro", [] { return trueFalse(g.ShowIntro); });
  out.line(52, "VistaPain", [] { return trueFalse(g.VistaPain); });
  out.line(53, "UseCPPEngine", [] { return trueFalse(g.UseCPPEngine); });
  out.lineWhen(
      54, [] { return g.SwitchChars; }, "SwitchChars=True");
  out.lineWhen(
      55, [] { return g.WordWeightsOn; }, "WordWeights=True");
  // The entry is an argument, so it is built before lineWhen starts and outside any step, even
  // when the condition then drops the row.
  out.lineWhen(
      56, [] { return !g.LastWW.empty(); }, "LastWW=" + withoutLineBreaks(g.LastWW));
  out.line(57, "MemoryPriority", [] { return g.MemoryType; });
  out.lineWhen(
      58, [] { return true; }, "38FirstOver=True");
  out.line(59, "Scope", [] { return g.Scope.text(); });
  out.line(60, "Recursion", [] { return numbers::formatWhole(g.Recursion); });
  out.line(61, "CurrentFractal", [] { return numbers::formatWhole(g.CurrentFractal); });
  // The multithread box of a window never opened in this run is unchecked.
  out.lineWhen(
      62, [] { return !views::settings().multithreadedChecked(); }, "MultiThreaded=False");
  out.line(63, "DizevirEdodOn", [] { return trueFalse(g.DizevirEdodOn); });
  out.lineWhen(
      64, [] { return g.Suggestible; }, "Suggestible=True");
  out.line(65, "ECValue", [] { return numbers::formatWhole(g.ECValue); });
  out.lineWhen(
      66, [] { return g.FotoliaFirst; }, "FotoliaFirst=True");
  out.line(67, "MessageDelay", [] { return numbers::formatWhole(g.MessageDelay); });
  out.lineWhen(
      68, [] { return g.ReturnImmediately; }, "ReturnImmediately=True");
  out.line(69, "BotFontDreamName", [] { return g.BotFontDreamName; });
  out.line(70, "BotFontDreamSize", [] { return numbers::formatSingle(g.BotFontDreamSize); });
  out.line(71, "BotFontDreamBold", [] { return trueFalse(g.BotFontDreamBold); });
  out.line(71, "BotFontDreamItalic", [] { return trueFalse(g.BotFontDreamItalic); });
  out.line(71, "BotFontDreamUnderline", [] { return trueFalse(g.BotFontDreamUnderline); });
  out.line(72, "BotFontDreamColorR", [] { return numbers::formatSingle(g.BotFontDreamColorR); });
  out.line(72, "BotFontDreamColorG", [] { return numbers::formatSingle(g.BotFontDreamColorG); });
  out.line(72, "BotFontDreamColorB", [] { return numbers::formatSingle(g.BotFontDreamColorB); });
  out.line(73, "DreamLandImagePath", [] { return g.DreamLandImagePath; });
  // This row also changes the global: a type other than "O" or "P", an empty one included, becomes
  // "O" in memory as well as in the text. Merely building the text has this effect too.
  out.line(74, "DreamerType", [] {
    if (g.DreamerType != "O" && g.DreamerType != "P") g.DreamerType = "O";
    return g.DreamerType;
  });
  out.line(75, "Weight", [] { return numbers::formatWhole(g.Weight); });
  out.line(76, "SavePersonalityValue", [] { return numbers::formatWhole(g.SavePersonalityValue); });
  out.line(77, "NLGRandom", [] { return numbers::formatWhole(g.NLGRandom); });
  // The tests run in order and the last one that holds wins: with options 2 and 3 both on the row
  // reads 3, and with none on it reads 1.
  out.line(78, "NLGType", [] {
    int type = 1;
    if (g.NLGOption1) type = 1;
    if (g.NLGOption2) type = 2;
    if (g.NLGOption3) type = 3;
    return numbers::formatWhole(type);
  });
  out.line(79, "NLGScanDepth", [] { return numbers::formatWhole(g.NLGScanDepth); });
  out.line(80, "DoNotShowFullscreenInfo", [] { return trueFalse(g.DoNotShowFullscreenInfo); });
  out.line(81, "SceneSize",
           [] { return numbers::formatWhole(views::settings().sceneSizeSlider()); });
  // An empty host or partner adds no row, instead of a key with nothing after it.
  out.lineWhen(
      82, [] { return !g.StockWebHost.empty(); },
      "StockWebHost=" + withoutLineBreaks(g.StockWebHost));
  out.lineWhen(
      83, [] { return !g.StockPartner.empty(); },
      "StockPartner=" + withoutLineBreaks(g.StockPartner));
}

}  // namespace

// Gives the same rows as SaveSettings without touching the file. Each step runs unguarded here, so
// the first value that throws ends the build and the error reaches the caller.
std::string BuildSettingsText() {
  SettingsText out([](int, const std::function<void()>& step) { step(); });
  buildRows(out);
  return out.text() + "\r\n";
}

// The order is the character settings, then the rows, then the file, then the last raw messages.
void SaveSettings() {
  const errorreport::Steps step("Module1", "SaveSettings");
  step(90, [] {
    if (g.Character3DOn && settingswriter::characterSettingsSaver())
      settingswriter::characterSettingsSaver()();
  });
  // Holds the step runner by reference, which is sound because the runner is declared first and
  // outlives this object.
  SettingsText out([&step](int row, const std::function<void()>& body) { step(row, body); });
  buildRows(out);
  // The text is complete in memory before the file is touched. The extra line break ends it with
  // an empty line, as in BuildSettingsText, and the two must stay alike.
  const std::string text = out.text() + "\r\n";
  // files::writeWhole returns its failure as a value; throwing it as a RuntimeError lets the step
  // runner treat a failed write like a failed row.
  step(91, [&text] {
    if (auto failure = files::writeWhole(DataPath("Data\\Settings.dat"), text))
      throw RuntimeError(failure->number, failure->description);
  });
  // Runs outside the steps, so whatever it throws goes straight to the caller, after the settings
  // step is over.
  SaveLastRawOutMessages();
}
