// The skin's layout of the scene window, the chat window and the console of the main window:
// the skin keys beginning "SceneWindow", "ChatWindow" and "Console", applied after the main
// window's part of a skin, each time a skin is applied. A key that is absent leaves what it
// would set as it is. Control places are pixels of their container (the console's controls:
// of the console frame), applied unchanged; the windows' own places are twips.
//
// The layouts move the windows through `SkinLayoutWorld`, which the windows implement.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <string>

namespace errorreport {
class Steps;
}

// The controls a skin places beyond the main window's click areas.
enum class SkinControl {
  // The scene window.
  SceneMinimize,         // Image1
  SceneExit,             // Image2
  SceneProperties,       // Image3
  SceneSoundSwitch,      // Check3
  SceneAlternateSwitch,  // Check2
  SceneTriggerSwitch,    // Check1
  SceneSkinChooser,      // Combo1
  SceneSkinIndexSlider,  // ucSlider1, never shown
  SceneList,             // List1
  SceneVolumeSlider,     // ucSlider4
  SceneHueSlider,        // ucSlider2
  // The chat window.
  ChatMinimize,    // Image1
  ChatExit,        // Image2
  ChatCorrection,  // Image3, the R button
  ChatThinking,    // Image4, the busy indicator
  ChatPause,       // Image5
  ChatReplyBox,    // Text1
  ChatInputBox,    // Text2
  // The console of the main window: the frame, then the controls inside it.
  ConsoleFrame,       // Picture2, in the main window
  ConsoleCorrection,  // Image5
  ConsoleThinking,    // Image6
  ConsolePause,       // Image7
  ConsoleReplyBox,    // Text1
  ConsoleInputBox,    // Text2
};

// The two skinned tool windows whose own size a skin sets.
enum class SkinWindow { Scene, Chat };

// The pictures the console's buttons take while they are active.
enum class ActivePicture {
  Thinking,  // Picture7: the exclamation-mark buttons during a turn
  Paused,    // Picture6: the pause buttons while paused
};

class SkinLayoutWorld {
 public:
  virtual ~SkinLayoutWorld() = default;

  // A control's place in pixels of its container; setting it may fail as a control refuses a
  // value (a run-time error).
  virtual QRectF place(SkinControl) const = 0;
  virtual void setPlace(SkinControl, const QRectF&) = 0;

  // A window's own place and size in twips; the main window's top-left corner in twips.
  virtual QRectF windowTwips(SkinWindow) const = 0;
  virtual void setWindowTwips(SkinWindow, const QRectF&) = 0;
  virtual QPointF mainWindowTwips() const = 0;
  // The window's outline cut again for its current picture, size and mask colour.
  virtual void refreshOutline(SkinWindow) = 0;

  // The chat window neither minimized nor maximized; shown.
  virtual bool chatWindowNormal() const = 0;
  virtual bool chatWindowVisible() const = 0;

  virtual void setActivePicture(ActivePicture, const QImage&) = 0;
  // The chat moves from the console into the chat window.
  virtual void detachChat() = 0;
  // The console's and the chat window's text boxes, then the scene list, are repainted.
  virtual void repaintTexts() = 0;
};

// Where the console block runs: during the start-up, on a screen of this height in pixels.
struct SkinStart {
  bool startingUp = false;
  double screenHeightPixels = 0;
};

namespace skinlayout {

// The three blocks in the loader's order. Each key is one step of `steps`: a failing key is
// reported and, when ignored, the block goes on with the next key.
void layOutSceneWindow(const std::string& skin, SkinLayoutWorld& world,
                       const errorreport::Steps& steps);
void layOutChatWindow(const std::string& skin, SkinLayoutWorld& world,
                      const errorreport::Steps& steps);
void layOutConsole(const std::string& skin, SkinLayoutWorld& world, const errorreport::Steps& steps,
                   SkinStart start);

// The whole layout after the main window's part of a skin.
void layOutSkinnedWindows(const std::string& skin, SkinLayoutWorld& world,
                          const errorreport::Steps& steps, SkinStart start);

}  // namespace skinlayout
