// The word-web parse: derives related words from a memory text. For every pair of words of a
// record it counts the records of the whole text that hold both; a pair found in more records
// than a threshold relates the two words in the parse result (a related-words text). The host
// starts it, watches its progress and may stop it from its own window handlers, which run
// inside the parse through the message pump.
#pragma once

#include <cstdint>
#include <string>

namespace xaro {

// Runs the parse on the calling thread, unless one is running already (then shows the
// "already active" message and returns).
void StartDT3Parse(const std::string& memoryFileText, const std::string& skipListText,
                   int16_t threshold);

// The parse itself: the memory file text (memory text followed by its trailer line), the
// skip-list text (one word pattern a line) and the threshold.
void ParseDT3(const std::string& memoryFileText, const std::string& skipListText,
              int16_t threshold);

// The record before `cursor` in the parse text (moving the cursor to its start), or empty.
std::string PreviousDT3Record(int32_t& cursor);

// The record that ends at the first blank line at or after `cursor` (moving the cursor to
// the record's start), or empty.
std::string TakeDT3Record(int32_t& cursor);

// Pairs the words of one record (see ParseDT3).
void ParseDT3Record(const std::string& record, int16_t threshold);

// Relates the two words of "word1=word2" to each other in the parse result.
void AddDT3Relation(const std::string& relation);

}  // namespace xaro
