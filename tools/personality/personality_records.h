// What the personality tools share: the records of Mira's topic files and the tests the reply
// engine makes of a record's speaker and question form.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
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

// Every record of the folder's ".txt" topic files, the files taken in name order. A missing
// folder holds no records (git keeps no empty folder, so a checkout may lack it).
inline std::vector<Record> readTopics(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  if (!std::filesystem::is_directory(folder)) return {};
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

// The engine's tests of who a sentence speaks of (case-sensitive, as the engine makes them):
// "me" is a capital I anywhere, "my", "My" or " me " and its ends; "you" is "you" or "You".
inline bool hasMe(const std::string& text) {
  return has(text, " me ") || has(text, "My") || has(text, "my") || has(text, " me?") ||
         has(text, " me.") || has(text, "I");
}
inline bool hasYou(const std::string& text) { return has(text, "you") || has(text, "You"); }

inline size_t position(const std::string& text, const char* part) {
  const size_t at = text.find(part);
  return at == std::string::npos ? 0 : at + 1;
}
inline bool meBeforeYou(const std::string& text) {
  const size_t you = position(text, "you");
  size_t me = position(text, "I");
  for (const char* part : {" me ", " me.", " me?", "my", "My"})
    if (const size_t at = position(text, part)) me = at;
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
