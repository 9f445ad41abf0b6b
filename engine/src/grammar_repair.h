// Grammar repair and sentence finishing: the pronoun-grammar repair of every final reply, the
// "me and you" repair of the perspective rewriters, first capital and final full stop, and
// the blank clean-up after words have been joined with blanks.
#pragma once

#include <string>

namespace xaro {

// Thirty fixed pronoun and verb repairs, capitals after the first sentence break, and a
// final "." when the sentence holds none.
void FixPronounGrammar(std::string& sentence);

// "me and you" / "I and you" become "you and I", "I." becomes "me.": each repair runs only
// when its text occurs exactly, and then replaces every case variant of it.
void FixMeAndYou(std::string& sentence);

// Upper-cases the first character.
void CapitaliseFirstWord(std::string& sentence);

// Trims the sentence and appends "." unless it ends with "." or holds a "?" anywhere.
void AddFinalStop(std::string& sentence);

// CapitaliseFirstWord's change before the trim, then AddFinalStop.
void FinishSentence(std::string& sentence);

// Trims, keeps only the last blank of a run, and drops one blank before ",", ".", "?", "!".
void CollapseBlanks(std::string& text);

// CollapseBlanks, then joins quote marks (double quotes and apostrophes that are not inside
// a word such as "don't") to the words they enclose.
void NormaliseSpacing(std::string& text);

}  // namespace xaro
