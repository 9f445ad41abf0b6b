// The mouth frames of the lip-sync: which image of a mouth list a SAPI 5 viseme shows, and
// the jaw and rounded-lip weights of each viseme, which of the six SAPI 4 mouth shapes a jaw
// opening and lip tension choose, with the jaw and rounded-lip weights of each shape.
#pragma once

#include <optional>

struct VisualMouthShape {
  int frame;  // image of the mouth list
  int shape;  // 1 to 6
  float ahh;  // jaw open
  float ooh;  // rounded lips
};

// The shape for a SAPI 4 mouth description; none for a negative jaw value (with the lip
// tension at most 100), which leaves the mouth as it is.
std::optional<VisualMouthShape> ShapeForVisual(int jawOpen, int lipTension);

// The 3D mouth's weights for a SAPI 5 viseme (0 silence to 21): jaw open and rounded lips; none
// for a code outside 0 to 21.
struct HeadMouthWeights {
  float ahh;
  float ooh;
};
std::optional<HeadMouthWeights> WeightsForViseme(int viseme);

// Mouth frames at rest.
inline constexpr int kCharacterMouthRest = 1;
inline constexpr int kCharacterMouthRestSmiling = 23;
inline constexpr int kUserMouthRest = 22;
// Offset of the smiling mouths in the character's list (image v + 23 for viseme v).
inline constexpr int kSmilingMouthOffset = 22;
