// What the tests of Mira's conversation judge a reply by: the content words of a line (the
// words of no trivial-word list), their forms and related words, and whether a reply gives the
// user's own line back.
#pragma once

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Engine.h"

namespace topic_check {

using WordSet = std::set<std::string>;

// The words of a text, lower-cased; a contraction splits at its apostrophe ("it's": "it",
// "s"), so that its halves count as the words they are.
inline std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text + " ") {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

// The words of every trivial-word list of the data root.
inline WordSet trivialWords(const std::vector<std::string>& lists) {
  WordSet trivial;
  for (const std::string& list : lists)
    for (const std::string& word : wordsOf(list)) trivial.insert(word);
  return trivial;
}

// The related words of a related-words text: "%word{|one|two|" lines.
inline std::map<std::string, WordSet> relatedWords(const std::string& text) {
  std::map<std::string, WordSet> related;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const size_t brace = line.find("{|");
    if (line.empty() || line[0] != '%' || brace == std::string::npos) continue;
    const std::string key = line.substr(1, brace - 1);
    std::istringstream entries(line.substr(brace + 2));
    for (std::string entry; std::getline(entries, entry, '|');)
      if (!entry.empty() && entry != "\r") related[key].insert(entry);
  }
  return related;
}

// A word without its commonest endings ("lives", "lived", "living": "liv"), so that two forms
// of one word meet without the personality's own tables.
inline std::string stemOf(std::string word) {
  for (const char* ending : {"ing", "ies", "ied", "es", "ed", "s", "e", "y"}) {
    const std::string end = ending;
    if (word.size() > end.size() + 2 && word.ends_with(end)) {
      word.resize(word.size() - end.size());
      break;
    }
  }
  if (word.size() > 3 && word[word.size() - 1] == word[word.size() - 2]) word.pop_back();
  return word;
}

struct TopicCheck {
  WordSet trivial;
  std::map<std::string, WordSet> related;

  bool isContent(const std::string& word) const {
    return word.size() > 2 && !trivial.contains(word);
  }
  // The reply holds a content word of the line, a form of one, or a related word of one of the
  // line's words.
  bool onTopic(const std::string& line, const std::string& reply) const {
    WordSet topic;
    for (const std::string& word : wordsOf(line)) {
      if (isContent(word)) topic.insert(stemOf(word));
      if (const auto found = related.find(word); found != related.end())
        for (const std::string& other : found->second)
          if (isContent(other)) topic.insert(stemOf(other));
    }
    const auto words = wordsOf(reply);
    return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
      return isContent(word) && topic.contains(stemOf(word));
    });
  }
};

// A reply that is one of the user's own lines given back, as the memory learned it.
inline bool givesBackALine(const std::string& reply, const std::vector<std::string>& typed) {
  const auto words = wordsOf(reply);
  return std::any_of(typed.begin(), typed.end(), [&](const std::string& line) {
    return wordsOf(engine::ChangeYouMy(line)) == words || wordsOf(line) == words ||
           wordsOf(engine::SwitchYouMe(line)) == words;
  });
}

}  // namespace topic_check
