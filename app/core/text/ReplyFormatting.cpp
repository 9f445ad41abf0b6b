// Reply formatting. The quote pass edits the text in place while it walks it, and the positions
// it examines after an edit are part of its contract (see RemoveUnwantedSpaces).
#include "core/text/ReplyFormatting.h"

#include "core/TextFunctions.h"

void Capitalise(std::string& text) {
  if (!text.empty()) text[0] = UpperChar(text[0]);
}

void AddPeriod(std::string& text) {
  if (text.empty()) return;
  text = Trim(text);
  if (!text.empty() && text.back() == '.') return;
  if (text.find('?') != std::string::npos) return;
  text += '.';
}

void FormatOutMessage(std::string& text) {
  if (text.empty()) return;
  Capitalise(text);
  AddPeriod(text);
}

namespace {

bool IsSmallLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Runs of blanks shrink to one; no blank is left before ",", ".", "?" or "!".
std::string CloseBlankGaps(const std::string& text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (text[i] == ' ' && next == ' ') continue;
    if (text[i] == ' ' && (next == ',' || next == '.' || next == '?' || next == '!')) {
      result += next;
      ++i;
      continue;
    }
    result += text[i];
  }
  return result;
}

// Flips the quote flag at the mark in position i and drops the blank just inside the quote.
void QuoteMark(std::string& text, std::size_t i, bool& insideQuote) {
  insideQuote = !insideQuote;
  if (insideQuote) {
    if (i + 1 < text.size() && text[i + 1] == ' ') text.erase(i + 1, 1);
  } else if (i > 0 && text[i - 1] == ' ') {
    text.erase(i - 1, 1);
  }
}

// One flag serves both kinds of mark. After a double quote the character now standing at its
// position is examined as an apostrophe too; after an apostrophe the walk moves on at once.
void CloseQuoteGaps(std::string& text) {
  bool insideQuote = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') QuoteMark(text, i, insideQuote);
    if (i < text.size() && text[i] == '\'') {
      const bool edge = i == 0 || i + 1 == text.size();
      const bool insideWord =
          !edge && IsSmallLetterOrDigit(text[i - 1]) && IsSmallLetterOrDigit(text[i + 1]);
      if (!insideWord) QuoteMark(text, i, insideQuote);
    }
  }
}

}  // namespace

void RemoveUnwantedSpaces(std::string& text) {
  text = CloseBlankGaps(Trim(text));
  CloseQuoteGaps(text);
}
