// The full-screen scene mode's start and its scene load: the text styles read once per run,
// the alpha mask, the background and the six picture layers made from the current scene (each
// frame with the mask as its opacity), and the text positions. The mode draws only 2D pictures
// and text, so nothing here starts the 3D engine. The full-screen window and the hint window
// are reached through FullScreenWorld, so the logic is tested without them.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <array>
#include <string>
#include <vector>

#include "presentation/FullScreenScene.h"
#include "presentation/FullScreenSettings.h"

// One layer as the frame loop draws it: frames already masked, one per slot, and its place in
// background-picture pixels. A frame whose file is missing is a null picture.
struct FullScreenLayer {
  bool on = false;
  std::vector<QImage> frames;
  QRect rect;
};

// The mode's state, kept for the run.
struct FullScreenState {
  bool FullscreenReady = false;  // the one-time set-up has run in this run
  FullScreenSettings settings;
  FullScreenTextPositions text;
  QImage alphaMask;  // "Images\FullAlpha1.jpg"
  QSize screen;      // FullScreenWidth, FullScreenHeight
  QString backgroundPath;
  QImage background;  // FullBGTex; its size is FullBGWidth, FullBGHeight
  std::array<FullScreenLayer, kFullLayerCount> layers;

  const FullScreenLayer& layer(FullLayer which) const { return layers[static_cast<int>(which)]; }
};
extern FullScreenState fullScreen;

// What the start asks of the windows.
class FullScreenWorld {
 public:
  virtual ~FullScreenWorld() = default;
  // The hint window "Fullscreen Info", not modal; its continue picture calls ContinueFullScreen.
  virtual void showHint() = 0;
  // The full-screen window placed at the screen's top-left corner with the screen's size.
  virtual void coverScreen(QSize screen) = 0;
  // The fonts "fulloutmessage" (companion) and "fullinmessage" (user).
  virtual void makeFonts(const FullScreenFont& out, const FullScreenFont& in) = 0;
  // The full-screen window shown and its frame timer started.
  virtual void showAndStart() = 0;
};

// A frame with the mask's brightness, stretched to the frame's size, as its opacity (over the
// frame's own, which clears the frame files' light-grey parts as the 2D scene does); the frame
// as it is when there is no mask.
QImage MaskedFrame(const QImage& frame, const QImage& mask);

// Reads the text styles and sets the text positions to their defaults.
FullScreenSettingsRead LoadFullSettings();

// Rebuilds the background, the layers and the text positions from the current scene (its file
// when it exists, else the scene text held) and shows the full-screen window. The problems met
// are reported with the standard error report and returned; each leaves its part as it was.
std::vector<FullSceneProblem> LoadFullScene(FullScreenWorld& world);

// The one-time set-up: window placement, text styles, fonts and mask, then the scene.
void InitFullscreen3d(FullScreenWorld& world);

// "Go Fullscreen": the other 3D views' render loop is stopped, the mode is on, and either the
// hint window shows or the set-up (first time in the run) or the scene load runs.
void EnterFullScreen(FullScreenWorld& world);
// The hint window's continue picture: the set-up the first time in the run, else the scene.
void ContinueFullScreen(FullScreenWorld& world);
