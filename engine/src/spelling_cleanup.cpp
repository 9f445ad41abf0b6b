// The spelling clean-up. Words are looked up as plain substrings of the spell data text, so a
// word that is part of a listed word counts as known.
#include "spelling_cleanup.h"

#include <string>

#include "memory_cursor.h"
#include "message_pump.h"
#include "state.h"
#include "text_helpers.h"
#include "tokenisers.h"

namespace xaro {
namespace {

constexpr int kRecordWords = 2001;

}  // namespace

void RemoveMisspeltRecords() {
  g.memoryPosition = static_cast<double>(g.memoryText.size());
  WordList words(kRecordWords);
  while (true) {
    PumpMessages();
    std::string record = GetMemoryRecordAt();
    if (record.empty()) break;
    SplitWords(record, words);
    record = ReplaceNoCase(record, "'", "");
    for (const std::string& word : words) {
      if (word.empty() || word == ". " || word == "?") break;
      if (word.find('\'') != std::string::npos) continue;
      if (g.spellData.find(LowerCopy(word)) != std::string::npos) continue;
      g.memoryText =
          ReplaceNoCase(g.memoryText, std::string(kCrLf) + record + std::string(kCrLf), "");
    }
  }
}

}  // namespace xaro
