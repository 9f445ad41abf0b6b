// The intimacy-word check: after each engine-answered turn the scene's trigger picture (a
// second picture of the character shown while the talk is intimate) opens when the reply holds
// a word of one of the lists the scene switched on, and closes otherwise.
#pragma once

#include <string>

#include "core/Views.h"

// Whether `reply` holds an entry of a list whose switch is on (romantic, self-reference,
// explicit, then the ten idea texts), as a substring without regard to letter case.
bool HoldsTriggerWord(const std::string& reply);

// What `reply` does to the trigger picture: with animation frames (once the opening line is
// done) it opens on a trigger word and closes otherwise; without them a trigger word shows the
// open picture at once. The windows leave a picture held open by hand (the scene window's
// "Hold trigger" switch) alone, and set `TriggerState` towards the picture they animate.
TriggerPicture TriggerPictureFor(const std::string& reply);

// The still trigger picture scaled to the main picture's width, proportions kept; the size
// as it is when the picture has no width (nothing to scale from).
struct PictureSize {
  int width = 0;
  int height = 0;
};
PictureSize FitToWidth(PictureSize picture, double mainPictureWidth);
