// The SAPI 5 viseme weights and the SAPI 4 mouth-shape table, tried from the top.
#include "presentation/MouthShapes.h"

// Turns speech-engine mouth data into picture frames and 3D head weights. The tests run from the
// highest limit down, so their order matters: lip tension from 101 up wins over any jaw value, and
// jaw 120 with tension 50 passes 230 and 176, then stops at 118 with frame 6.
std::optional<VisualMouthShape> ShapeForVisual(int jawOpen, int lipTension) {
  if (lipTension >= 101) return VisualMouthShape{15, 6, 0.0f, 0.5f};
  if (jawOpen >= 230) return VisualMouthShape{10, 5, 1.0f, 0.0f};
  if (jawOpen >= 176) return VisualMouthShape{12, 4, 0.75f, 0.0f};
  if (jawOpen >= 118) return VisualMouthShape{6, 3, 0.5f, 0.0f};
  if (jawOpen >= 59) return VisualMouthShape{20, 2, 0.25f, 0.0f};
  if (jawOpen >= 0) return VisualMouthShape{22, 1, 0.0f, 0.0f};
  return std::nullopt;
}

std::optional<HeadMouthWeights> WeightsForViseme(int viseme) {
  static constexpr HeadMouthWeights kWeights[22] = {
      {0.0f, 0.0f},  {1.0f, 0.0f},  {1.0f, 0.0f}, {0.75f, 0.0f}, {0.75f, 0.0f}, {0.5f, 0.0f},
      {0.5f, 0.0f},  {0.0f, 1.0f},  {0.0f, 1.0f}, {1.0f, 0.0f},  {0.0f, 1.0f},  {0.75f, 0.0f},
      {0.75f, 0.0f}, {0.0f, 1.0f},  {0.0f, 0.5f}, {0.25f, 0.0f}, {0.0f, 1.0f},  {0.5f, 0.0f},
      {0.25f, 0.0f}, {0.25f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f},
  };
  // Guards the index into the 22 entries; viseme 7, for example, gives closed jaw and fully
  // rounded lips.
  if (viseme < 0 || viseme > 21) return std::nullopt;
  return kWeights[viseme];
}
