// How the program finds its settings in the settings text. Keys are searched, not parsed: an
// entry is found by its first occurrence that starts a line (at the start of the text or right
// after a line break), without regard to letter case; a value runs from after the key to the
// next CR LF. A value never spans a CR LF, so a name or reply that holds another key's text
// in the middle of its line cannot set that key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace settings {

// Where `entry` first starts a line of `text`; nothing when it never does.
std::optional<size_t> findEntry(std::string_view text, std::string_view entry);

// A switch ("SoundOn=True", "AutoTrig=on"): on when its entry starts a line. Whatever follows
// the entry on its line is not looked at.
bool switchOn(std::string_view text, std::string_view entry);

enum class Found {
  Absent,  // the key does not occur
  Value,   // the key occurs and its value was cut
  Uncut,   // the key occurs on the last line with no CR LF after it: no value can be cut
};

struct Lookup {
  Found found = Found::Absent;
  std::string value;
};

// The value of `key` (the key with its "=", as "UsersName="). It may be empty and may hold
// "=" and single CR or LF characters; only a CR LF pair ends it.
Lookup lookUp(std::string_view text, std::string_view key);

}  // namespace settings
