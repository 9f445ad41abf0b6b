// Parsers that turn texts the host hands over into the engine's working state: the memory
// file text and the skip list of the word-web parse.
#pragma once

#include <optional>
#include <string_view>

namespace xaro {

// Takes a memory file text (memory text, then the trailer line). The trailer is the last one
// in the text, so a user line that quotes it does not cut the memory short. Sets the memory
// text to what stands before the trailer less its last two characters (the line break before
// it) and rebuilds the memory list from the memory text's lines of three or more characters,
// pumping the host's messages after each line. A text without the trailer changes nothing.
void ParseMemoryText(std::string_view memoryFileText);

// The memory text of a memory file text: what stands before its last trailer less the two
// characters before the trailer (the line break of the trailer line); nothing without trailer.
std::optional<std::string_view> MemoryTextBeforeTrailer(std::string_view memoryFileText);

// Fills the skip-list table of the word-web parse from a word list whose lines end with
// CR LF: one entry per line; a last line without a CR is not stored, nor lines beyond the
// table's capacity. An empty entry follows the last one written, so readers, which stop at
// the first empty entry, never see what an earlier, longer list left behind it.
void ParseSkipList(std::string_view listText);

}  // namespace xaro
