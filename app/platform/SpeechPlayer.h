// Runs speech for every voice object of the process: one synthesis thread feeds one audio
// output, utterances play in the order they were spoken, and each event of an utterance is
// handed to its voice on the voice's own (GUI) thread when the audio reaches the event's
// position, never when it was synthesised. The end event follows the utterance's last sample.
// A purge drops a voice's utterances, queued or sounding, together with their pending events.
#pragma once

#include "platform/AudioOutput.h"
#include "platform/SpeechEngine.h"

#include <QObject>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace platform {

struct SpeechEvent {
  enum class Kind { AudioStart, Viseme, Word, End };
  Kind kind = Kind::End;
  std::uint64_t stream = 0;
  std::uint64_t sample = 0;         // position in the utterance
  std::uint64_t playedSamples = 0;  // the utterance's audio clock when the event was released
  int viseme = 0;
  int nextViseme = 0;
  int durationMs = 0;
  int characterPosition = 0;
  int length = 0;
};

// Receives the events of its utterances, on the thread of the context object it spoke with.
class SpeechListener {
 public:
  virtual void speechEvent(const SpeechEvent& event) = 0;

 protected:
  ~SpeechListener() = default;
};

class SpeechPlayer {
 public:
  explicit SpeechPlayer(SpeechSynthesizer& synthesizer);
  ~SpeechPlayer();
  SpeechPlayer(const SpeechPlayer&) = delete;
  SpeechPlayer& operator=(const SpeechPlayer&) = delete;

  // The player of the process's synthesiser.
  static SpeechPlayer& shared();

  int sampleRate() const { return output_.sampleRate(); }

  // Queues `text` (Windows-1252) for the backend voice; returns the utterance's stream
  // number. Events go to `listener` through `context`'s thread; with no listener the
  // utterance plays without events.
  std::uint64_t speak(QObject* context, SpeechListener* listener, std::string text,
                      std::string backendVoice);
  // Drops every utterance of `listener` at once: queued ones never start, the sounding one
  // stops within one audio period, and none of their events is delivered after this call.
  // A listener purges itself before it is destroyed.
  void purge(SpeechListener* listener);
  // Holds or frees the audio for `listener`. The voices share one output, so the output holds
  // while any listener holds it: the utterance sounding stops where it is and nothing after it
  // starts, events included, until every holder has let go.
  void setPaused(SpeechListener* listener, bool paused);

  // When the first sample of the stream was handed to the audio device (for measurements).
  std::optional<std::chrono::steady_clock::time_point> audioStartTime(std::uint64_t stream) const;

 private:
  struct Utterance {
    std::uint64_t stream = 0;
    QObject* context = nullptr;  // alive while the utterance is: its listener purges first
    SpeechListener* listener = nullptr;
    std::string text;
    std::string backendVoice;
    std::deque<SpeechEvent> pending;  // in position order
    std::uint64_t totalSamples = 0;
    std::uint64_t playedSamples = 0;
    bool synthesised = false;
    bool audioReached = false;  // the audio clock has reported this utterance
    // viseme waiting for the next one, which gives its duration
    std::optional<SpeechEvent> openViseme;
    int lastViseme = -1;
  };

  void runSynthesis();
  bool acceptAudio(Utterance& utterance, std::span<const std::int16_t> samples,
                   std::span<const SynthesisMark> marks);
  void addViseme(Utterance& utterance, int viseme, std::uint64_t sample);
  void onProgress(const std::vector<AudioOutput::Progress>& progress);
  // Records when a stream's first sample went to the device; its AudioStart event is released
  // by position like the others, so it keeps its place after the previous utterance's end.
  void onStart(std::uint64_t stream, std::chrono::steady_clock::time_point when);
  // With the lock held: releases the events the audio has reached, and ends a finished one.
  void release(Utterance& utterance);
  void post(const Utterance& utterance, const SpeechEvent& event);
  void finishSynthesis(Utterance& utterance);

  SpeechSynthesizer& synthesizer_;
  AudioOutput output_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Utterance>> queue_;
  std::map<std::uint64_t, std::shared_ptr<Utterance>> live_;  // synthesising or sounding
  std::map<std::uint64_t, std::chrono::steady_clock::time_point> startTimes_;
  std::set<SpeechListener*> pausedBy_;
  std::uint64_t nextStream_ = 1;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace platform
