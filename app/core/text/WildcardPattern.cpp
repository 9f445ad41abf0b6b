// The wildcard matcher: the pattern is read into single-character tests and stars, then matched
// with the usual backtracking to the last star, which is linear for patterns of one star and
// never worse than text length times pattern length.
#include "core/text/WildcardPattern.h"

#include <array>
#include <optional>
#include <vector>

#include "core/TextFunctions.h"

namespace {

struct Token {
  enum Kind { Star, AnyOne, Digit, Set, Literal } kind;
  unsigned char literal = 0;
  std::array<bool, 256> set{};  // for Set: the characters that fit
};

// Reads the pattern into tokens; nothing when it is malformed. "[]" fits the empty text, so it
// gives no token.
std::optional<std::vector<Token>> ReadPattern(std::string_view pattern) {
  std::vector<Token> tokens;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const auto c = static_cast<unsigned char>(pattern[i]);
    if (c == '*') {
      if (tokens.empty() || tokens.back().kind != Token::Star) tokens.push_back({Token::Star});
    } else if (c == '?') {
      tokens.push_back({Token::AnyOne});
    } else if (c == '#') {
      tokens.push_back({Token::Digit});
    } else if (c == '[') {
      const auto close = pattern.find(']', i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      std::string_view list = pattern.substr(i + 1, close - i - 1);
      i = close;
      if (list.empty()) continue;
      Token token{Token::Set};
      bool negate = false;
      if (list.front() == '!') {
        negate = true;
        list.remove_prefix(1);
      }
      for (std::size_t k = 0; k < list.size(); ++k) {
        const auto from = static_cast<unsigned char>(list[k]);
        if (k + 2 < list.size() && list[k + 1] == '-') {
          const auto to = static_cast<unsigned char>(list[k + 2]);
          if (to < from) return std::nullopt;
          for (unsigned v = from; v <= to; ++v) token.set[v] = true;
          k += 2;
        } else {
          token.set[from] = true;
        }
      }
      if (negate)
        for (bool& fits : token.set) fits = !fits;
      tokens.push_back(token);
    } else {
      Token token{Token::Literal};
      token.literal = c;
      tokens.push_back(token);
    }
  }
  return tokens;
}

bool Fits(const Token& token, unsigned char c) {
  switch (token.kind) {
    case Token::AnyOne: return true;
    case Token::Digit: return c >= '0' && c <= '9';
    case Token::Set: return token.set[c];
    case Token::Literal: return token.literal == c;
    case Token::Star: return false;
  }
  return false;
}

// The usual backtracking to the last star. With `words`, a star's run may begin and end only
// where the text is not inside a word; each piece between stars is then placed as far left as
// its own boundaries allow, which keeps the backtracking to the last star complete.
bool Match(std::string_view text, std::string_view pattern, bool words) {
  const auto tokens = ReadPattern(pattern);
  if (!tokens) return false;
  const auto& p = *tokens;
  const auto atBoundary = [&](std::size_t t) {
    return !words || t == 0 || t >= text.size() || !IsWordCharacter(text[t - 1]) ||
           !IsWordCharacter(text[t]);
  };
  std::size_t t = 0, k = 0;
  std::optional<std::size_t> star;  // token index of the last star met
  std::size_t starText = 0;         // text position that star's run ends at so far
  while (true) {
    if (k < p.size() && p[k].kind == Token::Star) {
      if (atBoundary(t)) {
        star = k++;
        starText = t;
        continue;
      }
    } else if (k == p.size()) {
      if (t == text.size()) return true;
    } else if (t < text.size() && (!star || k != *star + 1 || atBoundary(t)) &&
               Fits(p[k], static_cast<unsigned char>(text[t]))) {
      ++k;
      ++t;
      continue;
    }
    // No fit here: the last star's run takes one more character.
    if (!star || starText >= text.size()) return false;
    k = *star + 1;
    t = ++starText;
  }
}

}  // namespace

bool Like(std::string_view text, std::string_view pattern) { return Match(text, pattern, false); }

bool LikeWords(std::string_view text, std::string_view pattern) {
  return Match(text, pattern, true);
}

std::string LikeLiteral(std::string_view literal) {
  std::string pattern;
  for (char c : literal) {
    if (c == '*' || c == '?' || c == '#' || c == '[') {
      pattern += '[';
      pattern += c;
      pattern += ']';
    } else {
      pattern += c;
    }
  }
  return pattern;
}
