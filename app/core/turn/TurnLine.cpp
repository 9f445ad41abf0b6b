// The clean-up of a typed line.
#include "core/turn/TurnLine.h"

#include <algorithm>
#include <set>

#include "core/TextFunctions.h"
#include "core/text/SentenceSplitting.h"
#include "core/text/SpellCheckInput.h"

namespace {

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Whether a line opens the way a question does: with a question word ("what", "hows"), or
// with a verb that asks when a subject follows it ("do you", "is it", "can we"). People often
// leave out the question mark, and a question closed with "." is answered as a statement.
bool OpensAsQuestion(const std::string& line) {
  WordArray words = MakeWordArray(3);
  BreakUpSentence(LCase(line), words);
  const std::string &first = words[0], &second = words[1];
  static const std::set<std::string> kQuestionWords = {
      "what",  "what's", "whats", "wat",   "where", "where's", "wheres", "when", "who",
      "who's", "whos",   "whom",  "whose", "why",   "how",     "how's",  "hows", "which"};
  static const std::set<std::string> kAskingVerbs = {
      "do",    "does",  "did",  "are",    "is",    "am",   "was", "were", "can",
      "could", "would", "will", "should", "shall", "have", "has", "r",    "wanna"};
  static const std::set<std::string> kSubjects = {
      "you",   "u",    "ya",   "i",    "we", "they",   "he",      "she",     "it",
      "there", "that", "this", "your", "my", "anyone", "anybody", "someone", "everyone"};
  if (kQuestionWords.contains(first)) return second != "a" && second != "an";
  return kAskingVerbs.contains(first) && kSubjects.contains(second);
}

}  // namespace

TurnLine PrepareTurnLine(const std::string& typed, const std::string& previousReply,
                         const SpellingTables& spelling) {
  std::string line = typed;
  line.erase(std::remove(line.begin(), line.end(), '\n'), line.end());
  line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
  if (line.size() <= 1) line = previousReply;
  SpellCheckInMessage(line, spelling);
  TurnLine result{line, line};
  const char last = line.empty() ? '\0' : line.back();
  if (last != '.' && last != '?' && last != '!') result.line += OpensAsQuestion(line) ? '?' : '.';
  for (const char* pair : {",.", ".,", "./", "/."}) replaceAll(result.line, pair, ".");
  return result;
}
