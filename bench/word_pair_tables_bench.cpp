// Building the three word-pair tables of a 1 MB memory: each table on its own and the whole
// processing of the generation kit (three steps with their files). The memory is chat-like
// text over a vocabulary of a few thousand words, so most word groups are distinct, which is
// the expensive case for counting and for the line dedupe. Reports the lines of each table and
// the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QDir>
#include <QTemporaryDir>
#include <random>
#include <string>

#include "core/Globals.h"
#include "generation/WordPairProcessing.h"
#include "generation/WordPairTables.h"

namespace {

constexpr size_t kMemoryBytes = 1 << 20;

std::string MemoryOfOneMegabyte() {
  std::mt19937 rng(2026);
  static const char* syllables[] = {"ka", "lo", "mi", "ne", "ru", "ta", "vo", "si",
                                    "pe", "da", "go", "hu", "be", "zi", "fa", "no"};
  std::vector<std::string> words = {"I", "you", "the", "a", "is", "and", "to", "my", "cat", "love"};
  while (words.size() < 3000) {
    std::string word;
    for (unsigned n = 1 + rng() % 3; n > 0; --n) word += syllables[rng() % 16];
    words.push_back(word);
  }
  std::string memory;
  memory.reserve(kMemoryBytes + 256);
  while (memory.size() < kMemoryBytes) {
    const unsigned length = 4 + rng() % 14;
    for (unsigned i = 0; i < length; ++i) {
      // Common words more often, as in conversation.
      const size_t index = rng() % 4 == 0 ? rng() % 10 : rng() % words.size();
      memory += words[index];
      memory += i + 1 < length ? " " : (rng() % 3 == 0 ? "?" : ".");
    }
    memory += "\r\n\r\n";
  }
  return memory;
}

double PeakResidentMegabytes() {
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

size_t Lines(const std::string& table) {
  size_t lines = 0;
  for (size_t at = table.find("\r\n"); at != std::string::npos; at = table.find("\r\n", at + 2))
    ++lines;
  return lines;
}

void BM_BuildTable(benchmark::State& state) {
  const std::string memory = MemoryOfOneMegabyte();
  const auto table = static_cast<WordPairTable>(state.range(0));
  std::string text;
  for (auto _ : state) {
    text = BuildWordPairTable(memory, table);
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["lines"] = static_cast<double>(Lines(text));
  state.counters["peak_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_BuildTable)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ProcessKit(benchmark::State& state) {
  QTemporaryDir root;
  QDir(root.path()).mkpath("Personalities");
  g = SharedGlobals{};
  g.DataRoot = root.path().toStdString() + "/";
  g.CurrentPersonality = "Bench";
  const std::string memory = MemoryOfOneMegabyte();
  for (auto _ : state)
    for (int step = 1; step <= 3; ++step) ProcessWeightSystem(memory, step, nullptr, {});
  state.counters["memory_bytes"] = static_cast<double>(memory.size());
  state.counters["pair_lines"] = static_cast<double>(Lines(g.LG1Text));
  state.counters["peak_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_ProcessKit)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
