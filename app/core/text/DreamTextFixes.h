// Text filters for what the character says outside a chat turn: dream sentences told about the
// user instead of to the user and turned into questions where they ask something, and texts
// cleaned for reading aloud.
#pragma once

#include <string>
#include <string_view>

// "yourself", then "your", then "you" (plain substrings, any case) replaced by the user's name,
// "your" by the name and "'s".
std::string ChangeYouForUser(std::string_view text, std::string_view usersName);

// Every "." becomes "?" when the text holds "why", "what", "when", "who", "where" or "how " in
// any case; "I are" becomes "I am" when the text holds "I are" in that case. The argument takes
// the same changes; the fixed text is returned.
std::string FinalDreamOutFixes(std::string& text);

// Every character removed whose lower-case form is not a blank, a letter a-z, a digit, "!",
// "?", "." or ",", or CR or LF; a CR LF that ends a line without a pause of its own (the line's
// last kept character other than a blank is none of "!", "?", "." and ",") gets ", " before
// it, so the voice pauses there too.
std::string OnlyLetters(std::string_view text);
