// The working values of one scene load, shared by its groups in the order they run: the
// screen factors, the size of the scene picture that the background group measured (the
// scene scale of every later group), and the problems found, each reported once per load.
#pragma once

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

  // MainPic's width over the measured picture's width; nothing before a picture was measured.
  std::optional<double> scale() const;
  void report(std::string problem) { problems.push_back(std::move(problem)); }
};
