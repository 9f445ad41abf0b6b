// SDL audio subsystem reference counting and the application volume.
#include "platform/AudioSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

namespace platform {
namespace {

std::mutex subsystemMutex;
std::atomic<int> volumeLeft{100};
std::atomic<int> volumeRight{100};

}  // namespace

bool acquireAudioSubsystem() {
  std::lock_guard lock(subsystemMutex);
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void releaseAudioSubsystem() {
  std::lock_guard lock(subsystemMutex);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void setApplicationVolume(int leftPercent, int rightPercent) {
  volumeLeft = std::clamp(leftPercent, 0, 100);
  volumeRight = std::clamp(rightPercent, 0, 100);
}

int applicationVolumeLeft() { return volumeLeft; }
int applicationVolumeRight() { return volumeRight; }

std::uint32_t applicationVolumeWord() {
  // Each channel's share of 0xFFFF, rounded to the nearest level, halves to the even one.
  const auto word = [](int percent) {
    return static_cast<std::uint32_t>(std::nearbyint(percent / 100.0 * 0xFFFF));
  };
  return word(volumeLeft) | word(volumeRight) << 16;
}

}  // namespace platform
