// The scorer's speaker checks: whether a text speaks of the speaker ("I", "me", "my") or of
// the one spoken to ("you", "your"), and which comes first. Case-sensitive, and each form a word
// of its own: "It", "mystery" and "young" name nobody.
#pragma once

#include <cstddef>
#include <string_view>

namespace xaro {

bool MessageHasMe(std::string_view text);
bool MessageHasYou(std::string_view text);
bool YouBeforeMe(std::string_view text);
bool MeBeforeYou(std::string_view text);

// Where the speaker is first named, 1-based (0: nowhere): "I", replaced in turn by each later
// form that occurs (" me ", " me.", " me?", "my", "My").
size_t MePosition(std::string_view text);
// Where `form` ("you" or "You") first stands as a word, or begins "your", "yours", "yourself"
// or "yourselves"; 0 when it does not.
size_t YouPosition(std::string_view text, std::string_view form);

}  // namespace xaro
