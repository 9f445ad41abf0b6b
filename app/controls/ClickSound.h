// ClickSound: plays a button's short click sound, a whole wave image held in memory, on the
// program's sound output (SDL2_mixer), without waiting for it. The image is checked and
// decoded from a copy of the caller's bytes, so the caller may change or free its buffer at
// once. One click plays at a time, on a mixer channel of its own beside the program's sound
// channels; a new click replaces one still playing.
#pragma once

#include <cstdint>
#include <span>

namespace ClickSound {

// False, and nothing is played, when the bytes are not a well-formed wave image or no sound
// output is available.
bool play(std::span<const uint8_t> waveImage);

// Whether a click is sounding now.
bool isPlaying();

// How many clicks were started since the program began.
int startedCount();

}  // namespace ClickSound
