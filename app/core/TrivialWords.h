// The three trivial-word lists as arrays of entries: ParseTriv splits a list text at its CR LF
// line ends into the array of that list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Slots of a trivial-word array: a line, or nothing in the slot behind the last line.
using TrivialArray = std::vector<std::optional<std::string>>;

// The entries of a list text: every line closed by CR LF, in text order, then one slot that holds
// nothing. A last line without its CR LF is not an entry; a text without any CR LF gives two slots
// that hold nothing.
TrivialArray TrivialEntries(std::string_view text);

// Replaces the array of list 1, 2 or 3 with the entries of the text; any other number fills none.
void ParseTriv(std::string_view text, int listNumber, TrivialArray& list1, TrivialArray& list2,
               TrivialArray& list3);
