// The program's voice: its three speech objects (the SAPI 5 voice `Voice`, the
// SAPI 4 direct-speech control `DirectSS1` and the SAPI 4 voice-text object `TTS`), the
// start-up voice choice (`LoadVoiceTokens`, `SpeakLoad`), the two SAPI 4 test buttons, and
// the handlers that carry the speech events into the mouth-frame state the program keeps:
// visemes and SAPI 4 mouth shapes move the speaker's mouth frame and publish `VisemeFrame`
// and `MouthShape`, the end of SAPI 4 speech puts both mouths at rest and clears
// `SpeechActive`. It reads and writes the shared globals (`RunNumber`, the voice choice,
// `Speaker`, `SmileActive`, ...). The program owns one (ProgramSpeech), as it owns the sound
// channels; the main window's mouths and the 3D views redraw from its events. The companion's
// mouth shapes are also announced as the 3D head's jaw and lip weights with the audio time the
// mouth takes to reach them (headMouth), and the end or stop of any voice's speech as a closed
// mouth (headMouthAtRest); the 3D layer follows them.
#pragma once

#include "platform/SpeechVoice.h"
#include "presentation/MainSpeech.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>

// The mouth pictures' state: the image of its mouth list each mouth shows (0: none yet) and
// whether it is shown.
struct MouthState {
  int MorvekMouth = 0;
  int UserMouth = 0;
  bool MorvekMouthVisible = true;
  bool UserMouthVisible = true;
};

// The platform version the speech set-up sees in place of the Windows version.
inline constexpr const char* kPlatformVersion = "6.01";

class MainSpeech : public QObject {
  Q_OBJECT

 public:
  explicit MainSpeech(const platform::VoiceCatalogue& catalogue = platform::defaultVoiceCatalogue(),
                      QObject* parent = nullptr);
  ~MainSpeech() override;

  platform::SpeechVoice& Voice() { return *voice_; }
  platform::SpeechVoice& DirectSS1() { return *directSS1_; }
  platform::SpeechVoice& TTS() { return *tts_; }

  MouthState Mouths;
  // The version text "major.minor" (two-digit minor) of the platform.
  std::function<std::string()> WindowsVersion = [] { return std::string(kPlatformVersion); };

  // Finds the default voice of the installed ones (with a new voice object) on platform
  // versions 6 and later.
  void LoadVoiceTokens();
  // Start-up voice choice: on the first run the voices and the speech version; on every run
  // the SAPI 4 objects when the character speaks with SAPI 4.
  void SpeakLoad();

  void TTS_SpeakingDone();
  void DirectSS1_AudioStop();
  void Command4_Click();
  void Command5_Click();

  void Voice_Viseme(int currentViseme);
  void DirectSS1_Visual(const platform::SpeechVisual& visual);
  void TTS_Visual(const platform::SpeechVisual& visual);

 Q_SIGNALS:
  // A mouth frame or a published frame number changed.
  void mouthChanged();
  // The companion's mouth as the 3D head's weights: "Face1Ahh" (jaw open), "Face1Ooh"
  // (rounded lips), to be reached over `glideMs` of audio time from the shape's start, of which
  // `playedMs` have already sounded when the event arrives (both 0 for a shape without timing).
  void headMouth(float ahh, float ooh, int glideMs, int playedMs);
  // A voice's speech ended or was stopped: the head's mouth closes.
  void headMouthAtRest();

 private:
  void attachVoice();
  void attachTTS();
  // The head's mouth follows the voice: the timing of each of its shapes, and the end or stop
  // of its speech closes the mouth.
  void followForHead(platform::SpeechVoice& voice);
  // The companion's mouth shape for the head, with the timing of the shape being delivered.
  void emitHeadMouth(float ahh, float ooh);
  // The first voice with `attributes`, or the default voice when there is none; returns
  // the position of the chosen voice in the list of all voices (the last equal one).
  int chooseByGender(const char* attributes, int current);
  void visual(const platform::SpeechVisual& visual, bool publishShape);

  const platform::VoiceCatalogue& catalogue_;
  std::unique_ptr<platform::SpeechVoice> voice_;
  std::unique_ptr<platform::SpeechVoice> directSS1_;
  std::unique_ptr<platform::SpeechVoice> tts_;
  // The timing of the viseme being delivered, until its shape reaches the head.
  struct ShapeTiming {
    int glideMs = 0;
    int playedMs = 0;
  };
  ShapeTiming shapeTiming_;
};

// The longest the head's mouth takes to glide into a shape: a viseme shorter than this glides
// over its whole length, a longer one holds its shape for the rest.
inline constexpr int kHeadMouthGlideMs = 120;

// The program's voice, made on first use and kept until the program ends.
MainSpeech& ProgramSpeech();
