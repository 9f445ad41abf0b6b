// Voice object: voice selection for both kinds, speaking and event delivery.
#include "platform/SpeechVoice.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>

#include "platform/Events.h"

namespace platform {

// Turns a voice or mode choice into a backend voice name, hands text to the shared player and
// re-emits the player's events as signals. active_ holds the streams spoken and not yet ended or
// purged; it answers isSpeaking and filters out late events. It has no lock, so speaking, purging
// and event delivery must all stay on the object's own thread.
SpeechVoice::SpeechVoice(VoiceKind kind, const VoiceCatalogue& catalogue, SpeechPlayer& player,
                         QObject* parent)
    : QObject(parent), kind_(kind), catalogue_(catalogue), player_(player) {
  if (kind_ == VoiceKind::Sapi4)
    selectMode(1);
  else
    selectVoiceByIndex(0);
}

SpeechVoice::~SpeechVoice() {
  // The player holds raw pointers to this voice, so its utterances must go first. The pause hold
  // must go too, or the shared output would stay silent for the other voices.
  player_.purge(this);
  if (paused_) player_.setPaused(this, false);
}

std::vector<VoiceToken> SpeechVoice::getVoices(std::string_view requiredAttributes) const {
  return catalogue_.matching(requiredAttributes);
}

void SpeechVoice::setCurrentVoice(const VoiceToken& token) { current_ = token; }

void SpeechVoice::selectVoiceByIndex(int index) {
  const auto& tokens = catalogue_.tokens();
  if (tokens.empty()) {
    current_ = {};
    return;
  }
  const bool inside = index >= 0 && static_cast<std::size_t>(index) < tokens.size();
  current_ = tokens[inside ? static_cast<std::size_t>(index) : 0];
}

int SpeechVoice::modeCount() const { return static_cast<int>(catalogue_.modes().size()); }

std::string SpeechVoice::modeName(int mode) const {
  if (mode < 1 || mode > modeCount()) return {};
  return catalogue_.modes()[static_cast<std::size_t>(mode - 1)].modeName;
}

void SpeechVoice::selectMode(int mode) {
  // With no modes at all the number still becomes 1, while the current voice becomes an empty
  // token.
  if (mode < 1 || mode > modeCount()) mode = 1;
  currentMode_ = mode;
  current_ =
      modeCount() > 0 ? catalogue_.modes()[static_cast<std::size_t>(mode - 1)] : VoiceToken{};
}

std::uint64_t SpeechVoice::speak(const std::string& text, bool purgeBefore) {
  if (purgeBefore) purge();
  const std::uint64_t stream = player_.speak(this, this, text, current_.backendVoice);
  // Events arrive through this thread's event queue, so none can be delivered before the stream is
  // entered here.
  active_.insert(stream);
  return stream;
}

void SpeechVoice::purge() {
  player_.purge(this);
  const bool wasSpeaking = isSpeaking();
  // Cleared before the signal, so that slots and the check in waitUntilDone already find
  // isSpeaking() false.
  active_.clear();
  if (wasSpeaking) Q_EMIT speechPurged();
}

void SpeechVoice::pause() {
  paused_ = true;
  player_.setPaused(this, true);
}

void SpeechVoice::resume() {
  paused_ = false;
  player_.setPaused(this, false);
}

bool SpeechVoice::waitUntilDone(int milliseconds) {
  if (!isSpeaking()) return true;
  QEventLoop loop;
  QTimer bound;
  bound.setSingleShot(true);
  connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
  // One utterance may end while others of this voice are still queued, so each signal tests again
  // before leaving the loop.
  auto check = [&] {
    if (!isSpeaking()) loop.quit();
  };
  connect(this, &SpeechVoice::speechEnded, &loop, check);
  connect(this, &SpeechVoice::speechPurged, &loop, check);
  bound.start(std::max(milliseconds, 0));
  const events::NestedLoop nested;
  loop.exec();
  return !isSpeaking();
}

void SpeechVoice::speechEvent(const SpeechEvent& event) {
  // An event posted just before a purge may still be in the queue: drop it.
  if (!active_.contains(event.stream)) return;
  Q_EMIT eventDelivered(event);
  switch (event.kind) {
    case SpeechEvent::Kind::AudioStart: Q_EMIT audioStarted(event.stream); break;
    case SpeechEvent::Kind::Viseme:
      Q_EMIT visemeReached(event.viseme, event.nextViseme, event.durationMs);
      Q_EMIT visualReached(visualForViseme(event.viseme));
      break;
    case SpeechEvent::Kind::Word: Q_EMIT wordReached(event.characterPosition, event.length); break;
    case SpeechEvent::Kind::End:
      active_.erase(event.stream);
      Q_EMIT speechEnded(event.stream);
      break;
  }
}

}  // namespace platform
