// Where the news picture sits in a scene: the scene file's entries "NewsX=" and "NewsY=",
// rewritten when the user lets go of the dragged picture.
#pragma once

#include <string>

// The scene text with the news picture at `x`, `y`: every "NewsX=" and "NewsY=" entry (key
// compared without regard to case) goes, whatever its value and line end, and fresh entries
// key=value; CR LF are appended.
std::string WithNewsPosition(std::string sceneText, int x, int y);
