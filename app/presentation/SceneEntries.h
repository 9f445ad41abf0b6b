// Rewriting entries of a scene text: the scene's associations (personality, voice, skin and
// hue) and its thirteen trigger flags. An entry is found by its key
// at the start of an entry (the text's start, or after a ";", a line end or a blank) and is
// removed with its value, its ";" and whatever line end follows it (CR LF, LF, CR or none),
// every entry of the key whatever its value. New entries go first in the text, each followed
// by CR LF, so that every reader, which takes a key's first occurrence, finds them.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace sceneentries {

// Removes every entry of `key` ("Voice="); the key is compared with exact letter case unless
// `ignoreCase`. A key with no ";" after it is not an entry and stays. True when one went.
bool Remove(std::string& text, const std::string& key, bool ignoreCase = false);
// Puts key, value, ";" and CR LF at the start of the text. A value that holds a ";" or a line
// end would make entries of its own: it is refused (run-time error 5).
void PutFirst(std::string& text, const std::string& key, const std::string& value);

// The thirteen trigger flags, in the order of the properties window's boxes: ideas 1 to 10,
// love, ego, libido.
inline constexpr int kTriggerCount = 13;
// The key of trigger box `box` (0 to 12) without its "=": "Idea1Trig" .. "LibidoTrig".
std::string TriggerKey(int box);
// The shared flag of trigger box `box`.
bool& TriggerFlag(int box);
// Sets trigger `box` on or off in the text: nothing changes (and false is returned) when the
// text already says so; otherwise every entry of the key goes and the fresh one is put first.
// The flag follows only when the text changed.
bool SetTrigger(std::string& text, int box, bool on);

// The voice at position `entry` of a voice list that holds `modeCount` SAPI 4 modes first:
// "Voice=" and "VoiceVers=" entries replaced, and the voice globals set to it.
void AssociateVoice(std::string& text, int entry, int modeCount);
void DissociateVoice(std::string& text);
void AssociatePersonality(std::string& text, const std::string& name);
void DissociatePersonality(std::string& text);
// Removes the skin association and its hue; false, and nothing changed, when the associated
// skin is locked (its name holds a ",").
bool DissociateSkin(std::string& text);
// Associates `skin` with hue `hue`: the text then begins with the "SkinHue=" entry followed
// by the "SkinAssoc=" entry. A locked association is replaced like any other.
void AssociateSkin(std::string& text, const std::string& skin, int hue);

// The scene file of the current scene read whole into `SceneText` (run-time error 53 when it
// cannot be read, 52 when the scene's name is refused).
std::string& ReadCurrentScene();
// `SceneText` written as the current scene file's whole content, one line end after its last
// entry (a text that already ends in CR LF gets no second one), replacing the old file in one
// step.
void WriteCurrentScene();
// Reads the current scene, applies `edit` to its text and, when `edit` returns true, makes
// that `SceneText` and writes the file; an edit that throws changes neither.
void EditCurrentScene(const std::function<bool(std::string&)>& edit);

}  // namespace sceneentries
