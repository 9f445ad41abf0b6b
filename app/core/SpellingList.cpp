// Reading the spelling list. Text between the end of one pair and the next "#" belongs to the
// next misspelling, so a line without "#" joins the misspelling that follows it.
#include "core/SpellingList.h"

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/LineBreakCleanUp.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"

namespace {
// Keeps the spelling list in three forms that must agree: the file, the cleaned text in
// g.SpellingText and the lookup tables in g.Spelling. Reading goes from file to text to tables.
// The add, delete and replace calls build a new text, write it and then store it in
// g.SpellingText, but leave the tables stale until ListSpellCheker runs again.
std::string WithoutLineBreaks(std::string_view side) {
  std::string result(side);
  std::erase_if(result, [](char c) { return c == '\r' || c == '\n'; });
  return result;
}

// Writes the changed text; a failed write keeps the text as it was.
std::optional<files::Failure> WriteSpellingFile(std::string changed) {
  // The added breaks do not pile up: a text "\r\na#b\r\n" is written with doubled breaks at both
  // ends, and the clean-up on the next read makes each one single again.
  auto failure = files::writeWhole(DataPath("Data\\Spellchecker.dat"), "\r\n" + changed + "\r\n");
  if (!failure) g.SpellingText = std::move(changed);
  return failure;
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
    // Tested only once a further complete pair is found, so a text with exactly 5001 pairs fills
    // indexes 0 to 5000 without counting as overflow.
    if (read.pairs == kSpellingCapacity) {
      read.overflowed = true;
      break;
    }
    // For "\r\nteh#the\r\n" the "#" is at 5 and the line end at 9: the left side "\r\nteh" is
    // stored as "teh", the right side is "the", and the search goes on at 11.
    tables.WrongSpellings[read.pairs] = WithoutLineBreaks(text.substr(from, hash - from));
    tables.RightSpellings[read.pairs] = WithoutLineBreaks(text.substr(hash + 1, end - hash - 1));
    ++read.pairs;
    from = end + 2;
  }
  return read;
}

std::size_t ListSpellCheker() {
  std::size_t pairs = 0;
  errorreport::run("Spellchecker", "ListSpellCheker", [&] {
    pairs = 0;
    // Emptied before the file is looked at, so no earlier pairs survive a missing or unreadable
    // file.
    g.Spelling = SpellingTables();
    const QString path = DataPath("Data\\Spellchecker.dat");
    if (!files::fileExists(path)) return;
    const auto text = files::readWhole(path);
    if (!text) throw RuntimeError(75, "Path/File access error");
    g.SpellingText = LineBreakCleanUp(*text);
    const SpellingRead read = ReadSpellingText(g.SpellingText, g.Spelling);
    // Set before the overflow is thrown, so the pairs already stored are still counted.
    pairs = read.pairs;
    if (read.overflowed)
      throw RuntimeError(9, "The spelling list holds at most " + std::to_string(kSpellingCapacity) +
                                " pairs; the pairs after them were not read.");
  });
  return pairs;
}

std::string SpellingPairLine(std::string_view wrong, std::string_view right) {
  return std::string(wrong) + "#" + std::string(right) + "\r\n";
}

std::string WithSpellingLineReplaced(std::string_view spellingText, std::string_view oldLine,
                                     std::string_view newLine) {
  std::string result;
  std::size_t from = 0;
  // The search moves on by one character, since a match rejected in mid-line may overlap a real
  // one. An empty oldLine would match everywhere, so it skips the loop and the text comes back
  // unchanged.
  for (auto at = spellingText.find(oldLine); !oldLine.empty() && at != std::string_view::npos;
       at = spellingText.find(oldLine, at + 1)) {
    // Skips a match that overlaps the line just replaced.
    if (at < from) continue;
    const bool startsLine = at == 0 || spellingText[at - 1] == '\r' || spellingText[at - 1] == '\n';
    if (!startsLine) continue;
    result.append(spellingText.substr(from, at - from)).append(newLine);
    from = at + oldLine.size();
  }
  return result.append(spellingText.substr(from));
}

std::optional<files::Failure> AddSpellingPair(std::string_view wrong, std::string_view right) {
  return WriteSpellingFile(LineBreakCleanUp(g.SpellingText + SpellingPairLine(wrong, right)));
}

std::optional<files::Failure> DeleteSpellingPair(std::string_view wrong, std::string_view right) {
  return WriteSpellingFile(
      WithSpellingLineReplaced(g.SpellingText, SpellingPairLine(wrong, right), ""));
}

std::optional<files::Failure> ReplaceSpellingPair(std::string_view oldWrong,
                                                  std::string_view oldRight,
                                                  std::string_view newWrong,
                                                  std::string_view newRight) {
  // If the old line is not found, the pair is not added, yet the file is still written.
  return WriteSpellingFile(LineBreakCleanUp(WithSpellingLineReplaced(
      g.SpellingText, SpellingPairLine(oldWrong, oldRight), SpellingPairLine(newWrong, newRight))));
}
