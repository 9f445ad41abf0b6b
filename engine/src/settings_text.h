// The engine's side of the settings text: the key=value lines, separated by line breaks,
// from which the engine takes its tuning values, drives, default replies and switches, and
// the text of the keys it writes back.
//
// A key is found only where it starts a line (at the start of the text or right after a CR
// or LF), so a value that holds another key's text ("DefaultReply1=Love=9") never sets that
// key. A value runs from behind the key up to the next CR; a key with no CR after it has an
// empty value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace xaro {

// The value of the first line that starts with `key` ("=" included), or nothing when no line
// does.
std::optional<std::string_view> SettingsValue(std::string_view text, std::string_view key);

// True when a line starts with `key`.
bool HasSettingsKey(std::string_view text, std::string_view key);

// Applies the engine's keys of the settings text to the engine state. Values whose keys are
// missing keep what they held, except memory priority and word weights, which every
// application sets.
void ApplySettingsText(std::string_view text);

// The engine's keys as SaveXaroSettings writes them, lines ended by CR LF, then one empty line.
std::string BuildSettingsText();

// The LoadFiles steps: reads the settings file, the part-of-speech dictionary and the three
// trivial-word lists and applies the keys; an empty path ends it with a message.
void LoadSettingsFiles(const std::string& settingsPath, const std::string& dictionaryPath,
                       const std::string& trivialPath1, const std::string& trivialPath2,
                       const std::string& trivialPath3);

// Writes BuildSettingsText() to the file, replacing it atomically; a failure is reported in a
// message box.
void SaveSettingsFile(const std::string& path);

}  // namespace xaro
