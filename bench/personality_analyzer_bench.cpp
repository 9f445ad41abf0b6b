// The personality analyzer on a 1 MB memory over a vocabulary that fills most of its word
// table: the counting alone, a sort with the table text, and the whole "GO" of the window
// offscreen (counting, table text, the text box filled, the window's events serviced on the way).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <random>
#include <string>

#include "core/Globals.h"
#include "editors/WordFrequency.h"
#include "editors/windows/wordfreq.h"
#include "platform/windows/Forms.h"
#include "program/ProgramViews.h"

namespace {

constexpr size_t kMemoryBytes = 1 << 20;

const std::string& Memory() {
  static const std::string memory = [] {
    // The fixed seed gives the same text in every run, so timings can be compared.
    std::mt19937 rng(2026);
    static const char* syllables[] = {"ka", "lo", "mi", "ne", "ru", "ta", "vo", "si",
                                      "pe", "da", "go", "hu", "be", "zi", "fa", "no"};
    std::vector<std::string> words = {"I", "you", "the", "a", "is", "don't", "to", "my"};
    // Counts list entries, not distinct words: one-syllable words have just 16 spellings, so
    // repeats get in.
    while (words.size() < 4800) {
      std::string word;
      for (unsigned n = 1 + rng() % 4; n > 0; --n) word += syllables[rng() % 16];
      // About one word in five gets a capital: 'k' (107) less 32 is 'K' (75).
      words.push_back(
          rng() % 5 == 0 ? std::string(1, static_cast<char>(word[0] - 32)) + word.substr(1) : word);
    }
    std::string text;
    // The loop below checks the size only between paragraphs, so the last one can overshoot: at
    // most 17 words of 8 letters, each with a separator, and 4 line-end characters, 157 bytes in
    // all. The spare 256 hold that without reallocating.
    text.reserve(kMemoryBytes + 256);
    while (text.size() < kMemoryBytes) {
      const unsigned length = 4 + rng() % 14;
      for (unsigned i = 0; i < length; ++i) {
        // One draw in three takes one of the eight common words at the front of the list, so their
        // counts stand far above the rest.
        text += words[rng() % 3 == 0 ? rng() % 8 : rng() % words.size()];
        text += i + 1 < length ? " " : ".";
      }
      text += "\r\n\r\n";
    }
    return text;
  }();
  return memory;
}

void BM_AnalyseOneMegabyte(benchmark::State& state) {
  wordcount::WordTable table;
  for (auto _ : state) {
    wordcount::Analyse(Memory(), table, [] { return true; });
    benchmark::DoNotOptimize(table.entries().data());
  }
  state.counters["distinct"] = static_cast<double>(table.entries().size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Memory().size()));
}
BENCHMARK(BM_AnalyseOneMegabyte)->Unit(benchmark::kMillisecond);

void BM_SortByFrequencyWithTableText(benchmark::State& state) {
  wordcount::WordTable counted;
  wordcount::Analyse(Memory(), counted, {});
  for (auto _ : state) {
    // A fresh copy puts each pass back to the counted order; otherwise later passes would sort an
    // already sorted table. The copy is part of the measured time.
    wordcount::WordTable table = counted;
    table.sortByFrequency();
    table.sortByLength();
    benchmark::DoNotOptimize(wordcount::TableText(table.entries()).size());
  }
}
BENCHMARK(BM_SortByFrequencyWithTableText)->Unit(benchmark::kMillisecond);

void BM_AnalyzerWindowGo(benchmark::State& state) {
  // Qt reads this when the application is constructed, so it has to be set first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication keeps references to argc and argv, so they are static like the application
  // itself.
  static int argc = 1;
  static char name[] = "personality_analyzer_bench";
  static char* argv[] = {name, nullptr};
  static auto application = std::make_unique<QApplication>(argc, argv);
  InstallProgramViews();
  g.MemoryText = Memory();
  for (auto _ : state) {
    // Dropping the old windows and showing this one stay outside the measured time.
    state.PauseTiming();
    forms::unloadAllExcept("");
    wordfreq& window = forms::get<wordfreq>();
    window.Show();
    state.ResumeTiming();
    window.parsebutton.click();
    benchmark::DoNotOptimize(window.main.Text().size());
  }
  forms::unloadAllExcept("");
}
BENCHMARK(BM_AnalyzerWindowGo)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
