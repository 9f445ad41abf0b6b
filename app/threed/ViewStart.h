// The one entry into the 3D views: a menu command or the news window shows its window, stores
// its mode word in Scene3DMode, sets Engine3DStarted and calls Load3DScene, which sets the
// engine up once, builds the head once per run (not for the dream window), loads the dream
// background (once per picture) and starts the render pass; for the land ("Morvek3d") it runs
// the land's start-up once in place of starting the pass, and the start-up starts it. The closing
// rules of the windows that show a view are in threed/views/HeadView.h.
#pragma once

namespace threed {

// Mode words (compared without regard to letter case); any other word is "mainmenu".
inline constexpr const char* kDreamMode = "morvekland";
inline constexpr const char* kNewsMode = "news";
inline constexpr const char* kLandMode = "Morvek3d";

void Load3DScene();
}  // namespace threed
