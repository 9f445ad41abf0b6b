// The shared cutting rule of the tokenisers: "!", the double quote, "(", ")", ",", "?", a
// sentence-ending "." and a stand-alone apostrophe become tokens of their own, blanks separate
// tokens, and every other character (tabs, line breaks, digits, hyphens) stays in the word.
#include "tokenisers.h"

#include <functional>

#include "state.h"
#include "text_helpers.h"
#include "wildcard.h"

namespace xaro {
namespace {

// Decides whether a finished token is stored, and may change it first.
using KeepRule = std::function<bool(std::string& token)>;

class Cutter {
 public:
  Cutter(WordList& list, const KeepRule& keep) : list_(list), keep_(keep) {}

  void Flush() {
    if (stored_ < capacity() - 1 && keep_(pending_)) list_[stored_++] = pending_;
    pending_.clear();
  }

  void StandAlone(char c) {
    Flush();
    pending_.assign(1, c);
    Flush();
  }

  void Append(char c) { pending_.push_back(c); }
  bool PendingEmpty() const { return pending_.empty(); }

  void Finish() {
    Flush();
    if (stored_ < capacity() - 1) {
      list_[stored_] = std::string();
    } else {
      list_[stored_ - 1] = std::string();
    }
  }

 private:
  long capacity() const { return static_cast<long>(list_.size()); }

  WordList& list_;
  const KeepRule& keep_;
  std::string pending_;
  long stored_ = 0;
};

void Cut(std::string_view text, WordList& list, const KeepRule& keep) {
  if (list.size() < 2) return;  // a word list has at least two entries
  Cutter cutter(list, keep);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool last = i + 1 == text.size();
    const char after = last ? ' ' : text[i + 1];
    if (c == '!' || c == '"') {
      cutter.StandAlone(c);
    } else if (c == '\'' && cutter.PendingEmpty()) {
      cutter.StandAlone(c);
    } else if (c == '\'' && LikeText(std::string_view(&after, 1), "[!a-z]")) {
      cutter.StandAlone(c);
    } else if (c == '.' && (after == ' ' || last)) {
      cutter.StandAlone(c);
    } else if (c == '(' || c == ')' || c == ',' || c == '?') {
      cutter.StandAlone(c);
    } else if (c == ' ') {
      cutter.Flush();
    } else {
      cutter.Append(c);
    }
  }
  cutter.Finish();
}

void RemoveDots(std::string& token) { token = ReplaceAll(token, ".", ""); }

}  // namespace

void SplitWords(std::string_view text, WordList& list) {
  Cut(text, list, [](std::string& token) {
    token = ReplaceAll(token, ".", ". ");
    return !token.empty() && token != "!";
  });
}

void SplitWordsB(std::string_view text, WordList& list) {
  SplitWordsBToLonger(text, list, std::string::npos);
}

void SplitWordsBToLonger(std::string_view text, WordList& list, size_t longest) {
  const std::string trivial = g.trivialList1 + g.trivialList2;
  bool stored = false;  // a word longer than `longest`: the tokens behind it are not kept
  Cut(text, list, [&](std::string& token) {
    if (stored) return false;
    RemoveDots(token);
    const bool keep = !token.empty() && token != "!" && !IsTrivialWord(trivial, token);
    stored = keep && token.size() > longest;
    return keep;
  });
}

void SplitWordsKeepDots(std::string_view text, WordList& list) {
  Cut(text, list, [](std::string& token) { return !token.empty() && token != "!"; });
}

void SplitWordsNoQuestion(std::string_view text, WordList& list) {
  Cut(text, list, [](std::string& token) {
    RemoveDots(token);
    return !token.empty() && token != "!" && token != "?";
  });
}

}  // namespace xaro
