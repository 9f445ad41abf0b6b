// Part-of-speech lookups on a dictionary of 200,000 lines, the size of the real word list:
// a lookup goes through the index built once per loaded dictionary and takes microseconds,
// where the plain search of the text it stands in for scans megabytes.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "perspective.h"
#include "pos_lookup.h"
#include "state.h"

namespace {

constexpr int kDictionaryLines = 200000;

struct Dictionary {
  std::string text;
  std::vector<std::string> words;
};

// A dictionary text in the loaded line form: a first line, then word, 0xD7, flags, CR LF.
const Dictionary& BigDictionary() {
  static const Dictionary dictionary = [] {
    Dictionary d;
    std::mt19937 random(42);
    const std::string flagLetters = "NVtiPCAvhrp";
    d.text = "Moby part-of-speech list\r\n";
    for (int i = 0; i < kDictionaryLines; ++i) {
      std::string word;
      const int length = 3 + static_cast<int>(random() % 8);
      for (int c = 0; c < length; ++c) word += static_cast<char>('a' + random() % 26);
      word += std::to_string(i % 97);  // keeps the words apart
      d.text += word + '\xD7';
      for (int f = 0; f < 1 + static_cast<int>(random() % 3); ++f) {
        d.text += flagLetters[random() % flagLetters.size()];
      }
      d.text += "\r\n";
      d.words.push_back(std::move(word));
    }
    return d;
  }();
  return dictionary;
}

void LoadBigDictionary() {
  xaro::g.mobyText = BigDictionary().text;
  xaro::DictionaryTextChanged();
}

// Indexing a freshly loaded dictionary: once per load, on the first lookup.
void BM_IndexFreshDictionary(benchmark::State& state) {
  for (auto _ : state) {
    LoadBigDictionary();
    benchmark::DoNotOptimize(xaro::RawWordFlags("cat"));
  }
  state.counters["lines"] = kDictionaryLines;
  state.counters["text_MB"] = static_cast<double>(BigDictionary().text.size()) / 1e6;
}
BENCHMARK(BM_IndexFreshDictionary)->Unit(benchmark::kMillisecond);

void BM_RawLookupListedWord(benchmark::State& state) {
  LoadBigDictionary();
  const auto& words = BigDictionary().words;
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(xaro::RawWordFlags(words[i]));
    i = (i + 7919) % words.size();
  }
}
BENCHMARK(BM_RawLookupListedWord)->Unit(benchmark::kMicrosecond);

void BM_RawLookupMissingWord(benchmark::State& state) {
  LoadBigDictionary();
  for (auto _ : state) benchmark::DoNotOptimize(xaro::RawWordFlags("notaword"));
}
BENCHMARK(BM_RawLookupMissingWord)->Unit(benchmark::kMicrosecond);

// "...eds": the suffix reduction looks up to six forms before the flags.
void BM_MobyFlagsWithSuffixes(benchmark::State& state) {
  LoadBigDictionary();
  const auto& words = BigDictionary().words;
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(xaro::GetMobyFlags(words[i] + "eds"));
    i = (i + 7919) % words.size();
  }
}
BENCHMARK(BM_MobyFlagsWithSuffixes)->Unit(benchmark::kMicrosecond);

// A sentence whose "you" reaches the part-of-speech step of the "I"/"me" choice.
void BM_ChangeYouMyWithDictionary(benchmark::State& state) {
  LoadBigDictionary();
  for (auto _ : state) {
    std::string sentence = "I saw you yesterday and she sees you now.";
    xaro::ChangeYouMyText(sentence);
    benchmark::DoNotOptimize(sentence);
  }
}
BENCHMARK(BM_ChangeYouMyWithDictionary)->Unit(benchmark::kMicrosecond);

// For comparison: the plain search of the whole text that every lookup would otherwise be.
void BM_PlainSearchOfTheText(benchmark::State& state) {
  const std::string& text = BigDictionary().text;
  const std::string key = std::string("\r\n") + BigDictionary().words[100] + '\xD7';
  for (auto _ : state) benchmark::DoNotOptimize(text.rfind(key));
}
BENCHMARK(BM_PlainSearchOfTheText)->Unit(benchmark::kMicrosecond);

}  // namespace
