// Mouth shapes of synthesised speech. Phonemes map to the 22 viseme ids that the SAPI 5 kind
// of voice reports (0 silence .. 21 p/b/m); the SAPI 4 kind reports `Visual` values (jaw
// opening, lip tension and the rest) derived from the same viseme, chosen so that both kinds
// land on the same mouth picture of a scene.
#pragma once

#include <string_view>

namespace platform {

inline constexpr int kVisemeCount = 22;
inline constexpr int kSilenceViseme = 0;

// Viseme id of an espeak-ng phoneme mnemonic (stress marks and length marks ignored);
// pauses and anything unknown count as silence.
int visemeForPhoneme(std::string_view phoneme);

// The SAPI 4 mouth description; each value 0 to 255 as the voice reports it.
struct SpeechVisual {
  int phoneme = 0;
  int enginePhoneme = 0;
  int hints = 0;
  int mouthHeight = 0;
  int mouthWidth = 0;
  int mouthUpturn = 0;
  int jawOpen = 0;
  int teethUpperVisible = 0;
  int teethLowerVisible = 0;
  int tonguePosition = 0;
  int lipTension = 0;
};

SpeechVisual visualForViseme(int viseme);

}  // namespace platform
