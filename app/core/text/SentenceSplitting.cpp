// The splitter's character rules: "!", the double quote, "(", ")", "," and "?" always stand
// alone; "." stands alone before a blank; an apostrophe stands alone unless a lower-case letter
// follows it inside a word; blanks separate tokens; everything else joins the token it is in.
#include "core/text/SentenceSplitting.h"

#include <set>

#include "core/TextFunctions.h"

void GetWord(std::size_t& count, std::string& word, WordArray& words) {
  // With four slots, tokens go into slots 0 and 1 and a third is refused, since 2 + 2 reaches the
  // size. A refused word keeps its text, and count stays put.
  if (words.empty() || count + 2 >= words.size() || word.empty()) return;
  words[count] = word;
  ++count;
  word.clear();
}

void BreakUpSentence(std::string_view sentence, WordArray& words) {
  if (words.empty()) return;
  std::size_t count = 0;
  std::string token;
  const auto addAlone = [&](char mark) {
    // The pending word goes in before the mark, so "hi," gives "hi" and then ",".
    GetWord(count, token, words);
    std::string markToken(1, mark);
    GetWord(count, markToken, words);
  };
  for (std::size_t i = 0; i < sentence.size(); ++i) {
    const char c = sentence[i];
    // The end of the line counts as a blank, so a closing "." stands alone while the one in "3.5"
    // stays in its token.
    const char next = i + 1 < sentence.size() ? sentence[i + 1] : ' ';
    const bool nextIsSmallLetter = next >= 'a' && next <= 'z';
    if (c == '!' || c == '"' || c == '(' || c == ')' || c == ',' || c == '?') {
      addAlone(c);
    } else if (c == '\'' && (token.empty() || !nextIsSmallLetter)) {
      addAlone(c);
    } else if (c == '.' && next == ' ') {
      addAlone(c);
    } else if (c == ' ') {
      GetWord(count, token, words);
    } else {
      token += c;
    }
  }
  GetWord(count, token, words);
  // An array used before may still hold an old token here, which readers would take for part of
  // this line.
  words[count].clear();
}

bool OpensAsQuestion(const std::string& line) {
  WordArray words = MakeWordArray(3);
  // The split needs lower case too: "what's" stays one token, but "WHAT'S" would fall into three.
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
  // An article after the question word marks an exclamation, so "what a day" is no question, while
  // "what" alone is one.
  if (kQuestionWords.contains(first)) return second != "a" && second != "an";
  return kAskingVerbs.contains(first) && kSubjects.contains(second);
}
