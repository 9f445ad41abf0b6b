// The program's part-of-speech index: building it once for a dictionary of Moby size, and the
// look-ups of the part-of-speech flags and the pronoun swapper against it.
#include <benchmark/benchmark.h>

#include <string>

#include "core/text/PartOfSpeechDictionary.h"
#include "core/text/PronounSwapper.h"
#include "core/text/WordFlags.h"

namespace {

// 200,000 made-up words with codes, in the "Data\Mobypos.txt" form.
const std::string& DictionaryText() {
  static const std::string text = [] {
    std::string all = "header\xD7N\r\n";
    for (int i = 0; i < 200000; ++i) all += "word" + std::to_string(i) + "\xD7" + "Nt\r\n";
    all += "walk\xD7Vt\r\nsaw\xD7t\r\n";
    return all;
  }();
  return text;
}

void BuildIndex(benchmark::State& state) {
  for (auto _ : state) {
    PartOfSpeechDictionary dictionary(DictionaryText());
    benchmark::DoNotOptimize(dictionary.Holds("walk"));
  }
}
BENCHMARK(BuildIndex)->Unit(benchmark::kMillisecond);

void WordFlagsLookup(benchmark::State& state) {
  const PartOfSpeechDictionary dictionary(DictionaryText());
  for (auto _ : state) benchmark::DoNotOptimize(GetWordFlags("walked", dictionary));
}
BENCHMARK(WordFlagsLookup);

void SwapSentence(benchmark::State& state) {
  const PartOfSpeechDictionary dictionary(DictionaryText());
  for (auto _ : state) {
    std::string text = "I saw you and you saw me, then word123 you said you love me.";
    ChangeYourForMyEtc(text, dictionary);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(SwapSentence);

}  // namespace
