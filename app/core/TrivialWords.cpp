// Splitting a trivial-word list. Only CR LF ends an entry; a lone CR or LF belongs to the entry.
#include "core/TrivialWords.h"

TrivialArray TrivialEntries(std::string_view text) {
  constexpr std::string_view kLineEnd = "\r\n";
  TrivialArray entries;
  std::size_t from = 0;
  for (auto end = text.find(kLineEnd); end != std::string_view::npos;
       end = text.find(kLineEnd, from)) {
    entries.emplace_back(std::string(text.substr(from, end - from)));
    from = end + kLineEnd.size();
  }
  if (entries.empty()) entries.emplace_back();
  entries.emplace_back();
  return entries;
}

void ParseTriv(std::string_view text, int listNumber, TrivialArray& list1, TrivialArray& list2,
               TrivialArray& list3) {
  switch (listNumber) {
    case 1: list1 = TrivialEntries(text); break;
    case 2: list2 = TrivialEntries(text); break;
    case 3: list3 = TrivialEntries(text); break;
    default: break;
  }
}
