// A PCM output stream for synthesised speech over one SDL audio device. Audio is appended in
// tagged streams (one per utterance); the output plays them in order and reports, from its
// audio thread, how far each stream has got: a stream's progress counts the samples handed
// to the device before the current period began, so anything at or before that position is
// already sounding. Discarding a stream silences it at once (within one device period).
// Without an audio device a clock thread consumes the audio in real time instead, so timing
// and events behave the same.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace platform {

class AudioOutput {
 public:
  struct Progress {
    std::uint64_t stream;
    std::uint64_t playedSamples;
  };
  // Both handlers run on the audio thread, with no lock of the output held.
  using ProgressHandler = std::function<void(const std::vector<Progress>&)>;
  using StartHandler =
      std::function<void(std::uint64_t stream, std::chrono::steady_clock::time_point)>;

  AudioOutput(int sampleRate, ProgressHandler onProgress, StartHandler onStart);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  int sampleRate() const { return sampleRate_; }
  // Device period in samples; progress is reported once per period.
  int periodSamples() const { return kPeriodSamples; }

  void append(std::uint64_t stream, std::span<const std::int16_t> samples);
  // Drops everything queued for the streams `which` accepts and forgets them: they report
  // no more progress. A finished stream is discarded by its owner the same way.
  void discard(const std::function<bool(std::uint64_t)>& which);

 private:
  static constexpr int kPeriodSamples = 512;

  struct Chunk {
    std::uint64_t stream;
    std::vector<std::int16_t> samples;
    std::size_t offset = 0;
  };

  void ensureRunning();
  static void deviceCallback(void* self, std::uint8_t* buffer, int bytes);
  // Fills `frames` stereo frames (or only advances when `out` is null).
  void fill(std::int16_t* out, int frames);
  void runClock();

  const int sampleRate_;
  ProgressHandler onProgress_;
  StartHandler onStart_;

  std::mutex mutex_;
  std::deque<Chunk> queue_;
  std::map<std::uint64_t, std::uint64_t> handed_;  // samples handed out, per live stream
  std::vector<std::uint64_t> touchedLastPeriod_;

  bool started_ = false;
  bool subsystem_ = false;
  std::uint32_t device_ = 0;
  std::thread clock_;
  std::atomic<bool> stopClock_{false};
};

}  // namespace platform
