// The Markov text generator's table and writer. The follower lists are gathered per distinct
// key in one pass over the chain positions, which yields the same rows in the same order as
// comparing every position with every other one.
#include "generation/MarkovText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <unordered_set>

#include "core/TextFunctions.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"

namespace {

// The marks that become tokens of their own, in the order they are padded; the hyphen and
// the line break are listed twice, so both are padded twice.
const std::array<std::string_view, 26> kMarks = {".", ",", "!",  "?", ":", ";",    "-",    "/", "{",
                                                 "}", "[", "]",  "@", "#", "%",    "^",    "&", "*",
                                                 "-", "+", "\\", ")", "(", "\r\n", "\r\n", "\t"};

// The last chain position is a signed 16-bit number.
constexpr int64_t kLastChainPosition = 32767;

// Handing out a reference to the one static pointer lets GenerateMarkovChain replace the table and
// ResetMarkovTable clear it. The table itself is const, so a writer that copied the pointer keeps
// reading its old rows after a swap.
std::shared_ptr<const MarkovTable>& table() {
  static std::shared_ptr<const MarkovTable> current;
  return current;
}

// A replacement can create a new match, so whole passes repeat until none is left: four blanks
// become two, then one. `with` must not contain `what`, or the loop would not end.
std::string ReplaceWhileFound(std::string text, std::string_view what, std::string_view with) {
  while (text.find(what) != std::string::npos) text = ReplaceAll(text, what, with);
  return text;
}

std::string Padded(const std::string& token, size_t width) {
  return token + std::string(width > token.size() ? width - token.size() : 0, ' ');
}

// Undoes the padding of GenerateMarkovChain once the rows are sorted. With a width of 3, "cat|at
// |cat" becomes "cat|at|cat": blanks before a bar go first, then runs of blanks shrink to one,
// then the blanks around marks go, so "cat , dog" becomes "cat,dog".
std::string CleanRow(std::string row) {
  row = Trim(row);
  row = ReplaceWhileFound(row, " |", "|");
  row = ReplaceWhileFound(row, "  ", " ");
  for (std::string_view mark : kMarks) {
    const std::string m(mark);
    row = ReplaceWhileFound(row, " " + m + " ", m);
    row = ReplaceWhileFound(row, " " + m, m);
    row = ReplaceWhileFound(row, m + " ", m);
  }
  return row;
}

bool IsWhiteBefore(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\0';
}

// Only white space, a zero character or the start of the text makes the next letter a capital, so
// "the CAT,dog" becomes "The Cat,dog".
std::string TitleCase(const std::string& text) {
  std::string result = text;
  for (size_t i = 0; i < result.size(); ++i)
    result[i] =
        (i == 0 || IsWhiteBefore(result[i - 1])) ? UpperChar(result[i]) : LowerChar(result[i]);
  return result;
}

// Empty pieces are kept: n separators give n + 1 items, and an empty text gives one empty item.
// DrawFollower relies on this to have an item to draw from.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> items;
  size_t from = 0;
  while (true) {
    const size_t at = text.find(separator, from);
    items.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return items;
    from = at + 1;
  }
}

// A draw of 0.99 over 4 items gives floor(3.96) = 3. The cap keeps a draw of 1.0 inside the range.
// A count of 0 also returns 0, which is no valid index, so callers must not pass an empty list.
size_t Draw(const MarkovWriterServices& services, size_t count) {
  const double r = services.random();
  const auto index = static_cast<size_t>(std::floor(r * static_cast<double>(count)));
  return std::min(index, count == 0 ? 0 : count - 1);
}

// Followers are stored once per occurrence, so a uniform draw over the items follows their
// frequency: from "a|a|b", "a" comes out two times in three.
std::string DrawFollower(const MarkovTable& rows, size_t row,
                         const MarkovWriterServices& services) {
  const auto items = SplitAt(rows.MarkovFollowers[row], '|');
  return items[Draw(services, items.size())];
}

// The test for one row or none keeps `count - 1` from wrapping round to a huge number on an empty
// table.
size_t RandomRow(const MarkovTable& rows, const MarkovWriterServices& services) {
  const size_t count = rows.MarkovKeys.size();
  return count <= 1 ? 0 : Draw(services, count - 1);
}

}  // namespace

