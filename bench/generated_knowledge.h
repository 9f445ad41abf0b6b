// Generated small-talk knowledge for the benchmarks of a turn: memories of any number of
// records, with a related-words text over the words they use and the word-weight map the
// program builds from them (every pair of words of three or more letters in a record). Two
// varieties: `kTemplates`, sentences from a few templates over the 3,000 commonest nouns of
// the shipped personality's vocabulary; and `kRealTalk`, talk grown from the shipped
// personality's own records (the built default data root's memory): each record is one of
// hers, or two of them, with many of its content words exchanged for other words of the
// same part of speech and ending from her related words' everyday vocabulary (the words she
// uses most, most often), so that the sentences read as ordinary talk and a large memory holds
// the tens of thousands of distinct words real talk does. Real talk's related words are the
// shipped personality's own, which hold a row for every word it uses. The same seed gives the
// same knowledge.
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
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

inline std::string ReadDataFile(const std::string& relative) {
  std::ifstream in(std::string(MORVEK_DEFAULT_DATA) + "/" + relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shipped personality's records and vocabulary, read from the built default data root.
class ShippedTalk {
 public:
  std::vector<std::string> records;  // her memory's records, counters taken off
  std::string relatedWords;          // her .dt2 text
  // The words that may stand for each other: the same part of speech and the same ending,
  // each list her most used words first (by use), then the rest of her vocabulary.
  std::vector<std::vector<std::string>> groups;
  std::unordered_map<std::string, size_t> groupOf;  // a replaceable word's group
  std::map<std::string, size_t> groupByKind;        // "flags/ending" to its group

  ShippedTalk() {
    const std::string memory = ReadDataFile("Personalities/Mira.mem");
    for (size_t at = 0; at < memory.size();) {
      size_t end = memory.find("\r\n\r\n", at);
      if (end == std::string::npos) end = memory.size();
      std::string record = memory.substr(at, end - at);
      at = end + 4;
      if (const size_t counter = record.find("#["); counter != std::string::npos)
        record.erase(counter);
      while (!record.empty() &&
             (record.back() == ' ' || record.back() == '\r' || record.back() == '\n'))
        record.pop_back();
      if (!record.empty() && record[0] != '$') records.push_back(std::move(record));
    }
    relatedWords = ReadDataFile("Personalities/Mira.dt2");

    std::unordered_set<std::string> trivial;
    for (const char* list :
         {"Data/TrivialWords.dat", "Data/TrivialWords2.dat", "Data/TrivialWords3.dat"}) {
      std::istringstream in(ReadDataFile(list));
      for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        trivial.insert(Lowered(line));
      }
    }
    // Part of speech: the dictionary's flag letters, after the byte 0xD7.
    std::unordered_map<std::string, std::string> flags;
    {
      std::istringstream in(ReadDataFile("Data/Mobypos.txt"));
      for (std::string line; std::getline(in, line);) {
        const size_t mark = line.find('\xD7');
        if (mark == std::string::npos) continue;
        std::string tail = line.substr(mark + 1);
        if (!tail.empty() && tail.back() == '\r') tail.pop_back();
        flags.emplace(line.substr(0, mark), tail);
      }
    }
    std::unordered_map<std::string, int> uses;
    for (const std::string& record : records)
      EachWord(record, [&uses](size_t, size_t, const std::string& w) { ++uses[w]; });
    // Every row of her related words whose key is an ordinary word: its part of speech is the
    // dictionary's, or for a form the dictionary does not list (walked, singing) that of the
    // first form of its row that it lists.
    std::map<std::string, std::vector<std::string>> byKind;
    std::istringstream rows(relatedWords);
    for (std::string row; std::getline(rows, row);) {
      const size_t open = row.find('{');
      if (row.size() < 2 || row[0] != '%' || open == std::string::npos) continue;
      const std::string word = row.substr(1, open - 1);
      if (word.size() < 3 || trivial.count(word) ||
          !std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        continue;
      std::string kind;
      if (const auto found = flags.find(word); found != flags.end()) {
        kind = found->second;
      } else {
        std::istringstream forms(row.substr(open + 1));
        for (std::string form; kind.empty() && std::getline(forms, form, '|');)
          if (const auto f = flags.find(form); !form.empty() && f != flags.end())
            kind = "~" + f->second;
      }
      if (kind.empty()) continue;
      byKind[kind + "/" + Ending(word)].push_back(word);
    }
    std::mt19937 random(11);
    for (auto& [kind, words] : byKind) {
      if (words.size() < 2) continue;
      std::stable_sort(
          words.begin(), words.end(), [&uses](const std::string& a, const std::string& b) {
            const auto ua = uses.find(a), ub = uses.find(b);
            return (ua == uses.end() ? 0 : ua->second) > (ub == uses.end() ? 0 : ub->second);
          });
      const auto unused = std::find_if(words.begin(), words.end(),
                                       [&uses](const std::string& w) { return !uses.count(w); });
      std::shuffle(unused, words.end(), random);
      for (const std::string& w : words) groupOf.emplace(w, groups.size());
      groupByKind.emplace(kind, groups.size());
      groups.push_back(std::move(words));
    }
  }

  static std::string Lowered(std::string word) {
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
  }
  static std::string Ending(const std::string& word) {
    for (const char* ending : {"ing", "ed", "ly", "est", "er", "s"})
      if (word.size() > std::string_view(ending).size() + 2 && word.ends_with(ending))
        return ending;
    return "";
  }

 public:
  // Calls `take(begin, length, lowered)` for each word of letters in `text` that is written in
  // lower case or with a capital first letter, and stands between characters that are neither
  // letters, apostrophes nor hyphens.
  template <typename Take>
  static void EachWord(const std::string& text, Take&& take) {
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)); };
    for (size_t i = 0; i < text.size();) {
      if (!isLetter(text[i])) {
        ++i;
        continue;
      }
      size_t end = i;
      while (end < text.size() && isLetter(text[end])) ++end;
      const auto joins = [](char c) { return c == '\'' || c == '-'; };
      const bool apart =
          (i == 0 || !joins(text[i - 1])) && (end == text.size() || !joins(text[end]));
      const bool plain = std::all_of(text.begin() + static_cast<long>(i) + 1,
                                     text.begin() + static_cast<long>(end),
                                     [](char c) { return c >= 'a' && c <= 'z'; });
      if (apart && plain) take(i, end - i, Lowered(text.substr(i, end - i)));
      i = end;
    }
  }
};

