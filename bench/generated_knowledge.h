// Generated small-talk knowledge for the benchmarks of a turn: memories of any number of
// records (sentences from a few templates over a heavy-tailed vocabulary of 3,000 nouns, as
// in real talk), with a related-words text over the words they use and the word-weight map
// the program builds from them (every pair of words of three or more letters in a record).
// The same seed gives the same knowledge.
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace bench {

inline const char* kSubjects[] = {
    "I",           "You",       "My sister",    "The old man",     "Our neighbour",
    "The teacher", "My friend", "Your brother", "The little girl", "Everyone",
    "The doctor",  "My mother", "His father",   "The children"};
inline const char* kVerbs[] = {"likes",   "loves",   "hates",  "sees",   "finds", "buys",
                               "sells",   "paints",  "reads",  "writes", "cooks", "eats",
                               "drinks",  "watches", "keeps",  "wants",  "needs", "remembers",
                               "forgets", "carries", "brings", "takes",  "makes", "builds",
                               "breaks",  "fixes",   "cleans", "visits", "calls", "meets"};
inline const char* kAdjectives[] = {"red",   "green", "blue",  "old",   "new",    "small", "big",
                                    "happy", "sad",   "quiet", "noisy", "warm",   "cold",  "bright",
                                    "dark",  "soft",  "hard",  "sweet", "bitter", "fresh"};
inline const char* kPlaces[] = {"park",   "kitchen", "market", "station", "library",
                                "forest", "beach",   "office", "village", "garden"};
inline const char* kBaseNouns[] = {
    "apple", "book",  "garden", "river",  "house", "car",    "song", "letter", "picture", "window",
    "dog",   "cat",   "bread",  "coffee", "tea",   "flower", "tree", "road",   "city",    "school",
    "phone", "music", "story",  "game",   "ship",  "train",  "cake", "shirt",  "hat",     "lamp"};

template <size_t N>
const char* Pick(const char* const (&list)[N], std::mt19937& random) {
  return list[std::uniform_int_distribution<size_t>(0, N - 1)(random)];
}

struct Knowledge {
  std::vector<std::string> records;
  std::string memory;        // records separated by CR LF CR LF
  std::string relatedWords;  // the .dt2 text
  std::string wordWeights;   // the word-weight map, lines ended by CR CR LF
};

class Generator {
 public:
  Generator() : random_(7) {
    nouns_.assign(std::begin(kBaseNouns), std::end(kBaseNouns));
    const char* syllables[] = {"ba", "ko", "ri", "ta", "me", "lo", "su", "ne", "pi", "ra",
                               "do", "vi", "ka", "mo", "te", "li", "fa", "go", "hu", "ze"};
    std::set<std::string> seen(nouns_.begin(), nouns_.end());
    while (nouns_.size() < 3000) {
      std::string word;
      const int n = std::uniform_int_distribution<int>(2, 3)(random_);
      for (int i = 0; i < n; ++i) word += Pick(syllables, random_);
      if (seen.insert(word).second) nouns_.push_back(word);
    }
  }

  // A noun, the common ones far more often (a heavy-tailed choice, as in real talk).
  const std::string& Noun() {
    if (std::uniform_real_distribution<double>(0, 1)(random_) < 0.5) {
      const double u = std::uniform_real_distribution<double>(0, 1)(random_);
      const size_t i = static_cast<size_t>(std::pow(1.0 - u, -1.0 / 1.1)) - 1;
      return nouns_[std::min(i, nouns_.size() - 1)];
    }
    return nouns_[std::uniform_int_distribution<size_t>(0, nouns_.size() - 1)(random_)];
  }

  std::string Sentence() {
    std::string lower = Pick(kSubjects, random_);
    if (lower != "I") lower[0] = static_cast<char>(std::tolower(lower[0]));
    switch (std::uniform_int_distribution<int>(0, 3)(random_)) {
      case 0:
        return std::string(Pick(kSubjects, random_)) + " " + Pick(kVerbs, random_) + " the " +
               Pick(kAdjectives, random_) + " " + Noun() + " in the " + Pick(kPlaces, random_) +
               ".";
      case 1:
        return std::string(Pick(kSubjects, random_)) + " " + Pick(kVerbs, random_) + " a " +
               Noun() + " and a " + Noun() + ".";
      case 2: return "Do you think the " + Noun() + " is " + Pick(kAdjectives, random_) + "?";
      default:
        return "When " + lower + " " + Pick(kVerbs, random_) + " the " + Noun() + ", " + lower +
               " " + Pick(kVerbs, random_) + " " + Noun() + " too.";
    }
  }

  Knowledge Make(size_t recordCount) {
    Knowledge k;
    std::set<std::string> used;
    std::map<std::string, int> pairs;
    for (size_t i = 0; i < recordCount; ++i) {
      std::string record = Sentence();
      k.memory += record + "\r\n\r\n";
      // The program's word-weight map: every pair of words of three or more characters.
      std::vector<std::string> words;
      std::string word;
      for (const char c : record + " ") {
        if (std::isalpha(static_cast<unsigned char>(c))) {
          word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
          if (word.size() >= 3) words.push_back(word);
          word.clear();
        }
      }
      for (const std::string& a : words) {
        used.insert(a);
        for (const std::string& b : words)
          if (a != b) ++pairs[a + "-" + b];
      }
      k.records.push_back(std::move(record));
    }
    k.wordWeights = " 1\r\r\n";  // the map's first line: the empty item
    for (const auto& [item, count] : pairs)
      k.wordWeights += item + " " + std::to_string(count) + "\r\r\n";
    // Related words for every word the memory uses: a few other words of the memory.
    const std::vector<std::string> vocabulary(used.begin(), used.end());
    for (const std::string& w : vocabulary) {
      k.relatedWords += "%" + w + "{|";
      const int n = std::uniform_int_distribution<int>(2, 6)(random_);
      for (int i = 0; i < n; ++i)
        k.relatedWords +=
            vocabulary[std::uniform_int_distribution<size_t>(0, vocabulary.size() - 1)(random_)] +
            "|";
      k.relatedWords += "\r\n";
    }
    k.relatedWords += "\r\n";
    return k;
  }

 private:
  std::mt19937 random_;
  std::vector<std::string> nouns_;
};

}  // namespace bench
