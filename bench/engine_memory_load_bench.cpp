// Loading a large memory text: LoadMemory (and the memory-file parser) on 100,000 records,
// split into the memory list with every index a search needs. Two memories: four sentences
// copied over and over (about 5 MB), and generated real talk with tens of thousands of
// distinct words (bench/generated_knowledge.h), whose vocabulary index is what a real memory
// costs. Reports the time, the process's peak memory and its resident memory after the load.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "generated_knowledge.h"
#include "process_memory.h"

#include "memory_text.h"
#include "parsers.h"
#include "state.h"
#include "xarocore.h"

namespace {

constexpr int kRecords = 100000;

// Records of about 50 characters each, separated by blank lines, some with a use counter.
std::string CopiedMemoryText(int records) {
  static const char* sentences[] = {
      "I really like walking by the river in the evening.",
      "What do you think about the weather we are having?",
      "My sister bought a new car last week, a red one. #[3]#",
      "Sometimes I wonder whether cats dream of fish or mice.",
  };
  std::string text;
  text.reserve(static_cast<size_t>(records) * 56);
  for (int i = 0; i < records; ++i) {
    if (i > 0) text += "\r\n\r\n";
    text += sentences[i % 4];
  }
  return text;
}

enum Memory { kCopies = 0, kRealTalk = 1 };

std::string MemoryTextOfRecords(int records, Memory memory = kCopies) {
  if (memory == kCopies) return CopiedMemoryText(records);
  return bench::Generator().Make(records, bench::Variety::kRealTalk, false).memory;
}

double PeakResidentMegabytes() {
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes
}

// Bytes the memory text and the memory list hold on the heap.
double LoadedMemoryMegabytes() {
  double bytes = static_cast<double>(xaro::g.memoryText.capacity());
  // The list keeps its lines end to end, with where each ends.
  for (const std::string_view record : xaro::g.memoryList)
    bytes += static_cast<double>(record.size() + sizeof(size_t));
  return bytes / (1024.0 * 1024.0);
}

void BM_LoadMemory(benchmark::State& state) {
  const std::string text = MemoryTextOfRecords(kRecords, static_cast<Memory>(state.range(0)));
  // The high-water mark before the first load: the process, the state tables and the text.
  static const double before = PeakResidentMegabytes();
  for (auto _ : state) {
    // Each load describes every record anew, as the first load of a session does (a load of
    // the same text again keeps what the index already holds).
    state.PauseTiming();
    xaro::ResetEngineState();
    state.ResumeTiming();
    LoadMemory(text.c_str());
  }
  state.counters["held_MB"] = LoadedMemoryMegabytes();
  state.counters["records"] = static_cast<double>(xaro::g.memoryList.size());
  state.counters["text_MB"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
  state.counters["peak_rss_MB"] = PeakResidentMegabytes();
  state.counters["peak_rss_before_MB"] = before;
  state.counters["rss_MB"] = bench::StatusKilobytes("VmRSS:") / 1024.0;
  state.counters["pieces"] = static_cast<double>(xaro::g.memoryIndex.VocabularySize());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void BM_ParseMemoryFileText(benchmark::State& state) {
  const std::string file = xaro::MemoryFileText(MemoryTextOfRecords(kRecords));
  for (auto _ : state) xaro::ParseMemoryText(file);
  state.counters["records"] = static_cast<double>(xaro::g.memoryList.size());
  state.counters["peak_rss_MB"] = PeakResidentMegabytes();
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
}

}  // namespace

BENCHMARK(BM_LoadMemory)
    ->ArgName("copies0_talk1")
    ->Arg(kCopies)
    ->Arg(kRealTalk)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseMemoryFileText)->Unit(benchmark::kMillisecond);
