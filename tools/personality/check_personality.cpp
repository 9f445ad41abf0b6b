// Checks Mira's shipped personality against the rules its memory is written to: every record
// one plain line that ends a thought, no record twice or nearly twice, no opening that many
// records share, nothing against her persona sheet, no question the reply search never picks,
// and a related-words table in the engine's format.
//   check_personality PERSONA TOPICS-FOLDER [RELATED-WORDS] [--report]
//                     [--dictionary WORD-LIST]... [--known-words FILE]
// With word lists (the part-of-speech list the build makes, WordNet's index and exception
// files), a word found in none of them nor in the known-words file (names and words of today
// the lists lack) is a fault: a typo.
// Prints one line per fault and a summary; exits 1 when there is a fault.
#include <cstdio>
#include <iostream>
#include <map>
#include <set>
#include <unordered_map>

#include "personality_records.h"
#include "xarocore.h"

namespace {

using personality::Kind;
using personality::Record;

struct Checker {
  std::vector<std::string> faults;
  void fault(const Record& record, const std::string& what) {
    faults.push_back(record.topic + ".txt:" + std::to_string(record.line) + ": " + what + ": " +
                     record.text);
  }
  void fault(const std::string& file, int line, const std::string& what) {
    faults.push_back(file + ":" + std::to_string(line) + ": " + what);
  }
};

// A last word that leaves the sentence unfinished.
const std::set<std::string> kDanglingWords{
    "a",     "an",   "the",  "and",  "or",    "but",   "of",   "to",    "with",    "about",
    "for",   "in",   "on",   "at",   "from",  "by",    "your", "my",    "our",     "their",
    "his",   "her",  "its",  "is",   "are",   "was",   "were", "be",    "because", "if",
    "that",  "than", "very", "into", "onto",  "so",    "when", "where", "which",   "who",
    "whose", "as",   "like", "this", "these", "those", "some", "any",   "every",   "such"};

// The text as her replies' pronoun repairs leave it (they run over every reply she gives),
// without the full stop they add to a line that holds none.
std::string afterPronounRepairs(const std::string& text) {
  std::string buffer = text;
  buffer.resize(text.size() * 2 + 64, '\0');
  const int32_t length = FixPronouns(buffer.data(), static_cast<int32_t>(buffer.size()));
  buffer.resize(std::min(static_cast<size_t>(std::max(length, 0)), buffer.size()));
  if (text.find('.') == std::string::npos && buffer.ends_with('.')) buffer.pop_back();
  return buffer;
}

void checkLine(Checker& check, const Record& record) {
  const std::string& text = record.text;
  if (text.size() < 12) check.fault(record, "shorter than 12 characters");
  if (text.size() > 320) check.fault(record, "longer than 320 characters");
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) {
      check.fault(record, "a character outside plain text");
      break;
    }
  // The last three are a comma left before a sentence's end ("Salty or sweet,?").
  for (const char* forbidden : {"=", "#[", "]#", "$ZIZEDE", "|", "{", "}", "  ", ",.", ",?", ",!"})
    if (personality::has(text, forbidden))
      check.fault(record, std::string("holds \"") + forbidden + "\"");
  const char last = text.empty() ? ' ' : text.back();
  if (last != '.' && last != '!' && last != '?' && last != '"' && last != ')')
    check.fault(record, "does not end a sentence");
  const auto words = personality::wordsOf(text);
  if (words.size() < 3) check.fault(record, "fewer than three words");
  if (!words.empty() && kDanglingWords.contains(words.back()))
    check.fault(record, "ends mid-thought on \"" + words.back() + "\"");
  if (personality::kindOf(text) == Kind::NeverChosen)
    check.fault(record, "a question the reply search never chooses");
  if (const std::string repaired = afterPronounRepairs(text); repaired != text)
    check.fault(record, "her pronoun repairs would say it as \"" + repaired + "\"");
}

// The persona sheet's "fact: KEY | VALUE" and "never: TEXT" lines.
struct Persona {
  std::vector<std::pair<std::string, std::string>> facts;
  std::vector<std::string> nevers;
};

Persona readPersona(const std::filesystem::path& path) {
  Persona persona;
  std::istringstream lines(personality::readFile(path));
  const auto trim = [](std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
      text.erase(0, 1);
    return text;
  };
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("fact:", 0) == 0) {
      const size_t bar = line.find('|');
      if (bar != std::string::npos)
        persona.facts.emplace_back(trim(line.substr(5, bar - 5)), trim(line.substr(bar + 1)));
    } else if (line.rfind("never:", 0) == 0) {
      persona.nevers.push_back(trim(line.substr(6)));
    }
  }
  return persona;
}

