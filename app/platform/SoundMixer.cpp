// Sound channels and the looping wave player on the shared mixer device.
#include "platform/SoundMixer.h"

#include "platform/MixerDevice.h"

#include <SDL2/SDL.h>
#include <SDL_mixer.h>

namespace platform {

SoundMixer::~SoundMixer() {
  if (!ready_) return;
  stopLooping();
  closeAll();
  mixer::release();
}

SoundMixer& SoundMixer::shared() {
  static SoundMixer mixer;
  return mixer;
}

bool SoundMixer::ensureOpen() {
  if (tried_) return ready_;
  tried_ = true;
  if (!mixer::acquire()) return false;
  if (Mix_AllocateChannels(-1) < kChannelCount) Mix_AllocateChannels(kChannelCount);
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
