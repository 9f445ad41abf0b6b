// Makes Mira's related-words table (Personalities\Mira.dt2) from WordNet 3.0: a row for every
// content word of her memory and for the everyday words of English (the lemmas WordNet's
// sense-tagged texts use), each of their forms a key of its own. A row holds the key, its word
// forms and a few close meanings:
//   - synonyms that share the word's main sense, where that sense is the synonym's main sense
//     too (sofa/couch, film/movie; "exam" does not reach "test" through a sense "test" seldom
//     has);
//   - the more general words of that sense, up to two links, through everyday words only
//     (puppy -> dog, headache -> ache -> pain), never down to the more specific words, so that
//     two words under one heading (rain and sun under "weather") do not reach each other;
//   - the head adjective of a satellite (huge -> large).
// A hand-checked extra file adds links WordNet lacks and removes those where it reaches too far.
// Rows are written in the engine's format: "%key{|entry|entry|" and CR LF, the table ending
// with a blank line; the key stands first in its own row, because the reply search passes over
// a row's first entry when the key has no stem of its own.
//   make_related_words --wordnet FOLDER --memory MIRA.mem --words Mobypos.txt
//       --trivial LIST1 --trivial LIST2 [--trivial LIST3...] --extra EXTRA.txt --output MIRA.dt2
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "personality_records.h"
#include "word_forms.h"
#include "wordnet_database.h"