std::vector<std::string> MarkovTokens(std::string_view source) {
  std::string text(source);
  // The blanks put around a mark turn it into a token of its own when the text is split at blanks
  // below.
  for (std::string_view mark : kMarks) text = ReplaceAll(text, mark, " " + std::string(mark) + " ");
  // Joins hyphenated words again: "well-known" was padded twice to "well  -  known", and the
  // repeated replacement takes one blank from each side per pass until it is "well-known", a
  // single token.
  text = ReplaceWhileFound(text, " - ", "-");
  text = ReplaceWhileFound(text, "  ", " ");
  // The marker is added after the padding and the lower-casing, so its "!" is not split off and
  // its capitals stay. Trimming first avoids empty tokens at the ends of a text that has words.
  text = Trim(LCase(text)) + " " + kMarkovEnd;
  return SplitAt(text, ' ');
}

void GenerateMarkovChain(const std::string& SourceText, int32_t& ChainCount, int32_t& ChainOrder) {
  errorreport::run("MarkovMod", "GenerateMarkovChain", [&] {
    ChainCount = 0;
    if (ChainOrder == 0) ChainOrder = 1;
    if (ChainOrder < 0) throw RuntimeError(5, "Invalid procedure call or argument");
    const auto tokens = MarkovTokens(SourceText);
    const int64_t order = ChainOrder;
    // The number of positions that get a row. Tokens a, b, a, c and the marker with order 2 give 5
    // - 2 = 3, so the keys are "a b", "b a" and "a c"; position 3, "c" with the marker, can only
    // be a follower.
    const int64_t last = static_cast<int64_t>(tokens.size()) - order;
    if (last > kLastChainPosition) throw RuntimeError(6, "Overflow");
    // Fewer than 2 * order tokens cannot hold a chain and a complete follower behind it.
    if (last < order) {
      MsgBox("There are no Markov chains in this text", vbOKOnly);
      return;
    }
    // Padding to one width makes shorter words sort first. Without it "cat|" would sort after
    // "cats|", because the bar lies above the letters, while a blank lies below them.
    size_t width = 0;
    for (const auto& token : tokens) width = std::max(width, token.size());
    // Reads tokens p to p + order - 1, so p must not exceed `last`.
    auto key = [&](int64_t p) {
      std::string joined;
      for (int64_t i = p; i < p + order; ++i) {
        if (i > p) joined += ' ';
        joined += Padded(tokens[static_cast<size_t>(i)], width);
      }
      return joined;
    };
    const std::string endKey = Padded(kMarkovEnd, width);
    // Followers per distinct key, in ascending order of position.
    std::map<std::string, std::string> rows;
    for (int64_t q = 0; q < last; ++q) {
      // Followers do not overlap their key: they start `order` places on. In the example above,
      // position 1 is followed by key(3), and position 2, whose follower would start at 4, gets
      // the end marker.
      const std::string follower = q + order <= last ? key(q + order) : endKey;
      rows[key(q)] += "|" + follower;
    }
    std::vector<std::string> sorted;
    sorted.reserve(rows.size());
    for (const auto& [k, followers] : rows) sorted.push_back(k + followers);
    std::sort(sorted.begin(), sorted.end());
    auto built = std::make_shared<MarkovTable>();
    int32_t count = 0;
    for (const auto& row : UniqueArray(sorted)) {
      const std::string clean = CleanRow(row);
      const size_t bar = clean.find('|');
      built->MarkovKeys.push_back(clean.substr(0, bar));
      built->MarkovFollowers.push_back(bar == std::string::npos ? std::string()
                                                                : clean.substr(bar + 1));
      // "sat|ran" has one bar and counts as two items. An empty follower text makes CountSubString
      // return -1 and so adds 0.
      count += CountSubString(built->MarkovFollowers.back(), "|") + 1;
    }
    // The swap comes after the whole table is built, so an error on the way leaves the earlier
    // table in place.
    table() = std::move(built);
    ChainCount = count;
  });
}

std::shared_ptr<const MarkovTable> CurrentMarkovTable() { return table(); }
void ResetMarkovTable() { table().reset(); }

