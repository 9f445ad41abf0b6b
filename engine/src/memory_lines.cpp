/*
 * Adds and drops lines by changing the characters and the end offsets together, since a line's
 * start is read from the end before it.
 */
#include "memory_lines.h"

namespace xaro {

MemoryLines::MemoryLines(std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) push_back(line);
}

MemoryLines::MemoryLines(const std::vector<std::string>& lines) {
  size_t bytes = 0;
  for (const std::string& line : lines) bytes += line.size();
  reserve(lines.size(), bytes);
  for (const std::string& line : lines) push_back(line);
}

void MemoryLines::reserve(size_t lines, size_t bytes) {
  ends_.reserve(ends_.size() + lines);
  text_.reserve(text_.size() + bytes);
}

void MemoryLines::push_back(std::string_view line) {
  text_.append(line);
  // An empty line repeats the previous end and so still counts as an entry.
  ends_.push_back(text_.size());
}

// The list must not be empty. With "ab" and "cde" the ends are 2 and 5; dropping 5 cuts the text
// back to 2 characters.
void MemoryLines::pop_back() {
  ends_.pop_back();
  text_.resize(ends_.empty() ? 0 : ends_.back());
}

void MemoryLines::clear() {
  text_.clear();
  ends_.clear();
}

bool MemoryLines::operator==(const std::vector<std::string>& lines) const {
  if (lines.size() != size()) return false;
  for (size_t i = 0; i < size(); ++i)
    if ((*this)[i] != lines[i]) return false;
  return true;
}

}  // namespace xaro
