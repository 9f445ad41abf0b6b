// The scorer's speaker checks: whether a text speaks of the speaker ("I", "me", "my") or of
// the one spoken to ("you"), and which comes first. Case-sensitive substring searches.
#pragma once

#include <string_view>

namespace xaro {

bool MessageHasMe(std::string_view text);
bool MessageHasYou(std::string_view text);
bool YouBeforeMe(std::string_view text);
bool MeBeforeYou(std::string_view text);

}  // namespace xaro
