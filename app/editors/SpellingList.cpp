// Reading the spelling list. Text between the end of one pair and the next "#" belongs to the
// next misspelling, so a line without "#" joins the misspelling that follows it.
#include "editors/SpellingList.h"


#include "editors/LineBreakCleanUp.h"

namespace {
std::string WithoutLineBreaks(std::string_view side) {
  std::string result(side);
  std::erase_if(result, [](char c) { return c == '\r' || c == '\n'; });
  return result;
}
}  // namespace

SpellingRead ReadSpellingText(std::string_view spellingText, SpellingTables& tables) {
  for (auto* table : {&tables.WrongSpellings, &tables.RightSpellings}) {
    table->assign(kSpellingCapacity, std::string());
  }
  SpellingRead read;
  const std::string text = LineBreakCleanUp(spellingText);
  std::size_t from = 0;
  while (true) {
    const auto hash = text.find('#', from);
    if (hash == std::string::npos) break;
    const auto end = text.find("\r\n", hash);
    if (end == std::string::npos) break;
    if (read.pairs == kSpellingCapacity) {
      read.overflowed = true;
      break;
    }
    tables.WrongSpellings[read.pairs] = WithoutLineBreaks(std::string_view(text).substr(from, hash - from));
    tables.RightSpellings[read.pairs] =
        WithoutLineBreaks(std::string_view(text).substr(hash + 1, end - hash - 1));
    ++read.pairs;
    from = end + 2;
  }
  return read;
}
