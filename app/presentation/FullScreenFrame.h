// The full-screen mode's frames, drawn with QPainter: the scene's background and its six
// picture layers scaled once per scene load to their places on the screen, the layer frames
// the speech and animation timers choose, and the two text blocks (the typed line and her
// reply) wrapped to 400 pixels and kept on the screen. Also what the mouse and the keys do
// between frames: dragging the blocks (saved when the buttons are let go), Esc, F2, F3 and the
// arrows, which act once per key press the window delivers (auto-repeat included), so a held
// arrow steps through the scenes at the key's repeat rate and loads each scene once.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "presentation/FullScreenLoad.h"

// What the frame loop asks of the windows beyond the start's FullScreenWorld.
class FullScreenFrameWorld : public FullScreenWorld {
 public:
  // Esc: the frame timer stopped, the typed line's box emptied and the window hidden.
  virtual void leaveFullScreen() = 0;
  // The 3D head window shows its view.
  virtual bool headViewShown() = 0;
  // The one render pass of the 3D views started (it returns at once).
  virtual void enterRenderLoop() = 0;
  // The scene list of the scene window: its count and its entries.
  virtual int sceneCount() = 0;
  virtual std::string sceneAt(int index) = 0;
  // The 2D scene of the main window loaded from CurrentScene.
  virtual void loadScene() = 0;
};

// The frame numbers the speech events and animation timers keep.
struct FullScreenFrameNumbers {
  int viseme = 0;            // VisemeFrame: the SAPI 5 viseme + 1
  int mouthShape = 0;        // MouthShape: the SAPI 4 mouth picture 1 to 6
  int companionBlink = 0;    // BlinkLevel: from 0
  int userBlink = 0;         // UserBlinkLevel
  int main = 0;              // MiscAnimShownFrame: 1-based, 0 none
  int trigger = 0;           // TriggerFrame: 1-based, 0 none
  std::string speaker;       // "Morvek" or "User"
  int companionVersion = 5;  // XSapiVers
  int userVersion = 5;       // USapiVers
};
// The numbers as the shared state holds them now.
FullScreenFrameNumbers CurrentFrameNumbers();

// The mouth picture of a SAPI 5 viseme frame (1 to 22), -1 for none.
int MouthForViseme(int visemeFrame);
// The blink picture of a blink frame, -1 for none.
int PictureForBlink(int blinkFrame);

// The scene's pictures at their screen size, made once per scene load.
struct FullScreenScaled {
  QSize screen;
  QRectF backgroundPlace;
  QImage background;
  // Every layer the scene state holds frames for, whether switched on or off: a frame reads the
  // switches from the state (fullScreen), which F2 and F3 change.
  struct Layer {
    QRectF place;
    std::vector<QImage> frames;  // null where the frame's file is missing
  };
  std::array<Layer, kFullLayerCount> layers;
};
FullScreenScaled ScaleFullScene(const FullScreenState& state);

// The two fonts of the texts.
struct FullScreenFonts {
  QFont out;  // "fulloutmessage", her reply
  QFont in;   // "fullinmessage", the typed line
};
QFont MakeFullScreenFont(const FullScreenFont& style);

// Text wrapped to `width` pixels as the 3D views wrap it: unchanged when it fits; else broken at
// blanks into CR LF lines that each keep their last blank, a line ending before the word that
// would make it too wide (a word too wide by itself stands alone). A text without a blank that
// does not fit comes back empty and `emptyBox` runs.
std::string WrapFullScreenText(const std::string& text, const QFont& font, int width,
                               const std::function<void()>& emptyBox);
// The size of a wrapped text's block in `font`.
QSizeF MeasureFullScreenText(const std::string& wrapped, const QFont& font);

// The mouse between two frames: its movement and which buttons are down.
struct FullScreenMouse {
  QPoint movement;
  bool button1 = false;  // moves her reply
  bool button2 = false;  // moves the typed line
};
// Saving (when a block was moved and both buttons are up) and dragging.
void FullScreenMouseStep(const FullScreenMouse& mouse);

enum class FullScreenKey { Escape, F2, F3, Down, Up };
void FullScreenKeyPressed(FullScreenKey key, FullScreenFrameWorld& world);

// One frame: the texts wrapped, their blocks kept on the screen (the positions keep the
// clamped values), then the background, the layers and the texts painted.
void PaintFullScreenFrame(QPainter& painter, const FullScreenScaled& scaled,
                          const FullScreenFonts& fonts, const FullScreenFrameNumbers& numbers,
                          const std::string& typed, const std::string& reply,
                          const std::function<void()>& emptyTypedBox);

// Whether a block was moved since the positions were last saved.
extern bool FullCoordsChanged;
