// The input spelling fix. The plain scan over the list is kept on purpose: later entries see
// the corrections of earlier ones, which an index by misspelling would not give.
#include "core/text/SpellCheckInput.h"

#include "core/TextFunctions.h"
#include "core/text/SentenceSplitting.h"

void SpellCheckInMessage(std::string& inMessage, const SpellingTables& spelling) {
  WordArray words = MakeWordArray(400);
  BreakUpSentence(inMessage, words);
  std::vector<std::string> wrongLower;
  for (const std::string& wrong : spelling.WrongSpellings) {
    if (wrong.empty()) break;
    wrongLower.push_back(LCase(wrong));
  }
  std::string output;
  for (std::size_t i = 0; i < words.size() && !words[i].empty(); ++i) {
    std::string& token = words[i];
    for (std::size_t j = 0; j < wrongLower.size(); ++j)
      if (LCase(token) == wrongLower[j]) token = spelling.RightSpellings[j];
    output += ' ';
    output += token;
  }
  output = ReplaceAll(output, " .", ".");
  output = ReplaceAll(output, " ?", "?");
  output = ReplaceAll(output, " !", "!");
  inMessage = Trim(output);
}
