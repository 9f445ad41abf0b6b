// The scorer's speaker checks. Positions are 1-based, 0 meaning absent.
#include "speaker_mentions.h"

#include <array>

namespace xaro {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Where `form` first stands in `text` as a word of its own: no letter before it, and after it
// no letter, or one of `endings` followed by no letter ("your" and "yourself" for "you").
// "I" is not found in "It" or "Italy", "my" not in "army" or "mystery", "you" not in "young".
template <size_t N = 0>
size_t WordPosition(std::string_view text, std::string_view form,
                    const std::array<std::string_view, N>& endings = {}) {
  for (size_t at = text.find(form); at != std::string_view::npos; at = text.find(form, at + 1)) {
    if (at > 0 && IsLetter(text[at - 1])) continue;
    const std::string_view rest = text.substr(at + form.size());
    const auto endsHere = [](std::string_view after) {
      return after.empty() || !IsLetter(after[0]);
    };
    if (endsHere(rest)) return at + 1;
    for (const std::string_view ending : endings) {
      if (rest.starts_with(ending) && endsHere(rest.substr(ending.size()))) return at + 1;
    }
  }
  return 0;
}

constexpr std::array<std::string_view, 4> kYouEndings{"r", "rs", "rself", "rselves"};
constexpr std::array<std::string_view, 1> kMyEndings{"self"};

size_t Position(std::string_view text, std::string_view sought) {
  const size_t at = text.find(sought);
  return at == std::string_view::npos ? 0 : at + 1;
}

}  // namespace

size_t MePosition(std::string_view text) {
  size_t position = WordPosition(text, "I");
  for (const std::string_view form : {" me ", " me.", " me?"}) {
    if (const size_t at = Position(text, form)) position = at;
  }
  for (const std::string_view form : {"my", "My"}) {
    if (const size_t at = WordPosition(text, form, kMyEndings)) position = at;
  }
  return position;
}

size_t YouPosition(std::string_view text, std::string_view form) {
  return WordPosition(text, form, kYouEndings);
}

bool MessageHasMe(std::string_view text) { return MePosition(text) != 0; }

bool MessageHasYou(std::string_view text) {
  return YouPosition(text, "you") != 0 || YouPosition(text, "You") != 0;
}

bool YouBeforeMe(std::string_view text) {
  size_t you = YouPosition(text, "you");
  if (const size_t capital = YouPosition(text, "You")) you = capital;
  const size_t me = MePosition(text);
  return you != 0 && me != 0 && you < me;
}

bool MeBeforeYou(std::string_view text) {
  const size_t you = YouPosition(text, "you");
  const size_t me = MePosition(text);
  return you != 0 && me != 0 && me < you;
}

}  // namespace xaro
