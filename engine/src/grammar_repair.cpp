// Grammar repair and sentence finishing. The repair tables are fixed texts whose order
// matters: each row sees the result of the rows before it.
#include "grammar_repair.h"

#include <array>
#include <string_view>
#include <utility>

#include "text_helpers.h"

namespace xaro {
namespace {

using Repair = std::pair<std::string_view, std::string_view>;

// Row 2 turns "me?" into "I?" and row 9 turns every "I?" into "me?": a sentence ending in
// "me?" keeps it and one ending in "I?" ends in "me?".
constexpr std::array<Repair, 30> kPronounRepairs{{
    {"fuck I", "fuck me"},
    {"me?", "I?"},
    {"me really", "I really"},
    {"I.", "me."},
    {"?.", "?"},
    {"I are", "I am"},
    {"Am you", "Are you"},
    {"am you", "are you"},
    {"I?", "me?"},
    {"don't me", "don't I"},
    {"dont me", "dont I"},
    {" I.", " me."},
    {"for I am", "for me are"},
    {"with I", "with me"},
    {"with me am", "with me is"},
    {"I were", "I was"},
    {"me want", "I want"},
    {"give I", "give me"},
    {"lets I", "lets me"},
    {"i'm", "I'm"},
    {". Me", ". I"},
    {"me like", "I like"},
    {"were a", "was a"},
    {"you was", "you were"},
    {"You was", "You were"},
    {"Me ", "I "},
    {"get I", "get me"},
    {"me are", "I am"},
    {". you ", ". You "},
    {" like me ", " like I "},
}};

constexpr std::array<Repair, 4> kMeAndYouRepairs{{
    {"me and you", "you and I"},
    {"I and you", "you and I"},
    {"I.", "me."},
    {"you and I am", "you and I are"},
}};

bool IsBlank(char c) { return c == ' '; }

// Every occurrence of `sought` that stands as whole words replaced, left to right: where the
// sought text begins or ends with a letter, the text around that end is no letter, so "me are"
// is repaired and "Some are" is not.
std::string ReplaceWords(std::string_view text, std::string_view sought,
                         std::string_view replacement, bool ignoreCase) {
  if (sought.empty()) return std::string(text);
  const std::string searched = ignoreCase ? LowerCopy(text) : std::string(text);
  const std::string wanted = ignoreCase ? LowerCopy(sought) : std::string(sought);
  std::string result;
  size_t from = 0;
  for (size_t at = FindWords(searched, wanted, 0); at != std::string::npos;
       at = FindWords(searched, wanted, from)) {
    result.append(text.substr(from, at - from));
    result.append(replacement);
    from = at + wanted.size();
  }
  result.append(text.substr(from));
  return result;
}

bool IsLowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

void FixPronounGrammar(std::string& sentence) {
  for (const auto& [sought, replacement] : kPronounRepairs) {
    sentence = ReplaceWords(sentence, sought, replacement, false);
  }
  // Only the letter behind the first occurrence of each break is capitalised, wherever it
  // follows that break; other letters after the same break stay as they are.
  for (std::string_view brk :
       {std::string_view(". "), std::string_view("? "), std::string_view("! ")}) {
    const size_t at = sentence.find(brk);
    if (at == std::string::npos || at == 0) continue;
    const size_t after = at + brk.size();
    if (after >= sentence.size()) continue;
    const std::string letter(1, sentence[after]);
    sentence =
        ReplaceAll(sentence, std::string(brk) + letter, std::string(brk) + UpperCopy(letter));
  }
  if (sentence.find('.') == std::string::npos) sentence += '.';
}

void FixMeAndYou(std::string& sentence) {
  for (const auto& [sought, replacement] : kMeAndYouRepairs) {
    if (sentence.find(sought) != std::string::npos) {
      sentence = ReplaceWords(sentence, sought, replacement, true);
    }
  }
}

void CapitaliseFirstWord(std::string& sentence) {
  if (sentence.empty()) return;
  sentence.replace(0, 1, UpperCopy(sentence.substr(0, 1)));
}

void AddFinalStop(std::string& sentence) {
  if (sentence.empty()) return;
  sentence = TrimText(sentence);
  if (!sentence.empty() && sentence.back() == '.') return;
  if (sentence.find('?') != std::string::npos) return;
  sentence += '.';
}

void FinishSentence(std::string& sentence) {
  if (sentence.empty()) return;
  CapitaliseFirstWord(sentence);
  AddFinalStop(sentence);
}

void CollapseBlanks(std::string& text) {
  const std::string trimmed = TrimText(text);
  std::string out;
  out.reserve(trimmed.size());
  for (size_t i = 0; i < trimmed.size(); ++i) {
    const char c = trimmed[i];
    const char next = i + 1 < trimmed.size() ? trimmed[i + 1] : '\0';
    if (IsBlank(c) && IsBlank(next)) continue;
    if (IsBlank(c) && (next == ',' || next == '.' || next == '?' || next == '!')) {
      out += next;
      ++i;
      continue;
    }
    out += c;
  }
  text = std::move(out);
}

void NormaliseSpacing(std::string& text) {
  CollapseBlanks(text);
  // One quote state serves double quotes and apostrophes alike. Removing the blank before a
  // closing mark moves the mark onto position i - 1; the apostrophe test then looks at the
  // character that is now at i, as the stored texts were made.
  bool quoted = false;
  auto dropBlankAround = [&](size_t i) {
    if (quoted) {
      if (i + 1 < text.size() && IsBlank(text[i + 1])) text.erase(i + 1, 1);
    } else if (i > 0 && IsBlank(text[i - 1])) {
      text.erase(i - 1, 1);
    }
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') {
      quoted = !quoted;
      dropBlankAround(i);
    }
    if (i >= text.size() || text[i] != '\'') continue;
    if (i == 0) {
      quoted = !quoted;
      if (quoted && i + 1 < text.size() && IsBlank(text[i + 1])) text.erase(i + 1, 1);
    } else if (i + 1 == text.size()) {
      quoted = !quoted;
      if (!quoted && IsBlank(text[i - 1])) text.erase(i - 1, 1);
    } else if (!(IsLowerOrDigit(text[i - 1]) && IsLowerOrDigit(text[i + 1]))) {
      quoted = !quoted;
      dropBlankAround(i);
    }
  }
}

}  // namespace xaro