class Generator {
 public:
  Generator() : random_(7) {
    nouns_.assign(std::begin(kBaseNouns), std::end(kBaseNouns));
    std::set<std::string> seen(nouns_.begin(), nouns_.end());
    // Her commonest plain nouns (singular, no other part of speech), most used first.
    const ShippedTalk& talk = talk_;
    if (const auto plain = talk.groupByKind.find("N/"); plain != talk.groupByKind.end())
      for (const std::string& noun : talk.groups[plain->second])
        if (nouns_.size() < 3000 && seen.insert(noun).second) nouns_.push_back(noun);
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

  // A record of real talk: one of her records (or two of them, one after the other) with
  // nearly half of its replaceable words exchanged for words of their group.
  std::string TalkSentence() {
    const ShippedTalk& talk = talk_;
    const auto record = [&] {
      return talk
          .records[std::uniform_int_distribution<size_t>(0, talk.records.size() - 1)(random_)];
    };
    std::string text = record();
    if (std::uniform_int_distribution<int>(0, 99)(random_) < 15) text += " " + record();
    std::string grown;
    size_t copied = 0;
    ShippedTalk::EachWord(text, [&](size_t begin, size_t length, const std::string& lowered) {
      const auto group = talk.groupOf.find(lowered);
      if (group == talk.groupOf.end() || std::uniform_int_distribution<int>(0, 99)(random_) >= 45)
        return;
      std::string word = Zipf(talk.groups[group->second]);
      if (std::isupper(static_cast<unsigned char>(text[begin])))
        word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
      grown.append(text, copied, begin - copied);
      grown += word;
      copied = begin + length;
    });
    grown.append(text, copied, std::string::npos);
    return grown;
  }

  // The knowledge of `recordCount` records; the word-weight map only `withWordWeights` (for
  // a large memory of real talk it is a map of millions of pairs).
  Knowledge Make(size_t recordCount, Variety variety = Variety::kTemplates,
                 bool withWordWeights = true) {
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
    if (variety == Variety::kRealTalk) {
      k.relatedWords = talk_.relatedWords;
      return k;
    }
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
  // A word of `list` by a heavy-tailed choice over its order (Zipf's law, exponent 1).
  const std::string& Zipf(const std::vector<std::string>& list) {
    const double u = std::uniform_real_distribution<double>(0, 1)(random_);
    const size_t i = static_cast<size_t>(std::exp(u * std::log(double(list.size()) + 1))) - 1;
    return list[std::min(i, list.size() - 1)];
  }

  ShippedTalk talk_;
  std::mt19937 random_;
  std::vector<std::string> nouns_;
};

}  // namespace bench
