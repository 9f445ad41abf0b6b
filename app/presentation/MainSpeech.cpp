// Voice set-up and the speech events of the main window.
#include "presentation/MainSpeech.h"

#include "core/Globals.h"
#include "core/SystemHelpers.h"
#include "platform/ErrorReport.h"
#include "presentation/MouthShapes.h"
#include "presentation/VoiceTokens.h"

#include <algorithm>
#include <utility>

using platform::SpeechVoice;
using platform::VoiceKind;

namespace {

// Chooses the voices at start-up and turns the events of three speech objects into mouth frames,
// shared globals and weights for the 3D head. SpeakLoad settles the voice numbers and the speech
// version; afterwards each viseme or visual event moves the mouth of whoever g.Speaker names and
// is announced by signal. Timing for the head arrives in a separate event just before the shape,
// and waits in shapeTiming_ until emitHeadMouth takes it. The objects behind voice_ and tts_ can
// be replaced, and each new one has to be attached again before its events reach the handlers.
constexpr const char* kSapi4MaleMode = "Adult Male #1";
constexpr const char* kCommand4Text =
    "Hello Morvek! how are you? my name is Morvek and I am a virtual girlfriend. What should "
    "we talk about?";

}  // namespace

MainSpeech::MainSpeech(const platform::VoiceCatalogue& catalogue, QObject* parent)
    : QObject(parent), catalogue_(catalogue) {
  voice_ = std::make_unique<SpeechVoice>(VoiceKind::Sapi5, catalogue_);
  attachVoice();
  // This object is kept for the life of MainSpeech, so it is connected here once; the other two
  // have attach methods because they are remade later.
  directSS1_ = std::make_unique<SpeechVoice>(VoiceKind::Sapi4, catalogue_);
  connect(directSS1_.get(), &SpeechVoice::visualReached, this, &MainSpeech::DirectSS1_Visual);
  connect(directSS1_.get(), &SpeechVoice::speechEnded, this, &MainSpeech::DirectSS1_AudioStop);
  connect(directSS1_.get(), &SpeechVoice::speechPurged, this, &MainSpeech::DirectSS1_AudioStop);
  followForHead(*directSS1_);
  tts_ = std::make_unique<SpeechVoice>(VoiceKind::Sapi4, catalogue_);
  attachTTS();
}

MainSpeech::~MainSpeech() = default;

// Connections end with the object they were made on, so this must follow each assignment to
// voice_.
void MainSpeech::attachVoice() {
  connect(voice_.get(), &SpeechVoice::visemeReached, this,
          [this](int current, int, int) { Voice_Viseme(current); });
  followForHead(*voice_);
}

void MainSpeech::attachTTS() {
  connect(tts_.get(), &SpeechVoice::visualReached, this, &MainSpeech::TTS_Visual);
  // A purge ends in the same handler as a normal finish, so speech that is cut off also leaves the
  // mouths at rest.
  connect(tts_.get(), &SpeechVoice::speechEnded, this, &MainSpeech::TTS_SpeakingDone);
  connect(tts_.get(), &SpeechVoice::speechPurged, this, &MainSpeech::TTS_SpeakingDone);
  followForHead(*tts_);
}

void MainSpeech::followForHead(SpeechVoice& voice) {
  const auto close = [this] { Q_EMIT headMouthAtRest(); };
  connect(&voice, &SpeechVoice::speechEnded, this, close);
  connect(&voice, &SpeechVoice::speechPurged, this, close);
  // Delivered just before the viseme and visual events of the same position.
  connect(&voice, &SpeechVoice::eventDelivered, this, [this](const platform::SpeechEvent& event) {
    if (event.kind != platform::SpeechEvent::Kind::Viseme) return;
    // The std::max keeps the difference from dropping below zero when the event arrives ahead of
    // its sound. At 16000 samples a second, an event at sample 8000 delivered when 8800 have
    // played gives 800 * 1000 / 16000 = 50 ms.
    const auto played = (std::max(event.playedSamples, event.sample) - event.sample) * 1000 /
                        static_cast<std::uint64_t>(platform::SpeechPlayer::shared().sampleRate());
    // A viseme of 80 ms glides for 80 ms, one of 300 ms for 120 ms.
    shapeTiming_.glideMs = std::min(event.durationMs, kHeadMouthGlideMs);
    // Limited while still 64 bits wide, so a long delay cannot overflow the int.
    shapeTiming_.playedMs = static_cast<int>(std::min<std::uint64_t>(played, kHeadMouthGlideMs));
  });
}

