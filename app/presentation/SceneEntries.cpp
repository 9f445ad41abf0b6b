// Rewriting entries of a scene text and writing the current scene file.
#include "presentation/SceneEntries.h"

#include <cctype>

#include "core/Globals.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "presentation/SceneFile.h"

namespace sceneentries {

namespace {

// The length test comes first, so a key running past the end of the text is a mismatch and the
// loop below never reads outside it.
bool keyAt(const std::string& text, size_t at, const std::string& key, bool ignoreCase) {
  if (at + key.size() > text.size()) return false;
  for (size_t i = 0; i < key.size(); ++i) {
    // std::tolower is undefined for negative values, which a plain char can hold for letters
    // outside ASCII, hence the unsigned bytes.
    const auto a = static_cast<unsigned char>(text[at + i]);
    const auto b = static_cast<unsigned char>(key[i]);
    if (ignoreCase ? std::tolower(a) != std::tolower(b) : a != b) return false;
  }
  return true;
}

// This is what keeps "Voice=" from being matched inside a longer word such as "MyVoice=".
bool entryStart(const std::string& text, size_t at) {
  if (at == 0) return true;
  const char before = text[at - 1];
  return before == ';' || before == '\r' || before == '\n' || before == ' ' || before == '\t';
}

// The order is the box number: TriggerKey indexes this table and TriggerFlag splits the same
// numbers at 10, 11 and 12, so both must change together.
const std::array<const char*, kTriggerCount> kTriggerKeys = {
    "Idea1Trig", "Idea2Trig", "Idea3Trig",  "Idea4Trig", "Idea5Trig", "Idea6Trig", "Idea7Trig",
    "Idea8Trig", "Idea9Trig", "Idea10Trig", "LoveTrig",  "EgoTrig",   "LibidoTrig"};

}  // namespace

bool Remove(std::string& text, const std::string& key, bool ignoreCase) {
  bool removed = false;
  size_t at = 0;
  while (at < text.size()) {
    // After an erase `at` stays put, because the following text has slid into that position and
    // still stands at an entry start. Two adjacent entries of one key therefore both go.
    if (!entryStart(text, at) || !keyAt(text, at, key, ignoreCase)) {
      ++at;
      continue;
    }
    const size_t end = text.find(';', at + key.size());
    // With no ";" from here to the end, no later entry can be complete either, so the scan may
    // stop.
    if (end == std::string::npos) break;
    size_t stop = end + 1;
    if (stop < text.size() && text[stop] == '\r') ++stop;
    if (stop < text.size() && text[stop] == '\n') ++stop;
    text.erase(at, stop - at);
    removed = true;
  }
  return removed;
}

void PutFirst(std::string& text, const std::string& key, const std::string& value) {
  // The test runs before the insert, so a refused value leaves the text unchanged.
  if (value.find_first_of(";\r\n") != std::string::npos)
    throw RuntimeError(5, "Invalid procedure call or argument");
  text.insert(0, key + value + ";\r\n");
}

std::string TriggerKey(int box) { return kTriggerKeys.at(static_cast<size_t>(box)); }

bool& TriggerFlag(int box) {
  if (box < 10) return g.IdeaTrigger.at(static_cast<size_t>(box));
  if (box == 10) return g.LoveTrigger;
  if (box == 11) return g.EgoTrigger;
  return g.LibidoTrigger;
}

bool SetTrigger(std::string& text, int box, bool on) {
  // An out-of-range box throws here, before the text or a flag is touched. The "=" added below
  // keeps "Idea1Trig" from matching "Idea10Trig".
  const std::string key = TriggerKey(box);
  // The loader counts a trigger on wherever an "=1" entry stands, so "off" holds only while
  // no such entry is left.
  const bool saysOn = SceneHasKey(text, key + "=1");
  const bool saysOff = SceneHasKey(text, key + "=0");
  // With both "=1" and "=0" present, switching off rewrites the entries while switching on changes
  // nothing. With neither present, even "off" is written out.
  if (on ? saysOn : (saysOff && !saysOn)) return false;
  Remove(text, key + "=");
  PutFirst(text, key + "=", on ? "1" : "0");
  TriggerFlag(box) = on;
  return true;
}

void AssociateVoice(std::string& text, int entry, int modeCount) {
  DissociateVoice(text);
  int number;
  // SAPI 4 numbers count from 1 and SAPI 5 numbers from 0. With modeCount 3, entry 2 becomes SAPI
  // 4 voice 3 and entry 3 becomes SAPI 5 voice 0.
  if (entry + 1 > modeCount) {
    number = entry - modeCount;
    g.XSapi5Voice = static_cast<int16_t>(number);
    g.XSapiVers = 5;
  } else {
    number = entry + 1;
    g.XSapi4Voice = number;
    g.XSapiVers = 4;
  }
  PutFirst(text, "VoiceVers=", entry + 1 > modeCount ? "5" : "4");
  PutFirst(text, "Voice=", std::to_string(number));
}

void DissociateVoice(std::string& text) {
  Remove(text, "Voice=");
  Remove(text, "VoiceVers=");
}

void AssociatePersonality(std::string& text, const std::string& name) {
  DissociatePersonality(text);
  PutFirst(text, "Associated=", name);
}

void DissociatePersonality(std::string& text) { Remove(text, "Associated="); }

bool DissociateSkin(std::string& text) {
  // The lock is tested before either entry is removed, so a refusal leaves skin and hue together.
  if (const auto skin = SceneValue(text, "SkinAssoc=");
      skin && skin->find(',') != std::string::npos)
    return false;
  Remove(text, "SkinAssoc=");
  Remove(text, "SkinHue=");
  return true;
}

void AssociateSkin(std::string& text, const std::string& skin, int hue) {
  Remove(text, "SkinAssoc=");
  Remove(text, "SkinHue=");
  PutFirst(text, "SkinAssoc=", skin);
  PutFirst(text, "SkinHue=", std::to_string(hue));
}

namespace {

QString currentScenePath() {
  const auto path = SceneFileOf(g.CurrentScene.text());
  if (!path) throw RuntimeError(52, "Bad file name or number");
  return *path;
}

}  // namespace

std::string& ReadCurrentScene() {
  g.SceneText = files::readRequired(currentScenePath());
  return g.SceneText;
}

void WriteCurrentScene() {
  // The line end is added to a copy, so `SceneText` itself doesn't gain it.
  std::string written = g.SceneText;
  if (written.size() < 2 || written.compare(written.size() - 2, 2, "\r\n") != 0) written += "\r\n";
  if (auto failure = files::writeWhole(currentScenePath(), written))
    throw RuntimeError(failure->number, failure->description);
}

void EditCurrentScene(const std::function<bool(std::string&)>& edit) {
  // An edit that fails half-way leaves the scene text as the file holds it.
  std::string text = ReadCurrentScene();
  // An edit returning false skips the write, but `SceneText` has by then been reloaded from the
  // file.
  if (!edit(text)) return;
  // WriteCurrentScene takes its content from `SceneText`, so the edited text has to be moved there
  // first.
  g.SceneText = std::move(text);
  WriteCurrentScene();
}

}  // namespace sceneentries