void WriteMarkovText(MarkovTarget& TargetBox, bool LineBreakEndsSentence,
                     const MarkovWriterServices& services) {
  errorreport::run("MarkovMod", "WriteMarkovText", [&] {
    const std::shared_ptr<const MarkovTable> held = table();
    if (!held || held->MarkovKeys.empty()) return;
    const MarkovTable& rows = *held;
    const std::string sentenceEnds = LineBreakEndsSentence ? ".!?\r\n" : ".!?";
    bool capitaliseNext = true;

    int32_t start = -1;
    // What follows a sentence end can open a sentence, so the walk starts from a follower of the
    // first of these keys found. The key must equal the mark exactly; if none does, a random row
    // is taken.
    for (const char* key : {".", "!", "?", "\r\n"}) {
      start = PosInArray(rows.MarkovKeys, key);
      if (start >= 0) break;
    }
    size_t row;
    if (start >= 0) {
      const std::string follower = DrawFollower(rows, static_cast<size_t>(start), services);
      // The end marker has no row of its own, so drawing it here leads to a random start instead.
      const int32_t found = follower == kMarkovEnd ? -1 : PosInArray(rows.MarkovKeys, follower);
      row = found >= 0 ? static_cast<size_t>(found) : RandomRow(rows, services);
    } else {
      row = RandomRow(rows, services);
    }

    while (true) {
      std::string current = rows.MarkovKeys[row];
      std::string next = DrawFollower(rows, row, services);
      const std::string text = TargetBox.text();
      if (text.size() > kMarkovTextLimit) return;
      if (capitaliseNext) current = TitleCase(current);
      // A mark is set directly behind the word before it and gets a blank after it; other chains
      // get a blank in front unless the target was empty.
      if (std::string_view("!,.?:;").find(current) != std::string_view::npos)
        current = Trim(current) + " ";
      else if (!text.empty())
        current = " " + current;
      // The trimmed chain must lie inside sentenceEnds as a whole: "." does, while "cat." does not
      // and leaves the next chain in lower case.
      capitaliseNext = sentenceEnds.find(Trim(current)) != std::string::npos;
      TargetBox.append(current);
      // A search rather than a comparison, because with longer chains the marker may share a
      // follower with a word: "c T3RM!NAL" still adds "c" before the writer stops.
      if (next.find(kMarkovEnd) != std::string::npos) {
        if (!Trim(TargetBox.text()).empty())
          TargetBox.append(" " + ReplaceAll(next, kMarkovEnd, ""));
        return;
      }
      // The binary search can miss a key that is there, because rows were sorted before CleanRow
      // took blanks out: "a ," sorts before "a b", but the cleaned "a," sorts after it. The linear
      // search settles those cases.
      int32_t found = BinaryStrSearch(rows.MarkovKeys, next);
      if (found < 0) found = PosInArray(rows.MarkovKeys, next);
      if (found < 0) return;
      row = static_cast<size_t>(found);
      if (services.serviceEvents) services.serviceEvents();
    }
  });
}

int32_t PosInArray(const std::vector<std::string>& values, const std::string& value) {
  const auto at = std::find(values.begin(), values.end(), value);
  return at == values.end() ? -1 : static_cast<int32_t>(at - values.begin());
}

// Needs values in ascending std::string order; on others a -1 does not prove the value absent.
int32_t BinaryStrSearch(const std::vector<std::string>& values, const std::string& value,
                        int32_t first, int32_t last) {
  if (first == -1) first = 0;
  if (last == -1) last = static_cast<int32_t>(values.size()) - 1;
  while (first <= last) {
    // The middle rounded to the nearest whole number, halves to the even one.
    const int32_t sum = first + last;
    int32_t middle = sum / 2;
    // For first 0 and last 3 the sum 3 gives 1.5, and the odd 1 moves up to 2; a sum of 5 gives
    // 2.5 and stays at 2.
    if (sum % 2 != 0 && middle % 2 != 0) middle += sum > 0 ? 1 : -1;
    // Guards against a caller's `last` that lies beyond the array.
    if (middle < 0 || middle >= static_cast<int32_t>(values.size())) return -1;
    const std::string& element = values[static_cast<size_t>(middle)];
    if (element == value) return middle;
    if (value < element)
      last = middle - 1;
    else
      first = middle + 1;
  }
  return -1;
}

int32_t CountSubString(std::string_view text, std::string_view part) {
  if (text.empty()) return -1;
  if (part.empty()) return 0;
  int32_t count = 0;
  for (size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + part.size()))
    ++count;
  return count;
}

std::vector<std::string> UniqueArray(const std::vector<std::string>& values) {
  std::vector<std::string> kept;
  std::unordered_set<std::string> seen;
  for (const auto& value : values)
    if (!value.empty() && seen.insert(value).second) kept.push_back(value);
  return kept;
}
