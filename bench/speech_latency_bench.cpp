// Speech latency: from the speak call to the first sample of its audio going to the audio
// device, with real espeak-ng synthesis. Run with SDL_AUDIODRIVER=dummy on a machine
// without sound; the target is well under 100 ms for a short sentence.
#include "platform/SpeechPlayer.h"
#include "platform/SpeechVoiceCatalogue.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Speaks `text` and returns the seconds until its first sample reached the device.
double latencyOf(platform::SpeechPlayer& player, const std::string& text,
                 const std::string& voice) {
  const auto before = Clock::now();
  const std::uint64_t stream = player.speak(nullptr, nullptr, text, voice);
  std::optional<Clock::time_point> start;
  while (!(start = player.audioStartTime(stream)))
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  player.purge(nullptr);
  return std::chrono::duration<double>(*start - before).count();
}

void BM_SpeakToFirstSample(benchmark::State& state) {
  platform::SpeechPlayer& player = platform::SpeechPlayer::shared();
  const std::string voice = platform::defaultVoiceCatalogue().tokens().front().backendVoice;
  const std::string text = "Hello, how are you today?";
  latencyOf(player, text, voice);  // opens the audio device once
  double worst = 0;
  int iteration = 0;
  for (auto _ : state) {
    // Speak at varying points of the device period, as a reply would.
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(30 + (iteration++ * 7) % 23));
    state.ResumeTiming();
    const double seconds = latencyOf(player, text, voice);
    worst = std::max(worst, seconds);
    state.SetIterationTime(seconds);
  }
  state.counters["worst_ms"] = worst * 1000;
}
BENCHMARK(BM_SpeakToFirstSample)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
