// The line-break clean-up of the rule and spelling list files: CR CR becomes CR, then LF LF
// becomes LF, then CR LF CR LF becomes CR LF, each in one left-to-right pass, so a longer run is
// only shortened.
#pragma once

#include <string>
#include <string_view>

std::string LineBreakCleanUp(std::string_view text);
