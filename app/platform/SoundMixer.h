// The program's sound output over SDL2_mixer: eight channels that each hold one opened sound
// file and play it from its start, asynchronously, up to eight at once; and the simple wave
// player that loops one wave file endlessly beside them. Both are scaled by the application
// volume. They take the program's shared mixer device on first use; without an audio device
// every open fails and every channel reads as closed, which callers treat like a missing file.
#pragma once

#include <array>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

class SoundMixer {
 public:
  static constexpr int kChannelCount = 8;
  enum class ChannelState { Closed, Stopped, Playing };

  SoundMixer() = default;
  ~SoundMixer();
  SoundMixer(const SoundMixer&) = delete;
  SoundMixer& operator=(const SoundMixer&) = delete;

  static SoundMixer& shared();

  // Opens `path` on `channel` (0 to 7), closing what it held; false when the file cannot be
  // read or decoded, and the channel is then closed. Any format the mixer decodes plays.
  // Opening again the file the channel last held, unchanged on disk, takes the sound decoded
  // before: a magic ball reopens its bounce sound at every bounce.
  bool open(int channel, const std::string& path);
  void close(int channel);
  void closeAll();
  // Plays the channel's sound from its start; nothing happens on a closed channel.
  void playFromStart(int channel);
  // Stops the channel; it stays open and can be played again.
  void stop(int channel);
  ChannelState state(int channel) const;

  // Plays a wave file over and over until stopped; false when it cannot be read.
  bool playLooping(const std::string& path);
  void stopLooping();
  bool isLooping() const;

 private:
  bool ensureOpen();
  static bool valid(int channel) { return channel >= 0 && channel < kChannelCount; }

  bool tried_ = false;
  bool ready_ = false;  // this object holds the mixer device
  // The sound a channel held before it was closed, kept for a reopening of the same file.
  struct Kept {
    Mix_Chunk* chunk = nullptr;
    std::string path;
    std::string stamp;  // the file's size and change time when it was decoded
  };
  static std::string fileStamp(const std::string& path);
  void forget(Kept& kept);

  std::array<Mix_Chunk*, kChannelCount> chunks_{};
  std::array<Kept, kChannelCount> kept_{};
  Mix_Music* music_ = nullptr;
};

}  // namespace platform
