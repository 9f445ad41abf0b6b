// The scorer's speaker checks. Positions are 1-based, 0 meaning absent.
#include "speaker_mentions.h"

#include <array>

namespace xaro {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Whether `form`, found at `at` in `text`, stands there as a word of its own: no letter before
// it, and after it no letter, or one of `endings` followed by no letter ("your" and "yourself"
// for "you").
template <size_t N = 0>
bool StandsAsWord(std::string_view text, size_t at, std::string_view form,
                  const std::array<std::string_view, N>& endings = {}) {
  if (at > 0 && IsLetter(text[at - 1])) return false;
  const std::string_view rest = text.substr(at + form.size());
  const auto endsHere = [](std::string_view after) { return after.empty() || !IsLetter(after[0]); };
  if (endsHere(rest)) return true;
  for (const std::string_view ending : endings) {
    if (rest.starts_with(ending) && endsHere(rest.substr(ending.size()))) return true;
  }
  return false;
}

// Where `form` first stands in `text` as a word of its own (StandsAsWord).
// "I" is not found in "It" or "Italy", "my" not in "army" or "mystery", "you" not in "young".
template <size_t N = 0>
size_t WordPosition(std::string_view text, std::string_view form,
                    const std::array<std::string_view, N>& endings = {}) {
  for (size_t at = text.find(form); at != std::string_view::npos; at = text.find(form, at + 1)) {
    if (StandsAsWord(text, at, form, endings)) return at + 1;
  }
  return 0;
}

constexpr std::array<std::string_view, 4> kYouEndings{"r", "rs", "rself", "rselves"};
constexpr std::array<std::string_view, 1> kMyEndings{"self"};

}  // namespace

// The last of the forms found counts: "My", then "my" (each as a word, or with "self"), then
// " me?", " me." and " me " (anywhere), then the word "I". One pass over the text notes where
// each first stands.
size_t MePosition(std::string_view text) {
  size_t i = 0, meSpace = 0, meDot = 0, meQuestion = 0, my = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    switch (text[at]) {
      case 'M':
        if (text.substr(at).starts_with("My") && StandsAsWord(text, at, "My", kMyEndings))
          return at + 1;
        break;
      case 'm':
        if (my == 0 && text.substr(at).starts_with("my") &&
            StandsAsWord(text, at, "my", kMyEndings))
          my = at + 1;
        break;
      case ' ':
        if (text.substr(at + 1, 2) != "me" || at + 3 >= text.size()) break;
        if (meSpace == 0 && text[at + 3] == ' ') meSpace = at + 1;
        if (meDot == 0 && text[at + 3] == '.') meDot = at + 1;
        if (meQuestion == 0 && text[at + 3] == '?') meQuestion = at + 1;
        break;
      case 'I':
        if (i == 0 && StandsAsWord(text, at, "I")) i = at + 1;
        break;
      default: break;
    }
  }
  for (const size_t position : {my, meQuestion, meDot, meSpace}) {
    if (position != 0) return position;
  }
  return i;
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
