// A knowledge text that indexes and work copies are kept over, with a stamp that changes with
// every change of the text. A cache that notes the stamp it was built for is up to date while
// the text still carries that stamp, so a turn need not compare megabytes to find out.
//
// The text is read through str() and changed only through assignment or Edit(). Every stamp
// is new for the whole process (never reused, never 0), so a stamp noted before a reset of
// the engine's state never matches a text made after it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace xaro {

class TrackedText {
 public:
  TrackedText() = default;
  TrackedText(const TrackedText& other) : text_(other.text_) {}
  TrackedText& operator=(const TrackedText& other) {
    text_ = other.text_;
    stamp_ = NewStamp();
    return *this;
  }
  TrackedText& operator=(std::string text) {
    text_ = std::move(text);
    stamp_ = NewStamp();
    return *this;
  }

  const std::string& str() const { return text_; }
  operator const std::string&() const { return text_; }
  size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }

  // The text to change in place. The stamp changes now, so a cache brought up to date while
  // the returned reference is still being written to would miss the later writes: finish the
  // change before anything reads the text.
  std::string& Edit() {
    stamp_ = NewStamp();
    return text_;
  }

  uint64_t Stamp() const { return stamp_; }

  friend bool operator==(const TrackedText& a, const TrackedText& b) { return a.text_ == b.text_; }
  friend bool operator==(const TrackedText& a, std::string_view b) { return a.text_ == b; }

 private:
  static uint64_t NewStamp();

  std::string text_;
  uint64_t stamp_ = NewStamp();
};

}  // namespace xaro
