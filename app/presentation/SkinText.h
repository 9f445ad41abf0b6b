// Reading a skin file's text: a key (with its "=") is found case-insensitively at its first
// occurrence, wherever it stands in a line, and its value runs to the next CR LF, untrimmed.
// The skin loader and the layouts of the skinned windows read their keys through these.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace skintext {

// The value of `key` in a skin text; nothing when absent. A key without a CR LF after it has
// no value that can be cut (a run-time error).
std::optional<std::string> skinValue(const std::string& text, const std::string& key);

// The value of `key` as a single-precision number; nothing when absent. A value that is not
// a number, an empty one included, is a run-time error (13, type mismatch).
std::optional<float> skinNumber(const std::string& text, const std::string& key);

// The value of `key` as a 16-bit whole number, halves to the even neighbour; nothing when
// absent. Not a number: error 13; outside -32768..32767: error 6 (overflow).
std::optional<int16_t> skinWhole(const std::string& text, const std::string& key);

// Whether the skin text holds `text` anywhere, letter case ignored.
bool skinContains(const std::string& text, const std::string& wanted);

}  // namespace skintext
