// The scene loader: reads the scene file of `CurrentScene` ("Scenes/<name>.scn", entries
// key=value;) and builds the 2D talking-character screen in the main window. It silences the
// sounds, puts the scene state back to its start and hides the overlay pictures, sets the
// scene's trigger flags, loads the personality the scene names, and then applies the key
// groups in their fixed order: the voice, the background and news picture, the character's
// mouth and smile, its blink and brows, the user avatar's mouth and blink, the trigger
// picture, the misc picture sequence and its extra animation, the main animation, the
// ambient sounds and the skin. A step that fails is skipped and the load goes on; what went
// wrong is reported once per load.
#pragma once

#include <string>
#include <vector>

#include "presentation/SceneFile.h"
#include "presentation/SceneWorld.h"

// Loads the current scene into `world`; returns the problems found (each also written once
// to the program's log).
std::vector<std::string> LoadScene(SceneWorld& world);
// Loads it into the installed world (the main window's).
void LoadScene();
