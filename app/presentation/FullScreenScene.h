// What the full-screen mode takes from the current scene: the background picture, the six
// picture layers (companion mouth and blink, user mouth and blink, main picture sequence and
// trigger picture sequence) with the frame files of each and its place in background-picture
// pixels, and the two text blocks' places in screen pixels, which the scene keeps in a marked
// block ("//StartFullCoords" .. "//EndFullCoords") at its end. Keys are found as every scene
// reader finds them (SceneFile.h). Failures come back as values; the caller reports them.
#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"

// Top-left corners of the user's typed line ("in") and the companion's reply ("out"), in
// screen pixels.
struct FullScreenTextPositions {
  float inX = 10, inY = 10;
  float outX = 10, outY = 200;
  bool operator==(const FullScreenTextPositions&) const = default;
};

// The layers in the order they are read.
enum class FullLayer { CompanionMouth, CompanionBlink, UserMouth, UserBlink, Main, Trigger };
inline constexpr int kFullLayerCount = 6;
// Frame slots of a sequence layer: 0 to kFullMostFrames.
inline constexpr int kFullMostFrames = 500;

// The scene key of a layer ("XM=") and the prefix of its x and y keys ("XM": "XMx=", "XMy=").
std::string FullLayerKey(FullLayer layer);

// A failure met while reading the scene: the program's run-time error number and the key.
struct FullSceneProblem {
  int number = 0;  // 5 invalid argument, 9 subscript out of range, 13 type mismatch, 52 bad name
  std::string key;
  bool operator==(const FullSceneProblem&) const = default;
};

// One layer as the scene text names it.
struct FullLayerPlan {
  bool on = false;
  // The frame file of each slot, below "Images\": 7 for a mouth, 4 for a blink, count + 1 for a
  // sequence (slot 0 and slot 1 both name frame 01).
  std::vector<std::string> frameFiles;
  std::string firstFrame;  // frame 01: its picture's size is the layer's size
  int32_t x = 0, y = 0;    // in background-picture pixels
};

struct FullScenePlan {
  // The background file below "Images\" ("BG=" with every ".jpg" removed, then ".jpg");
  // nothing when the scene has no "BG=", which keeps the previous background.
  std::optional<std::string> background;
  std::array<FullLayerPlan, kFullLayerCount> layers;
  // The main picture's frame count when "MF=" gave one.
  std::optional<int16_t> mainFrameCount;
  std::vector<FullSceneProblem> problems;

  const FullLayerPlan& layer(FullLayer which) const { return layers[static_cast<int>(which)]; }
};

// Reads the background and the layers from a scene text. `mainFrames` is the main picture's
// frame count already known (from the 2D scene), used when the text has no "MF=". A layer
// whose value cannot be read is left off and its problem recorded. A layer value that gives
// no extension (".jpg" or ".bmp", exact case) takes the one of the layer before it, and a
// missing x or y key the x or y of the layer before it (0 for the first).
FullScenePlan PlanFullScene(const std::string& sceneText, int16_t mainFrames);

// The text positions the scene gives: each "FullInTextCoordsX=" .. "FullOutTextCoordsY=" key
// found replaces its position; a missing key keeps it. A value that is not a finite number is
// recorded in `problems` and keeps the position.
FullScreenTextPositions ReadTextPositions(const std::string& sceneText,
                                          FullScreenTextPositions positions,
                                          std::vector<FullSceneProblem>* problems = nullptr);

// The six lines of the text-position block, each ended by CR LF.
std::string TextPositionBlock(const FullScreenTextPositions& positions);
// The scene text with its old block (from the first "//StartFullCoords" to the first
// "//EndFullCoords" and CR LF; every copy of exactly that text) removed, the new block
// appended, and every run of three CR LF shortened to one.
std::string WithTextPositions(const std::string& sceneText,
                              const FullScreenTextPositions& positions);
// Rewrites the block in the current scene file (or, when the file is missing, in the scene text
// held in memory, creating the file) and keeps the text as the current scene text. The file
// gets one more CR LF after the text and is replaced in one step. Nothing on success.
std::optional<files::Failure> SaveTextCoords(const FullScreenTextPositions& positions);

// Where the background lies on the screen and the factor from picture to screen pixels.
struct FullScreenPlacement {
  double scale = 1;
  QRectF background;  // from (1, 1), as the background is drawn
};
// The background fills the screen's height, or its width when the picture is the wider shape;
// it keeps the picture's own shape so the layers, placed by the same factor, lie over it.
// Nothing for an empty screen or picture.
std::optional<FullScreenPlacement> PlaceFullBackground(QSize screen, QSize picture);
// A layer's rectangle (background-picture pixels) on the screen. The companion's mouth has its
// top edge two screen pixels lower.
QRectF PlaceFullLayer(const FullScreenPlacement& placement, const QRect& layer, FullLayer which);

// A text block's corner kept on the screen: a block past the right or bottom edge is pulled
// back so that it ends at the edge, then a negative coordinate becomes 0 (so a block wider or
// taller than the screen starts at 0).
QPointF KeepTextOnScreen(QPointF corner, QSizeF text, QSize screen);
