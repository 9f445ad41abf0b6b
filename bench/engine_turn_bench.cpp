// One turn of the engine (DeliverMessage) over generated small-talk memories of 1,000, 10,000
// and 100,000 records, of two varieties (a few templates over 3,000 nouns, or real talk grown
// from the shipped personality's records, with tens of thousands of distinct words:
// bench/generated_knowledge.h), on lines that find much, little or nothing, fed in two ways: as the
// program feeds the engine at start-up (its settings text, trivial-word lists, part-of-speech list
// and first-run tuning from the default data root, then the personality's related words and memory;
// word weights off) and with a word-weight map of matching size and word weights on. Reports the
// time of the loaders (every index a search needs included), the first turn, the median, the 95th
// percentile and the worst of the later turns, every line counted (wall clock and the thread's own
// processor time, which a busy machine inflates less) and of turns that each follow a pause as a
// user's typing leaves one ("paused_median_ms", the turn a user meets), the engine's peak memory
// above what the process held before loading, and the whole process's resident memory: its peak
// over the load and the turns ("peak_rss_MB", with the memory and related-words texts the host
// holds while it loads them) and after them, once the host has let go of its texts ("rss_MB"). Run
// one case per process for the whole-process figures
// (--benchmark_filter='BM_DeliverMessage/records:100000/feed:0/variety:1').
//
// A memory of a million records of real talk, fed as the program feeds it, is measured only
// when asked for with BENCH_MILLION_RECORDS=1 in the environment: making and loading it takes
// half a minute and half a gigabyte
// (BENCH_MILLION_RECORDS=1 build/bin/engine_turn_bench --benchmark_filter=records:1000000).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine_feed.h"
#include "generated_knowledge.h"
#include "process_memory.h"
#include "state.h"
#include "xarocore.h"

