// The shared SDL2_mixer device, its post-mix sources and the application volume.
#include "platform/MixerDevice.h"

#include "platform/AudioSystem.h"

#include <SDL2/SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace platform::mixer {
namespace {

struct State {
  std::mutex openMutex;  // guards `users`
  int users = 0;
  // Held by the audio thread for a whole post-mix pass, so removing a source waits for it.
  std::mutex sourcesMutex;
  std::vector<PostMixSource*> sources;
  std::function<void(std::span<const std::int16_t>)> observer;
};

// Never destroyed: the audio thread may still run while the program's statics go away.
State& state() {
  static State* shared = new State;
  return *shared;
}

void postMix(void*, Uint8* stream, int bytes) {
  State& s = state();
  auto* samples = reinterpret_cast<std::int16_t*>(stream);
  const int count = bytes / static_cast<int>(sizeof(std::int16_t));
  std::lock_guard lock(s.sourcesMutex);
  for (PostMixSource* source : s.sources) source->mixInto(samples, count / 2, kRate);
  const int left = applicationVolumeLeft();
  const int right = applicationVolumeRight();
  if (left != 100 || right != 100) {
    for (int i = 0; i + 1 < count; i += 2) {
      samples[i] = static_cast<std::int16_t>(samples[i] * left / 100);
      samples[i + 1] = static_cast<std::int16_t>(samples[i + 1] * right / 100);
    }
  }
  if (s.observer) s.observer(std::span<const std::int16_t>(samples, count));
}

}  // namespace

bool acquire() {
  State& s = state();
  std::lock_guard lock(s.openMutex);
  if (s.users > 0) {
    ++s.users;
    return true;
  }
  if (!acquireAudioSubsystem()) return false;
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC | MIX_INIT_MID);
  // No format change allowed: the post-mix sources and the volume rely on this one.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kPeriodFrames, nullptr, 0) != 0) {
    Mix_Quit();
    releaseAudioSubsystem();
    return false;
  }
  Mix_SetPostMix(&postMix, nullptr);
  s.users = 1;
  return true;
}

void release() {
  State& s = state();
  std::lock_guard lock(s.openMutex);
  if (s.users == 0 || --s.users > 0) return;
  Mix_SetPostMix(nullptr, nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  releaseAudioSubsystem();
}

void addSource(PostMixSource* source) {
  State& s = state();
  std::lock_guard lock(s.sourcesMutex);
  if (std::find(s.sources.begin(), s.sources.end(), source) == s.sources.end())
    s.sources.push_back(source);
}

void removeSource(PostMixSource* source) {
  State& s = state();
  std::lock_guard lock(s.sourcesMutex);
  std::erase(s.sources, source);
}

void setOutputObserver(std::function<void(std::span<const std::int16_t>)> observer) {
  State& s = state();
  std::lock_guard lock(s.sourcesMutex);
  s.observer = std::move(observer);
}

}  // namespace platform::mixer
