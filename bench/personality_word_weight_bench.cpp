// Building the word-weight map of a 1 MB memory end to end: the pair collection, the pair
// file, the real engine's ParseWW3Map, the read-back into DT3Text and LoadDT3. Reports the
// time, the sizes of the pair file and the map, and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QDir>
#include <QTemporaryDir>
#include <string>

#include "core/Globals.h"
#include "core/personality/WordWeightBuild.h"
#include "platform/Files.h"

namespace {

constexpr size_t kMemoryBytes = 1 << 20;

// Exchanges of the kind the conversation appends, each followed by a blank line.
std::string MemoryOfOneMegabyte() {
  static const char* lines[] = {
      "I really like walking by the river in the evening with my dog.",
      "What do you think about the weather we are having this week?",
      "My sister bought a new car last week, a red one with leather seats. #[3]#",
      "Sometimes I wonder whether cats dream of fish or of mice.",
      "The garden needs water because the summer has been dry and hot.",
      "Tell me more about the book you were reading yesterday.",
  };
  std::string memory;
  memory.reserve(kMemoryBytes + 128);
  for (int i = 0; memory.size() < kMemoryBytes; ++i) {
    memory += lines[i % 6];
    memory += " Number ";
    memory += std::to_string(i % 997);
    memory += "\r\n\r\n";
  }
  return memory;
}

double PeakResidentMegabytes() {
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_BuildWordWeightMap(benchmark::State& state) {
  QTemporaryDir root;
  QDir(root.path()).mkpath("Data");
  QDir(root.path()).mkpath("Personalities");
  g = SharedGlobals{};
  g.DataRoot = root.path().toStdString() + "/";
  g.CurrentPersonality = "Bench";
  g.MemoryText = MemoryOfOneMegabyte();
  std::string status;
  for (auto _ : state) {
    BuildWordWeightMap(false, [&](const std::string& text) { status = text; }, {});
  }
  if (status != "Done!") state.SkipWithError("the build did not finish");
  const auto pairs = files::readWhole(root.path() + "/Data/Bench.w3tmp");
  state.counters["memory_MB"] = static_cast<double>(g.MemoryText.size()) / (1 << 20);
  state.counters["pair_file_MB"] = pairs ? static_cast<double>(pairs->size()) / (1 << 20) : 0;
  state.counters["map_KB"] = static_cast<double>(g.DT3Text.size()) / 1024.0;
  state.counters["peak_RSS_MB"] = PeakResidentMegabytes();
}

BENCHMARK(BM_BuildWordWeightMap)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
