// Sound channels and the looping wave player over SDL2_mixer.
#include "platform/SoundMixer.h"

#include "platform/AudioSystem.h"

#include <SDL2/SDL.h>
#include <SDL_mixer.h>

namespace platform {
namespace {

constexpr int kMixRate = 44100;
constexpr int kMixPeriod = 1024;

// Scales the final mix (16-bit stereo, as the device is opened) by the application volume.
void applyVolume(void*, Uint8* stream, int bytes) {
  const int left = applicationVolumeLeft();
  const int right = applicationVolumeRight();
  if (left == 100 && right == 100) return;
  auto* samples = reinterpret_cast<Sint16*>(stream);
  const int count = bytes / static_cast<int>(sizeof(Sint16));
  for (int i = 0; i + 1 < count; i += 2) {
    samples[i] = static_cast<Sint16>(samples[i] * left / 100);
    samples[i + 1] = static_cast<Sint16>(samples[i + 1] * right / 100);
  }
}

}  // namespace

SoundMixer::~SoundMixer() {
  if (!ready_) return;
  stopLooping();
  closeAll();
  if (!open_) return;
  Mix_CloseAudio();
  Mix_Quit();
  releaseAudioSubsystem();
}

SoundMixer& SoundMixer::shared() {
  static SoundMixer mixer;
  return mixer;
}

bool SoundMixer::ensureOpen() {
  if (tried_) return ready_;
  tried_ = true;
  int frequency = 0;
  int channels = 0;
  Uint16 format = 0;
  // Another user of the mixer (the buttons' click sound) may have opened it already with
  // the same format; then the channels share it and it stays theirs to close.
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
    if (!acquireAudioSubsystem()) return false;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC | MIX_INIT_MID);
    if (Mix_OpenAudioDevice(kMixRate, AUDIO_S16SYS, 2, kMixPeriod, nullptr, 0) != 0) {
      Mix_Quit();
      releaseAudioSubsystem();
      return false;
    }
    open_ = true;
  }
  if (Mix_AllocateChannels(-1) < kChannelCount) Mix_AllocateChannels(kChannelCount);
  Mix_SetPostMix(&applyVolume, nullptr);
  ready_ = true;
  return true;
}

bool SoundMixer::open(int channel, const std::string& path) {
  if (!valid(channel)) return false;
  close(channel);
  if (!ensureOpen()) return false;
  chunks_[channel] = Mix_LoadWAV(path.c_str());
  return chunks_[channel] != nullptr;
}

void SoundMixer::close(int channel) {
  if (!valid(channel) || !chunks_[channel]) return;
  Mix_HaltChannel(channel);
  Mix_FreeChunk(chunks_[channel]);
  chunks_[channel] = nullptr;
}

void SoundMixer::closeAll() {
  for (int channel = 0; channel < kChannelCount; ++channel) close(channel);
}

void SoundMixer::playFromStart(int channel) {
  if (!valid(channel) || !chunks_[channel]) return;
  Mix_PlayChannel(channel, chunks_[channel], 0);
}

void SoundMixer::stop(int channel) {
  if (valid(channel) && chunks_[channel]) Mix_HaltChannel(channel);
}

SoundMixer::ChannelState SoundMixer::state(int channel) const {
  if (!valid(channel) || !chunks_[channel]) return ChannelState::Closed;
  return Mix_Playing(channel) ? ChannelState::Playing : ChannelState::Stopped;
}

bool SoundMixer::playLooping(const std::string& path) {
  stopLooping();
  if (!ensureOpen()) return false;
  music_ = Mix_LoadMUS(path.c_str());
  if (!music_) return false;
  if (Mix_PlayMusic(music_, -1) != 0) {
    stopLooping();
    return false;
  }
  return true;
}

void SoundMixer::stopLooping() {
  if (!music_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
}

bool SoundMixer::isLooping() const { return music_ != nullptr && Mix_PlayingMusic(); }

}  // namespace platform
