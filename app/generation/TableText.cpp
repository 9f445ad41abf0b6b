// The containment test of a table line. A line ends in CR LF. When it holds no other CR LF and
// does not begin with LF, any place where it occurs in the text ends at a CR LF of the text and
// crosses no other one, so it occurs exactly when it is the end of a stretch of the text that
// begins after a CR LF (or at the start) and ends with the next CR LF. Those ends are kept in
// a hash table. Any other line is searched in the text itself.
#include "generation/TableText.h"

#include "core/TextFunctions.h"

namespace {

constexpr uint64_t kBase = 0x100000001B3ull;

// Hashes of the ends of `stretch`, from the last character backwards: hash(i) covers
// stretch[i..]. The same sum for a whole line gives the hash of the line.
template <typename Visit>
void suffixHashes(std::string_view stretch, Visit visit) {
  uint64_t hash = 0;
  uint64_t power = 1;
  for (size_t i = stretch.size(); i-- > 0;) {
    hash += (static_cast<unsigned char>(stretch[i]) + 1ull) * power;
    power *= kBase;
    visit(i, hash);
  }
}

uint64_t wholeHash(std::string_view text) {
  uint64_t result = 0;
  suffixHashes(text, [&](size_t, uint64_t hash) { result = hash; });
  return result;
}

size_t slotOf(uint64_t hash, size_t mask) {
  return static_cast<size_t>((hash ^ (hash >> 29)) * 0x9E3779B97F4A7C15ull >> 17) & mask;
}

bool hasInnerLineBreak(std::string_view line) {
  const size_t at = line.find("\r\n");
  return at != std::string_view::npos && at + 2 < line.size();
}

}  // namespace

bool TableText::contains(const std::string& foldedLine) const {
  if (foldedLine.empty()) return true;
  if (hasInnerLineBreak(foldedLine) || foldedLine.front() == '\n' ||
      !std::string_view(foldedLine).ends_with("\r\n"))
    return folded_.find(foldedLine) != std::string::npos;
  return known(wholeHash(foldedLine), foldedLine);
}

bool TableText::known(uint64_t hash, std::string_view foldedEnd) const {
  const size_t mask = suffixes_.size() - 1;
  for (size_t slot = slotOf(hash, mask); suffixes_[slot].length != 0; slot = (slot + 1) & mask) {
    const Suffix& suffix = suffixes_[slot];
    if (suffix.hash == hash && suffix.length == foldedEnd.size() &&
        folded_.compare(suffix.start, suffix.length, foldedEnd) == 0)
      return true;
  }
  return false;
}

void TableText::remember(uint64_t hash, size_t start, size_t length) {
  // Every line shares its shortest ends ("\r\n", "-1\r\n") with the others: each end is kept
  // once, so no probe chain grows with the number of lines.
  if (known(hash, std::string_view(folded_).substr(start, length))) return;
  if ((suffixCount_ + 1) * 2 > suffixes_.size()) growSuffixes();
  const size_t mask = suffixes_.size() - 1;
  size_t slot = slotOf(hash, mask);
  while (suffixes_[slot].length != 0) slot = (slot + 1) & mask;
  suffixes_[slot] = Suffix{hash, static_cast<uint32_t>(start), static_cast<uint32_t>(length)};
  ++suffixCount_;
}

void TableText::growSuffixes() {
  std::vector<Suffix> old(suffixes_.size() * 2);
  old.swap(suffixes_);
  const size_t mask = suffixes_.size() - 1;
  for (const Suffix& suffix : old) {
    if (suffix.length == 0) continue;
    size_t slot = slotOf(suffix.hash, mask);
    while (suffixes_[slot].length != 0) slot = (slot + 1) & mask;
    suffixes_[slot] = suffix;
  }
}

bool TableText::append(std::string_view line) {
  std::string foldedLine = LCase(line);
  if (contains(foldedLine)) return false;
  const size_t base = folded_.size();
  text_.append(line);
  folded_.append(foldedLine);
  // Each stretch of the new line up to and including a CR LF gives its ends.
  size_t from = 0;
  for (size_t at = foldedLine.find("\r\n"); at != std::string::npos;
       at = foldedLine.find("\r\n", from)) {
    const std::string_view stretch = std::string_view(foldedLine).substr(from, at + 2 - from);
    suffixHashes(stretch, [&](size_t i, uint64_t hash) {
      remember(hash, base + from + i, stretch.size() - i);
    });
    from = at + 2;
  }
  return true;
}
