// Speech PCM into the shared mixer device (mono speech played on both channels, brought to
// the device's rate by holding each sample), or against a clock when there is no device.
#include "platform/AudioOutput.h"

#include <algorithm>

namespace platform {

AudioOutput::AudioOutput(int sampleRate, ProgressHandler onProgress, StartHandler onStart)
    : sampleRate_(sampleRate), onProgress_(std::move(onProgress)), onStart_(std::move(onStart)) {}

AudioOutput::~AudioOutput() {
  if (mixing_) {
    mixer::removeSource(this);  // waits for a running post-mix pass
    mixer::release();
  }
  if (clock_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      stopClock_ = true;
    }
    clockWake_.notify_all();
    clock_.join();
  }
}
void AudioOutput::append(std::uint64_t stream, std::span<const std::int16_t> samples) {
  if (samples.empty()) return;
  // Woken before the audio is queued: the device rests only while this output is idle.
  mixer::Hold device(true);
  if (mixing_ && !device.awake()) {
    // The device did not open again after a rest: the clock takes over, so that speech still
    // advances and ends, silently.
    mixer::removeSource(this);
    mixer::release();
    mixing_ = false;
    clock_ = std::thread([this] { runClock(); });
  }
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({stream, {samples.begin(), samples.end()}, 0});
    handed_.try_emplace(stream, 0);
  }
  clockWake_.notify_all();
  ensureRunning();
}

bool AudioOutput::idle() {
  std::lock_guard lock(mutex_);
  return queue_.empty() && touchedLastPeriod_.empty();
}

void AudioOutput::discard(const std::function<bool(std::uint64_t)>& which) {
  std::lock_guard lock(mutex_);
  std::erase_if(queue_, [&](const Chunk& chunk) { return which(chunk.stream); });
  std::erase_if(handed_, [&](const auto& entry) { return which(entry.first); });
  std::erase_if(touchedLastPeriod_, which);
}

void AudioOutput::setPaused(bool paused) {
  std::lock_guard lock(mutex_);
  paused_ = paused;
}

void AudioOutput::ensureRunning() {
  {
    std::lock_guard lock(mutex_);
    if (started_) return;
    started_ = true;
  }
  // Outside the lock: the audio thread holds the mixer's sources while it takes audio.
  if (mixer::acquire()) {
    mixing_ = true;
    mixer::addSource(this);
    return;
  }
  clock_ = std::thread([this] { runClock(); });
}

void AudioOutput::mixInto(std::int16_t* stereo, int frames, int rate) {
  owedFraction_ += static_cast<std::uint64_t>(frames) * sampleRate_;
  const int count = static_cast<int>(owedFraction_ / rate);
  owedFraction_ %= rate;
  period_.assign(count, 0);
  take(period_.data(), count);
  if (count == 0) return;
  for (int frame = 0; frame < frames; ++frame) {
    const int sample = period_[static_cast<std::int64_t>(frame) * count / frames];
    stereo[2 * frame] = mixer::addClamped(stereo[2 * frame], sample);
    stereo[2 * frame + 1] = mixer::addClamped(stereo[2 * frame + 1], sample);
  }
}

void AudioOutput::runClock() {
  const auto period = std::chrono::microseconds(1'000'000LL * kPeriodSamples / sampleRate_);
  auto next = std::chrono::steady_clock::now();
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      if (queue_.empty() && touchedLastPeriod_.empty()) {
        clockWake_.wait(lock, [this] { return stopClock_ || !queue_.empty(); });
        next = std::chrono::steady_clock::now();
      }
      if (stopClock_) return;
    }
    take(nullptr, kPeriodSamples);
    next += period;
    std::this_thread::sleep_until(next);
  }
}

void AudioOutput::take(std::int16_t* mono, int count) {
  std::vector<Progress> progress;
  std::vector<std::uint64_t> started;
  {
    std::lock_guard lock(mutex_);
    for (std::uint64_t stream : touchedLastPeriod_)
      if (auto it = handed_.find(stream); it != handed_.end())
        progress.push_back({stream, it->second});
    touchedLastPeriod_.clear();

    int taken = 0;
    while (!paused_ && taken < count && !queue_.empty()) {
      Chunk& chunk = queue_.front();
      const std::size_t part =
          std::min<std::size_t>(chunk.samples.size() - chunk.offset, count - taken);
      if (mono)
        std::copy_n(chunk.samples.begin() + static_cast<std::ptrdiff_t>(chunk.offset), part,
                    mono + taken);
      std::uint64_t& handed = handed_[chunk.stream];
      if (handed == 0) started.push_back(chunk.stream);
      handed += part;
      if (touchedLastPeriod_.empty() || touchedLastPeriod_.back() != chunk.stream)
        touchedLastPeriod_.push_back(chunk.stream);
      chunk.offset += part;
      taken += static_cast<int>(part);
      if (chunk.offset == chunk.samples.size()) queue_.pop_front();
    }
  }
  const auto now = std::chrono::steady_clock::now();
  for (std::uint64_t stream : started) onStart_(stream, now);
  if (!progress.empty()) onProgress_(progress);
}

}  // namespace platform
