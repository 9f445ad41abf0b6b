// Where the news picture sits in a scene: the scene file's entries "NewsX=" and "NewsY=",
// rewritten when the user lets go of the dragged picture.
#pragma once

#include <string>

// The scene text with the news picture at `x`, `y`. Each "NewsX=" or "NewsY=" entry (key
// compared without regard to case) gets the number between its "=" and the next ";"
// replaced; a missing entry is appended as key=value; CR LF.
std::string WithNewsPosition(std::string sceneText, int x, int y);
