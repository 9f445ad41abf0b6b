// The click sound output on the shared mixer device.
#include "controls/ClickSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

#include "controls/WaveImage.h"
#include "platform/MixerDevice.h"

namespace {
// The click's channel lies past the program's sound channels (0 to 7), so a click never takes
// one of them nor is counted as their sound.
constexpr int kClickChannel = 8;

struct ClickState {
  bool triedOpen = false;
  bool open = false;  // this state holds the shared mixer device
  Mix_Chunk* chunk = nullptr;
  int started = 0;

  ~ClickState() {
    if (!open) return;
    if (chunk) {
      platform::mixer::Hold device(false);
      if (device.awake()) Mix_HaltChannel(kClickChannel);
      Mix_FreeChunk(chunk);
    }
    platform::mixer::release();
  }
};

ClickState& state() {
  static ClickState s;
  return s;
}

bool ensureMixer() {
  ClickState& s = state();
  if (!s.triedOpen) {
    s.triedOpen = true;
    s.open = platform::mixer::acquire();
  }
  return s.open;
}
}  // namespace

namespace ClickSound {

bool play(std::span<const uint8_t> waveImage) {
  if (!isWellFormedWave(waveImage) || !ensureMixer()) return false;
  platform::mixer::Hold device(true);  // the mixer is called only while its device is awake
  if (!device.awake()) return false;
  std::vector<uint8_t> copy(waveImage.begin(), waveImage.end());
  SDL_RWops* source = SDL_RWFromConstMem(copy.data(), int(copy.size()));
  if (!source) return false;
  Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);  // decodes into the chunk's own buffer
  if (!chunk) return false;
  if (Mix_AllocateChannels(-1) <= kClickChannel) Mix_AllocateChannels(kClickChannel + 1);
  ClickState& s = state();
  Mix_HaltChannel(kClickChannel);
  if (s.chunk) Mix_FreeChunk(s.chunk);
  s.chunk = chunk;
  if (Mix_PlayChannel(kClickChannel, chunk, 0) != kClickChannel) return false;
  ++s.started;
  return true;
}

bool isPlaying() {
  if (!state().chunk) return false;
  platform::mixer::Hold device(false);
  return device.awake() && Mix_AllocateChannels(-1) > kClickChannel &&
         Mix_Playing(kClickChannel) != 0;
}

int startedCount() { return state().started; }

}  // namespace ClickSound