namespace {

// ---- Measurement. ------------------------------------------------------------------------

void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The host's pump: counts its calls, and ends a search that waits for ForceReturn (which a
// turn here never should: the host asks not to be waited for, as the program does) after a
// second.
using Clock = std::chrono::steady_clock;
Clock::time_point g_turnStart;
size_t g_pumpCalls = 0;
size_t g_waits = 0;
void Pump() {
  ++g_pumpCalls;
  if (Clock::now() - g_turnStart > std::chrono::seconds(1)) {
    ++g_waits;
    ForceReturn();
  }
}

enum Feed { kProgramFeed = 0, kWordWeights = 1 };

// About what typing a line takes, between one reply and the next line's Enter.
constexpr std::chrono::milliseconds kTypingPause{150};

void BM_DeliverMessage(benchmark::State& state) {
  const size_t recordCount = static_cast<size_t>(state.range(0));
  const Feed feed = static_cast<Feed>(state.range(1));
  const auto variety = static_cast<bench::Variety>(state.range(2));
  xaro::ResetEngineState();
  auto k = std::make_unique<bench::Knowledge>(
      bench::Generator().Make(recordCount, variety, feed == kWordWeights));
  const size_t distinctWords = k->distinctWords;
  const size_t memoryBytes = k->memory.size();
  k->records = {};  // the host holds only the texts it feeds
  malloc_trim(0);
  const long baseline = bench::StatusKilobytes("VmRSS:");
  ResetPeakMemory();

  const auto loadStart = Clock::now();
  const double loadCpuStart = ThreadMilliseconds();
  if (feed == kProgramFeed) {
    bench::FeedAsTheProgram(k->relatedWords, k->memory);
  } else {
    bench::FeedWithWordWeights(*k);
  }
  const double loadCpu = ThreadMilliseconds() - loadCpuStart;
  const double load = std::chrono::duration<double, std::milli>(Clock::now() - loadStart).count();
  k.reset();
  SetHostMessagePump(&Pump);

  struct Times {
    double wall, cpu;
  };
  auto turn = [](const char* line) {
    g_turnStart = Clock::now();
    const double cpuStart = ThreadMilliseconds();
    DeliverMessage(line);
    return Times{std::chrono::duration<double, std::milli>(Clock::now() - g_turnStart).count(),
                 ThreadMilliseconds() - cpuStart};
  };
  g_pumpCalls = 0;
  const Times first = turn(bench::kEngineLines[0]);
  std::vector<double> wall, cpu, firstLineLater;
  size_t next = 1;
  for (auto _ : state) {
    const bool firstLine = next % std::size(bench::kEngineLines) == 0;
    const Times t = turn(bench::kEngineLines[next++ % std::size(bench::kEngineLines)]);
    if (firstLine) firstLineLater.push_back(t.wall);
    state.SetIterationTime(t.wall / 1000.0);
    wall.push_back(t.wall);
    cpu.push_back(t.cpu);
  }
  // The turns as a user meets them: each after a pause as long as typing a line takes, in
  // which the machine's other work takes the caches and an idle processor slows down.
  std::vector<double> paused;
  for (const char* line : bench::kEngineLines) {
    std::this_thread::sleep_for(kTypingPause);
    paused.push_back(turn(line).wall);
  }
  SetHostMessagePump(nullptr);
  std::sort(paused.begin(), paused.end());
  std::sort(wall.begin(), wall.end());
  std::sort(cpu.begin(), cpu.end());
  const long peakRss = bench::StatusKilobytes("VmHWM:");
  const long peak = peakRss - baseline;
  malloc_trim(0);
  const long rss = bench::StatusKilobytes("VmRSS:");
  state.counters["records"] = static_cast<double>(recordCount);
  state.counters["load_ms"] = load;
  state.counters["load_cpu"] = loadCpu;
  state.counters["first_ms"] = first.wall;
  state.counters["first_cpu"] = first.cpu;
  // The first turn's line said again later: what the first turn costs beyond its line.
  std::sort(firstLineLater.begin(), firstLineLater.end());
  if (!firstLineLater.empty())
    state.counters["first_line_later_ms"] = firstLineLater[firstLineLater.size() / 2];
  state.counters["median_ms"] = wall[wall.size() / 2];
  state.counters["paused_median_ms"] = paused[paused.size() / 2];
  state.counters["median_cpu"] = cpu[cpu.size() / 2];
  state.counters["p95_ms"] = wall[wall.size() * 95 / 100];
  state.counters["worst_ms"] = wall.back();
  state.counters["worst_cpu"] = cpu.back();
  state.counters["memory_MB"] = memoryBytes / 1e6;
  state.counters["words"] = static_cast<double>(distinctWords);
  state.counters["peak_MB"] = peak / 1024.0;
  state.counters["peak_rss_MB"] = peakRss / 1024.0;
  state.counters["rss_MB"] = rss / 1024.0;
  state.counters["candidates"] = xaro::g.recNumber;
  state.counters["pumps"] = static_cast<double>(g_pumpCalls) / (wall.size() + 1);
  state.counters["waits"] = static_cast<double>(g_waits);
  xaro::ResetEngineState();
}

}  // namespace

BENCHMARK(BM_DeliverMessage)
    ->ArgNames({"records", "feed", "variety"})
    ->ArgsProduct({{1000, 10000, 100000},
                   {kProgramFeed, kWordWeights},
                   {static_cast<int>(bench::Variety::kTemplates),
                    static_cast<int>(bench::Variety::kRealTalk)}})
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

namespace {

const bool kMillionRegistered = [] {
  const char* asked = std::getenv("BENCH_MILLION_RECORDS");
  if (asked == nullptr || std::string(asked) != "1") return false;
  benchmark::RegisterBenchmark("BM_DeliverMessage", BM_DeliverMessage)
      ->ArgNames({"records", "feed", "variety"})
      ->Args({1000000, kProgramFeed, static_cast<int>(bench::Variety::kRealTalk)})
      ->Iterations(60)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