// The record's words joined by single blanks, with blanks around it, so that a phrase is
// found only as whole words.
std::string wordLine(const std::string& text) {
  std::string joined = " ";
  for (const auto& word : personality::wordsOf(text)) joined += word + " ";
  return joined;
}

void checkPersona(Checker& check, const Persona& persona, const Record& record) {
  const std::string words = wordLine(record.text);
  for (const auto& [key, value] : persona.facts) {
    const std::string sought = wordLine(key);
    for (size_t at = words.find(sought); at != std::string::npos; at = words.find(sought, at + 1)) {
      const std::string after = words.substr(at + sought.size() - 1, 40);
      if (after.find(wordLine(value)) == std::string::npos)
        check.fault(record, "says \"" + key + "\" without \"" + value + "\"");
    }
  }
  for (const auto& never : persona.nevers)
    if (words.find(wordLine(never)) != std::string::npos)
      check.fault(record, "says \"" + never + "\", which her persona never says");
}

// Records that are the same but for case and punctuation, or that share most of their runs
// of three words.
void checkDuplicates(Checker& check, const std::vector<Record>& records) {
  std::unordered_map<std::string, size_t> seen;
  std::unordered_map<std::string, std::vector<size_t>> byShingle;
  std::vector<std::vector<std::string>> shingles(records.size());
  for (size_t i = 0; i < records.size(); ++i) {
    const auto words = personality::wordsOf(records[i].text);
    std::string normal;
    for (const auto& word : words) normal += word + " ";
    if (const auto [it, fresh] = seen.emplace(normal, i); !fresh) {
      check.fault(records[i], "the same as " + records[it->second].topic +
                                  ".txt:" + std::to_string(records[it->second].line));
      continue;  // not weighed again as nearly the same
    }
    std::set<std::string> own;
    for (size_t w = 0; w + 3 <= words.size(); ++w)
      own.insert(words[w] + " " + words[w + 1] + " " + words[w + 2]);
    shingles[i].assign(own.begin(), own.end());
    for (const auto& shingle : own) byShingle[shingle].push_back(i);
  }
  for (size_t i = 0; i < records.size(); ++i) {
    if (shingles[i].size() < 4) continue;
    std::unordered_map<size_t, int> shared;
    for (const auto& shingle : shingles[i]) {
      const auto& holders = byShingle[shingle];
      if (holders.size() > 300) continue;  // a common phrase says nothing of likeness
      for (const size_t j : holders)
        if (j < i) ++shared[j];
    }
    for (const auto& [j, count] : shared) {
      const size_t smaller = std::min(shingles[i].size(), shingles[j].size());
      if (smaller >= 4 && count * 10 >= static_cast<int>(smaller) * 7) {
        check.fault(records[i], "nearly the same as " + records[j].topic +
                                    ".txt:" + std::to_string(records[j].line));
        break;
      }
    }
  }
}

// No opening of three words shared by more than one record in 200.
void checkOpenings(Checker& check, const std::vector<Record>& records, bool report) {
  std::map<std::string, std::vector<size_t>> byOpening;
  for (size_t i = 0; i < records.size(); ++i) {
    const auto words = personality::wordsOf(records[i].text);
    if (words.size() >= 3) byOpening[words[0] + " " + words[1] + " " + words[2]].push_back(i);
  }
  const size_t allowed = std::max<size_t>(1, records.size() / 200);
  std::vector<std::pair<size_t, std::string>> counts;
  for (const auto& [opening, holders] : byOpening) {
    counts.emplace_back(holders.size(), opening);
    if (holders.size() > allowed)
      check.fault(records[holders[allowed]],
                  "the opening \"" + opening + "\" begins " + std::to_string(holders.size()) +
                      " records (at most " + std::to_string(allowed) + ")");
  }
  if (report) {
    std::sort(counts.rbegin(), counts.rend());
    std::cout << "most shared openings:";
    for (size_t k = 0; k < std::min<size_t>(12, counts.size()); ++k)
      std::cout << " \"" << counts[k].second << "\" " << counts[k].first << ";";
    std::cout << " allowed " << allowed << "\n";
  }
}

