// Drive dice and mood word lists. The rolls draw from the engine's C-runtime-style random
// source, which the whole engine shares, so the order of the draws is part of the behaviour.
#include "drive_dice.h"

#include <algorithm>
#include <array>

#include "random_source.h"
#include "state.h"

namespace xaro {
namespace {

constexpr std::array<std::string_view, 19> kNaughtyWords{
    "cock", "pussy",   "penis", "vagina", "cum",    "fuck",   "sex",   "suck", "pump", "horny",
    "tits", "naughty", "dick",  " anal",  "orgasm", "nipple", " ass ", "clit", "dildo"};

constexpr std::array<std::string_view, 13> kRomanticWords{
    "love",    "care", "together", "baby",    "rose",     "kiss", "hand",
    "massage", "neck", "romantic", "romance", "give you", " hug"};

constexpr bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// `entry` (its blanks only mark where a word begins or ends) stands in the text as a word of its
// own or a form of one: "love", "loves", "loved", "loving", "lover", "hugged", "babies"; not
// inside another word ("lovely", "scared", "pumpkin", "documentary", "huge"). The letters are
// matched as written, capitals included.
bool StandsAsWord(std::string_view text, std::string_view entry) {
  while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
  while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
  if (entry.empty()) return false;
  // A final "e" or "y" gives way to the ending: "lov" + "ing", "bab" + "ies".
  const char last = entry.back();
  const std::string_view stem =
      last == 'e' || last == 'y' ? entry.substr(0, entry.size() - 1) : entry;
  static constexpr std::string_view kEndings[] = {"",    "s",  "es",  "d", "ed",
                                                  "ing", "er", "ers", "y"};
  const auto isForm = [&](std::string_view tail) {
    if (last == 'y') return tail == "y" || tail == "ys" || tail == "ies" || tail == "ied";
    if (last == 'e')
      return tail == "ing" || (!tail.empty() && tail.front() == 'e' &&
                               std::find(std::begin(kEndings), std::end(kEndings),
                                         tail.substr(1)) != std::end(kEndings));
    // "hugged": the last letter doubled before an ending.
    if (!tail.empty() && tail.front() == last && tail.size() > 1) tail.remove_prefix(1);
    return std::find(std::begin(kEndings), std::end(kEndings), tail) != std::end(kEndings);
  };
  for (size_t at = text.find(stem); at != std::string_view::npos; at = text.find(stem, at + 1)) {
    if (at > 0 && IsLetter(text[at - 1])) continue;
    size_t end = at + stem.size();
    while (end < text.size() && IsLetter(text[end])) ++end;
    if (isForm(text.substr(at + stem.size(), end - at - stem.size()))) return true;
  }
  return false;
}

template <size_t N>
bool HoldsAny(std::string_view text, const std::array<std::string_view, N>& list) {
  return std::any_of(list.begin(), list.end(),
                     [text](std::string_view entry) { return StandsAsWord(text, entry); });
}

// The held-back flag of a drive at `value` for the roll `roll` (0 to 10): a drive at k from
// 2 to 9 acts when the roll is 10 - k or more; at 1 only on a roll of exactly 9.
void SetDriveFlag(int16_t& flag, int value, int roll) {
  if (value < 0) return;
  if (value == 0) {
    flag = 1;
  } else if (value == 1) {
    flag = roll == 9 ? 0 : 1;
  } else if (value >= 10) {
    flag = 0;
  } else {
    flag = roll >= 10 - value ? 0 : 1;
  }
}

}  // namespace

void RollTraitDice() {
  auto roll = [](int16_t& flag, int value) { SetDriveFlag(flag, value, RandomInt() % 11); };
  roll(g.driveAct[kDriveLibido], g.hornyValue);
  roll(g.driveAct[kDriveEgo], g.egoValue);
  roll(g.driveAct[kDriveLove], g.loveValue);
  for (int idea = 1; idea <= 10; ++idea) {
    if (g.ideaText[idea].size() > 1) roll(g.driveAct[kDriveIdea1 + idea - 1], g.ideaValue[idea]);
  }
}

void ScoreRomanticNaughty(std::string_view text) {
  g.naughtyFlag = NaughtyWordList(text) ? 1 : 0;
  g.romanticFlag = RomanticWordList(text) ? 1 : 0;
}

bool NaughtyWordList(std::string_view text) { return HoldsAny(text, kNaughtyWords); }

bool RomanticWordList(std::string_view text) { return HoldsAny(text, kRomanticWords); }

std::span<const std::string_view> NaughtyWords() { return kNaughtyWords; }

std::span<const std::string_view> RomanticWords() { return kRomanticWords; }

}  // namespace xaro
