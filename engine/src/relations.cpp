// Relation learning. Teaching a word that holds one of the format's reserved characters is
// refused whole, before anything changes: such a word would end its entry early or start a
// false one, and every later reader of the text would see corrupt entries.
#include "relations.h"

#include <algorithm>
#include <string_view>

#include "state.h"
#include "text_helpers.h"
#include "wildcard.h"

namespace xaro {
namespace {

bool HoldsReservedCharacter(std::string_view word) {
  return word.find_first_of("%{|\r\n") != std::string_view::npos;
}

// Lower case, without enclosing quotes or brackets, a phrase between apostrophes.
std::string EntryForm(std::string word) {
  word = LowerCopy(word);
  if (LikeText(word, "[!a-z]*[!a-z]")) word = word.substr(1, word.size() - 2);
  if (LikeText(word, "* *")) word = "'" + word + "'";
  return word;
}

}  // namespace

bool AddRelation(std::string& text, std::string word, std::string related) {
  if (HoldsReservedCharacter(word) || HoldsReservedCharacter(related)) return false;
  word = EntryForm(std::move(word));
  related = EntryForm(std::move(related));

  const std::string key = "%" + word + "{";
  const size_t at = text.find(key);
  if (at == std::string::npos) {
    text += key + "|" + related + "|\r\n";
    return true;
  }
  const size_t lineEnd = text.find("\r\n", at);
  if (lineEnd == std::string::npos) return true;
  const std::string line = text.substr(at, lineEnd - at);
  if (LikeText(line, "*|" + related + "|*")) return true;
  text = ReplaceAll(text, line, line + related + "|");
  return true;
}

bool ParseMatchWordEntry(std::string word, std::string related) {
  return AddRelation(g.relatedWordsText.Edit(), std::move(word), std::move(related));
}

bool ParseMatchWordEntry2(std::string word, std::string related) {
  return AddRelation(g.dt3ParseResult, std::move(word), std::move(related));
}

void LearnRelation() {
  const std::string& input = g.currentInput;
  if (LikeText(input, "*[?]*")) return;
  const std::string lower = LowerCopy(input);
  std::string x;
  std::string y;
  if (LikeText(lower, "* relates to *")) {
    x = TextBetween(input, "", "relates to");
    y = TextBetween(input, "relates to", ".");
  } else if (LikeText(lower, "*[a-z]=[a-z]*")) {
    x = TextBetween(input, "", "=");
    y = TextBetween(input, "=", ".");
  } else {
    return;
  }
  if (HoldsReservedCharacter(x) || HoldsReservedCharacter(y)) return;

  // The text ends with a blank line; entries go before it and it is put back afterwards.
  std::string& text = g.relatedWordsText.Edit();
  text.erase(text.size() - std::min<size_t>(2, text.size()));
  ParseMatchWordEntry(x, y);
  ParseMatchWordEntry(y, x);
  text += "\r\n";
}

}  // namespace xaro
