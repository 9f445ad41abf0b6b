// Reading the spelling list. Text between the end of one pair and the next "#" belongs to the
// next misspelling, so a line without "#" joins the misspelling that follows it.
#include "core/SpellingList.h"

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/LineBreakCleanUp.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"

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
  const std::string_view text = spellingText;
  std::size_t from = 0;
  while (true) {
    const auto hash = text.find('#', from);
    if (hash == std::string_view::npos) break;
    const auto end = text.find("\r\n", hash);
    if (end == std::string_view::npos) break;
    if (read.pairs == kSpellingCapacity) {
      read.overflowed = true;
      break;
    }
    tables.WrongSpellings[read.pairs] = WithoutLineBreaks(text.substr(from, hash - from));
    tables.RightSpellings[read.pairs] = WithoutLineBreaks(text.substr(hash + 1, end - hash - 1));
    ++read.pairs;
    from = end + 2;
  }
  return read;
}

void ListSpellCheker() {
  errorreport::run("Spellchecker", "ListSpellCheker", [] {
    g.Spelling = SpellingTables();
    const QString path = DataPath("Data\\Spellchecker.dat");
    if (!files::fileExists(path)) return;
    const auto text = files::readWhole(path);
    if (!text) throw RuntimeError(75, "Path/File access error");
    g.SpellingText = LineBreakCleanUp(*text);
    if (ReadSpellingText(g.SpellingText, g.Spelling).overflowed)
      throw RuntimeError(9, "Subscript out of range");
  });
}
