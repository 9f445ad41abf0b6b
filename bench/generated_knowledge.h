// Generated small-talk knowledge for the benchmarks of a turn: memories of any number of
// records, with a related-words text over the words they use and the word-weight map the
// program builds from them (every pair of words of three or more letters in a record). Two
// varieties: `kTemplates`, sentences from a few templates over a heavy-tailed vocabulary of
// 3,000 nouns; and `kRealTalk`, sentences of 3 to 20 words of many shapes (statements,
// questions, asides, contractions, numbers) over heavy-tailed vocabularies of 30,000 nouns,
// verbs and adjectives, so that a large memory holds the tens of thousands of distinct words
// real talk does. The same seed gives the same knowledge.
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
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

enum class Variety { kTemplates, kRealTalk };

struct Knowledge {
  std::vector<std::string> records;
  size_t distinctWords = 0;  // distinct words of three or more letters in the memory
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

  // Sentence by sentence as real talk goes: a few shapes of clause joined and varied, over
  // the large vocabularies. Words are made of syllables; the first few hundred of each
  // vocabulary are the common ones.
  std::string TalkSentence() {
    std::string s;
    const auto word = [&s](const std::string& w) {
      if (!s.empty() && s.back() != ' ') s += ' ';
      s += w;
    };
    const auto roll = [this](int percent) {
      return std::uniform_int_distribution<int>(0, 99)(random_) < percent;
    };
    const auto nounPhrase = [&] {
      word(Pick(kDeterminers, random_));
      if (roll(40)) word(Zipf(adjectives_));
      word(Zipf(talkNouns_));
      if (roll(15)) word(std::string(Pick(kPrepositions, random_)) + " the " + Zipf(talkNouns_));
    };
    const auto clause = [&] {
      word(roll(55) ? std::string(Pick(kPronouns, random_)) : Capitalised(Zipf(talkNouns_)));
      if (roll(25)) word(Pick(kAuxiliaries, random_));
      word(Zipf(verbs_));
      nounPhrase();
      if (roll(30)) {
        word(Pick(kPrepositions, random_));
        nounPhrase();
      }
      if (roll(10)) word(std::to_string(std::uniform_int_distribution<int>(2, 2030)(random_)));
    };
    const int shape = std::uniform_int_distribution<int>(0, 9)(random_);
    if (shape <= 1) {
      word(Pick(kQuestionWords, random_));
      word(Pick(kAuxiliaries, random_));
      clause();
      s += '?';
    } else if (shape == 2) {
      word(Pick(kAsides, random_));
      s += ',';
      clause();
      s += '.';
    } else if (shape == 3) {
      clause();
      word(Pick(kConjunctions, random_));
      clause();
      s += roll(20) ? "!" : ".";
    } else if (shape == 4) {
      word(Capitalised(Zipf(adjectives_)));
      s += '!';
    } else {
      clause();
      s += '.';
    }
    s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
  }

  // The knowledge of `recordCount` records; the word-weight map only `withWordWeights` (for
  // a large memory of real talk it is a map of millions of pairs).
  Knowledge Make(size_t recordCount, Variety variety = Variety::kTemplates,
                 bool withWordWeights = true) {
    if (variety == Variety::kRealTalk && talkNouns_.empty()) MakeTalkVocabularies();
    Knowledge k;
    std::set<std::string> used;
    std::unordered_map<std::string, int> pairCounts;
    for (size_t i = 0; i < recordCount; ++i) {
      std::string record = variety == Variety::kRealTalk ? TalkSentence() : Sentence();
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
        if (!withWordWeights) continue;
        for (const std::string& b : words)
          if (a != b) ++pairCounts[a + "-" + b];
      }
      k.records.push_back(std::move(record));
    }
    k.distinctWords = used.size();
    const std::map<std::string, int> pairs(pairCounts.begin(), pairCounts.end());
    pairCounts.clear();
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
  static std::string Capitalised(std::string word) {
    word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
  }

  // A word of `list` by a heavy-tailed choice over its order (Zipf's law, exponent 1).
  const std::string& Zipf(const std::vector<std::string>& list) {
    const double u = std::uniform_real_distribution<double>(0, 1)(random_);
    const size_t i = static_cast<size_t>(std::exp(u * std::log(double(list.size()) + 1))) - 1;
    return list[std::min(i, list.size() - 1)];
  }

  void MakeTalkVocabularies() {
    static const char* onsets[] = {"b",  "c",  "d",  "f",  "g",  "h",  "j",  "k",  "l",  "m",  "n",
                                   "p",  "r",  "s",  "t",  "v",  "w",  "z",  "br", "cl", "dr", "fl",
                                   "gr", "pl", "st", "tr", "sh", "ch", "th", "sp", "qu", ""};
    static const char* vowels[] = {"a", "e", "i", "o", "u", "ea", "ou", "ai", "y"};
    static const char* codas[] = {"", "", "", "n", "r", "s", "t", "l", "m", "ck", "nd", "st"};
    std::set<std::string> seen(nouns_.begin(), nouns_.end());
    const auto make = [&](std::vector<std::string>& list, size_t count, const char* ending) {
      while (list.size() < count) {
        std::string w;
        const int n = std::uniform_int_distribution<int>(1, 3)(random_);
        for (int i = 0; i < n; ++i)
          w += std::string(Pick(onsets, random_)) + Pick(vowels, random_) + Pick(codas, random_);
        w += ending;
        if (w.size() >= 3 && seen.insert(w).second) list.push_back(w);
      }
    };
    talkNouns_.assign(std::begin(kBaseNouns), std::end(kBaseNouns));
    make(talkNouns_, 20000, "");
    verbs_.assign(std::begin(kVerbs), std::end(kVerbs));
    make(verbs_, 6000, "s");
    adjectives_.assign(std::begin(kAdjectives), std::end(kAdjectives));
    make(adjectives_, 4000, "y");
  }

  static constexpr const char* kPronouns[] = {"I",  "you", "we",     "they",   "she",     "he",
                                              "it", "I'm", "you're", "nobody", "everyone"};
  static constexpr const char* kAuxiliaries[] = {"do",     "does",  "can",   "will", "would",
                                                 "should", "don't", "can't", "might"};
  static constexpr const char* kDeterminers[] = {"the",  "a",    "my",    "your", "this",
                                                 "that", "some", "every", "our",  "their"};
  static constexpr const char* kPrepositions[] = {"in",   "on",   "at",    "with",  "about",
                                                  "from", "near", "under", "after", "for"};
  static constexpr const char* kQuestionWords[] = {"why", "how", "when", "where", "what", "who"};
  static constexpr const char* kConjunctions[] = {"and", "but", "because", "so", "while", "or"};
  static constexpr const char* kAsides[] = {"Well",       "Honestly", "You know", "Anyway",
                                            "By the way", "Oh",       "Hmm",      "Actually"};

  std::mt19937 random_;
  std::vector<std::string> nouns_;
  std::vector<std::string> talkNouns_, verbs_, adjectives_;
};

}  // namespace bench
