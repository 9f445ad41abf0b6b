// What the land's windows ask of the folders above them: the land window's menu opens the two
// dressing rooms, and showing the land window starts its view (Load3DScene). The program's
// wiring implements it and installs it with the views before the first window is made.
#pragma once

#include "platform/windows/Neighbours.h"

class LandNeighbours {
 public:
  virtual ~LandNeighbours() = default;

  // The companion's and the avatar's dressing rooms, shown beside the land window.
  virtual void showDressingRoom() = 0;
  virtual void showDressingRoomUser() = 0;
  // The 3D views started in the land's mode, once Scene3DMode says it.
  virtual void load3DScene() = 0;
};
