// The click sound output over SDL2_mixer.
#include "controls/ClickSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

#include "controls/WaveImage.h"
#include "platform/AudioSystem.h"

namespace {
// The click's channel lies past the program's sound channels (0 to 7), so a click never takes
// one of them nor is counted as their sound.
constexpr int kClickChannel = 8;

struct ClickState {
  bool triedOpen = false;
  bool open = false;
  Mix_Chunk* chunk = nullptr;
  int started = 0;
};

ClickState& state() {
  static ClickState s;
  return s;
}

bool ensureMixer() {
  ClickState& s = state();
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) != 0) return true;  // already open
  if (s.triedOpen) return s.open;
  s.triedOpen = true;
  if (!platform::acquireAudioSubsystem()) return false;
  // The same sample format and channel count as the program's sound channels, so that whichever
  // opens the mixer first, the other shares it.
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    platform::releaseAudioSubsystem();
    return false;
  }
  s.open = true;
  return true;
}
}  // namespace

namespace ClickSound {

bool play(std::span<const uint8_t> waveImage) {
  if (!isWellFormedWave(waveImage) || !ensureMixer()) return false;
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
  return state().chunk && Mix_AllocateChannels(-1) > kClickChannel &&
         Mix_Playing(kClickChannel) != 0;
}

int startedCount() { return state().started; }

}  // namespace ClickSound
