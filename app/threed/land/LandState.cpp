// The 3D land's shared state.
#include "threed/land/LandState.h"

namespace threed {

LandState& land() {
  static LandState state;
  return state;
}

void ResetLandState() { land() = LandState{}; }

}  // namespace threed
