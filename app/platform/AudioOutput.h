// A PCM output stream for synthesised speech, mixed into the program's shared audio device
// after its sound channels (speech is one post-mix source of it). Audio is appended in
// tagged streams (one per utterance); the output plays them in order and reports, from its
// audio thread, how far each stream has got: a stream's progress counts the samples handed
// to the device before the current period began, so anything at or before that position is
// already sounding. Discarding a stream silences it at once (within one device period).
// Without an audio device a clock thread consumes the audio in real time instead, so timing
// and events behave the same; it sleeps while nothing is queued, as the device rests.
#pragma once

#include "platform/MixerDevice.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace platform {

class AudioOutput final : private mixer::PostMixSource {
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
  // Device period in speech samples; progress is reported once per period.
  int periodSamples() const { return kPeriodSamples; }

  void append(std::uint64_t stream, std::span<const std::int16_t> samples);
  // Drops everything queued for the streams `which` accepts and forgets them: they report
  // no more progress. A finished stream is discarded by its owner the same way.
  void discard(const std::function<bool(std::uint64_t)>& which);
  // While paused the output plays silence and its streams stand where they are; their
  // progress and their starts wait for the resume.
  void setPaused(bool paused);

 private:
  static constexpr int kPeriodSamples = 512;

  struct Chunk {
    std::uint64_t stream;
    std::vector<std::int16_t> samples;
    std::size_t offset = 0;
  };

  void ensureRunning();
  // Adds one device period of speech to `stereo` (`frames` frames at `rate`).
  void mixInto(std::int16_t* stereo, int frames, int rate) override;
  // Nothing queued and no progress left to report.
  bool idle() override;
  // Hands out the next `count` speech samples into `mono` (or only advances when it is null),
  // silence where the queue runs out, and reports progress and starts.
  void take(std::int16_t* mono, int count);
  void runClock();

  const int sampleRate_;
  ProgressHandler onProgress_;
  StartHandler onStart_;

  std::mutex mutex_;
  std::deque<Chunk> queue_;
  std::map<std::uint64_t, std::uint64_t> handed_;  // samples handed out, per live stream
  std::vector<std::uint64_t> touchedLastPeriod_;

  bool started_ = false;
  bool mixing_ = false;               // a source of the shared mixer device
  std::uint64_t owedFraction_ = 0;    // device frames times speech rate not yet turned into samples
  std::vector<std::int16_t> period_;  // the current period's speech, on the audio thread
  std::thread clock_;
  std::condition_variable clockWake_;  // with mutex_: audio queued, or the clock stops
  bool stopClock_ = false;
  bool paused_ = false;  // with mutex_
};

}  // namespace platform
