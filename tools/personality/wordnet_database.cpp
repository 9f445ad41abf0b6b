// Reads the index, data, exception and sense-count files of a WordNet 3.0 database.
#include "wordnet_database.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace wordnet {
namespace {

// Loads a folder of dictionary text files into four tables, one for each part of speech, and
// answers lookups from them. Database::read takes the index, data and exception files of the four
// parts first and the sense counts last, because a count can only be added to a lemma that is
// already stored. All files pass through forEachLine, and the first one that cannot be opened ends
// the load with no database. The lookups hand out pointers and references into the tables, so
// these must not outlive the Database.
const char* fileSuffix(Pos pos) {
  switch (pos) {
    case Pos::Noun: return "noun";
    case Pos::Verb: return "verb";
    case Pos::Adjective: return "adj";
    case Pos::Adverb: return "adv";
  }
  return "";
}

const char* exceptionFile(Pos pos) {
  switch (pos) {
    case Pos::Noun: return "noun.exc";
    case Pos::Verb: return "verb.exc";
    case Pos::Adjective: return "adj.exc";
    case Pos::Adverb: return "adv.exc";
  }
  return "";
}

// The part of speech of a pointer's or a sense key's letter or digit ("s" and 5, the
// adjective satellites, are adjectives).
std::optional<Pos> posOfLetter(char letter) {
  switch (letter) {
    case 'n':
    case '1': return Pos::Noun;
    case 'v':
    case '2': return Pos::Verb;
    case 'a':
    case 's':
    case '3':
    case '5': return Pos::Adjective;
    case 'r':
    case '4': return Pos::Adverb;
  }
  return std::nullopt;
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Calls `take` with each line of the file that is not part of the licence header.
template <typename Take>
bool forEachLine(const std::filesystem::path& path, Take take) {
  std::ifstream in(path, std::ios::binary);
  // False means only that the file could not be opened; an empty file still counts as read.
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    // A blank line of a file with CRLF endings is a lone carriage return, so it must go before the
    // test for empty lines.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ' ') continue;
    take(line);
  }
  return true;
}

uint32_t offsetOf(const std::string& text) {
  // Base 10 is given outright because offsets are padded with zeros: "00001740" must give 1740 and
  // not be taken as octal. Text without digits gives 0.
  return static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
}

void readIndexLine(const std::string& line, std::map<std::string, Lemma>& lemmas) {
  std::istringstream fields(line);
  std::string word, pos;
  int synsetCount = 0, pointerCount = 0;
  if (!(fields >> word >> pos >> synsetCount >> pointerCount)) return;
  std::string skipped;
  // The number of pointer symbols varies from line to line, so they are stepped over by count to
  // reach the two sense numbers.
  for (int i = 0; i < pointerCount; ++i) fields >> skipped;
  int senseCount = 0, taggedCount = 0;
  fields >> senseCount >> taggedCount;
  Lemma lemma;
  for (std::string offset; fields >> offset;) lemma.senses.push_back(offsetOf(offset));
  // One zero for each sense, so that the two lists stay parallel and read can check a sense number
  // against the size of counts.
  lemma.counts.assign(lemma.senses.size(), 0);
  // A later line with the same word in lower case replaces the earlier one.
  lemmas[lower(word)] = std::move(lemma);
}

void readDataLine(const std::string& line, std::unordered_map<uint32_t, Synset>& synsets) {
  // The gloss is free text and is cut off before parsing. Without a separator, find gives npos and
  // the whole line is kept.
  std::istringstream fields(line.substr(0, line.find(" | ")));
  std::string offset, lexFile, type, wordCount;
  if (!(fields >> offset >> lexFile >> type >> wordCount)) return;
  Synset synset;
  synset.satellite = type == "s";
  synset.lexFile = std::atoi(lexFile.c_str());
  // The word count is hexadecimal: "0a" means ten words, where a decimal reading would give 0 and
  // lose the place of the pointers.
  const int words = static_cast<int>(std::strtol(wordCount.c_str(), nullptr, 16));
  for (int i = 0; i < words; ++i) {
    std::string word, lexId;
    fields >> word >> lexId;
    // An adjective may carry its syntactic marker: "(a)", "(p)" or "(ip)".
    if (const size_t marker = word.find('('); marker != std::string::npos) word.erase(marker);
    synset.words.push_back(lower(word));
  }
  int pointers = 0;
  fields >> pointers;
  for (int i = 0; i < pointers; ++i) {
    std::string symbol, target, pos, sourceTarget;
    fields >> symbol >> target >> pos >> sourceTarget;
    if (sourceTarget != "0000") continue;  // a link between two words, not the synsets
    if (symbol == "@" || symbol == "@i") synset.hypernyms.push_back(offsetOf(target));
    // Other adjectives can carry "&" too; those links are dropped, so similarHeads stays empty
    // unless the synset is a satellite.
    if (symbol == "&" && synset.satellite) synset.similarHeads.push_back(offsetOf(target));
  }
  synsets[offsetOf(offset)] = std::move(synset);
}

}  // namespace

