// Speech PCM output over SDL2 (mono speech played as stereo with the application volume).
#include "platform/AudioOutput.h"

#include "platform/AudioSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace platform {

AudioOutput::AudioOutput(int sampleRate, ProgressHandler onProgress, StartHandler onStart)
    : sampleRate_(sampleRate), onProgress_(std::move(onProgress)), onStart_(std::move(onStart)) {}

AudioOutput::~AudioOutput() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for a running callback
  if (clock_.joinable()) {
    stopClock_ = true;
    clock_.join();
  }
  if (subsystem_) releaseAudioSubsystem();
}

void AudioOutput::append(std::uint64_t stream, std::span<const std::int16_t> samples) {
  if (samples.empty()) return;
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({stream, {samples.begin(), samples.end()}, 0});
    handed_.try_emplace(stream, 0);
  }
  ensureRunning();
}

void AudioOutput::discard(const std::function<bool(std::uint64_t)>& which) {
  std::lock_guard lock(mutex_);
  std::erase_if(queue_, [&](const Chunk& chunk) { return which(chunk.stream); });
  std::erase_if(handed_, [&](const auto& entry) { return which(entry.first); });
  std::erase_if(touchedLastPeriod_, which);
}

void AudioOutput::ensureRunning() {
  std::lock_guard lock(mutex_);
  if (started_) return;
  started_ = true;
  subsystem_ = acquireAudioSubsystem();
  if (subsystem_) {
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate_;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = kPeriodSamples;
    wanted.callback = &AudioOutput::deviceCallback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ != 0) {
      SDL_PauseAudioDevice(device_, 0);
      return;
    }
  }
  clock_ = std::thread([this] { runClock(); });
}

void AudioOutput::deviceCallback(void* self, std::uint8_t* buffer, int bytes) {
  static_cast<AudioOutput*>(self)->fill(reinterpret_cast<std::int16_t*>(buffer),
                                        bytes / static_cast<int>(2 * sizeof(std::int16_t)));
}

void AudioOutput::runClock() {
  const auto period = std::chrono::microseconds(1'000'000LL * kPeriodSamples / sampleRate_);
  auto next = std::chrono::steady_clock::now();
  while (!stopClock_) {
    fill(nullptr, kPeriodSamples);
    next += period;
    std::this_thread::sleep_until(next);
  }
}

void AudioOutput::fill(std::int16_t* out, int frames) {
  std::vector<Progress> progress;
  std::vector<std::uint64_t> started;
  {
    std::lock_guard lock(mutex_);
    for (std::uint64_t stream : touchedLastPeriod_)
      if (auto it = handed_.find(stream); it != handed_.end())
        progress.push_back({stream, it->second});
    touchedLastPeriod_.clear();

    const int left = applicationVolumeLeft();
    const int right = applicationVolumeRight();
    int frame = 0;
    while (frame < frames && !queue_.empty()) {
      Chunk& chunk = queue_.front();
      const std::size_t count =
          std::min<std::size_t>(chunk.samples.size() - chunk.offset, frames - frame);
      if (out) {
        for (std::size_t i = 0; i < count; ++i) {
          const int sample = chunk.samples[chunk.offset + i];
          out[2 * (frame + i)] = static_cast<std::int16_t>(sample * left / 100);
          out[2 * (frame + i) + 1] = static_cast<std::int16_t>(sample * right / 100);
        }
      }
      std::uint64_t& handed = handed_[chunk.stream];
      if (handed == 0) started.push_back(chunk.stream);
      handed += count;
      if (touchedLastPeriod_.empty() || touchedLastPeriod_.back() != chunk.stream)
        touchedLastPeriod_.push_back(chunk.stream);
      chunk.offset += count;
      frame += static_cast<int>(count);
      if (chunk.offset == chunk.samples.size()) queue_.pop_front();
    }
    if (out) std::fill(out + 2 * frame, out + 2 * frames, std::int16_t{0});
  }
  const auto now = std::chrono::steady_clock::now();
  for (std::uint64_t stream : started) onStart_(stream, now);
  if (!progress.empty()) onProgress_(progress);
}

}  // namespace platform
