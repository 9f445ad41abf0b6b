// Building the word-pair index of a word-weight map of 4 MB whose lines hold no "-" (a
// damaged or foreign ".dt3"), beside a well-formed map of the same size: both builds walk
// their text once, so their times stay close and grow with the text, not with its square.
#include <benchmark/benchmark.h>

#include <string>

#include "text_index_cache.h"

namespace {

constexpr size_t kMapBytes = 4 << 20;

// Lines of words and counts; `dash` joins the two words of a line, or a blank stands there.
std::string MapText(size_t bytes, char dash) {
  std::string text;
  text.reserve(bytes + 64);
  for (unsigned n = 0; text.size() < bytes; ++n) {
    text += "\r\nword";
    text += std::to_string(n % 5000);
    text += dash;
    text += "other";
    text += std::to_string(n % 977);
    text += ' ';
    text += std::to_string(n % 40);
  }
  return text;
}

void BM_IndexBuild(benchmark::State& state, char dash) {
  const std::string text = MapText(static_cast<size_t>(state.range(0)), dash);
  for (auto _ : state) {
    xaro::WordPairIndex index;
    benchmark::DoNotOptimize(index.Update(text).size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}

void BM_DashFreeMap(benchmark::State& state) { BM_IndexBuild(state, ' '); }
void BM_WellFormedMap(benchmark::State& state) { BM_IndexBuild(state, '-'); }

BENCHMARK(BM_DashFreeMap)->Arg(kMapBytes / 2)->Arg(kMapBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WellFormedMap)->Arg(kMapBytes / 2)->Arg(kMapBytes)->Unit(benchmark::kMillisecond);

}  // namespace
