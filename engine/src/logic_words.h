// The logic-word answer: answers "what is" and "what are" questions from the related words
// and the personality's word web.
#pragma once

#include <cstdint>

namespace xaro {

// The row of the first logic-word table with the most entries: rows 0 to 35, up to the first
// row whose word is empty; ties keep the earlier row.
int16_t LargestLogicRow();

}  // namespace xaro
