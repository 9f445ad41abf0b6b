// The shared SDL2_mixer device, its post-mix sources, the application volume and the rest
// while nothing sounds. The audio thread counts the silent frames; after the rest time it asks
// the rest thread, which closes the device if, under the open lock, still nothing plays and no
// hold has woken it since the silence began. Closing waits for the audio thread's last period:
// that period calls no source back, as every source is idle and turns busy only under a
// waking hold, which the open lock keeps out.
#include "platform/MixerDevice.h"

#include "platform/AudioSystem.h"

#include <SDL2/SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::mixer {
namespace {

constexpr long kRestFrames = static_cast<long>(kRate) * kRestAfterMilliseconds / 1000;

struct State {
  // Guards everything below it up to the sources; held by every Hold, nested on one thread.
  std::recursive_mutex openMutex;
  int users = 0;
  bool open = false;  // the device is open (not resting)
  int channels = 0;   // the mixer's channel count, given back after a rest
  // Counts waking holds: after each a sound may start, so a silence counts from the last one.
  std::atomic<std::uint64_t> wakes{0};

  // Held by the audio thread for a whole post-mix pass, so removing a source waits for it.
  std::mutex sourcesMutex;
  std::vector<PostMixSource*> sources;
  std::function<void(std::span<const std::int16_t>)> observer;

  // The audio thread's count of silent frames and the wake count it began at.
  long silentFrames = 0;
  std::uint64_t silentSince = 0;

  std::mutex restMutex;
  std::condition_variable restWanted;
  bool restAsked = false;
  std::uint64_t restAskedAt = 0;  // the wake count the asking silence began at
  std::once_flag restThreadStarted;
};

// Never destroyed: the audio and rest threads may still run while the program's statics go.
State& state() {
  static State* shared = new State;
  return *shared;
}

bool sourcesIdle(State& s) {
  return std::all_of(s.sources.begin(), s.sources.end(),
                     [](PostMixSource* source) { return source->idle(); });
}

// On the audio thread: counts the frames in which nothing sounded and nothing was pending.
void watchSilence(State& s, bool silent, int frames) {
  const std::uint64_t wakes = s.wakes;
  if (!silent || wakes != s.silentSince) {
    s.silentFrames = 0;
    s.silentSince = wakes;
    if (!silent) return;
  }
  s.silentFrames += frames;
  if (s.silentFrames < kRestFrames) return;
  s.silentFrames = 0;  // asks again after as long a silence, should this one be refused
  {
    std::lock_guard lock(s.restMutex);
    s.restAsked = true;
    s.restAskedAt = wakes;
  }
  s.restWanted.notify_one();
}

void postMix(void*, Uint8* stream, int bytes) {
  State& s = state();
  auto* samples = reinterpret_cast<std::int16_t*>(stream);
  const int count = bytes / static_cast<int>(sizeof(std::int16_t));
  std::lock_guard lock(s.sourcesMutex);
  for (PostMixSource* source : s.sources) source->mixInto(samples, count / 2, kRate);
  const bool silent = sourcesIdle(s) &&
                      std::all_of(samples, samples + count, [](std::int16_t v) { return v == 0; });
  watchSilence(s, silent, count / 2);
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

// With the open lock held.
bool openDevice(State& s) {
  s.silentFrames = 0;  // the audio thread starts within the open
  // No format change allowed: the post-mix sources, the volume and the chunks loaded before
  // a rest rely on this one.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kPeriodFrames, nullptr, 0) != 0) return false;
  if (s.channels > 0) Mix_AllocateChannels(s.channels);
  Mix_SetPostMix(&postMix, nullptr);
  s.open = true;
  return true;
}

// With the open lock held. The mixer forgets its channels; the loaded chunks stay valid.
void closeDevice(State& s) {
  s.channels = Mix_AllocateChannels(-1);
  Mix_SetPostMix(nullptr, nullptr);
  Mix_CloseAudio();
  s.open = false;
}

bool nothingPlays(State& s) {
  if (Mix_Playing(-1) != 0 || Mix_PlayingMusic() != 0) return false;
  std::lock_guard lock(s.sourcesMutex);
  return sourcesIdle(s);
}

[[noreturn]] void runRest(State& s) {
  for (;;) {
    std::uint64_t askedAt = 0;
    {
      std::unique_lock lock(s.restMutex);
      s.restWanted.wait(lock, [&] { return s.restAsked; });
      s.restAsked = false;
      askedAt = s.restAskedAt;
    }
    std::lock_guard lock(s.openMutex);
    if (s.users > 0 && s.open && s.wakes == askedAt && nothingPlays(s)) closeDevice(s);
  }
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
  s.channels = 0;
  if (!openDevice(s)) {
    Mix_Quit();
    releaseAudioSubsystem();
    return false;
  }
  s.users = 1;
  // One rest thread for the process; it sleeps until a silence asks for it.
  std::call_once(s.restThreadStarted, [&s] { std::thread([&s] { runRest(s); }).detach(); });
  return true;
}

void release() {
  State& s = state();
  std::lock_guard lock(s.openMutex);
  if (s.users == 0 || --s.users > 0) return;
  if (s.open) closeDevice(s);
  Mix_Quit();
  releaseAudioSubsystem();
}

Hold::Hold(bool wake) {
  State& s = state();
  s.openMutex.lock();
  if (wake && s.users > 0) {
    ++s.wakes;
    if (!s.open) openDevice(s);
  }
  awake_ = s.users > 0 && s.open;
}

Hold::~Hold() { state().openMutex.unlock(); }

bool awake() { return Hold(false).awake(); }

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
