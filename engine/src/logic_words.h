// The logic-word answer: answers "what is" and "what are" questions from the related words
// and the personality's word web, with a reply from the statement search behind a prefix
// that names a related word.
#pragma once

#include <cstdint>

namespace xaro {

// Answers the current input when it asks "what is" or "what are": the input loses those
// words, its subject is looked up in the logic-word tables, a related word of the busiest row
// is drawn, and the statement search's reply for the input is put behind "I know that ..."
// in rawReply. Empties both logic answers first; any other input changes nothing else.
void AnswerLogicWords();

// The row of the first logic-word table with the most entries: rows 0 to 35, up to the first
// row whose word is empty; ties keep the earlier row.
int16_t LargestLogicRow();

}  // namespace xaro
