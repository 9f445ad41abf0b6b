// What the personality tools share: the records of Mira's topic files and the tests the reply
// engine makes of a record's speaker and question form.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace personality {

// One record of a topic file: a line that is not blank and not a "#" comment.
struct Record {
  std::string text;
  std::string topic;  // the topic file's name without its extension
  int line = 0;
};

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::vector<Record> readTopicFile(const std::filesystem::path& path) {
  std::vector<Record> records;
  std::istringstream lines(readFile(path));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    records.push_back({line, path.stem().string(), number});
  }
  return records;
}

// Every record of the folder's ".txt" topic files, the files taken in name order; none when
// there is no such folder.
inline std::vector<Record> readTopics(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code missing;
  if (!std::filesystem::is_directory(folder, missing)) return {};
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".txt")
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<Record> records;
  for (const auto& file : files) {
    auto more = readTopicFile(file);
    records.insert(records.end(), more.begin(), more.end());
  }
  return records;
}

inline bool has(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// Where `form` first stands in `text` as a word of its own, 1-based (0: nowhere): no letter
// before it, and after it no letter or one of `endings` followed by no letter. As the engine
// tests it: "I" is not found in "It", "my" not in "mystery", "you" not in "young".
inline size_t wordPosition(const std::string& text, const std::string& form,
                           std::initializer_list<const char*> endings = {}) {
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  for (size_t at = text.find(form); at != std::string::npos; at = text.find(form, at + 1)) {
    if (at > 0 && letter(text[at - 1])) continue;
    const std::string rest = text.substr(at + form.size());
    if (rest.empty() || !letter(rest[0])) return at + 1;
    for (const char* ending : endings) {
      const std::string e = ending;
      if (rest.compare(0, e.size(), e) == 0 && (rest.size() == e.size() || !letter(rest[e.size()])))
        return at + 1;
    }
  }
  return 0;
}

// The engine's tests of who a sentence speaks of (case-sensitive, as the engine makes them):
// "me" is the word "I", " me " and its ends, "my" or "My" (and "myself"); "you" is the word
// "you" or "You", or "your", "yours", "yourself", "yourselves".
inline size_t mePosition(const std::string& text) {
  size_t me = wordPosition(text, "I");
  for (const char* part : {" me ", " me.", " me?"})
    if (const size_t at = text.find(part); at != std::string::npos) me = at + 1;
  for (const char* part : {"my", "My"})
    if (const size_t at = wordPosition(text, part, {"self"})) me = at;
  return me;
}
inline size_t youPosition(const std::string& text, const char* form) {
  return wordPosition(text, form, {"r", "rs", "rself", "rselves"});
}
inline bool hasMe(const std::string& text) { return mePosition(text) != 0; }
inline bool hasYou(const std::string& text) {
  return youPosition(text, "you") != 0 || youPosition(text, "You") != 0;
}
inline bool meBeforeYou(const std::string& text) {
  const size_t you = youPosition(text, "you");
  const size_t me = mePosition(text);
  return you != 0 && me != 0 && me < you;
}

// What a record can answer, by the engine's exclusions of its search.
enum class Kind {
  AnswersTheUser,  // speaks of no "me": may answer a line the user says of themselves
  HerOwn,          // a statement of her own: answers a line said or asked of her
  QuestionBack,    // a question to the user
  NeverChosen,     // a question the search always leaves out
};

inline Kind kindOf(const std::string& text) {
  const bool question = has(text, "?");
  const bool me = hasMe(text), you = hasYou(text);
  if (question) {
    if (me && !you) return Kind::NeverChosen;
    if (me && you && meBeforeYou(text)) return Kind::NeverChosen;
    if (has(text, "Do I")) return Kind::NeverChosen;
    return Kind::QuestionBack;
  }
  return me ? Kind::HerOwn : Kind::AnswersTheUser;
}

// The record's words: runs of letters, digits and apostrophes, lower-cased.
inline std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text + " ") {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '\'') {
      word += static_cast<char>(std::tolower(u));
    } else if (!word.empty()) {
      while (!word.empty() && word.back() == '\'') word.pop_back();
      while (!word.empty() && word.front() == '\'') word.erase(0, 1);
      if (!word.empty()) words.push_back(word);
      word.clear();
    }
  }
  return words;
}

inline std::string lowerCopy(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace personality
