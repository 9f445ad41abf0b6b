// Speech scheduling: synthesis thread, event positions and the audio clock.
#include "platform/SpeechPlayer.h"

#include "platform/MixerDevice.h"
#include "platform/SpeechVisemes.h"

#include <QMetaObject>

#include <algorithm>
#include <set>

namespace platform {
namespace {

// Carries text from speak through a queue to one synthesis thread, which appends audio to the
// shared output and files timed events with the utterance. The output's progress callback then
// advances playedSamples and lets release post the events reached, so delivery follows the sound
// and not the synthesis. An utterance sits in queue_ until the thread takes it, then in live_
// until its end or a purge removes it. mutex_ guards both containers, and the synthesis thread
// must look in live_ again after working without the lock, since a purge may have come meanwhile.
constexpr std::size_t kRememberedStartTimes = 64;

// Keeps the pending events in position order; equal positions keep their arrival order.
void insertInOrder(std::deque<SpeechEvent>& pending, const SpeechEvent& event) {
  // upper_bound gives the place after equal positions, so the AudioStart filed first at sample 0
  // stays ahead of a word at 0. Appending would not do: a viseme is filed only once its successor
  // is known, when later words may already be waiting.
  auto at = std::upper_bound(
      pending.begin(), pending.end(), event.sample,
      [](std::uint64_t sample, const SpeechEvent& other) { return sample < other.sample; });
  pending.insert(at, event);
}

}  // namespace

SpeechPlayer::SpeechPlayer(SpeechSynthesizer& synthesizer)
    : synthesizer_(synthesizer),
      output_(
          synthesizer.sampleRate(),
          [this](const std::vector<AudioOutput::Progress>& progress) { onProgress(progress); },
          [this](std::uint64_t stream, std::chrono::steady_clock::time_point when) {
            onStart(stream, when);
          }) {
  thread_ = std::thread([this] { runSynthesis(); });
}

SpeechPlayer::~SpeechPlayer() {
  {
    // Setting the flag under the lock keeps the synthesis thread from missing it between testing
    // its wait condition and going to sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
    live_.clear();
  }
  wake_.notify_all();
  thread_.join();
}

SpeechPlayer& SpeechPlayer::shared() {
  static SpeechPlayer player(defaultSpeechSynthesizer());
  return player;
}

std::uint64_t SpeechPlayer::speak(QObject* context, SpeechListener* listener, std::string text,
                                  std::string backendVoice) {
  auto utterance = std::make_shared<Utterance>();
  utterance->context = context;
  utterance->listener = context ? listener : nullptr;
  utterance->text = std::move(text);
  utterance->backendVoice = std::move(backendVoice);
  std::uint64_t stream = 0;
  {
    std::lock_guard lock(mutex_);
    stream = utterance->stream = nextStream_++;
    SpeechEvent start;
    start.kind = SpeechEvent::Kind::AudioStart;
    start.stream = stream;
    utterance->pending.push_back(start);
    queue_.push_back(std::move(utterance));
  }
  wake_.notify_all();
  return stream;
}

void SpeechPlayer::purge(SpeechListener* listener) {
  // One lock covers both containers, so an utterance moving from queue_ to live_ cannot slip past.
  // Events already posted to the context's thread are not recalled here; SpeechVoice filters those
  // by stream number.
  std::lock_guard lock(mutex_);
  std::erase_if(queue_, [&](const auto& utterance) { return utterance->listener == listener; });
  std::set<std::uint64_t> dropped;
  for (auto it = live_.begin(); it != live_.end();) {
    if (it->second->listener == listener) {
      dropped.insert(it->first);
      it = live_.erase(it);
    } else {
      ++it;
    }
  }
  if (!dropped.empty())
    output_.discard([&](std::uint64_t stream) { return dropped.contains(stream); });
}

void SpeechPlayer::setPaused(SpeechListener* listener, bool paused) {
  std::lock_guard lock(mutex_);
  if (paused)
    pausedBy_.insert(listener);
  else
    pausedBy_.erase(listener);
  output_.setPaused(!pausedBy_.empty());
}

std::optional<std::chrono::steady_clock::time_point> SpeechPlayer::audioStartTime(
    std::uint64_t stream) const {
  std::lock_guard lock(mutex_);
  if (auto it = startTimes_.find(stream); it != startTimes_.end()) return it->second;
  return std::nullopt;
}

void SpeechPlayer::runSynthesis() {
  for (;;) {
    // This reference keeps the utterance alive while synthesis runs without the lock and a purge
    // may erase it from live_.
    std::shared_ptr<Utterance> utterance;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      utterance = queue_.front();
      queue_.pop_front();
      live_[utterance->stream] = utterance;
    }
    const std::uint64_t stream = utterance->stream;
    synthesizer_.synthesize(
        utterance->text, utterance->backendVoice,
        [&](std::span<const std::int16_t> samples, std::span<const SynthesisMark> marks) {
          // The device is woken before this player's lock is taken: its audio thread may wait
          // for that lock while the waking waits for the device.
          mixer::Hold device(true);
          std::lock_guard lock(mutex_);
          if (stopping_ || !live_.contains(stream)) return false;
          return acceptAudio(*utterance, samples, marks);
        });
    std::lock_guard lock(mutex_);
    if (!stopping_ && live_.contains(stream)) finishSynthesis(*utterance);
  }
}

