// Sound channels and the looping wave player on the shared mixer device. Every call into the
// mixer is made under a hold of the device: one that plays or loads wakes it, the others find
// it resting when nothing has sounded for a while, and then nothing plays.
#include "platform/SoundMixer.h"

#include "platform/MixerDevice.h"

#include <SDL2/SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <utility>

namespace platform {

// A sound is loaded into its channel's active slot, moves to that channel's kept slot when closed,
// and moves back if the same unchanged file is opened again, so each chunk has one owner at a
// time. The looping music is separate and is freed as soon as it stops. Teardown follows that
// path: closing the channels parks their chunks in the kept slots, which are then emptied, and the
// device is released last.
SoundMixer::~SoundMixer() {
  if (!ready_) return;
  stopLooping();
  closeAll();
  for (Kept& kept : kept_) forget(kept);
  mixer::release();
}

SoundMixer& SoundMixer::shared() {
  static SoundMixer mixer;
  return mixer;
}

bool SoundMixer::ensureOpen() {
  if (tried_) return ready_;
  // Set before the attempt, so a failed acquire is not repeated and later calls return false at
  // once.
  tried_ = true;
  if (!mixer::acquire()) return false;
  ready_ = true;
  mixer::Hold device(true);
  // An argument of -1 only asks for the current channel count, so a larger allocation is left as
  // it is.
  if (device.awake() && Mix_AllocateChannels(-1) < kChannelCount)
    Mix_AllocateChannels(kChannelCount);
  return true;
}

bool SoundMixer::open(int channel, const std::string& path) {
  if (!valid(channel)) return false;
  // Closing first moves the current chunk into the kept slot, which is what lets the comparison
  // below find it when the same file is reopened.
  close(channel);
  if (!ensureOpen()) return false;
  mixer::Hold device(true);  // a chunk is decoded into the device's format
  if (!device.awake()) return false;
  Kept& kept = kept_[channel];
  const std::string stamp = fileStamp(path);
  // An empty stamp means the file's size or time could not be read; it never counts as a match, so
  // the file is decoded again.
  if (kept.chunk && kept.path == path && !stamp.empty() && kept.stamp == stamp) {
    chunks_[channel] = std::exchange(kept.chunk, nullptr);
  } else {
    forget(kept);
    chunks_[channel] = Mix_LoadWAV(path.c_str());
  }
  // Path and stamp describe the chunk now in the active slot, ready for when close() parks it
  // here.
  kept.path = path;
  kept.stamp = stamp;
  return chunks_[channel] != nullptr;
}

void SoundMixer::close(int channel) {
  if (!valid(channel) || !chunks_[channel]) return;
  mixer::Hold device(false);
  if (device.awake()) Mix_HaltChannel(channel);
  Kept& kept = kept_[channel];
  // Only one earlier sound is kept per channel, so the older one is freed before the slot is
  // overwritten.
  if (kept.chunk) Mix_FreeChunk(kept.chunk);
  kept.chunk = std::exchange(chunks_[channel], nullptr);
}

void SoundMixer::forget(Kept& kept) {
  if (kept.chunk) Mix_FreeChunk(kept.chunk);
  kept = Kept();
}

std::string SoundMixer::fileStamp(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return {};
  const auto changed = std::filesystem::last_write_time(path, error);
  if (error) return {};
  return std::to_string(size) + ":" + std::to_string(changed.time_since_epoch().count());
}

void SoundMixer::closeAll() {
  for (int channel = 0; channel < kChannelCount; ++channel) close(channel);
}

void SoundMixer::playFromStart(int channel) {
  if (!valid(channel) || !chunks_[channel]) return;
  mixer::Hold device(true);
  if (device.awake()) Mix_PlayChannel(channel, chunks_[channel], 0);
}

void SoundMixer::stop(int channel) {
  if (!valid(channel) || !chunks_[channel]) return;
  mixer::Hold device(false);
  if (device.awake()) Mix_HaltChannel(channel);
}

SoundMixer::ChannelState SoundMixer::state(int channel) const {
  if (!valid(channel) || !chunks_[channel]) return ChannelState::Closed;
  mixer::Hold device(false);
  return device.awake() && Mix_Playing(channel) ? ChannelState::Playing : ChannelState::Stopped;
}

bool SoundMixer::playLooping(const std::string& path) {
  stopLooping();
  if (!ensureOpen()) return false;
  mixer::Hold device(true);
  if (!device.awake()) return false;
  music_ = Mix_LoadMUS(path.c_str());
  if (!music_) return false;
  if (Mix_PlayMusic(music_, -1) != 0) {
    // The music is loaded but not playing; this frees it and clears the pointer, so isLooping()
    // reports false.
    stopLooping();
    return false;
  }
  return true;
}

void SoundMixer::stopLooping() {
  if (!music_) return;
  mixer::Hold device(false);
  if (device.awake()) Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
}

bool SoundMixer::isLooping() const {
  if (!music_) return false;
  mixer::Hold device(false);
  return device.awake() && Mix_PlayingMusic();
}

}  // namespace platform
