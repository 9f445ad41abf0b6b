// The reply output and the user-line voice.
#include "presentation/ReplyOutput.h"

#include <QByteArray>

#include "core/Engine.h"
#include "core/Globals.h"
#include "core/Views.h"
#include "core/text/ChatTurnBindings.h"
#include "core/text/ReplyFormatting.h"
#include "core/turn/ReplySpeaker.h"
#include "core/turn/TurnWrapUp.h"
#include "platform/ErrorReport.h"
#include "platform/Events.h"
#include "presentation/MainSpeech.h"
#include "presentation/MouthShapes.h"
#include "presentation/SceneSounds.h"
#include "presentation/SceneWorld.h"
#include "presentation/SequencePlayers.h"

namespace {

SceneWorld& world() { return sceneworld::current(); }

// Whether the version value names speech interface `version` (a text "5" counts as 5).
bool isVersion(const Variant& value, int version) { return value.equals(version); }

// Services events until the voice has finished or the bound for `text` has passed; `pass`
// runs on every pass and may end the wait early by returning false. Only the voice's events
// end its speech, so the wait sleeps from one event to the next.
bool waitForSpeech(platform::SpeechVoice& voice, const std::string& text,
                   const std::function<bool()>& pass = {}) {
  bool stopped = false;
  events::waitUntil(
      [&] {
        if (pass && !pass()) {
          stopped = true;
          return true;
        }
        return !voice.isSpeaking();
      },
      SpeechWaitBoundMs(text), 0);
  return !stopped;
}

void characterMouthAtRest() {
  MainSpeech& speech = ProgramSpeech();
  speech.Mouths.MorvekMouth = g.SmileActive != 0 ? kCharacterMouthRestSmiling : kCharacterMouthRest;
  Q_EMIT speech.mouthChanged();
  Q_EMIT speech.headMouthAtRest();
}

void userMouthAtRest() {
  MainSpeech& speech = ProgramSpeech();
  speech.Mouths.UserMouth = kUserMouthRest;
  Q_EMIT speech.mouthChanged();
}

bool holdsSequenceForTalk() {
  return (g.MainAnimTalk == "Start" || g.MainAnimTalk == "End") && g.MainAnimMPause != "No";
}

void showMouths(bool shown) {
  world().setPictureVisible(ScenePicture::MorvekMouth, shown);
  world().setPictureVisible(ScenePicture::UserMouth, shown);
}

// Waits, servicing events, until the main picture's sequence stands at `frame` (never longer
// than the sequence needs to get there), then holds it there with the mouths shown.
void holdSequenceAt(int frame) { HoldMainAnimationForTalk(world(), frame); }

// The sequence hold before a line: the user avatar's lines wait only in a scene with a user
// mouth.
void sequenceHold(bool userLine) {
  if (g.MainAnimMPause == "No" || (userLine && g.SceneHasUserMouth != "True")) return;
  if (g.MainAnimTalk == "Start") holdSequenceAt(1);
  if (g.MainAnimTalk == "End") holdSequenceAt(g.MainAnimLastFrame + 1);
}

// After the line: the mouths go back behind the sequence, which runs again.
void sequenceRelease() {
  if (!holdsSequenceForTalk()) return;
  showMouths(false);
  world().setTimerEnabled(SceneTimer::Timer7, true);
}

// A looping ambient sound that pauses for talk stops before the character speaks.
void soundPause() { PauseAmbientForTalk(world()); }

void speakTail() {
  if (g.Talkative && !g.LearningModeOne && g.Speaker == "Morvek") g.Speaker = "User";
  // The ambient sound that paused for the line comes back after its loop delay.
  ResumeAmbientAfterTalk(world());
  UnlockInputBoxes();
  g.NewsReading = false;
  g.ReplySpeaking = false;
}

// The paths of SpeakOutMessage; false when the call ends without its tail.
bool speakCharacterSapi5() {
  auto& voice = ProgramSpeech().Voice();
  voice.selectVoiceByIndex(g.XSapi5Voice);
  sequenceHold(false);
  soundPause();
  voice.speak(g.LastOutMessage, true);
  waitForSpeech(voice, g.LastOutMessage, [] {
    g.SpeechPlaying = true;
    return true;
  });
  g.SpeechPlaying = false;
  world().setTimerEnabled(SceneTimer::Timer2, true);
  characterMouthAtRest();
  sequenceRelease();
  return true;
}

bool speakCharacterSapi4() {
  sequenceHold(false);
  auto& control = ProgramSpeech().DirectSS1();
  control.purge();
  control.purge();
  control.selectMode(g.XSapi4Voice.toLong());
  soundPause();
  control.speak(g.LastOutMessage);
  waitForSpeech(control, g.LastOutMessage);
  characterMouthAtRest();
  sequenceRelease();
  return true;
}

bool speakUserSapi5() {
  sequenceHold(true);
  const std::string line = UserAvatarLine(g.LastOutMessage);
  auto& voice = ProgramSpeech().Voice();
  voice.selectVoiceByIndex(g.USapi5Voice.toLong());
  views::reply().showReplyInChatWindow(line);
  voice.speak(line, true);
  // The user starting to type ends the call at once, without the tail.
  const bool finished = waitForSpeech(voice, line, [] {
    g.SpeechPlaying = true;
    return !g.HoldInitiative;
  });
  g.SpeechPlaying = false;
  if (!finished) return false;
  userMouthAtRest();
  sequenceRelease();
  return true;
}

bool speakUserSapi4() {
  sequenceHold(true);
  if (g.OpeningLineDone) ChangeYourForMyEtc(g.LastOutMessage);
  FormatOutMessage(g.LastOutMessage);
  auto& control = ProgramSpeech().DirectSS1();
  control.selectMode(g.OpeningLineDone ? g.USapi4Voice.toLong() : g.XSapi4Voice.toLong());
  control.speak(g.LastOutMessage);
  if (g.MainAnimTalk == "Start" || g.MainAnimTalk == "End")
    waitForSpeech(control, g.LastOutMessage);
  userMouthAtRest();
  sequenceRelease();
  return true;
}

// The checks before the user's own line: only a scene with a user mouth waits for the main
// picture's sequence; the SAPI 4 voice's start check also honours the sequence's pause switch.
void userLineChecks(bool sapi4) {
  if (g.SceneHasUserMouth != "True") return;
  if (g.MainAnimTalk == "Start" && (!sapi4 || g.MainAnimMPause != "No")) holdSequenceAt(1);
  if (g.MainAnimTalk == "End" && g.MainAnimMPause != "No") holdSequenceAt(g.MainAnimLastFrame + 1);
}

}  // namespace

