// The working values of one scene load, shared by its groups in the order they run: the
// screen factors, the size of the scene picture that the background group measured (the
// scene scale of every later group), and the problems found, each reported once per load.
#pragma once

#include <QImage>
#include <QRect>
#include <optional>
#include <string>
#include <vector>

#include "presentation/SceneWorld.h"

struct SceneLoad {
  explicit SceneLoad(SceneWorld& sceneWorld, std::string text)
      : world(sceneWorld), sceneText(std::move(text)) {}

  SceneWorld& world;
  std::string sceneText;
  // The screen's twips per pixel over 15, horizontally and vertically.
  double fx = 1, fy = 1;
  // The scene picture measured by the background group (0 until it has measured one).
  int pictureWidth = 0, pictureHeight = 0;
  std::vector<std::string> problems;
  // The size in pixels of the misc sequence's frame 01, which the extra animation's frames
  // take (0 until the misc group measured one).
  int miscFrameWidth = 0, miscFrameHeight = 0;

  // MainPic's width over the measured picture's width; nothing before a picture was measured.
  std::optional<double> scale() const;
  void report(std::string problem) { problems.push_back(std::move(problem)); }
};

// The offset a scene gives under `key` ("XMx="), in scene-picture pixels; missing or not a
// number counts as 0.
double SceneOffset(const SceneLoad& load, const char* key);
// The place in the main window of an overlay picture whose frame 01 is `first`, at offset
// (x, y) of the scene picture shown at scale `scale`.
QRect OverlayPlace(const SceneLoad& load, const QImage& first, double x, double y, double scale);
// The value of `key` read as a 16-bit whole number; nothing when absent or no such number.
std::optional<int16_t> SceneWholeValue(const std::string& sceneText, const char* key);
// A size of one load: rounded to the nearest whole number, halves to even, at least 1.
int RoundedSize(double value);
