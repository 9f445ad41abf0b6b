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
#include <optional>
#include <string>

// The boxes a user types a turn into: the main window's console, the chat window's, the
// full-screen window's hidden box and the 3D land window's hidden box.
enum class TurnInput { Console, Chat, FullScreen, Land };

// What a turn's reply does to the trigger picture: nothing, its animation runs towards the open
// or the closed picture, or the open picture shows at once.
enum class TriggerPicture { Unchanged, Open, Closed, Still };

// What one chat turn produced, for the windows to show once the turn's logic has returned.
struct TurnOutcome {
  std::string reply;        // the reply, shown and spoken (also `LastOutMessage`)
  std::string secondReply;  // the engine's second reply chained on its first, or empty
  bool twoReplies = false;  // the reply correction keeps the turn as two replies
  std::string speaker;      // whose line the reply is as the turn leaves it ("Morvek" or "User")
  std::optional<std::string> relevance;  // the relevance read-out, unless the turn leaves it
  std::string transcript;                // the chat log as it stands after the turn
  TriggerPicture trigger = TriggerPicture::Unchanged;
  bool responseLimitEnds = false;  // the main window's response-time limit ends
  bool selfTalk = false;           // the self-talk timer starts (a talkative character's turn)
};

// What the windows show of a chat turn. An ordinary typed line crosses it four times: Enter
// arms the turn, the first tick shows the thinking look, the second takes the line, and the
// turn's outcome comes back once; the user's voice adds one crossing where it reads the line.
class TurnView {
 public:
  virtual ~TurnView() = default;

  // On: the main window's response timers (the response-time limit and the reply timing) and
  // `box`'s typed-turn timer start. Off: `box`'s typed-turn timer stops.
  virtual void armTurn(TurnInput, bool /*on*/) {}
  // The thinking picture shown in the console's and the chat window's indicators.
  virtual void showThinking() {}
  // The line typed into `box`, handed to its turn: the box's typed-turn timer stops, a running
  // blink of the character ends first where the box's window waits for one, and the box is
  // emptied unless `keep` (the user's voice reads the line from it first, see speakUserLine).
  virtual std::string takeTypedLine(TurnInput, bool /*keep*/) { return {}; }
  // The user's own line (`InMessage`) read aloud with the user's voice, then `box` emptied.
  virtual void speakUserLine(TurnInput) {}
  // The turn is over: the chat log, the reply correction's rows, the trigger picture and the
  // tuning window's relevance read-out show what it produced, the thinking pictures go, and
  // the reply is shown and spoken once (returns when the voice is done).
  virtual void showTurn(const TurnOutcome&) {}
};

// The reply boxes and input boxes as the reply's output moves them.
class ReplyView {
 public:
  virtual ~ReplyView() = default;

  // `LastOutMessage` shown in the reply box, and spoken (returns when the voice is done).
  virtual void sayReply() {}
  // A line in the reply box: the chat window's while that window is shown, else the main
  // window's; and a line in the chat window's reply box only while that window is shown.
  virtual void showReply(const std::string&) {}
  virtual void showReplyInChatWindow(const std::string&) {}
  // Both input boxes take typing again; the console's alone.
  virtual void unlockInput() {}
  virtual void unlockConsoleInput() {}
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
  // The memory size in thousands.
  virtual void showMemorySize(int64_t /*thousands*/) {}
  virtual void showBotName(const std::string&) {}
  virtual void showIdleSeconds(const std::string&) {}
  // '1', '2' or 'R'.
  virtual void chooseReplyMode(char) {}
  virtual void setQuestionFrequency(int) {}
  virtual void chooseMemoryPriority(bool /*shortMemory*/) {}
  // The options window's multithread box is checked (never, when the window was not opened).
  virtual bool multithreadedChecked() { return false; }

  // The main window's self-talk timer starts or stops.
  virtual void setSelfTalk(bool /*on*/) {}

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
ReplyView& reply();
SettingsView& settings();
StartupView& startup();
SceneView& scene();

// Installs the windows' views; a null pointer puts back the view that does nothing.
void install(TurnView* turn, SettingsView* settings, StartupView* startup, SceneView* scene,
             ReplyView* reply = nullptr);

}  // namespace views
