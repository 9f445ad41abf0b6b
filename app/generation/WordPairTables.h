// The word-pair tables of a personality, built from its memory text: the pair table (".lg1",
// lines "left^right-count"), the start table (".lg2", "first second-count") and the end table
// (".lg3", "words before^last two-count"). A group is normally two words cut at blanks only;
// a count is the number of memory items that contain the two groups joined by one blank,
// letters compared without regard to case. Lines come in the order first met, newest item
// first, and no line is repeated (ignoring case, also as the end of a longer line).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The three tables, numbered as the steps that build them.
enum class WordPairTable { Pair = 1, Start = 2, End = 3 };

// The groups of a text: words taken two by two from its start, each with the blank between
// them; a last single word only when a blank follows it. At most `capacity` groups are kept.
std::vector<std::string> BreakUpSentenceX(std::string_view text, size_t capacity);

// The closing groups of a text: {the one or two words before the last two, the last two words
// with whatever follows them}. Both empty for a text of fewer than three blanks' worth of
// words; the first empty when only two words precede the end.
std::pair<std::string, std::string> BreakUpSentenceXEnd(std::string_view text);

// The memory items a table counts in, newest first: each with "." and "?" made blanks and one
// leading blank removed. The first item that ends up empty ends the list.
std::vector<std::string> GatherMemoryItems(const std::string& memory);

// Builds the table text (lines ending in CR LF, no closing extra line break) from a memory
// text. `onItem` runs after each item of the counting walk with the walk's memory position,
// `onWalkDone` once the walk has ended, before the lines are counted and assembled.
std::string BuildWordPairTable(const std::string& memory, WordPairTable table,
                               const std::function<void(int32_t position)>& onItem = {},
                               const std::function<void()>& onWalkDone = {});
