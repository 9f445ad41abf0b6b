// Wiring the platform services together at start.
#include "program/ProgramServices.h"

#include "controls/ControlError.h"
#include "core/settings/SettingsWriter.h"
#include "core/windows/LoadPersonality.h"
#include "editors/windows/Sequence.h"
#include "generation/Dreamer.h"
#include "generation/SentenceKit.h"
#include "online/WordPictures.h"
#include "online/windows/ImageShow.h"
#include "platform/AudioSystem.h"
#include "platform/ErrorReport.h"
#include "platform/Random.h"
#include "platform/Text1252.h"
#include "platform/windows/WidgetDialogs.h"
#include "presentation/MainSpeech.h"
#include "program/ProgramViews.h"
#include "threed/characters/CharacterDressing.h"
#include "threed/dressing/windows/DressingRoom.h"
#include "threed/land/CompanionFace.h"
#include "threed/land/LandCharacters.h"
#include "threed/views/HeadView.h"
#include "threed/views/ThreeDState.h"

namespace {

void FollowSpeechInLand(MainSpeech& speech) {
  if (speech.property("followedByLand").toBool()) return;
  speech.setProperty("followedByLand", true);
  QObject::connect(&speech, &MainSpeech::headMouth, &speech, [](float ahh, float ooh, int, int) {
    if (threed::Engine3D* engine = threed::threeD().Engine.get())
      threed::CompanionMouth(*engine, ahh, ooh);
  });
  QObject::connect(&speech, &MainSpeech::headMouthAtRest, &speech, [] {
    if (threed::Engine3D* engine = threed::threeD().Engine.get())
      threed::CompanionMouth(*engine, 0, 0);
  });
}

}  // namespace

void FollowSpeech(MainSpeech& speech) {
  // Connected once for each voice, whichever window asks first.
  if (speech.property("followedByHead").toBool()) return;
  speech.setProperty("followedByHead", true);
  QObject::connect(&speech, &MainSpeech::headMouth, &speech, &threed::HeadMouth);
  QObject::connect(&speech, &MainSpeech::headMouthAtRest, &speech, &threed::HeadMouthAtRest);
}

void InstallProgramServices() {
  InstallProgramViews();
  installDialogService(std::make_unique<WidgetDialogs>());
  controls::setErrorHandler([](const controls::ControlError& error) {
    const RuntimeError runtime(error.number, text1252::fromQString(error.description));
    const auto answer = errorreport::report(text1252::fromQString(error.object),
                                            text1252::fromQString(error.procedure), runtime);
    return answer == errorreport::Answer::Retry ? controls::ErrorChoice::Retry
                                                : controls::ErrorChoice::Ignore;
  });
  controls::setMessageHandler([](const QString& text, const QString& caption, int style) {
    MsgBox(text1252::fromQString(text), style, text1252::fromQString(caption));
  });
  // Abort saves what the exit sequence saves.
  errorreport::setExitSave([] { SaveSettings(); });
  // The settings keep the program's own output volume.
  settingswriter::setVolumeQuery(
      [] { return std::optional<uint32_t>(platform::applicationVolumeWord()); });
  Randomize();
  // The personality chooser's note box follows the loaded personality.
  InstallPersonalityNoteFollower();
  // The sentence generator answers in the chat turn and follows the personality loads.
  InstallSentenceGenerator();
  // Every chat turn ends by re-aiming the dreams.
  InstallDreams();
  // The awareness schedule moves on in every turn and changes the scene after the reply.
  InstallSequencer();
  // Every reply may bring up a picture for its words.
  wordpictures::InstallWordPictures();
  InstallPictureWindow();
  // The 3D head, in whichever window shows it, moves its mouth with the companion's voice.
  FollowSpeech(ProgramSpeech());
  // The land's companion moves her lips with the same voice.
  FollowSpeechInLand(ProgramSpeech());
  // The characters' look: the settings save writes it once the land has run, and reading it
  // fills the companion's dressing room.
  settingswriter::setCharacterSettingsSaver([] { threed::SaveCharacterSettings(); });
  threed::setDressingRoomUpdate([] { UpdateDressingRoom(); });
  // The land builds and draws both full-body characters.
  threed::setLandCharacters(threed::LandCharacterHooks());
}
