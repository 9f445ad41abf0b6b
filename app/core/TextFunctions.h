// The basic text functions of the program's text handling, on Windows-1252 bytes: letter case,
// searches and replacements with or without regard to case, and trimming of blanks. "Ignoring
// case" means comparing the lower-case forms of the Windows-1252 letters, accented ones included.
#pragma once

#include <string>
#include <string_view>

// The lower-case and upper-case form of one Windows-1252 character; other characters stay.
char LowerChar(char c);
char UpperChar(char c);

std::string LCase(std::string_view text);
std::string UCase(std::string_view text);

// Blanks (the space character only) removed from both ends.
std::string Trim(std::string_view text);

// True when needle occurs in text, letters compared without regard to case. An empty needle
// occurs in every text.
bool ContainsNoCase(std::string_view text, std::string_view needle);

// A letter (of Windows-1252, accented ones included) or a digit: what words are made of.
bool IsWordCharacter(char c);

// True when needle occurs in text as whole words (letter case counts): where its first character
// is a word character the one before it is not, and where its last is one the one after it is not.
// "ok" stands in "ok then." but not in "book", "tell me" in "tell me more" but not in "tell meg".
bool ContainsWords(std::string_view text, std::string_view needle);

// Every non-overlapping occurrence of what, from left to right, replaced by with; replaced text
// is not searched again. An empty what changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
std::string ReplaceAllNoCase(std::string_view text, std::string_view what, std::string_view with);
