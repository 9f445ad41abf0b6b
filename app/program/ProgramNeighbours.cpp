// The windows' side of the neighbours.
#include "program/ProgramNeighbours.h"

#include "core/windows/CoreNeighbours.h"
#include "editors/windows/Awareness.h"
#include "editors/windows/MindEd.h"
#include "generation/windows/GenerationNeighbours.h"
#include "generation/windows/SubMind.h"
#include "online/windows/DizevirEdod.h"
#include "online/windows/OnlineNeighbours.h"
#include "presentation/MainSpeech.h"
#include "presentation/windows/PresentationNeighbours.h"
#include "presentation/windows/SceneManager.h"
#include "program/ProgramServices.h"
#include "shell/windows/ChatLog.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/ChatWindowDocking.h"
#include "shell/windows/MainInterface.h"
#include "threed/ViewStart.h"
#include "threed/dressing/windows/DressingRoom.h"
#include "threed/dressing/windows/DressingRoomUser.h"
#include "threed/land/windows/LandNeighbours.h"
#include "threed/views/windows/ThreeDNeighbours.h"

namespace {

// Passes requests from lower windows on to the windows, the program's voice and the 3D functions
// that carry them out. The adapter classes keep no window pointers: each call that needs a window
// looks it up in the window registry again, and that lookup makes a window that does not exist
// yet. Where making one would be wrong, the code asks forms::isLoaded first.
// InstallProgramNeighbours registers one long-lived object for each interface, and after that
// every request goes through those objects.
MainInterface& mainWindow() { return forms::get<MainInterface>(); }
ChatWindow& chatWindow() { return forms::get<ChatWindow>(); }
// The loaded test comes first because forms::get would make the window; the result is null until
// something else has made it.
Form* madeSceneWindow() {
  return forms::isLoaded<SceneManager>() ? &forms::get<SceneManager>() : nullptr;
}

class CoreWindowsNeighbours : public CoreNeighbours {
 public:
  void showMainWindow() override { mainWindow().Show(); }
  void giveKeyboardToInput() override { GiveKeyboardToInput(); }
  void startSensor() override {
    mainWindow().TurnOnVagina();
    mainWindow().sensorTimer().setEnabled(true);
  }
  // The console's box comes first and the chat window's second. Both windows are made if needed,
  // so neither pointer is null.
  std::array<TextBox*, 2> replyBoxes() override {
    return {&mainWindow().replyBox(), &chatWindow().replyBox()};
  }
  std::array<TextBox*, 2> inputBoxes() override {
    return {&mainWindow().inputBox(), &chatWindow().inputBox()};
  }
  void showDrivesEditor() override { forms::get<Awareness>().Show(); }
  void showTuningWindow() override { forms::get<MindEd>().Show(); }
  platform::SpeechVoice& directSpeech() override { return ProgramSpeech().DirectSS1(); }
  platform::SpeechVoice& voice() override { return ProgramSpeech().Voice(); }
};

class GenerationWindowsNeighbours : public GenerationNeighbours {
 public:
  // Rewrites the whole text with the line joined on. No separator is added, so "a" followed by "b"
  // reads "ab" unless the line brings its own break.
  void appendDreamLog(const std::string& line) override {
    auto& log = mainWindow().dreamLog();
    log.setText(log.Text() + line);
  }
  void setDreamTimer(bool on) override { mainWindow().dreamTimer().setEnabled(on); }
};

class OnlineWindowsNeighbours : public OnlineNeighbours {
 public:
  // A visible chat window takes the focus; otherwise it goes to the main window's console.
  void focusInputBox() override {
    if (chatWindow().Visible())
      chatWindow().inputBox().SetFocus();
    else
      mainWindow().inputBox().SetFocus();
  }
  QLabel& newsPicture() override { return mainWindow().NewsImage; }
};

class ThreeDWindowsNeighbours : public ThreeDNeighbours {
 public:
  Form& drivesEditor() override { return forms::get<Awareness>(); }
  Form& tuningWindow() override { return forms::get<MindEd>(); }
  Form& libraryWindow() override { return forms::get<DizevirEdod>(); }
  Form& chatLog() override { return forms::get<ChatLog>(); }
  // The leading :: reaches the function at the top of the file. Without it the member would hide
  // that function and call itself without end.
  Form& mainWindow() override { return ::mainWindow(); }
  Form& chatWindow() override { return ::chatWindow(); }
  Form* madeSceneWindow() override { return ::madeSceneWindow(); }
  // The && stops at an unloaded window, so asking never makes one just to report it hidden.
  bool dreamWindowShown() override {
    return forms::isLoaded<SubMind>() && forms::get<SubMind>().Visible();
  }
  void dockChatIntoConsole() override { ::chatWindow().DockIntoConsole(); }
  // May be called repeatedly: FollowSpeech marks the voice and returns early when it is already
  // connected.
  void followSpeech() override { FollowSpeech(ProgramSpeech()); }
};

class LandWindowsNeighbours : public LandNeighbours {
 public:
  void showDressingRoom() override { ShowDressingRoom(); }
  void showDressingRoomUser() override { ShowDressingRoomUser(); }
  void load3DScene() override { threed::Load3DScene(); }
};

// The base template supplies the window, its skin and the chat controls; only the parts particular
// to the main window are added here.
class MainWindowParts : public SkinnedChatForm<MainInterface, SkinnedMainWindow> {
 public:
  PictureImage& menuButton() override { return mainWindow().menuButton(); }
  QLabel& console() override { return mainWindow().chatPanel(); }
  std::vector<QWidget*> consoleControls() override { return mainWindow().chatPanelControls(); }
  // Handed out by reference, so a picture written here is the one showThinking draws at the next
  // turn.
  QPixmap& thinkingLook() override { return mainWindow().thinkingLook(); }
  QPixmap& pausedLook() override { return mainWindow().pausedLook(); }
  PictureImage& scenePicture() override { return mainWindow().MainPic; }
};

class ChatWindowParts : public SkinnedChatForm<ChatWindow, SkinnedChatWindow> {
 public:
  // Answers without making the window, unlike the inherited parts, so ask this first when the
  // window must not appear as a side effect.
  bool made() override { return forms::isLoaded<ChatWindow>(); }
  void detachFromConsole() override { DetachChat(); }
};

class PresentationWindowsNeighbours : public PresentationNeighbours {
 public:
  SkinnedMainWindow& skinnedMainWindow() override { return main_; }
  SkinnedChatWindow& skinnedChatWindow() override { return chat_; }
  // Only starts the timer. The turn's own path writes g.TriggerState before starting the same one.
  void startTriggerTimer() override { mainWindow().triggerTimer().setEnabled(true); }
  void showStillTriggerPicture() override { mainWindow().ShowStillTriggerPicture(); }
  // Converts MainMap afresh on each call; later changes to MainMap stay unseen until this runs
  // again.
  void showScenePicture() override {
    mainWindow().MainPic.setPicture(QPixmap::fromImage(mainWindow().MainMap));
  }
  // Null until the main window is loaded, so callers must check it.
  PictureImage* madeScenePicture() override {
    return forms::isLoaded<MainInterface>() ? &mainWindow().MainPic : nullptr;
  }

 private:
  // Held as members so that the references returned above stay valid as long as this object does.
  MainWindowParts main_;
  ChatWindowParts chat_;
};

}  // namespace

void InstallProgramNeighbours() {
  // Static because the registry is given bare addresses that are used long after this function
  // returns.
  static CoreWindowsNeighbours coreWindows;
  static GenerationWindowsNeighbours generationWindows;
  static OnlineWindowsNeighbours onlineWindows;
  static ThreeDWindowsNeighbours threedWindows;
  static LandWindowsNeighbours landWindows;
  static PresentationWindowsNeighbours presentationWindows;
  neighbours::install<CoreNeighbours>(&coreWindows);
  neighbours::install<GenerationNeighbours>(&generationWindows);
  neighbours::install<OnlineNeighbours>(&onlineWindows);
  neighbours::install<ThreeDNeighbours>(&threedWindows);
  neighbours::install<LandNeighbours>(&landWindows);
  neighbours::install<PresentationNeighbours>(&presentationWindows);
}
