// The scene loader: reads the scene file of `CurrentScene` ("Scenes/<name>.scn", entries
// key=value;) and builds the 2D talking-character screen in the main window. So far it applies
// the scene's personality, its background picture and its skin.
#pragma once

#include <optional>
#include <string>

// The value of `key` ("BG=") in a scene text: from behind the key to the next ";", found at
// its first occurrence with exact letter case; nothing when absent or unterminated.
std::optional<std::string> SceneValue(const std::string& sceneText, const std::string& key);

void LoadScene();
