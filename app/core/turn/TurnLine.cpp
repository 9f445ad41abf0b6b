// The clean-up of a typed line.
#include "core/turn/TurnLine.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>

#include "core/TextFunctions.h"
#include "core/text/SentenceSplitting.h"
#include "core/text/SpellCheckInput.h"

namespace {

// Prepares the text a chat turn works on. PrepareTurnLine cleans the raw typed text, while
// WithMineNamed and WithAgeNamed rewrite short answers into sentences that name their subject.
// Those two hand back their input unchanged as soon as one of their conditions fails, so a caller
// can pass them any line. Matching is done on a lower-cased copy, and askedOfHers supplies the
// words WithMineNamed puts in place of "mine". Nothing is kept between calls except constant word
// tables.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

TurnLine PrepareTurnLine(const std::string& typed, const std::string& previousReply,
                         const SpellingTables& spelling) {
  std::string line = typed;
  line.erase(std::remove(line.begin(), line.end(), '\n'), line.end());
  line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
  // Measured after the line breaks are gone, so a bare Enter that arrives as "\r\n" counts as
  // empty. The reply put in its place still goes through the spelling and closing steps below.
  if (line.size() <= 1) line = previousReply;
  SpellCheckInMessage(line, spelling);
  TurnLine result{line, line};
  // back() must not be called on an empty string, which is what remains when the previous reply is
  // empty too.
  const char last = line.empty() ? '\0' : line.back();
  if (last != '.' && last != '?' && last != '!') result.line += OpensAsQuestion(line) ? '?' : '.';
  // Runs after the closing mark is added because that mark can itself form a pair: "hello,"
  // becomes "hello,." and then "hello.".
  for (const char* pair : {",.", ".,", "./", "/."}) replaceAll(result.line, pair, ".");
  return result;
}

namespace {

bool inWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '\''; }

// The words after "your" in `said`, or after "you have a" or "you have any" ("do you have a
// favourite food?"), up to its sentence's end or a word that ends the thing named ("your
// favourite colour?", "your eyes are"), at most three; empty where it has none.
std::string askedOfHers(const std::string& said) {
  static const std::set<std::string_view> kEnds = {
      "is", "are",  "was", "were", "and", "or",  "like",  "then", "for",  "at",  "in",   "on",
      "do", "does", "did", "so",   "too", "now", "today", "if",   "when", "yet", "again"};
  const std::string text = LCase(said);
  // Returns the position just past the first whole-word match. In "yours or your cat" the match at
  // 0 is refused because "s" follows, and the one at 9 gives 13.
  const auto find = [&text](std::string_view words) {
    for (size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) {
      const size_t end = at + words.size();
      if ((at == 0 || !inWord(text[at - 1])) && (end == text.size() || !inWord(text[end])))
        return end;
    }
    return std::string::npos;
  };
  size_t at = find("your");
  for (const std::string_view having : {"you have a", "you have any"})
    if (at == std::string::npos) at = find(having);
  if (at == std::string::npos) return {};
  std::string phrase;
  // For "what's your favourite colour?" this collects "favourite", then "colour", and stops at the
  // "?", giving "favourite colour".
  for (int words = 0; words < 3; ++words) {
    while (at < text.size() && text[at] == ' ') ++at;
    size_t stop = at;
    while (stop < text.size() && inWord(text[stop])) ++stop;
    const std::string_view word = std::string_view(text).substr(at, stop - at);
    if (word.empty() || kEnds.contains(word)) break;
    phrase += (phrase.empty() ? "" : " ") + std::string(word);
    at = stop;
    if (at < text.size() && text[at] != ' ') break;  // "colour?", "colour,"
  }
  return phrase;
}

}  // namespace

std::string WithMineNamed(const std::string& line, const std::string& userLineBefore,
                          const std::string& replyBefore) {
  const size_t begin = line.find_first_not_of(' ');
  if (begin == std::string::npos) return line;
  // An apostrophe counts as part of a word, so "mine's" is read whole.
  size_t end = begin;
  while (end < line.size() && inWord(line[end])) ++end;
  const std::string first = LCase(line.substr(begin, end - begin));
  if (first != "mine" && first != "mine's") return line;
  std::string phrase = askedOfHers(userLineBefore);
  if (phrase.empty()) phrase = askedOfHers(replyBefore);
  if (phrase.empty()) return line;
  // Leading blanks and the tail come from the original line and keep their case. "mine's green"
  // with the phrase "favourite colour" gives "my favourite colour is green".
  return line.substr(0, begin) + "my " + phrase + (first == "mine's" ? " is" : "") +
         line.substr(end);
}

std::string WithAgeNamed(const std::string& line) {
  std::string text = LCase(line);
  while (!text.empty() && (text.back() == '.' || text.back() == '!' || text.back() == ' '))
    text.pop_back();
  size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return line;
  bool opened = false;
  for (const std::string_view opening : {"i'm ", "im ", "i am "}) {
    if (text.compare(at, opening.size(), opening) != 0) continue;
    at += opening.size();
    opened = true;
    break;
  }
  if (!opened) return line;
  const size_t digits = at;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  const std::string age = text.substr(digits, at - digits);
  // No digits, or more than three, become 0, which the range check refuses; std::stoi therefore
  // never throws here.
  const int years = age.empty() || age.size() > 3 ? 0 : std::stoi(age);
  if (years < 5 || years > 120) return line;
  // What follows the number must match a listed ending exactly: "i'm 24 years old!" passes, "i'm
  // 24 today" is returned unchanged.
  const std::string_view rest = std::string_view(text).substr(at);
  static const std::set<std::string_view> kYears = {
      "", " years old", " year old", " yrs old", " yr old", " years", " yrs", " yo", "yo"};
  if (!kYears.contains(rest)) return line;
  return "my age is " + age + ".";
}
