// The memory record cursor: walks the memory text backwards one record at a time. The
// cursor is the 1-based character position kept in the state's memoryPosition; the reply
// fallback, the statement scorer, the spelling clean-up and the part-of-speech batch share it.
#pragma once

#include <string>

namespace xaro {

// The record before the record that holds the cursor, with the cursor moved to that record's
// start; the empty text when there is none. Called again and again from the memory text's
// length, it returns the records from the end towards the start; the first record is returned
// only when it has two characters or more.
std::string GetMemoryRecordAt();

}  // namespace xaro
