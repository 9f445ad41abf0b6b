// What the start makes of a settings file that is damaged: cut short, emptied, filled with
// something else, or holding a value no user could have meant. The user's file is never
// trusted to be whole: every key the shipped settings hold and the file lacks takes its
// shipped value, a scene, personality or skin named by nothing takes the shipped one, and a
// value longer than any name or line a user could mean is cut. The program then starts as
// shipped for those keys, says once which keys of which file it replaced, and its next save
// writes only values the start could use.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/DataPaths.h"

namespace settings {

// The longest value of a key that names something (a scene, a personality, a person, a font)
// and of any other key (a line of text, a number, a path).
inline constexpr size_t kLongestName = paths::kLongestName;
inline constexpr size_t kLongestLine = 1000;
// The longest free text read from a file (a preset's or a personality's note, the intro): a few
// pages, which a text box lays out at once.
inline constexpr size_t kLongestText = 16384;

struct Repair {
  std::string text;                  // the settings text to start with
  std::vector<std::string> missing;  // keys that took their shipped value
  std::vector<std::string> cut;      // keys whose value was cut to its longest
};

// `text` with its line ends made CR LF, a line break after its last value (so that value
// counts), every over-long value cut, and the shipped value of each key of `shipped` that `text`
// lacks (or whose value names nothing, for the keys that must name a file). Keys are written
// without "=".
Repair repairText(std::string_view text, std::string_view shipped);

// The one message that tells the user what was replaced in `file`; empty when nothing was.
// `unreadable` are keys whose value could not be read as what it stands for.
std::string repairMessage(const std::string& file, const Repair& repair,
                          const std::vector<std::string>& unreadable);

// `value` of `key` in a scene, skin or profile file, cut to `longest` characters (a line's
// length unless told otherwise) when longer; the first cut of each key of each file kind is
// told on standard error, not every time it is read.
std::string boundedValue(std::string value, std::string_view fileKind, std::string_view key,
                         size_t longest = kLongestLine);

// The value of `key` (with its "=") in `shipped`, or nothing.
std::string shippedValue(std::string_view shipped, std::string_view key);

}  // namespace settings