namespace {

using wordnet::Pos;

// A lemma whose senses were tagged this often in all is an everyday word of English.
constexpr int kEverydayCount = 1;
// A close meaning must be more common than that: a rare synonym (nipper for child) or heading
// is no help.
constexpr int kMeaningCount = 3;
// Headings this close to the top of the noun hierarchy ("object", "organism", "activity") are
// too broad to relate anything; the verb hierarchy is shallow, so only its roots are left out.
constexpr int kNounHeadingDepth = 6;
constexpr int kVerbHeadingDepth = 1;
// Close meanings a word gets at most, and entries a row holds at most (the engine stops a row at
// 200 entries, and every entry brings its own stems).
constexpr size_t kMeaningLimit = 6;
constexpr size_t kRowLimit = 48;

bool isWord(const std::string& word) {
  if (word.empty() || word.front() == '\'' || word.back() == '\'') return false;
  return std::all_of(word.begin(), word.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || c == '\''; });
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> wordsOfLine(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The extra file: "a = b = c" relates each word to the others, "a > b c" relates a to b and c
// (not back), "a ! b c" takes the links between a and b and between a and c away, both ways.
// "#" begins a comment.
struct Extra {
  std::map<std::string, std::vector<std::string>> added;
  std::map<std::string, std::set<std::string>> removed;
  std::set<std::string> words;

  bool read(const std::string& text, std::string& error) {
    int number = 0;
    for (std::string line : linesOf(text)) {
      ++number;
      line = line.substr(0, line.find('#'));
      std::vector<std::string> words = wordsOfLine(line);
      if (words.empty()) continue;
      const bool ok = words.size() >= 3 && std::all_of(words.begin(), words.end(), [](auto& w) {
                        return isWord(w) || w == "=" || w == ">" || w == "!";
                      });
      const std::string sign = ok ? words[1] : "";
      std::vector<std::string> rest;
      for (size_t i = 2; i < words.size(); ++i)
        if (words[i] != sign) rest.push_back(words[i]);
      if (!ok || (sign != "=" && sign != ">" && sign != "!") || rest.empty() ||
          std::any_of(rest.begin(), rest.end(), [](auto& w) { return !isWord(w); })) {
        error = "line " + std::to_string(number) + " is not \"a = b\", \"a > b\" or \"a ! b\"";
        return false;
      }
      const std::string& first = words[0];
      if (sign == "!") {
        for (const auto& other : rest) {
          removed[first].insert(other);
          removed[other].insert(first);
        }
        continue;
      }
      std::vector<std::string> group{first};
      group.insert(group.end(), rest.begin(), rest.end());
      for (const auto& word : group) this->words.insert(word);
      for (const auto& other : rest) added[first].push_back(other);
      if (sign == "=")
        for (const auto& a : group)
          for (const auto& b : group)
            if (a != b && a != first) added[a].push_back(b);
    }
    return true;
  }
};

class TableMaker {
 public:
  TableMaker(const wordnet::Database& database, std::unordered_set<std::string> known,
             std::unordered_set<std::string> trivial, std::string droppedTokens, Extra extra)
      : database_(database),
        known_(std::move(known)),
        trivial_(std::move(trivial)),
        dropped_(std::move(droppedTokens)),
        extra_(std::move(extra)) {}

  // The keys: the memory's content words, the everyday lemmas and the extra file's words, each
  // with the forms of its lemmas.
  std::set<std::string> keys(const std::vector<std::string>& memoryWords) {
    std::set<std::string> keys;
    auto addWithForms = [&](const std::string& word) {
      keys.insert(word);
      for (const auto& [lemma, pos] : groups(word)) {
        keys.insert(lemma);
        for (const auto& form : forms(lemma, pos)) keys.insert(form);
      }
    };
    for (const auto& word : memoryWords) addWithForms(word);
    for (const Pos pos : wordnet::kAllPos)
      for (const auto& [lemma, entry] : database_.lemmas(pos))
        if (isWord(lemma) && countOf(lemma) >= kEverydayCount && used(lemma, pos))
          addWithForms(lemma);
    for (const auto& word : extra_.words) addWithForms(word);
    std::erase_if(keys,
                  [&](const std::string& key) { return !isWord(key) || droppedByEngine(key); });
    return keys;
  }

  // The key's row: the key, the forms of its lemmas, then their close meanings with their forms.
  std::vector<std::string> row(const std::string& key) {
    std::vector<std::string> entries{key};
    // The engine takes an entry's apostrophes out before it looks for the entry in a record, so
    // an entry with one ("o'clock") could never match: entries are letters only.
    auto add = [&](const std::string& word) {
      if (entries.size() < kRowLimit && isWord(word) && word.find('\'') == std::string::npos &&
          !trivial_.contains(word) &&
          std::find(entries.begin(), entries.end(), word) == entries.end())
        entries.push_back(word);
    };
    const auto keyGroups = groups(key);
    for (const auto& [lemma, pos] : keyGroups) {
      add(lemma);
      for (const auto& form : forms(lemma, pos)) add(form);
    }
    auto addMeanings = [&](const std::vector<Link>& meanings) {
      for (const auto& [meaning, pos] : meanings) {
        add(meaning);
        for (const Pos any : wordnet::kAllPos)
          if (pos ? any == *pos : used(meaning, any))
            for (const auto& form : forms(meaning, any)) add(form);
      }
    };
    for (const auto& [lemma, pos] : keyGroups) addMeanings(links(lemma, pos));
    if (keyGroups.empty()) addMeanings(links(key, std::nullopt));
    // The reply search counts a row from its third entry: the line's word, then its stem, or
    // when the word has none the row's first entry. A key without a stem stands twice, so that
    // a record holding the word itself counts as one holding a form of it.
    if (!hasEngineStem(key)) entries.insert(entries.begin(), key);
    return entries;
  }

 private:
  using Group = std::pair<std::string, Pos>;
  using Link = std::pair<std::string, std::optional<Pos>>;

  // Whether the engine's suffix stripper finds a stem in the word: it ends in "'s", or in
  // "ing", "ed", "s", "y", "est", "er" with enough letters before the ending.
  static bool hasEngineStem(const std::string& word) {
    const auto endsAfter = [&](const std::string& ending, size_t before) {
      return word.size() >= ending.size() + before && word.ends_with(ending);
    };
    return endsAfter("'s", 0) || endsAfter("ing", 2) || endsAfter("y", 3) || endsAfter("iest", 3) ||
           endsAfter("est", 2) || endsAfter("ed", 3) || endsAfter("s", 2) || endsAfter("er", 3);
  }

  bool droppedByEngine(const std::string& word) const {
    return ("\r\n" + dropped_).find("\r\n" + word + "\r\n") != std::string::npos;
  }

  int countIn(const std::string& word, Pos pos) const {
    const wordnet::Lemma* lemma = database_.lemma(pos, word);
    return lemma ? lemma->total : -1;
  }
  int countOf(const std::string& word) const {
    int total = 0;
    for (const Pos pos : wordnet::kAllPos) total += std::max(0, countIn(word, pos));
    return total;
  }
  // A lemma is taken as a word of `pos` when that use is not rare beside its others ("dog" and
  // "couch" are nouns, not verbs); a word never tagged is taken in every part of speech it has.
  bool used(const std::string& word, Pos pos) const {
    const int count = countIn(word, pos);
    if (count < 0) return false;
    int most = 0;
    for (const Pos other : wordnet::kAllPos) most = std::max(most, countIn(word, other));
    return most == 0 || count * 4 >= most;
  }

  // The senses of a lemma that are tagged at least a third as often as its first; the first
  // sense alone when none was tagged.
  static std::vector<uint32_t> mainSenses(const wordnet::Lemma& lemma) {
    if (lemma.senses.empty()) return {};
    if (lemma.total == 0) return {lemma.senses[0]};
    const int most = *std::max_element(lemma.counts.begin(), lemma.counts.end());
    std::vector<uint32_t> senses;
    for (size_t i = 0; i < lemma.senses.size(); ++i)
      if (lemma.counts[i] > 0 && lemma.counts[i] * 3 >= most) senses.push_back(lemma.senses[i]);
    return senses;
  }
  bool isMainSense(const std::string& word, Pos pos, uint32_t offset) const {
    const wordnet::Lemma* lemma = database_.lemma(pos, word);
    if (!lemma) return false;
    const auto senses = mainSenses(*lemma);
    return std::find(senses.begin(), senses.end(), offset) != senses.end();
  }

  // A word of a synset may stand for the synset's meaning: a single common word that is used
  // in this part of speech ("dog" does not stand for "chase") and has it as a main sense.
  bool isCloseMeaning(const std::string& word, Pos pos, uint32_t offset) const {
    return isWord(word) && countOf(word) >= kMeaningCount && used(word, pos) &&
           isMainSense(word, pos, offset);
  }

  const std::vector<std::string>& forms(const std::string& lemma, Pos pos) {
    const std::string id = lemma + static_cast<char>('0' + static_cast<int>(pos));
    auto found = forms_.find(id);
    if (found == forms_.end()) {
      auto isKnown = [this](const std::string& form) { return known_.contains(form); };
      found = forms_.emplace(id, wordforms::formsOf(database_, pos, lemma, isKnown)).first;
    }
    return found->second;
  }

  // The lemmas (with their part of speech) that `word` is or is a form of.
  std::vector<Group> groups(const std::string& word) {
    std::vector<Group> found;
    for (const Pos pos : wordnet::kAllPos) {
      if (used(word, pos)) found.emplace_back(word, pos);
      for (const auto& base : wordforms::candidateBases(database_, pos, word)) {
        if (base == word || !used(base, pos)) continue;
        const auto& baseForms = forms(base, pos);
        if (std::find(baseForms.begin(), baseForms.end(), word) != baseForms.end() &&
            std::find(found.begin(), found.end(), Group{base, pos}) == found.end())
          found.emplace_back(base, pos);
      }
    }
    return found;
  }

  int depth(Pos pos, uint32_t offset) {
    const uint64_t id = (static_cast<uint64_t>(pos) << 32) | offset;
    if (const auto found = depths_.find(id); found != depths_.end()) return found->second;
    depths_[id] = 0;  // a guard, should a hierarchy ever loop
    const wordnet::Synset* synset = database_.synset(pos, offset);
    int least = 0;
    if (synset && !synset->hypernyms.empty()) {
      least = 1 << 20;
      for (const uint32_t above : synset->hypernyms) least = std::min(least, depth(pos, above) + 1);
    }
    return depths_[id] = least;
  }

  // Adds the everyday words of a heading whose main sense it is, when the heading lies in the
  // word's own lexicographer file (a puppy's heading is an animal; a film's "product" is an
  // artifact, not a communication); climbs one more link from a heading that gave a word.
  void addHeadings(const std::string& lemma, Pos pos, int lexFile, uint32_t offset, int linksLeft,
                   std::vector<Link>& meanings) {
    const wordnet::Synset* synset = database_.synset(pos, offset);
    const int least = pos == Pos::Noun ? kNounHeadingDepth : kVerbHeadingDepth;
    if (!synset || synset->lexFile != lexFile || depth(pos, offset) < least) return;
    bool gave = false;
    for (const auto& word : synset->words) {
      if (word == lemma || !isCloseMeaning(word, pos, offset)) continue;
      meanings.emplace_back(word, pos);
      gave = true;
    }
    if (gave && linksLeft > 1)
      for (const uint32_t above : synset->hypernyms)
        addHeadings(lemma, pos, lexFile, above, linksLeft - 1, meanings);
  }

  std::vector<Link> closeMeanings(const std::string& lemma, Pos pos) {
    std::vector<Link> meanings;
    // Only a noun reaches its close meanings: the synonyms of verbs and adjectives share too
    // little ("feel" reached "find", "lose" reached "close"), and each of them scores a record
    // as the word itself does.
    const wordnet::Lemma* entry = database_.lemma(pos, lemma);
    if (!entry || pos != Pos::Noun) return meanings;
    for (const uint32_t sense : mainSenses(*entry)) {
      const wordnet::Synset* synset = database_.synset(pos, sense);
      if (!synset) continue;
      for (const auto& word : synset->words)
        if (word != lemma && isCloseMeaning(word, pos, sense)) meanings.emplace_back(word, pos);
      if (pos == Pos::Noun || pos == Pos::Verb)
        for (const uint32_t above : synset->hypernyms)
          addHeadings(lemma, pos, synset->lexFile, above, 2, meanings);
      for (const uint32_t head : synset->similarHeads) {
        const wordnet::Synset* heads = database_.synset(pos, head);
        if (!heads) continue;
        for (const auto& word : heads->words)
          if (isCloseMeaning(word, pos, head)) meanings.emplace_back(word, pos);
      }
    }
    return meanings;
  }

  // The close meanings of a lemma as a word of `pos` (none for a word WordNet lacks), the extra
  // file's links added and its removed links taken away.
  std::vector<Link> links(const std::string& lemma, std::optional<Pos> pos) {
    const std::string id = lemma + static_cast<char>(pos ? '0' + static_cast<int>(*pos) : '-');
    if (const auto found = links_.find(id); found != links_.end()) return found->second;
    std::vector<Link> all;
    auto take = [&](const Link& link) {
      const auto removed = extra_.removed.find(lemma);
      if (removed != extra_.removed.end() && removed->second.contains(link.first)) return;
      if (std::none_of(all.begin(), all.end(), [&](auto& l) { return l.first == link.first; }))
        all.push_back(link);
    };
    if (const auto added = extra_.added.find(lemma); added != extra_.added.end())
      for (const auto& word : added->second) take({word, std::nullopt});
    if (pos)
      for (const auto& link : closeMeanings(lemma, *pos)) {
        if (all.size() >= kMeaningLimit) break;
        take(link);
      }
    return links_[id] = all;
  }

  const wordnet::Database& database_;
  std::unordered_set<std::string> known_;
  std::unordered_set<std::string> trivial_;
  std::string dropped_;
  Extra extra_;
  std::unordered_map<std::string, std::vector<std::string>> forms_;
  std::unordered_map<std::string, std::vector<Link>> links_;
  std::unordered_map<uint64_t, int> depths_;
};

struct Arguments {
  std::string wordnet, memory, words, extra, output;
  std::vector<std::string> trivial;
};

std::optional<Arguments> parse(int argc, char** argv) {
  Arguments args;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--wordnet")
      args.wordnet = value;
    else if (name == "--memory")
      args.memory = value;
    else if (name == "--words")
      args.words = value;
    else if (name == "--extra")
      args.extra = value;
    else if (name == "--output")
      args.output = value;
    else if (name == "--trivial")
      args.trivial.push_back(value);
    else
      return std::nullopt;
  }
  if (argc % 2 == 0 || args.wordnet.empty() || args.memory.empty() || args.words.empty() ||
      args.extra.empty() || args.output.empty() || args.trivial.size() < 2)
    return std::nullopt;
  return args;
}

bool readable(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

}  // namespace

int main(int argc, char** argv) {
  const auto args = parse(argc, argv);
  if (!args) {
    std::cerr << "usage: make_related_words --wordnet FOLDER --memory MIRA.mem --words "
                 "Mobypos.txt --trivial LIST1 --trivial LIST2 [--trivial LIST3...] --extra "
                 "EXTRA.txt --output MIRA.dt2\n";
    return 2;
  }
  for (const auto& path : {args->memory, args->words, args->extra})
    if (!readable(path)) {
      std::cerr << "make_related_words: cannot read " << path << "\n";
      return 1;
    }
  std::string error;
  const auto database = wordnet::Database::read(args->wordnet, error);
  if (!database) {
    std::cerr << "make_related_words: " << error << "\n";
    return 1;
  }
  Extra extra;
  if (!extra.read(personality::readFile(args->extra), error)) {
    std::cerr << "make_related_words: " << args->extra << ": " << error << "\n";
    return 1;
  }

  // The engine drops a line's word when lists 1 and 2, joined, hold it before a CR LF; a word
  // of any list scores nothing as a related word.
  std::string dropped;
  std::unordered_set<std::string> trivial;
  for (size_t i = 0; i < args->trivial.size(); ++i) {
    const std::string text = personality::readFile(args->trivial[i]);
    if (i < 2) dropped += text;
    for (const auto& line : linesOf(text))
      if (!line.empty()) trivial.insert(personality::lowerCopy(line));
  }
  // The known words: the part-of-speech list's ("word", 0xD7, its letters) and the memory's.
  std::unordered_set<std::string> known;
  for (const auto& line : linesOf(personality::readFile(args->words)))
    if (const size_t mark = line.find('\xD7'); mark != std::string::npos)
      known.insert(personality::lowerCopy(line.substr(0, mark)));
  std::vector<std::string> memoryWords;
  for (const auto& line : linesOf(personality::readFile(args->memory))) {
    if (line.empty() || line[0] == '$') continue;
    for (const auto& word : personality::wordsOf(line)) {
      if (!isWord(word) || trivial.contains(word)) continue;
      known.insert(word);
      memoryWords.push_back(word);
    }
  }

  TableMaker maker(*database, std::move(known), std::move(trivial), std::move(dropped),
                   std::move(extra));
  std::string table;
  size_t rows = 0;
  for (const auto& key : maker.keys(memoryWords)) {
    const auto entries = maker.row(key);
    if (entries.empty()) continue;
    table += "%" + key + "{|";
    for (const auto& entry : entries) table += entry + "|";
    table += "\r\n";
    ++rows;
  }
  table += "\r\n";

  const std::string temporary = args->output + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << table;
    if (!out.flush()) {
      std::cerr << "make_related_words: cannot write " << temporary << "\n";
      return 1;
    }
  }
  std::filesystem::rename(temporary, args->output);
  std::cout << "make_related_words: " << rows << " rows, " << table.size() << " bytes\n";
  return 0;
}
