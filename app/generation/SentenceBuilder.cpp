// The builder's steps. Positions in comments are the table texts' character positions.
#include "generation/SentenceBuilder.h"

#include <algorithm>
#include <functional>

#include "core/TextFunctions.h"
#include "core/text/SentenceSplitting.h"

namespace {

// Draws of the start search before it gives up with the empty start.
constexpr int kStartDraws = 50;
// The start search takes a random place after this many misses of the word.
constexpr int kStartMissesBeforeAnyLine = 10;
// Word places of the builder's word array (the splitter keeps the last one empty).
constexpr size_t kBuilderWords = 500;
// Places of the builder's two look-up lists.
constexpr size_t kBuilderListPlaces = 100001;

// Characters that FoldedEqual treats as equal must hash alike, or the searcher would skip over
// matches that differ in letter case.
struct FoldedHash {
  size_t operator()(char c) const { return static_cast<unsigned char>(LowerChar(c)); }
};
struct FoldedEqual {
  bool operator()(char a, char b) const { return LowerChar(a) == LowerChar(b); }
};

// `count` must be above 0, since `count - 1` would wrap round; the cap covers a draw of 1.0.
size_t Index(double random, size_t count) {
  const auto index = static_cast<size_t>(random * static_cast<double>(count));
  return std::min(index, count - 1);
}

}  // namespace

std::vector<std::string> GetNLGWords(std::string_view search, std::string_view table,
                                     int32_t scanDepth, size_t capacity,
                                     const std::function<void()>& serviceEvents) {
  std::vector<std::string> found;
  const std::string needle = "\r\n" + std::string(search);
  // The searcher keeps iterators into `needle`, which therefore has to live as long as it does. It
  // is built once and reused for every hit.
  const std::boyer_moore_horspool_searcher searcher(needle.begin(), needle.end(), FoldedHash{},
                                                    FoldedEqual{});
  size_t from = 0;
  while (found.size() < capacity && from <= table.size()) {
    const auto hit =
        std::search(table.begin() + static_cast<std::ptrdiff_t>(from), table.end(), searcher);
    if (hit == table.end()) break;
    const auto at = static_cast<size_t>(hit - table.begin());
    const size_t caret = table.find('^', at);
    if (caret == std::string_view::npos) break;
    // From a line "the cat^sat on-3" this takes "sat on". Without a dash after the caret an empty
    // group is added, so the hit still counts towards the limits.
    const size_t dash = table.find('-', caret + 1);
    found.emplace_back(dash == std::string_view::npos ? std::string_view()
                                                      : table.substr(caret + 1, dash - caret - 1));
    if (static_cast<int64_t>(found.size()) > scanDepth) break;
    // Steps past the matched line break only, so the very next line can be found, and even an
    // empty search moves forward.
    from = at + 2;
    if (serviceEvents) serviceEvents();
  }
  return found;
}

std::string GetRandStartWithWord(const std::string& word, const std::string& startText,
                                 const GeneratorServices& services) {
  // The dash ties the word to the end of a group.
  const std::string key = word + "-";
  const size_t length = startText.size();
  for (int attempt = 1; attempt <= kStartDraws; ++attempt) {
    if (services.serviceEvents) services.serviceEvents();
    if (services.reseed) services.reseed();
    // 1-based places, as the search is described.
    size_t p = static_cast<size_t>(services.random() * static_cast<double>(length));
    if (p == 0) p = 1;
    const size_t hit = startText.find(key, p - 1);
    size_t q = hit == std::string::npos ? 0 : hit + 1;
    if (q == 0 && attempt >= kStartMissesBeforeAnyLine)
      q = static_cast<size_t>(services.random() * static_cast<double>(length));
    // Below 2 there is no room for a line break before the place, and `q - 2` would wrap round.
    if (q < 2) continue;
    const size_t lineBreak = startText.rfind("\r\n", q - 2);
    if (lineBreak == std::string::npos) continue;
    const size_t lineStart = lineBreak + 2;
    const size_t s1 = startText.find(' ', lineStart);
    if (s1 == std::string::npos) continue;
    const size_t s2 = startText.find(' ', s1 + 1);
    if (s2 == std::string::npos) continue;
    // In "\r\none two three-" the word "three" is hit at index 10, so q is 11; the line starts at
    // 2, its blanks are at 5 and 9, and "one two" is returned.
    return startText.substr(lineStart, s2 - lineStart);
  }
  return {};
}

bool PassInspection1(std::string_view sentence) {
  // These are matched inside words too, so "fewer" is refused because of "few".
  for (std::string_view phrase : {"many", "few", " by.", "like for"})
    if (ContainsNoCase(sentence, phrase)) return false;
  const std::string folded = LCase(sentence);
  // "your dog likes you" holds "you" twice along with "your" and is refused; "you like you" passes
  // because it has no "your", and "your dog" because it has one "you".
  const size_t first = folded.find("you");
  return first == std::string::npos || folded.find("you", first + 1) == std::string::npos ||
         folded.find("your") == std::string::npos;
}

bool PassInspectionB(std::string_view sentence) {
  for (std::string_view phrase : {"you are.", "your pussy", "my cock"})
    if (ContainsNoCase(sentence, phrase)) return false;
  return PassInspection1(sentence);
}

std::string CapAndPeriod(std::string_view text) {
  std::string result(text);
  if (!result.empty()) result[0] = UpperChar(result[0]);
  if (text.find('.') == std::string_view::npos) result += '.';
  // Text that ended in a blank is mended here: "hello " became "Hello ." and now becomes "Hello.".
  const size_t blankPeriod = result.find(" .");
  if (blankPeriod != std::string::npos) result.erase(blankPeriod, 1);
  return result;
}

std::string GetTwoNLGWordsB(const std::string& input, const std::string& pairText,
                            const std::string& startText, int32_t scanDepth,
                            const GeneratorServices& services) {
  if (services.reseed) services.reseed();
  WordArray words = MakeWordArray(kBuilderWords);
  BreakUpSentence(input, words);
  std::string key;
  for (const std::string& word : words) {
    // The array is larger than the sentence, so the first empty place marks the end of the words.
    if (word.empty()) break;
    // Later matches overwrite earlier ones, which leaves the last one as the key; without a match
    // it stays empty.
    if (services.wordFlags(word).find('N') != std::string::npos) key = word;
  }
  const auto follower = [&](const std::string& search) {
    const auto list =
        GetNLGWords(search, pairText, scanDepth, kBuilderListPlaces, services.serviceEvents);
    // The empty check comes before Index, which cannot take a count of 0.
    return list.empty() ? std::string() : list[Index(services.random(), list.size())];
  };
  const std::string first = follower(key);
  // The second look-up depends on the first result; if that was empty, it searches with an empty
  // text.
  const std::string second = follower(first);
  const std::string start = GetRandStartWithWord(key, startText, services);
  std::string sentence = start + " " + key + " " + first + " " + second + ".";
  // Empty parts leave extra blanks. With both continuations empty, "i saw cat  ." becomes "i saw
  // cat ." here and "i saw cat." in the next step, so the order matters.
  sentence = ReplaceAll(sentence, "  ", " ");
  return ReplaceAll(sentence, " .", ".");
}