void MainSpeech::emitHeadMouth(float ahh, float ooh) {
  // Taking the timing also resets it to zero, so a later shape that comes without a viseme event
  // does not inherit an old glide.
  const ShapeTiming timing = std::exchange(shapeTiming_, {});
  Q_EMIT headMouth(ahh, ooh, timing.glideMs, timing.playedMs);
}

void MainSpeech::LoadVoiceTokens() {
  // Its failures are ignored: nothing here raises one.
  if (VersionNumber(WindowsVersion ? WindowsVersion() : std::string()) < 6) return;
  // The old voice object is destroyed here, so a reference obtained earlier from Voice() must not
  // be used after this call.
  voice_ = std::make_unique<SpeechVoice>(VoiceKind::Sapi5, catalogue_);
  attachVoice();
  std::vector<std::string> descriptions;
  // The descriptions keep the order of getVoices, because the result serves as a voice index in
  // selectVoiceByIndex.
  for (const auto& token : voice_->getVoices()) descriptions.push_back(token.description);
  g.DefaultSapi5Voice = static_cast<int16_t>(
      FindDefaultVoice(descriptions, g.DefaultSapi5Voice, platform::kVoiceVendor));
}

// Also leaves the chosen voice selected in voice_. If its id is not in the full list, `current`
// comes back unchanged.
int MainSpeech::chooseByGender(const char* attributes, int current) {
  const auto wanted = voice_->getVoices(attributes);
  if (!wanted.empty())
    voice_->setCurrentVoice(wanted.front());
  else
    voice_->selectVoiceByIndex(g.DefaultSapi5Voice);
  const std::string id = voice_->currentVoice().id;
  const auto all = voice_->getVoices();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].id == id) current = static_cast<int>(i);
  return current;
}

void MainSpeech::SpeakLoad() {
  errorreport::run("MainInterface", "SpeakLoad", [this] {
    // Must run first: it sets g.DefaultSapi5Voice and remakes the voice object, and chooseByGender
    // below uses both.
    LoadVoiceTokens();
    if (g.RunNumber.equals(1)) {
      g.XSapi4Voice = 1;
      // Modes count from 1. The loop does not stop at a match, so the last matching mode wins;
      // with none, the character has mode 1 and g.USapi4Voice keeps its value.
      for (int mode = 1; mode <= directSS1_->modeCount(); ++mode) {
        if (directSS1_->modeName(mode).find(kSapi4MaleMode) != std::string::npos) {
          g.XSapi4Voice = mode;
          g.USapi4Voice = mode;
        }
      }
      // Any version from 6 on has the SAPI 5 kind, not only those whose text holds "6.".
      if (VersionNumber(WindowsVersion ? WindowsVersion() : std::string()) >= 6) {
        // The character keeps the gender of the voice its settings name: the shipped
        // settings name a female voice for Mira. Any other voice gives the first male one.
        const char* characterGender = "gender = male";
        const auto& all = catalogue_.tokens();
        // Read before g.XSapi5Voice is overwritten with the default below; later the voice named
        // by the settings would be lost.
        const int named = g.XSapi5Voice;
        // The sign is tested before the cast, since a negative number would turn into a huge
        // index.
        if (named >= 0 && static_cast<std::size_t>(named) < all.size() &&
            all[static_cast<std::size_t>(named)].gender == platform::VoiceGender::Female)
          characterGender = "gender = female";
        g.XSapiVers = 5;
        g.XSapi5Voice = g.DefaultSapi5Voice;
        g.USapi5Voice = g.DefaultSapi5Voice;
        g.USapi5Voice = chooseByGender("gender = female", g.DefaultSapi5Voice);
        // The character's choice comes last, so voice_ is left on the character's voice and not on
        // the user's.
        g.XSapi5Voice = static_cast<int16_t>(chooseByGender(characterGender, g.XSapi5Voice));
      } else {
        g.XSapiVers = 4;
      }
    }
    // Outside the first-run block, because a version 4 kept from an earlier run needs the same
    // set-up.
    if (g.XSapiVers.equals(4)) {
      tts_ = std::make_unique<SpeechVoice>(VoiceKind::Sapi4, catalogue_);
      attachTTS();
      directSS1_->purge();
      directSS1_->selectMode(g.XSapi4Voice.toLong());
      g.Speaker = "Morvek";
    }
  });
}

