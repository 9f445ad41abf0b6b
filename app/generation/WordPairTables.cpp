// Building a word-pair table: the items are gathered once, every group pair of the counting
// walk becomes a search text of one counting automaton, and one pass over the gathered items
// counts them all. The lines are then assembled in the order the walk met them.
#include "generation/WordPairTables.h"

#include "core/TextFunctions.h"
#include "core/personality/MemoryWalk.h"
#include "generation/PatternItemCounter.h"
#include "generation/TableText.h"

namespace {

// Chunk places of the three counting steps, and the last pair the pair table counts.
constexpr size_t kPairChunks = 10001;
// The pair loop needs i + 1 below this limit, so i stops at 9998 and an item gives at most 9999
// pairs.
constexpr size_t kPairLimit = 10000;
constexpr size_t kStartChunks = 101;

// A table line waiting for its count: the groups in their own letter case, and the number under
// which the counter holds their lower-case search text.
struct PendingLine {
  std::string left, right;
  int pattern = -1;
};

std::string withDotsAs(std::string text, const char* replacement) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    if (c == '.' || c == '?')
      result += replacement;
    else
      result += c;
  }
  return result;
}

}  // namespace

// "a b c d" gives "a b" and "c", as no blank closes the d; with a blank after it the second group
// is "c d". A single blank left over at the end gives an empty last group.
std::vector<std::string> BreakUpSentenceX(std::string_view text, size_t capacity) {
  std::vector<std::string> chunks;
  size_t start = 0;
  while (true) {
    const size_t a = text.find(' ', start);
    if (a == std::string_view::npos) break;
    const size_t b = text.find(' ', a + 1);
    const size_t end = b == std::string_view::npos ? a : b;
    if (chunks.size() < capacity) chunks.emplace_back(text.substr(start, end - start));
    if (b == std::string_view::npos) break;
    start = b + 1;
  }
  return chunks;
}

// Steps back from blank to blank: "the moon sings over the sea" gives "sings over" and "the sea",
// while "a b c d" gives only "b" and "c d". A blank at place 0 ends the search, since 0 - 1 would
// wrap round and search from the end again.
std::pair<std::string, std::string> BreakUpSentenceXEnd(std::string_view text) {
  std::pair<std::string, std::string> groups;
  const size_t s1 = text.rfind(' ');
  if (s1 == std::string_view::npos || s1 == 0) return groups;
  const size_t s2 = text.rfind(' ', s1 - 1);
  if (s2 == std::string_view::npos) return groups;
  groups.second = std::string(text.substr(s2 + 1));
  if (s2 == 0) return groups;
  const size_t s3 = text.rfind(' ', s2 - 1);
  if (s3 == std::string_view::npos) return groups;
  const size_t s4 = s3 == 0 ? std::string_view::npos : text.rfind(' ', s3 - 1);
  const size_t from = s4 == std::string_view::npos ? s3 + 1 : s4 + 1;
  groups.first = std::string(text.substr(from, s2 - from));
  return groups;
}

std::vector<std::string> GatherMemoryItems(const std::string& memory) {
  std::vector<std::string> items;
  MemoryWalk walk(memory);
  while (true) {
    std::string item = withDotsAs(walk.previous(), " ");
    if (!item.empty() && item.front() == ' ') item.erase(0, 1);
    if (item.empty()) break;
    items.push_back(std::move(item));
  }
  return items;
}

std::string BuildWordPairTable(const std::string& memory, WordPairTable table,
                               const std::function<void(int32_t)>& onItem,
                               const std::function<void()>& onWalkDone) {
  const std::vector<std::string> items = GatherMemoryItems(memory);
  PatternItemCounter counter;
  std::vector<PendingLine> pending;
  const auto collect = [&](const std::string& left, const std::string& right) {
    pending.push_back({left, right, counter.add(LCase(left + " " + right))});
  };
  if (!memory.empty()) {
    MemoryWalk walk(memory);
    while (true) {
      std::string item = walk.previous();
      if (onItem) onItem(walk.cursor());
      // For the end table "sea." becomes "sea", as a closing blank would count as a word break
      // there; for the others it becomes "sea ", and that blank lets the last word into a group.
      item = withDotsAs(std::move(item), table == WordPairTable::End ? "" : " ");
      if (item.empty()) break;
      if (table == WordPairTable::Pair) {
        const auto chunks = BreakUpSentenceX(item, kPairChunks);
        for (size_t i = 0; i + 1 < kPairLimit && i + 1 < chunks.size(); ++i) {
          if (chunks[i + 1].empty()) break;
          collect(chunks[i], chunks[i + 1]);
        }
      } else if (table == WordPairTable::Start) {
        const auto chunks = BreakUpSentenceX(item, kStartChunks);
        if (chunks.size() > 1 && !chunks[1].empty()) collect(chunks[0], chunks[1]);
      } else {
        const auto [before, last] = BreakUpSentenceXEnd(item);
        // "the moon sings" has an empty first group, so the search text is " moon sings", which
        // still matches through its leading blank.
        if (!last.empty()) collect(before, last);
      }
    }
  }
  if (onWalkDone) onWalkDone();
  // Every search text has been added by now. A line can still count 0: the end table reads "x y
  // a.b" as "x y ab", but the gathered item is "x y a b"; such a line is left out.
  for (const std::string& item : items) counter.scan(LCase(item));
  const char* separator = table == WordPairTable::Start ? " " : "^";
  TableText text;
  for (const PendingLine& line : pending) {
    const int32_t count = counter.count(line.pattern);
    if (count < 1) continue;
    text.append(line.left + separator + line.right + "-" + std::to_string(count) + "\r\n");
  }
  return text.text();
}