// "%word{|one|two|" lines ended by CR LF; keys and entries lower-case words.
void checkRelatedWords(Checker& check, const std::filesystem::path& path) {
  const std::string text = personality::readFile(path);
  size_t start = 0;
  int number = 0;
  std::set<std::string> keys;
  while (start < text.size()) {
    ++number;
    const size_t end = text.find("\r\n", start);
    const std::string file = path.filename().string();
    if (end == std::string::npos) {
      check.fault(file, number, "the last line has no CR LF");
      break;
    }
    const std::string line = text.substr(start, end - start);
    start = end + 2;
    if (line.empty() && start == text.size()) break;  // the table may end with a blank line
    const size_t brace = line.find("{|");
    if (line.size() < 5 || line[0] != '%' || brace == std::string::npos || line.back() != '|') {
      check.fault(file, number, "not a \"%word{|one|two|\" line: " + line);
      continue;
    }
    const std::string key = line.substr(1, brace - 1);
    if (key.empty() || personality::lowerCopy(key) != key ||
        key.find_first_of(" |{}%") != std::string::npos)
      check.fault(file, number, "a key that is not one lower-case word: " + line);
    if (!keys.insert(key).second) check.fault(file, number, "a key given twice: " + key);
    const std::string entries = line.substr(brace + 1);
    if (entries.find("||") != std::string::npos || entries == "|")
      check.fault(file, number, "an empty entry: " + line);
  }
}

// The first word of each line of a word list, lower-cased: the part-of-speech list ends a
// word with the 0xD7 mark, WordNet's files with a blank (and indent their licence text).
void readWordList(const std::filesystem::path& path, std::set<std::string>& words) {
  std::istringstream lines(personality::readFile(path));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == ' ') continue;
    const size_t end = line.find_first_of(" \xD7\r");
    words.insert(personality::lowerCopy(line.substr(0, end)));
  }
}

// A word the dictionary may lack as written: a contraction ("you're") is weighed by its first
// half, a plural or possessive by its stem.
bool knownWord(const std::set<std::string>& known, const std::string& word) {
  if (known.contains(word) || std::all_of(word.begin(), word.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      }))
    return true;
  if (word.ends_with("n't") && word.size() > 4)
    return knownWord(known, word.substr(0, word.size() - 3)) ||
           knownWord(known, word.substr(0, word.size() - 2));  // "doesn't", "can't"
  if (const size_t apostrophe = word.find('\''); apostrophe != std::string::npos)
    return knownWord(known, word.substr(0, apostrophe));
  for (const char* ending : {"s", "es", "ed", "ing", "ly", "er", "est"}) {
    const std::string end = ending;
    if (word.size() > end.size() + 2 && word.ends_with(end) &&
        known.contains(word.substr(0, word.size() - end.size())))
      return true;
  }
  return false;
}

void checkSpelling(Checker& check, const std::set<std::string>& known, const Record& record) {
  for (const auto& word : personality::wordsOf(record.text))
    if (!knownWord(known, word)) check.fault(record, "an unknown word \"" + word + "\"");
}

// Takes every "--name VALUE" out of the arguments.
std::vector<std::string> takeOption(std::vector<std::string>& args, const std::string& name) {
  std::vector<std::string> values;
  for (auto at = std::find(args.begin(), args.end(), name);
       at != args.end() && at + 1 != args.end(); at = std::find(args.begin(), args.end(), name)) {
    values.push_back(*(at + 1));
    at = args.erase(at, at + 2);
  }
  return values;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const bool report = std::erase(args, std::string("--report")) > 0;
  const auto dictionaries = takeOption(args, "--dictionary");
  const auto knownWords = takeOption(args, "--known-words");
  if (args.size() < 2) {
    std::cerr << "usage: check_personality PERSONA TOPICS-FOLDER [RELATED-WORDS] [--report]\n";
    return 2;
  }
  const auto records = personality::readTopics(args[1]);
  const Persona persona = readPersona(args[0]);
  Checker check;
  if (persona.facts.empty()) check.faults.push_back(args[0] + ": no facts");
  std::set<std::string> known;
  for (const auto& dictionary : dictionaries) {
    const size_t before = known.size();
    readWordList(dictionary, known);
    if (known.size() == before) check.faults.push_back(dictionary + ": no words");
  }
  if (!known.empty())
    for (const auto& file : knownWords)
      for (const auto& word : personality::wordsOf(personality::readFile(file))) known.insert(word);
  std::map<std::string, std::map<Kind, int>> kinds;
  for (const Record& record : records) {
    checkLine(check, record);
    if (!known.empty()) checkSpelling(check, known, record);
    checkPersona(check, persona, record);
    ++kinds[record.topic][personality::kindOf(record.text)];
  }
  checkDuplicates(check, records);
  checkOpenings(check, records, report);
  if (args.size() > 2) checkRelatedWords(check, args[2]);
  if (report)
    for (auto& [topic, count] : kinds)
      std::cout << topic << ": " << count[Kind::AnswersTheUser] << " answer the user, "
                << count[Kind::HerOwn] << " her own, " << count[Kind::QuestionBack]
                << " questions back\n";
  for (const auto& fault : check.faults) std::cout << fault << "\n";
  std::cout << records.size() << " records in " << kinds.size() << " topics, "
            << check.faults.size() << " faults\n";
  return check.faults.empty() ? 0 : 1;
}