void MainSpeech::TTS_SpeakingDone() {
  // Its failures are ignored: nothing here raises one.
  if (g.SmileActive == 0) Mouths.MorvekMouth = kCharacterMouthRest;
  if (g.SmileActive == -1) Mouths.MorvekMouth = kCharacterMouthRestSmiling;
  Mouths.UserMouth = kUserMouthRest;
  Q_EMIT mouthChanged();
}

// Clears the flag only; for replies, the code that waits for this voice in ReplyOutput.cpp puts
// the mouth at rest.
void MainSpeech::DirectSS1_AudioStop() { g.SpeechActive = false; }

void MainSpeech::Command4_Click() {
  errorreport::run("MainInterface", "Command4_Click", [this] {
    directSS1_->selectMode(1);
    directSS1_->speak(kCommand4Text);
  });
}

void MainSpeech::Command5_Click() {
  errorreport::run("MainInterface", "Command5_Click", [this] {
    directSS1_->purge();
    directSS1_->speak("cow");
  });
}

void MainSpeech::Voice_Viseme(int currentViseme) {
  // Images count from 1 and visemes from 0: viseme 7 shows image 8, or 8 + 22 = 30 when smiling.
  // Silence gives 1 or 23, the two rest images.
  const int frame = currentViseme + 1;
  g.VisemeFrame = frame;
  if (g.Speaker == "User" && Mouths.UserMouthVisible) Mouths.UserMouth = frame;
  if (g.Speaker == "Morvek" && Mouths.MorvekMouthVisible) {
    if (g.SmileActive == 0)
      Mouths.MorvekMouth = frame;
    else if (g.SmileActive == -1)
      Mouths.MorvekMouth = frame + kSmilingMouthOffset;
  }
  // The head follows the companion alone, and does so even while the mouth picture is hidden.
  if (g.Speaker == "Morvek")
    if (const auto weights = WeightsForViseme(currentViseme))
      emitHeadMouth(weights->ahh, weights->ooh);
  Q_EMIT mouthChanged();
}

void MainSpeech::DirectSS1_Visual(const platform::SpeechVisual& visual) {
  this->visual(visual, true);
}

void MainSpeech::TTS_Visual(const platform::SpeechVisual& visual) { this->visual(visual, false); }

void MainSpeech::visual(const platform::SpeechVisual& visual, bool publishShape) {
  const bool user = g.Speaker == "User";
  // With any other speaker the event is dropped and no signal goes out.
  if (!user && g.Speaker != "Morvek") return;
  const auto shape = ShapeForVisual(visual.jawOpen, visual.lipTension);
  if (!shape) return;
  (user ? Mouths.UserMouth : Mouths.MorvekMouth) = shape->frame;
  // Only DirectSS1 publishes g.MouthShape; TTS moves the mouth without touching it.
  if (publishShape) g.MouthShape = shape->shape;
  if (!user) emitHeadMouth(shape->ahh, shape->ooh);
  Q_EMIT mouthChanged();
}

namespace {

// The program's voice answers with the platform's version of the program's own helpers.
class ProgramVoice : public MainSpeech {
 public:
  // Setting this after the base constructor is early enough, as that constructor does not call
  // WindowsVersion. The "::" is needed because the member hides the global function of the same
  // name.
  ProgramVoice() { WindowsVersion = &::WindowsVersion; }
};

}  // namespace

MainSpeech& ProgramSpeech() {
  static ProgramVoice speech;
  return speech;
}
