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

template <size_t N>
bool HoldsAny(std::string_view text, const std::array<std::string_view, N>& list) {
  return std::any_of(list.begin(), list.end(), [text](std::string_view entry) {
    return text.find(entry) != std::string_view::npos;
  });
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
