// A voice object of the program: what the SAPI 5 voice and the SAPI 4 speech objects were to
// it. Both kinds speak through the same backend and report the same events; the SAPI 5 kind
// selects among voice tokens (filtered by attributes such as "gender = female"), the SAPI 4
// kind among numbered modes. Speaking is asynchronous; every event arrives on the thread
// that owns the object (the GUI thread) when the audio reaches it:
// audioStarted, then visemeReached / visualReached / wordReached in audio order, then
// speechEnded after the last sample. A purge stops the audio and the events at once.
#pragma once

#include "platform/SpeechPlayer.h"
#include "platform/SpeechVisemes.h"
#include "platform/SpeechVoiceCatalogue.h"

#include <QObject>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class VoiceKind { Sapi5, Sapi4 };

class SpeechVoice : public QObject, private SpeechListener {
  Q_OBJECT

 public:
  explicit SpeechVoice(VoiceKind kind, const VoiceCatalogue& catalogue = defaultVoiceCatalogue(),
                       SpeechPlayer& player = SpeechPlayer::shared(), QObject* parent = nullptr);
  ~SpeechVoice() override;

  VoiceKind kind() const { return kind_; }

  // Voice tokens (SAPI 5 kind): the tokens with all required attributes; empty text: all.
  std::vector<VoiceToken> getVoices(std::string_view requiredAttributes = {}) const;
  const VoiceToken& currentVoice() const { return current_; }
  void setCurrentVoice(const VoiceToken& token);
  // Selects voice `index` of the list of all voices; an index outside the list selects
  // voice 0, so a stored index that no longer exists still speaks.
  void selectVoiceByIndex(int index);

  // Modes (SAPI 4 kind), numbered from 1.
  int modeCount() const;
  std::string modeName(int mode) const;  // empty outside 1..modeCount()
  // Selects a mode; a number outside 1..modeCount() selects mode 1.
  void selectMode(int mode);
  int currentMode() const { return currentMode_; }

  // Speaks `text` (Windows-1252) asynchronously after what is queued, or alone when
  // `purgeBefore` is set. Returns the utterance's stream number.
  std::uint64_t speak(const std::string& text, bool purgeBefore = false);
  // Stops what this voice is saying and drops what it has queued (the SAPI 4 reset).
  void purge();
  // Pause and resume (the SAPI 5 voice's Pause and Resume, the SAPI 4 control's AudioPause and
  // AudioResume): the speech holds where it is and goes on from there. A purge does not
  // resume; a paused voice stays paused until resumed or destroyed.
  void pause();
  void resume();
  bool paused() const { return paused_; }
  // True from speak until the end event of the last utterance has been delivered or a purge.
  bool isSpeaking() const { return !active_.empty(); }
  // Services events until speaking has ended or `milliseconds` have passed; true when done.
  bool waitUntilDone(int milliseconds);

 Q_SIGNALS:
  void audioStarted(quint64 stream);
  void visemeReached(int currentViseme, int nextViseme, int durationMs);
  void visualReached(const platform::SpeechVisual& visual);
  void wordReached(int characterPosition, int length);
  void speechEnded(quint64 stream);
  // A purge cut speech short; no end event follows for what it dropped.
  void speechPurged();
  // Every event with its positions, for measurements and tests.
  void eventDelivered(const platform::SpeechEvent& event);

 private:
  void speechEvent(const SpeechEvent& event) override;

  const VoiceKind kind_;
  const VoiceCatalogue& catalogue_;
  SpeechPlayer& player_;
  VoiceToken current_;
  int currentMode_ = 1;
  bool paused_ = false;
  std::set<std::uint64_t> active_;
};

}  // namespace platform
