// Text helpers of the engine. The case tables follow the Windows-1252 code page, which is the
// byte form every engine text is in; they are fixed tables, not the machine's locale.
#include "text_helpers.h"

#include <algorithm>
#include <array>

namespace xaro {
namespace {

struct CaseTables {
  std::array<unsigned char, 256> lower{};
  std::array<unsigned char, 256> upper{};
  CaseTables() {
    for (int i = 0; i < 256; ++i) lower[i] = upper[i] = static_cast<unsigned char>(i);
    auto pair = [this](int capital, int small) {
      lower[capital] = static_cast<unsigned char>(small);
      upper[small] = static_cast<unsigned char>(capital);
    };
    for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 32);
    for (int c = 0xC0; c <= 0xDE; ++c) {
      if (c != 0xD7) pair(c, c + 32);  // 0xD7 and 0xF7 are the multiply and divide signs
    }
    pair(0x8A, 0x9A);  // S with caron
    pair(0x8C, 0x9C);  // OE ligature
    pair(0x8E, 0x9E);  // Z with caron
    pair(0x9F, 0xFF);  // Y with diaeresis
  }
};

const CaseTables& Tables() {
  static const CaseTables tables;
  return tables;
}

bool IsTrimmed(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Replaces in `text` every occurrence of `sought` found in `searched`, a text of the same
// length in which every byte stands for the text's byte at the same place.
std::string ReplaceFound(std::string_view text, std::string_view searched, std::string_view sought,
                         std::string_view to) {
  if (sought.empty()) return std::string(text);
  std::string result;
  result.reserve(text.size());
  size_t position = 0;
  while (true) {
    const size_t found = searched.find(sought, position);
    if (found == std::string_view::npos) break;
    result.append(text, position, found - position);
    result.append(to);
    position = found + sought.size();
  }
  result.append(text, position);
  return result;
}

}  // namespace

int InStrRev(std::string_view text, std::string_view sought, long limit) {
  long searched = static_cast<long>(text.size());
  if (limit >= 0 && limit < searched) searched = limit;
  const long soughtLength = static_cast<long>(sought.size());
  if (searched < soughtLength) return 0;
  for (long start = searched - soughtLength; start >= 0; --start) {
    if (text.compare(static_cast<size_t>(start), sought.size(), sought) == 0) {
      return static_cast<int>(start + 1);
    }
  }
  return 0;
}

std::string TextBetween(std::string_view source, std::string_view start, std::string_view end) {
  size_t pieceStart = 0;
  if (!start.empty()) {
    const size_t found = source.find(start);
    pieceStart = (found == std::string_view::npos ? 0 : found) + start.size();
    pieceStart = std::min(pieceStart, source.size());
  }
  size_t pieceEnd = source.size();
  if (!end.empty()) {
    const size_t found = source.find(end, pieceStart);
    if (found != std::string_view::npos) pieceEnd = found;
  }
  if (pieceEnd <= pieceStart) return std::string();
  return TrimText(source.substr(pieceStart, pieceEnd - pieceStart));
}

std::string TrimText(std::string_view text) {
  size_t first = 0, last = text.size();
  while (first < last && IsTrimmed(text[first])) ++first;
  while (last > first && IsTrimmed(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

char LowerChar(char c) { return static_cast<char>(Tables().lower[static_cast<unsigned char>(c)]); }

char UpperChar(char c) { return static_cast<char>(Tables().upper[static_cast<unsigned char>(c)]); }

std::string LowerCopy(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = LowerChar(c);
  return result;
}

std::string UpperCopy(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = UpperChar(c);
  return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return ReplaceFound(text, text, from, to);
}

std::string ReplaceNoCase(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(text);
  const std::string sought = LowerCopy(from);
  const std::string searched = LowerCopy(text);
  // The search resumes at the first character of an inserted replacement, so the replacement
  // followed by the rest of the text can match again; when the replacement itself holds the
  // sought text it resumes behind the replacement instead, so it is not replaced again.
  const bool resumeBehind = to.find(sought) != std::string_view::npos;
  std::string result;
  result.reserve(text.size());
  // The unsearched rest is `pending` (a replacement just inserted, as given) followed by the
  // text from `rest` on.
  std::string pending;
  size_t rest = 0;
  while (true) {
    if (!pending.empty()) {
      // A match that starts inside the pending replacement runs on into the text, since the
      // replacement alone does not hold the sought text.
      const size_t tail = std::min(sought.size() - 1, searched.size() - rest);
      const std::string joined = pending + searched.substr(rest, tail);
      const size_t found = joined.find(sought);
      if (found != std::string::npos) {
        result.append(pending, 0, found);
        rest += sought.size() - (pending.size() - found);
        pending.assign(to);
        continue;
      }
      result += pending;
      pending.clear();
    }
    const size_t found = searched.find(sought, rest);
    if (found == std::string::npos) break;
    result.append(text.substr(rest, found - rest));
    rest = found + sought.size();
    if (resumeBehind) {
      result.append(to);
    } else {
      pending.assign(to);
    }
  }
  result.append(text.substr(rest));
  return result;
}

void ReplaceFirst(std::string_view sought, std::string_view replacement, std::string& text) {
  const size_t found = text.find(sought);
  if (found != std::string::npos) text.replace(found, sought.size(), replacement);
}

bool IsWordCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= '0' && byte <= '9') return true;
  return LowerChar(c) != UpperChar(c) || byte == 0xDF || byte == 0xAA || byte == 0xBA;
}

size_t FindWords(std::string_view text, std::string_view sought, size_t from) {
  if (sought.empty()) return from <= text.size() ? from : std::string_view::npos;
  const bool boundedBefore = IsWordCharacter(sought.front());
  const bool boundedAfter = IsWordCharacter(sought.back());
  for (size_t at = text.find(sought, from); at != std::string_view::npos;
       at = text.find(sought, at + 1)) {
    const size_t after = at + sought.size();
    if (boundedBefore && at > 0 && IsWordCharacter(text[at - 1])) continue;
    if (boundedAfter && after < text.size() && IsWordCharacter(text[after])) continue;
    return at;
  }
  return std::string_view::npos;
}

bool ContainsWords(std::string_view text, std::string_view sought) {
  return FindWords(text, sought, 0) != std::string_view::npos;
}

bool IsTrivialWord(std::string_view lists, std::string_view word) {
  if (word.empty()) return true;
  for (size_t at = lists.find(word); at != std::string_view::npos; at = lists.find(word, at + 1)) {
    const size_t after = at + word.size();
    const bool lineStart = at == 0 || lists[at - 1] == '\n' || lists[at - 1] == '\r';
    const bool lineEnd = after == lists.size() || lists[after] == '\r' || lists[after] == '\n';
    if (lineStart && lineEnd) return true;
  }
  return false;
}

}  // namespace xaro
