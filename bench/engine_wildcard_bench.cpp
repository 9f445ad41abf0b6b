// The wildcard matcher on a long text with a pattern of many stars: its time grows with the
// text's length, not exponentially with the number of stars.
#include <benchmark/benchmark.h>

#include <string>

#include "wildcard.h"

namespace {

// A text of `length` characters of ordinary words.
std::string WordsText(size_t length) {
  static const char* words[] = {"the ", "cat ", "sat ", "on ", "a ", "warm ", "mat ", "today "};
  std::string text;
  for (size_t i = 0; text.size() < length; ++i) text += words[(i * 7 + i / 3) % 8];
  text.resize(length);
  return text;
}

// 50 stars around single letters: every star has many places to try.
std::string StarPattern(char last) {
  std::string pattern;
  for (int i = 0; i < 49; ++i) pattern += std::string("*") + "tca"[i % 3];
  return pattern + "*" + last;
}

void BM_ManyStarsMatch(benchmark::State& state) {
  const std::string text = WordsText(static_cast<size_t>(state.range(0))) + "z";
  const std::string pattern = StarPattern('z');
  for (auto _ : state) benchmark::DoNotOptimize(xaro::MatchLike(text, pattern));
  state.SetComplexityN(state.range(0));
  state.counters["matched"] = xaro::MatchLike(text, pattern);
}

void BM_ManyStarsFail(benchmark::State& state) {
  const std::string text = WordsText(static_cast<size_t>(state.range(0)));
  const std::string pattern = StarPattern('q');  // no "q" in the text: every try fails
  for (auto _ : state) benchmark::DoNotOptimize(xaro::MatchLike(text, pattern));
  state.SetComplexityN(state.range(0));
  state.counters["matched"] = xaro::MatchLike(text, pattern);
}

// The worst case for a star matcher: a text of one letter and a pattern that fails at its end.
void BM_ManyStarsSameLetterFail(benchmark::State& state) {
  const std::string text(static_cast<size_t>(state.range(0)), 'a');
  std::string pattern;
  for (int i = 0; i < 50; ++i) pattern += "*a";
  pattern += "b";
  for (auto _ : state) benchmark::DoNotOptimize(xaro::MatchLike(text, pattern));
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_ManyStarsMatch)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();
BENCHMARK(BM_ManyStarsFail)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();
BENCHMARK(BM_ManyStarsSameLetterFail)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();
