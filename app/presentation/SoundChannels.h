// The program's eight named sound channels (0 to 7, aliases "Sound1b" to "Sound8b") and the
// looping wave player of ambient sound 1. Channels 0 to 2 carry the scene's ambient sounds,
// 3 to 7 the menu buttons' bounce sounds and 7 also the intro sound. Each load opens a file on
// its channel; PlaySound plays it from its start without waiting; StopSound stops one channel
// or, with a negative number, closes them all; IsSoundDone tells whether a channel is silent.
//
// Sound names come from scene files and settings: they only ever name files below "Sounds\"
// of the data root. An ambient sound may name a subfolder ("Birds\Morning.wav"); a button or
// intro sound is a plain name. A name with a quote, a "..", a drive or a leading, trailing or
// doubled separator is refused, and its channel behaves like one whose file is missing.
#pragma once

#include "platform/SoundMixer.h"

#include <array>
#include <functional>
#include <string>

// The values the channels read and the services they call. The program points these at its
// own program-wide values; tests point them at their own.
struct SoundChannelContext {
  const std::string& DataRoot;
  const std::string& Sound1File;  // ambient sounds of the current scene, below "Sounds\"
  const std::string& Sound2File;
  const std::string& Sound3File;
  std::function<void()> EnableChannelPoll;  // switches on the main window's Timer14
};

class SoundChannels {
 public:
  static constexpr int kChannelCount = platform::SoundMixer::kChannelCount;

  explicit SoundChannels(SoundChannelContext context,
                         platform::SoundMixer& mixer = platform::SoundMixer::shared());

  void LoadSoundA();
  void LoadSoundB();
  void LoadSoundC();
  void LoadSoundD(const std::string& name);
  void LoadSoundE(const std::string& name);
  void LoadSoundF(const std::string& name);
  void LoadSoundG(const std::string& name);
  void LoadSoundH(const std::string& name);
  void LoadIntroSound(const std::string& name);

  // (Re)opens the channel's file. A channel outside 0..7 is error 9 (subscript out of
  // range), shown by the standard error report as in StopSound and IsSoundDone.
  void LoadSound(int channel);
  // Plays from the start; never raises. Marks the channel playing and starts the poll timer
  // even when nothing could be played.
  void PlaySound(int channel);
  // Stops one channel (it stays open), or closes every channel for a negative number.
  void StopSound(int channel);
  // True unless the channel is playing; a channel never loaded or whose file failed counts
  // as done. After the error report of a bad channel it returns False.
  bool IsSoundDone(int channel);

  // The simple wave player: plays "Sounds\" + file over and over, asynchronously.
  void PlayWaveLooping(const std::string& soundFile);
  void StopWave();

  std::array<std::string, kChannelCount> SoundAlias;
  std::array<std::string, kChannelCount> SoundPath;  // empty when the name was refused
  std::array<bool, kChannelCount> SoundPlaying{};

 private:
  void point(int channel, const std::string& path);

  SoundChannelContext context_;
  platform::SoundMixer& mixer_;
};

// The program's channels, over the shared globals (`DataRoot`, `Sound1File` to `Sound3File`)
// and the main window's channel-poll timer; and the module's procedures on them.
SoundChannels& ProgramSounds();
void LoadSoundA();
void LoadSoundB();
void LoadSoundC();
void LoadSoundD(const std::string& name);
void LoadSoundE(const std::string& name);
void LoadSoundF(const std::string& name);
void LoadSoundG(const std::string& name);
void LoadSoundH(const std::string& name);
void LoadIntroSound(const std::string& name);
void LoadSound(int channel);
void PlaySound(int channel);
void StopSound(int channel);
bool IsSoundDone(int channel);
