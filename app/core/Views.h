// What the program's logic asks of its windows. The turn, the settings and the start-up move
// controls of several windows (a reply box, a response timer, a check box of the options
// window); they do it through these views, which the windows implement and install when the
// program's windows library is loaded. Until then every view does nothing and answers with
// the windows' start values, so logic runs and is tested without a window.
//
// The views name what a step means ("the reply timer stops"); which numbered control that is
// stays inside the windows.
#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <string>

// The boxes a user types a turn into: the main window's console, the chat window's, the
// full-screen window's hidden box and the 3D land window's hidden box.
enum class TurnInput { Console, Chat, FullScreen, Land };

// The steps of a chat turn that show or speak something, or read what the user typed.
class TurnView {
 public:
  virtual ~TurnView() = default;

  // The options window is open (a window never opened counts as closed).
  virtual bool optionsWindowShown() { return false; }
  // The line typed into `box`, and the box emptied.
  virtual std::string typedLine(TurnInput) { return {}; }
  virtual void clearTypedLine(TurnInput) {}
  // The typed-turn timer of `box`'s window starts or stops.
  virtual void setTurnTimer(TurnInput, bool /*on*/) {}
  // The main window's response timers start: the response-time limit and the reply timing.
  virtual void startResponseTimers() {}
  // The turn's response-time limit ends (the main window's response timer stops).
  virtual void stopResponseTimer() {}
  // The thinking picture shown in the console's and the chat window's indicators, and taken
  // away again.
  virtual void showThinking() {}
  virtual void clearThinkingPictures() {}
  // The main window's self-talk timer starts or stops.
  virtual void setSelfTalk(bool /*on*/) {}
  // The character's blink runs (the main window's blink timer).
  virtual bool blinking() { return false; }
  // The 3D head window shows its view.
  virtual bool headViewShown() { return false; }
  // The reply correction opens with no reply picked and its text box empty.
  virtual void openReplyCorrection() {}
  // Both input boxes take typing again; the console's alone.
  virtual void unlockInput() {}
  virtual void unlockConsoleInput() {}
  // The user's own line (`InMessage`) read aloud with the user's voice.
  virtual void speakUserLine() {}
  // `LastOutMessage` shown in the reply box, and spoken.
  virtual void publishReply() {}
  virtual void speakReply() {}
  // A line in the reply box: the chat window's while that window is shown, else the main
  // window's; and a line in the chat window's reply box only while that window is shown.
  virtual void showReply(const std::string&) {}
  virtual void showReplyInChatWindow(const std::string&) {}

  // The scene window's "Hold trigger" switch is on.
  virtual bool triggerHeld() { return false; }
  // The trigger picture's animation runs towards `TriggerState`.
  virtual void animateTriggerPicture() {}
  // The trigger picture shown at once, without animation.
  virtual void showStillTriggerPicture() {}

  // The chat log window shows `transcript` whole, scrolled to its end.
  virtual void showChatLog(const std::string& /*transcript*/) {}

  // The tuning window's relevance read-out shows `LastRelevanceText`.
  virtual void showLastRelevance(const std::string&) {}

  // The reply-correction window's three last replies move up by one turn.
  virtual void populateReplaceMem(bool /*twoReplies*/, const std::string& /*secondReply*/) {}

  // Loads, hidden, the windows that every turn fills (the reply correction's and, unless the
  // stock pictures are on, the picture window), so that the user's first turn does not wait
  // for them.
  virtual void loadTurnWindows() {}

  // The options window shows a name the user told, or the memory size in thousands.
  virtual void showUserName(const std::string&) {}
  virtual void showMemorySize(int64_t /*thousands*/) {}
};

// A text box's font as the settings keep it.
struct BoxFont {
  std::string name = "MS Sans Serif";
  double size = 8.25;
  bool bold = false;
  bool italic = false;
  int32_t color = 0;
};

// The controls that show a setting, set by the settings reader as a user's change would set
// them (their handlers run), and read back by the settings writer.
class SettingsView {
 public:
  virtual ~SettingsView() = default;

