// The final shape of a line before it is shown: capital letter and closing period for a reply,
// a capital for a name, and the re-spacing of a sentence rebuilt word by word. Each procedure
// rewrites its text in place; an empty text stays empty.
#pragma once

#include <string>

// Upper-cases the first character and closes the text with AddPeriod.
void FormatOutMessage(std::string& text);

// Trims blanks from both ends and appends "." unless the text then ends in "." or holds a "?"
// anywhere. A text of blanks only becomes ".".
void AddPeriod(std::string& text);

// Upper-cases the first character; the rest is not touched.
void Capitalise(std::string& text);

// Trims the text, shrinks runs of blanks to one, drops blanks before ",", ".", "?" and "!", and
// drops the blank just inside a pair of quote marks (double quotes, or apostrophes that do not
// stand between two lower-case letters or digits).
void RemoveUnwantedSpaces(std::string& text);
