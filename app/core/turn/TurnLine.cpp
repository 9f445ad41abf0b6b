// The clean-up of a typed line.
#include "core/turn/TurnLine.h"

#include <algorithm>

#include "core/TextFunctions.h"
#include "core/text/SentenceSplitting.h"
#include "core/text/SpellCheckInput.h"

namespace {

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
  if (line.size() <= 1) line = previousReply;
  SpellCheckInMessage(line, spelling);
  TurnLine result{line, line};
  const char last = line.empty() ? '\0' : line.back();
  if (last != '.' && last != '?' && last != '!') result.line += OpensAsQuestion(line) ? '?' : '.';
  for (const char* pair : {",.", ".,", "./", "/."}) replaceAll(result.line, pair, ".");
  return result;
}
