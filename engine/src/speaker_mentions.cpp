// The scorer's speaker checks. Positions are 1-based, 0 meaning absent.
#include "speaker_mentions.h"

namespace xaro {
namespace {

size_t Position(std::string_view text, std::string_view sought) {
  const size_t at = text.find(sought);
  return at == std::string_view::npos ? 0 : at + 1;
}

// Where the speaker is first named: "I", replaced in turn by each later form that occurs.
size_t MePosition(std::string_view text) {
  size_t position = Position(text, "I");
  for (const std::string_view form : {" me ", " me.", " me?", "my", "My"}) {
    if (const size_t at = Position(text, form)) position = at;
  }
  return position;
}

}  // namespace

bool MessageHasMe(std::string_view text) {
  for (const std::string_view form : {" me ", "My", "my", " me?", " me.", "I"}) {
    if (text.find(form) != std::string_view::npos) return true;
  }
  return false;
}

bool MessageHasYou(std::string_view text) {
  return text.find("you") != std::string_view::npos || text.find("You") != std::string_view::npos;
}

bool YouBeforeMe(std::string_view text) {
  size_t you = Position(text, "you");
  if (const size_t capital = Position(text, "You")) you = capital;
  const size_t me = MePosition(text);
  return you != 0 && me != 0 && you < me;
}

bool MeBeforeYou(std::string_view text) {
  const size_t you = Position(text, "you");
  const size_t me = MePosition(text);
  return you != 0 && me != 0 && me < you;
}

}  // namespace xaro