  // Scene window: the sound and trigger switches, the size slider.
  virtual void setSceneSoundSwitch(bool) {}
  virtual void setAutoTriggerSwitch(bool) {}
  virtual int sceneSizeSlider() { return 700; }

  // Options window.
  virtual void checkLearning() {}
  virtual void checkTeaching() {}
  virtual void checkUserVoice() {}
  virtual void checkTalkative() {}
  virtual void checkSuggestible() {}
  virtual void showUserName(const std::string&) {}
  virtual void showBotName(const std::string&) {}
  virtual void showIdleSeconds(const std::string&) {}
  // '1', '2' or 'R'.
  virtual void chooseReplyMode(char) {}
  virtual void setQuestionFrequency(int) {}
  virtual void chooseMemoryPriority(bool /*shortMemory*/) {}
  // The options window's multithread box is checked (never, when the window was not opened).
  virtual bool multithreadedChecked() { return false; }

  // The main window's self-talk timer starts.
  virtual void startSelfTalk() {}

  // The reply boxes (main window and chat window) and the input boxes.
  virtual void setReplyFontName(const std::string&) {}
  virtual void setReplyFontSize(double) {}
  virtual void setReplyFontColor(int32_t) {}
  // The main window's reply box alone, on a small screen.
  virtual void setMainReplyFontSize(double) {}
  virtual void setInputFontName(const std::string&) {}
  virtual void setInputFontSize(double) {}
  virtual void setInputFontColor(int32_t) {}
  virtual BoxFont replyFont() { return {}; }
  virtual BoxFont inputFont() { return {}; }

  // The word-relations library's multiplier slider, the autosave minutes of the personality
  // chooser, the word-weight slider.
  virtual void setLibraryMultiplier(int) {}
  virtual void showAutosaveMinutes(const std::string&) {}
  virtual void setWordWeightSlider(int) {}
};

// The start-up loader's steps on the windows.
class StartupView {
 public:
  virtual ~StartupView() = default;

  // The five menu buttons take the magic-ball picture.
  virtual void setBallPictures(const QImage&) {}
  // The magic-ball window's start switches: its BOUNCE box, then its sound box.
  virtual void setBallSwitches() {}
  // The magic-ball window's first Number of Balls option.
  virtual void selectOneBall() {}
  virtual void setSceneVolumeSlider(int) {}
  // The first-run tuning preset.
  virtual void loadMindProfile(const std::string&) {}
  virtual void checkLibrary() {}
  // The voices chosen for the character and the user.
  virtual void speakLoad() {}
  // The main window sized from `SceneSize`, with its skin and scene picture.
  virtual void sizeMainWindow(int /*sceneWidth*/) {}
  // The scene of `CurrentScene` built in the main window.
  virtual void loadScene() {}
  virtual void setSceneSizeSlider(int) {}
  // An input font of 35 points or more becomes 9.75 points in both input boxes.
  virtual void limitInputFont() {}
  // The row of `name` in the scene list, or -1.
  virtual int sceneListRow(const std::string&) { return -1; }
  virtual void startAutosaveTimer() {}
  virtual void showSceneWindow() {}
  virtual void showMainWindow() {}
  virtual void showChatWindow() {}
  // Runs `work` once, after the main window's picture is on the screen (or when it never
  // comes, a while later); without windows, at once.
  virtual void afterMainWindowPainted(std::function<void()> work) { work(); }
};

// The scene's pictures and sounds in the windows.
class SceneView {
 public:
  virtual ~SceneView() = default;

  // The main window's scene picture.
  virtual void setScenePicture(const QImage&) {}
  // The skin named `name` dresses the windows.
  virtual void chooseSkin(const std::string& /*name*/) {}
  // The main window's poll of the sound channels starts.
  virtual void startChannelPoll() {}
};

namespace views {

TurnView& turn();
SettingsView& settings();
StartupView& startup();
SceneView& scene();

// Installs the windows' views; a null pointer puts back the view that does nothing.
void install(TurnView* turn, SettingsView* settings, StartupView* startup, SceneView* scene);

}  // namespace views
