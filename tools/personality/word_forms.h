// The inflected forms of a word: nouns' plurals, verbs' -s, -ed and -ing forms and adjectives'
// -er and -est forms. An exception list's forms stand for the regular ones of their kind
// (bought for buyed, running for runing); a regular form is kept only when a list of known
// words holds it, so "music" gets no "musics" and "beautiful" no "beautifuler".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "wordnet_database.h"

namespace wordforms {

using IsKnown = std::function<bool(const std::string&)>;

// The forms of `base` as a word of `pos`, without `base` itself, in a fixed order.
std::vector<std::string> formsOf(const wordnet::Database& database, wordnet::Pos pos,
                                 const std::string& base, const IsKnown& isKnown);

// The bases of which `word` may be a form in `pos` (candidates: the caller checks them against
// formsOf): the exception lists' bases and the regular suffixes taken off.
std::vector<std::string> candidateBases(const wordnet::Database& database, wordnet::Pos pos,
                                        const std::string& word);

}  // namespace wordforms
