// The engine over the shipped personality, fed as the program feeds it at start-up (settings
// text, trivial-word lists, part-of-speech list, related words, memory from the built default
// data root; learning off, the host not waited for): the load of the personality, and one turn
// (DeliverMessage) for each line of the tuning set of a new user's lines, taken in turn. The
// turn's figure is the mean (run with --benchmark_repetitions for medians of it); its counters
// are the median, the 95th percentile and the worst turn, every line counted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine_feed.h"
#include "state.h"
#include "xarocore.h"

namespace {

void BM_LoadShippedPersonality(benchmark::State& state) {
  bench::LoadShippedSettings();
  for (auto _ : state) bench::LoadShippedPersonality();
}
BENCHMARK(BM_LoadShippedPersonality)->Unit(benchmark::kMillisecond);

// The parts of the personality's first load in a session, on a fresh engine each time (a load
// of the same text again keeps what the memory's index already holds): the related words, and
// the memory with the related words already loaded.
void BM_FirstLoadShippedRelatedWords(benchmark::State& state) {
  const std::string relatedWords = bench::ShippedRelatedWords();
  for (auto _ : state) {
    state.PauseTiming();
    xaro::ResetEngineState();
    bench::LoadShippedSettings();
    state.ResumeTiming();
    LoadDT2(relatedWords.c_str());
  }
}
BENCHMARK(BM_FirstLoadShippedRelatedWords)->Unit(benchmark::kMillisecond);

void BM_FirstLoadShippedMemory(benchmark::State& state) {
  const std::string memory = bench::ShippedMemory();
  const std::string relatedWords = bench::ShippedRelatedWords();
  for (auto _ : state) {
    state.PauseTiming();
    xaro::ResetEngineState();
    bench::LoadShippedSettings();
    LoadDT2(relatedWords.c_str());
    state.ResumeTiming();
    LoadMemory(memory.c_str());
  }
  state.counters["records"] = static_cast<double>(xaro::g.memoryList.size());
}
BENCHMARK(BM_FirstLoadShippedMemory)->Unit(benchmark::kMillisecond);

void BM_ShippedPersonalityTurn(benchmark::State& state) {
  bench::LoadShippedSettings();
  bench::LoadShippedPersonality();
  const std::vector<std::string> lines = bench::EvaluationLines("tuning");
  if (lines.empty()) {
    state.SkipWithError("no tuning lines");
    return;
  }
  size_t next = 0;
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    DeliverMessage(lines[next].c_str());
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    next = (next + 1) % lines.size();
  }
  std::sort(times.begin(), times.end());
  state.counters["lines"] = static_cast<double>(lines.size());
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["p95_ms"] = times[times.size() * 95 / 100];
  state.counters["worst_ms"] = times.back();
}
BENCHMARK(BM_ShippedPersonalityTurn)->Unit(benchmark::kMillisecond)->Iterations(930);

}  // namespace
