// The statement scorer: walks the memory records in memory order, drops those that do not
// suit the input or the companion's drives, gives the others a relevance (word matches,
// related words, word weights or word-web pairs, same words, high-relevance words), collects
// those that reach the minimum relevance into the candidate tables and ranks them best first.
// It lets the host service its events for every record and stops early when the host raises
// the abort flag (ForceReturn); with fewer than two candidates in a memory text over 500
// characters it waits for that flag, then offers the last two records of the memory text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace xaro {

// The search's working values, rounded for this search.
struct ScoringValues {
  int minimumRelevance = 0;
  int sameWordValue = 0;
  int relatedWordValue = 0;
};

// The topic `input` (the user's line switched to the companion's perspective) points back to,
// when it tells too little of its own ("is it hard to learn?" after a line about learning the
// guitar: "guitar"); nothing otherwise. Keeps the topic of a line that names one for the lines
// after it.
std::vector<std::string> TopicPointedTo(const std::string& input);

// `input` (the user's line switched to the companion's perspective) with each name the user
// gave before standing as what it names: after "my cat is called mango", "mango is really
// naughty" is about a naughty cat, not about the fruit. The names `input` gives are kept.
std::string WithNamesGiven(const std::string& input);

// A word of when or of how many: the day, a part of it, the week, the month or the year
// ("yesterday", "tonight", "weeks", "june"), or a number ("nine", "20"). It tells when the
// line's thing happened or how much of it there is, not what it is ("he's only nine" is not
// about nine months), and so is never the line's most telling word.
bool TellsWhenOrHowMany(std::string_view word);

// "my brother tom", "your cat pepper": `word`, after a person or a pet (`who`) of someone's
// (`whose`), names them, when the dictionary knows it as no word, or first as a noun.
bool NamesSomeone(std::string_view whose, std::string_view who, std::string_view word);

// The same word, or two forms of one word of four letters or more: the two share their first
// four letters and differ only in an ending ("start", "started"; "hungry", "hunger"; "stop",
// "stopped"), not "plane" and "planet".
bool SameOrFormOf(std::string_view a, std::string_view b);

// A question of how a thing is done, which asks for a way, not about her: "how do you keep slugs
// away" (as the search reads it, "how do i keep slugs away"), and the user's own "how do i cook
// rice"; not "how do you feel about cats" nor "how do you spend your evenings". `lowered` is the
// line as the search reads it, lowered.
bool AsksHowToDo(std::string_view lowered);

// A word of loss or harm ("died", "fired", "accident"): an opening that asks it back of a line
// that does not say it presumes bad news ("Uncle died?" for "i'm going to be an uncle").
bool TellsOfLoss(std::string_view word);

// A verb that can lead another verb's -ing form, which then tells what the line is about:
// "stop" in "they never stop swimming", "gave" in "i gave up smoking".
bool IsLeadingVerb(std::string_view word);

// A verb of the past that tells what happened: "went", "was", "did".
bool ToldInThePast(std::string_view word);

// A word of liking or disliking: "love", "hates", "enjoyed".
bool FeelsAbout(std::string_view word);

// A word that names a person by what they are to someone, or a pet: "grandad", "sisters".
bool NamesPersonOrPet(std::string_view word);

// A person or a pet of someone's: "sister", "boss", "cat"; also a plural of one ("sisters")
// and the words for children ("kids", "children").
bool IsSomeone(std::string_view word);

// Scores the memory for `input` (the user's line switched to the companion's perspective),
// with the words of the `topic` it points back to. Afterwards ranks 0 .. recNumber - 1 of the
// candidate tables hold the candidates, best first. Returns how many of them the search found,
// before any record offered in the place of those it did not find.
int ScoreStatements(std::string input, const ScoringValues& values,
                    const std::vector<std::string>& topic = {});

// The negation clean-up: cuts the text up to "is not", "isn't" or "isnt", takes the previous
// input instead of a line that refuses to talk about something, and drops "you know.".
void StripNegation(std::string& text);

}  // namespace xaro