bool SpeechPlayer::acceptAudio(Utterance& utterance, std::span<const std::int16_t> samples,
                               std::span<const SynthesisMark> marks) {
  for (const SynthesisMark& mark : marks) {
    if (mark.kind == SynthesisMark::Kind::Phoneme) {
      addViseme(utterance, visemeForPhoneme(mark.phoneme), mark.sample);
    } else {
      SpeechEvent word;
      word.kind = SpeechEvent::Kind::Word;
      word.stream = utterance.stream;
      word.sample = mark.sample;
      word.characterPosition = mark.characterPosition;
      word.length = mark.length;
      insertInOrder(utterance.pending, word);
    }
  }
  utterance.totalSamples += samples.size();
  output_.append(utterance.stream, samples);
  return true;
}

void SpeechPlayer::addViseme(Utterance& utterance, int viseme, std::uint64_t sample) {
  // A repeated viseme extends the open one, which lasts until a different shape arrives.
  if (viseme == utterance.lastViseme) return;
  if (utterance.openViseme) {
    SpeechEvent event = *utterance.openViseme;
    event.nextViseme = viseme;
    // At 22050 samples per second, a viseme at sample 2205 followed by one at 6615 lasts 4410 *
    // 1000 / 22050 = 200 ms. The max yields 0 for a mark before the open viseme, where the
    // unsigned subtraction would wrap round.
    event.durationMs =
        static_cast<int>((std::max(sample, event.sample) - event.sample) * 1000 / sampleRate());
    insertInOrder(utterance.pending, event);
  }
  SpeechEvent next;
  next.kind = SpeechEvent::Kind::Viseme;
  next.stream = utterance.stream;
  next.sample = sample;
  next.viseme = viseme;
  utterance.openViseme = next;
  utterance.lastViseme = viseme;
}

void SpeechPlayer::finishSynthesis(Utterance& utterance) {
  // The mouth closes at the end of every utterance.
  addViseme(utterance, kSilenceViseme, utterance.totalSamples);
  // If the last phoneme was already silent, addViseme returned early and that silence runs to the
  // end of the audio; otherwise a new silence was opened at totalSamples and gets duration 0.
  if (utterance.openViseme) {
    SpeechEvent last = *utterance.openViseme;
    last.nextViseme = kSilenceViseme;
    last.durationMs =
        static_cast<int>((utterance.totalSamples - last.sample) * 1000 / sampleRate());
    insertInOrder(utterance.pending, last);
    utterance.openViseme.reset();
  }
  utterance.synthesised = true;
  // The audio may already have caught up with the last sample, or there may be none, so the end is
  // tried here and not left to a progress report.
  release(utterance);
}

void SpeechPlayer::onProgress(const std::vector<AudioOutput::Progress>& progress) {
  std::lock_guard lock(mutex_);
  for (const AudioOutput::Progress& step : progress) {
    auto it = live_.find(step.stream);
    if (it == live_.end()) continue;
    it->second->playedSamples = step.playedSamples;
    it->second->audioReached = true;
    release(*it->second);
  }
}

void SpeechPlayer::onStart(std::uint64_t stream, std::chrono::steady_clock::time_point when) {
  std::lock_guard lock(mutex_);
  startTimes_[stream] = when;
  while (startTimes_.size() > kRememberedStartTimes) startTimes_.erase(startTimes_.begin());
}

void SpeechPlayer::release(Utterance& utterance) {
  // Until its audio sounds an utterance releases nothing, not even what lies at position 0;
  // one without audio ends as soon as its synthesis has.
  if (!utterance.audioReached && !(utterance.synthesised && utterance.totalSamples == 0)) return;
  // With playedSamples at 1000, events at 0, 800 and 1000 go out and one at 1001 waits. Stopping
  // at the first later event is enough because pending is sorted.
  while (!utterance.pending.empty() &&
         utterance.pending.front().sample <= utterance.playedSamples) {
    SpeechEvent event = utterance.pending.front();
    utterance.pending.pop_front();
    event.playedSamples = utterance.playedSamples;
    post(utterance, event);
  }
  // Having played 4000 of 4000 samples is not the end while synthesis runs, since the next block
  // may raise the total.
  if (!utterance.synthesised || utterance.playedSamples < utterance.totalSamples) return;
  SpeechEvent end;
  end.kind = SpeechEvent::Kind::End;
  end.stream = utterance.stream;
  end.sample = utterance.totalSamples;
  end.playedSamples = utterance.playedSamples;
  post(utterance, end);
  // Copied out because the discard needs it after the erase. Coming from onProgress, the map's
  // reference may be the last one.
  const std::uint64_t stream = utterance.stream;
  live_.erase(stream);  // may destroy `utterance`
  output_.discard([stream](std::uint64_t s) { return s == stream; });
}

void SpeechPlayer::post(const Utterance& utterance, const SpeechEvent& event) {
  if (!utterance.listener || !utterance.context) return;
  SpeechListener* listener = utterance.listener;
  // The queued call carries its own copy of the event, which thus outlives the utterance. It also
  // keeps the listener from running under mutex_, where a call back into purge would lock it
  // twice.
  QMetaObject::invokeMethod(
      utterance.context, [listener, event] { listener->speechEvent(event); }, Qt::QueuedConnection);
}

}  // namespace platform
