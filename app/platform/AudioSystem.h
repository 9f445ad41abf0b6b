// Process-wide audio: SDL's audio subsystem, shared by speech output and the sound channels,
// and the application's own output volume. The volume scales what this program plays; the
// system's mixer is never touched.
#pragma once

#include <cstdint>

namespace platform {

// Starts SDL's audio subsystem for one more user; false when no audio is available.
// Every successful acquire is paired with a release.
bool acquireAudioSubsystem();
void releaseAudioSubsystem();

// The application volume in per cent of full, per output channel (0 to 100; values outside
// are clamped). Both start at 100.
void setApplicationVolume(int leftPercent, int rightPercent);
int applicationVolumeLeft();
int applicationVolumeRight();
// Both as one wave-output volume word: left in the low 16 bits, right in the high 16 bits,
// each 0 to 0xFFFF.
std::uint32_t applicationVolumeWord();

}  // namespace platform
