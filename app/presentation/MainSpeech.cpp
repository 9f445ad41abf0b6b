// Voice set-up and the speech events of the main window.
#include "presentation/MainSpeech.h"

#include "presentation/MouthShapes.h"
#include "presentation/VoiceTokens.h"

using platform::SpeechVoice;
using platform::VoiceKind;

namespace {

constexpr const char* kSapi4MaleMode = "Adult Male #1";
constexpr const char* kCommand4Text =
    "Hello Morvek! how are you? my name is Morvek and I am a virtual girlfriend. What should "
    "we talk about?";

} // namespace

MainSpeech::MainSpeech(SpeechContext context, const platform::VoiceCatalogue& catalogue,
                       QObject* parent)
    : QObject(parent), context_(std::move(context)), catalogue_(catalogue)
{
    voice_ = std::make_unique<SpeechVoice>(VoiceKind::Sapi5, catalogue_);
    attachVoice();
    directSS1_ = std::make_unique<SpeechVoice>(VoiceKind::Sapi4, catalogue_);
    connect(directSS1_.get(), &SpeechVoice::visualReached, this, &MainSpeech::DirectSS1_Visual);
    connect(directSS1_.get(), &SpeechVoice::speechEnded, this, &MainSpeech::DirectSS1_AudioStop);
    connect(directSS1_.get(), &SpeechVoice::speechPurged, this, &MainSpeech::DirectSS1_AudioStop);
    tts_ = std::make_unique<SpeechVoice>(VoiceKind::Sapi4, catalogue_);
    attachTTS();
}

MainSpeech::~MainSpeech() = default;

void MainSpeech::attachVoice()
{
    connect(voice_.get(), &SpeechVoice::visemeReached, this,
            [this](int current, int, int) { Voice_Viseme(current); });
}

void MainSpeech::attachTTS()
{
    connect(tts_.get(), &SpeechVoice::visualReached, this, &MainSpeech::TTS_Visual);
    connect(tts_.get(), &SpeechVoice::speechEnded, this, &MainSpeech::TTS_SpeakingDone);
    connect(tts_.get(), &SpeechVoice::speechPurged, this, &MainSpeech::TTS_SpeakingDone);
}

void MainSpeech::LoadVoiceTokens()
{
    if (VersionNumber(context_.WindowsVersion ? context_.WindowsVersion() : std::string()) < 6)
        return;
    voice_ = std::make_unique<SpeechVoice>(VoiceKind::Sapi5, catalogue_);
    attachVoice();
    std::vector<std::string> descriptions;
    for (const auto& token : voice_->getVoices())
        descriptions.push_back(token.description);
    context_.DefaultSapi5Voice =
        FindDefaultVoice(descriptions, context_.DefaultSapi5Voice, platform::kVoiceVendor);
}

int MainSpeech::chooseByGender(const char* attributes, int current)
{
    const auto wanted = voice_->getVoices(attributes);
    if (!wanted.empty())
        voice_->setCurrentVoice(wanted.front());
    else
        voice_->selectVoiceByIndex(context_.DefaultSapi5Voice);
    const std::string id = voice_->currentVoice().id;
    const auto all = voice_->getVoices();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].id == id)
            current = static_cast<int>(i);
    return current;
}

void MainSpeech::SpeakLoad()
{
    LoadVoiceTokens();
    if (context_.RunNumber == 1) {
        context_.XSapi4Voice = 1;
        for (int mode = 1; mode <= directSS1_->modeCount(); ++mode) {
            if (directSS1_->modeName(mode).find(kSapi4MaleMode) != std::string::npos) {
                context_.XSapi4Voice = mode;
                context_.USapi4Voice = mode;
            }
        }
        const std::string version = context_.WindowsVersion ? context_.WindowsVersion() : "";
        if (VersionNumber(version) >= 6) {
            context_.XSapiVers = 5;
            context_.XSapi5Voice = context_.DefaultSapi5Voice;
            context_.USapi5Voice = context_.DefaultSapi5Voice;
            context_.USapi5Voice = chooseByGender("gender = female", context_.USapi5Voice);
            context_.XSapi5Voice = chooseByGender("gender = male", context_.XSapi5Voice);
        } else {
            context_.XSapiVers = 4;
        }
    }
    if (context_.XSapiVers == 4) {
        tts_ = std::make_unique<SpeechVoice>(VoiceKind::Sapi4, catalogue_);
        attachTTS();
        directSS1_->purge();
        directSS1_->selectMode(context_.XSapi4Voice);
        context_.Speaker = "Morvek";
    }
}

void MainSpeech::TTS_SpeakingDone()
{
    MouthState& mouths = context_.Mouths;
    if (context_.SmileActive == 0)
        mouths.MorvekMouth = kCharacterMouthRest;
    if (context_.SmileActive == -1)
        mouths.MorvekMouth = kCharacterMouthRestSmiling;
    mouths.UserMouth = kUserMouthRest;
    Q_EMIT mouthChanged();
}

void MainSpeech::DirectSS1_AudioStop()
{
    context_.SpeechActive = false;
}

void MainSpeech::Command4_Click()
{
    directSS1_->selectMode(1);
    directSS1_->speak(kCommand4Text);
}

void MainSpeech::Command5_Click()
{
    directSS1_->purge();
    directSS1_->speak("cow");
}

void MainSpeech::Voice_Viseme(int currentViseme)
{
    MouthState& mouths = context_.Mouths;
    const int frame = currentViseme + 1;
    mouths.VisemeFrame = frame;
    if (context_.Speaker == "User" && mouths.UserMouthVisible)
        mouths.UserMouth = frame;
    if (context_.Speaker == "Morvek" && mouths.MorvekMouthVisible) {
        if (context_.SmileActive == 0)
            mouths.MorvekMouth = frame;
        else if (context_.SmileActive == -1)
            mouths.MorvekMouth = frame + kSmilingMouthOffset;
    }
    Q_EMIT mouthChanged();
}

void MainSpeech::DirectSS1_Visual(const platform::SpeechVisual& visual)
{
    this->visual(visual, true);
}

void MainSpeech::TTS_Visual(const platform::SpeechVisual& visual)
{
    this->visual(visual, false);
}

void MainSpeech::visual(const platform::SpeechVisual& visual, bool publishShape)
{
    const bool user = context_.Speaker == "User";
    if (!user && context_.Speaker != "Morvek")
        return;
    const auto shape = ShapeForVisual(visual.jawOpen, visual.lipTension);
    if (!shape)
        return;
    (user ? context_.Mouths.UserMouth : context_.Mouths.MorvekMouth) = shape->frame;
    if (publishShape)
        context_.Mouths.MouthShape = shape->shape;
    Q_EMIT mouthChanged();
}
