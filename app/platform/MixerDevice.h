// The program's one audio device, opened through SDL2_mixer and shared by everything the
// program sounds: the sound channels, the looping wave player, the buttons' click and speech.
// Some audio drivers allow only one open device, so nothing else opens one. A stream that is
// not a mixer chunk (speech) joins as a post-mix source: after the mixer has mixed its
// channels for a period, each source adds its own samples, and then the application volume
// scales the whole period. The device opens with the first acquire and closes with the last
// release. In between it rests while nothing sounds: after kRestAfterMilliseconds of silence
// it is closed (its audio thread ends, so an idle program costs nothing here) and it opens
// again, before anything plays, for whoever holds it awake. Every call into the mixer is made
// under a Hold, so the device never rests under a caller's feet.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace platform::mixer {

// The device's format: 16-bit stereo at this rate, in periods of this many frames.
constexpr int kRate = 44100;
constexpr int kPeriodFrames = 1024;
// How long the device stays open after the last sound, so that tails, the driver's buffer and
// a following sound in quick succession are served without closing and opening it again.
constexpr int kRestAfterMilliseconds = 2000;

// Opens the device for one more user (or counts one more user of the open device); false
// when no audio device is available. Every successful acquire is paired with a release.
bool acquire();
void release();

// Adds samples to each period of the device after the mixer's channels.
class PostMixSource {
 public:
  // `stereo` holds `frames` interleaved left/right frames at `rate` to add to; called on the
  // audio thread.
  virtual void mixInto(std::int16_t* stereo, int frames, int rate) = 0;
  // Nothing left to add nor to report: the device may rest. A source turns busy again only
  // under a waking Hold.
  virtual bool idle() = 0;

 protected:
  ~PostMixSource() = default;
};

// After removeSource returns, the source is not called again (a running call has ended).
void addSource(PostMixSource* source);
void removeSource(PostMixSource* source);

// Keeps the device as it is (awake or resting) while it lives; a waking hold first opens a
// resting device. Holds nest, on any thread. With no acquire outstanding there is no device
// and the hold does nothing.
class Hold {
 public:
  explicit Hold(bool wake);
  ~Hold();
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;
  // The device is open: the mixer's functions may be called.
  bool awake() const { return awake_; }

 private:
  bool awake_ = false;
};

// Whether the device is open now (false while it rests and while nobody has acquired it).
bool awake();

// Sees every period as it goes to the device, after the volume (for measurements and tests);
// called on the audio thread. An empty function removes it.
void setOutputObserver(std::function<void(std::span<const std::int16_t>)> observer);

// Adds `value` to `sample`, held within the 16-bit range.
inline std::int16_t addClamped(std::int16_t sample, int value) {
  const int sum = sample + value;
  return static_cast<std::int16_t>(sum > 32767 ? 32767 : (sum < -32768 ? -32768 : sum));
}

}  // namespace platform::mixer