std::optional<Database> Database::read(const std::filesystem::path& folder, std::string& error) {
  Database database;
  for (const Pos pos : kAllPos) {
    Part& part = database.part(pos);
    const auto index = folder / (std::string("index.") + fileSuffix(pos));
    const auto data = folder / (std::string("data.") + fileSuffix(pos));
    const auto exceptions = folder / exceptionFile(pos);
    if (!forEachLine(index, [&](const std::string& line) { readIndexLine(line, part.lemmas); })) {
      error = "cannot read " + index.string();
      return std::nullopt;
    }
    if (!forEachLine(data, [&](const std::string& line) { readDataLine(line, part.synsets); })) {
      error = "cannot read " + data.string();
      return std::nullopt;
    }
    const bool readExceptions = forEachLine(exceptions, [&](const std::string& line) {
      std::istringstream fields(line);
      std::string form;
      fields >> form;
      for (std::string base; fields >> base;) {
        // Both directions are stored, and a form with several bases is entered under each of them.
        // The spelling is kept as the file has it, not lowered.
        part.bases[form].push_back(base);
        part.forms[base].push_back(form);
      }
    });
    if (!readExceptions) {
      error = "cannot read " + exceptions.string();
      return std::nullopt;
    }
  }
  const auto counts = folder / "cntlist.rev";
  const bool readCounts = forEachLine(counts, [&](const std::string& line) {
    std::istringstream fields(line);
    std::string key;
    size_t sense = 0;
    int count = 0;
    if (!(fields >> key >> sense >> count)) return;
    const size_t percent = key.find('%');
    if (percent == std::string::npos || percent + 1 >= key.size()) return;
    // The digit after the percent sign picks the table: "dog%1:05:00::" gives '1', a noun, and the
    // lemma "dog".
    const auto pos = posOfLetter(key[percent + 1]);
    if (!pos) return;
    auto& lemmas = database.part(*pos).lemmas;
    const auto found = lemmas.find(lower(key.substr(0, percent)));
    // Sense numbers start at 1, so a lemma with three senses takes 1 to 3; other numbers and
    // unknown lemmas are passed over.
    if (found == lemmas.end() || sense < 1 || sense > found->second.counts.size()) return;
    found->second.counts[sense - 1] += count;
    // Raised together with the sense's own count, which keeps total equal to their sum.
    found->second.total += count;
  });
  if (!readCounts) {
    error = "cannot read " + counts.string();
    return std::nullopt;
  }
  return database;
}

const Lemma* Database::lemma(Pos pos, const std::string& word) const {
  const auto& lemmas = part(pos).lemmas;
  // The keys are in lower case and the word is looked up as given, so the caller must pass it in
  // lower case.
  const auto found = lemmas.find(word);
  return found == lemmas.end() ? nullptr : &found->second;
}

const Synset* Database::synset(Pos pos, uint32_t offset) const {
  const auto& synsets = part(pos).synsets;
  const auto found = synsets.find(offset);
  return found == synsets.end() ? nullptr : &found->second;
}

const std::vector<std::string>& Database::basesOf(Pos pos, const std::string& form) const {
  // One shared empty list lets the function return a reference even when nothing is found.
  static const std::vector<std::string> none;
  const auto found = part(pos).bases.find(form);
  return found == part(pos).bases.end() ? none : found->second;
}

const std::vector<std::string>& Database::exceptionFormsOf(Pos pos, const std::string& base) const {
  static const std::vector<std::string> none;
  const auto found = part(pos).forms.find(base);
  return found == part(pos).forms.end() ? none : found->second;
}

}  // namespace wordnet
