// The memory list: the memory text's lines, one per entry, kept end to end in one text with
// where each line ends. A large memory holds a hundred thousand short lines; one string each
// would cost an allocation and a string's header per line besides the characters.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace xaro {

class MemoryLines {
 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    const_iterator() = default;
    const_iterator(const MemoryLines* lines, size_t at) : lines_(lines), at_(at) {}
    std::string_view operator*() const { return (*lines_)[at_]; }
    const_iterator& operator++() {
      ++at_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++at_;
      return before;
    }
    bool operator==(const const_iterator& other) const { return at_ == other.at_; }

   private:
    const MemoryLines* lines_ = nullptr;
    size_t at_ = 0;
  };
  using iterator = const_iterator;
  using value_type = std::string_view;

  MemoryLines() = default;
  MemoryLines(std::initializer_list<std::string_view> lines);
  MemoryLines(const std::vector<std::string>& lines);  // NOLINT: a list of lines is one

  // Room for `lines` more lines of `bytes` characters in all.
  void reserve(size_t lines, size_t bytes);
  void push_back(std::string_view line);
  void pop_back();
  void clear();

  size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  // Whether `bytes` more characters fit behind the lines where they stand, so that adding them
  // leaves every line's characters in their place.
  bool FitsInPlace(size_t bytes) const { return text_.capacity() - text_.size() >= bytes; }
  std::string_view operator[](size_t i) const {
    const size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_).substr(begin, ends_[i] - begin);
  }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  bool operator==(const MemoryLines& other) const {
    return ends_ == other.ends_ && text_ == other.text_;
  }
  bool operator==(const std::vector<std::string>& lines) const;

 private:
  std::string text_;
  std::vector<size_t> ends_;
};

}  // namespace xaro