int SpeechWaitBoundMs(const std::string& text) {
  return 10000 + 200 * static_cast<int>(std::min<size_t>(text.size(), 5000));
}

std::string UserAvatarLine(const std::string& line) {
  QByteArray copy = QByteArray::fromStdString(line);
  for (qsizetype at = copy.toLower().indexOf("you guess"); at >= 0;
       at = copy.toLower().indexOf("you guess", at))
    copy.remove(at, 9);
  return engine::SwitchYouMe(copy.toStdString());
}

void PublishOutMessage() {
  PassReplySpeaker();
  if (g.Speaker == "User") {
    const std::string shown = UserAvatarLine(g.LastOutMessage);
    FormatOutMessage(g.LastOutMessage);
    views::reply().showReply(shown);
  } else if (g.Speaker == "Morvek") {
    views::reply().showReply(g.LastOutMessage);
  }
}

void SpeakOutMessage() {
  g.OutMessage3D = g.LastOutMessage;
  g.ReplySpeaking = true;
  if (g.SpeechOff) {
    if (g.Speaker == "User") {
      ChangeYourForMyEtc(g.LastOutMessage);
      FormatOutMessage(g.LastOutMessage);
    }
    g.ReplySpeaking = false;
    return;
  }
  bool tail = true;
  try {
    if (g.Speaker == "Morvek" && isVersion(g.XSapiVers, 5))
      tail = speakCharacterSapi5();
    else if (g.Speaker == "Morvek" && isVersion(g.XSapiVers, 4))
      tail = speakCharacterSapi4();
    else if (g.Speaker == "User" && isVersion(g.USapiVers, 5))
      tail = speakUserSapi5();
    else if (g.Speaker == "User" && isVersion(g.USapiVers, 4))
      tail = speakUserSapi4();
  } catch (...) {
    // A failing voice ends the call quietly; the user can still type.
    UnlockInputBoxes();
    tail = false;
  }
  g.SpeechPlaying = false;
  if (tail) speakTail();
  g.ReplySpeaking = false;
}

void SpeakInMessageUser() {
  g.UserTalkAnimPending = true;
  const bool userMouth = g.SceneHasUserMouth == "True";
  if (g.ChatWithUserVoice || g.LearningModeOne) {
    errorreport::run("MainInterface", "SpeakInMessageUser", [&] {
      if (isVersion(g.USapiVers, 5)) {
        g.Speaker = "User";
        auto& voice = ProgramSpeech().Voice();
        voice.purge();
        voice.selectVoiceByIndex(g.USapi5Voice.toLong());
        userLineChecks(false);
        voice.speak(g.InMessage, true);
        waitForSpeech(voice, g.InMessage, [] {
          g.SpeechPlaying = true;
          return true;
        });
        g.SpeechPlaying = false;
        views::reply().unlockConsoleInput();
        userMouthAtRest();
        if (userMouth &&
            ((g.MainAnimTalk == "End" && g.MainAnimMPause != "No") || g.MainAnimTalk == "Start"))
          world().setTimerEnabled(SceneTimer::Timer7, true);
        if (userMouth && holdsSequenceForTalk()) showMouths(false);
      } else if (isVersion(g.USapiVers, 4)) {
        g.Speaker = "User";
        userLineChecks(true);
        auto& control = ProgramSpeech().DirectSS1();
        control.purge();
        control.selectMode(g.USapi4Voice.toLong());
        control.speak(g.InMessage);
        waitForSpeech(control, g.InMessage);
        views::reply().unlockConsoleInput();
        userMouthAtRest();
        if (g.MainAnimTalk == "End") world().setTimerEnabled(SceneTimer::Timer7, true);
        if (userMouth && holdsSequenceForTalk()) showMouths(false);
      }
    });
    g.SpeechPlaying = false;
    g.Speaker = "Morvek";
    if (g.ChatWithUserVoice && g.Talkative) g.Speaker = "User";
    if (g.LearningModeOne) g.Speaker = "User";
  }
  UnlockInputBoxes();
}
