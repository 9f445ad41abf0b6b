// Sound channels over the platform mixer. No command string is ever built: the channel number
// stands for the alias, and a file name is checked and resolved before it reaches the mixer.
#include "presentation/SoundChannels.h"

#include "core/Globals.h"
#include "core/Views.h"
#include "platform/DataPaths.h"
#include "platform/ErrorReport.h"

#include <QFile>

#include <string_view>
#include <vector>

namespace {

// Splits a relative sound name at "\" and "/" into its parts; empty when the name is not a
// plain relative path (each part must pass the name check and hold no quote or drive colon)
// or holds a separator where subfolders are not allowed.
std::vector<std::string> soundNameParts(std::string_view name, bool subfoldersAllowed) {
  // "Birds\Morning.wav" gives the parts "Birds" and "Morning.wav". A name without a separator
  // gives one part, and an empty name still sends one empty part through the check.
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = name.find_first_of("\\/", start);
    const std::string_view part =
        name.substr(start, end == std::string_view::npos ? end : end - start);
    // One bad part discards those already collected, so callers never get half a path and can take
    // an empty result as a refusal.
    if (!paths::isSafeName(part) || part.find_first_of("\":") != std::string_view::npos) return {};
    parts.emplace_back(part);
    if (end == std::string_view::npos) break;
    // Reached only when a separator was found, so with subfolders disallowed a single-part name
    // has already left the loop and "a/b" is refused here.
    if (!subfoldersAllowed) return {};
    start = end + 1;
  }
  return parts;
}

// The native file below the data root's "Sounds" folder that the parts name; shipped names
// are found whatever their letter case.
std::string soundFilePath(const std::string& dataRoot, const std::vector<std::string>& parts) {
  std::string relative = "Sounds";
  for (const std::string& part : parts) relative += "\\" + part;
  return QFile::encodeName(paths::underRoot(dataRoot, relative)).toStdString();
}

// An empty string stands for a refused name; LoadSound and PlayWaveLooping both test for it before
// they open or play anything.
std::string ambientPath(const std::string& dataRoot, const std::string& file) {
  const auto parts = soundNameParts(file, true);
  return parts.empty() ? std::string() : soundFilePath(dataRoot, parts);
}

// Only the name is checked; the folder goes in as given, so it must be a constant such as
// "MagicBall". Folder "MagicBall" and name "Ball" lead to Sounds\MagicBall\Ball.wav, and an empty
// folder leaves the file directly below Sounds.
std::string namedWavePath(const std::string& dataRoot, const std::string& folder,
                          const std::string& name) {
  auto parts = soundNameParts(name, false);
  // Must come before parts.back(), which is undefined on an empty vector.
  if (parts.empty()) return {};
  parts.back() += ".wav";
  if (!folder.empty()) parts.insert(parts.begin(), folder);
  return soundFilePath(dataRoot, parts);
}

constexpr const char* kAliases[] = {"Sound1b", "Sound2b", "Sound3b", "Sound4b",
                                    "Sound5b", "Sound6b", "Sound7b", "Sound8b"};

}  // namespace

// The context's strings are references, so they must outlive this object; a file name changed in
// them takes effect at the next load.
SoundChannels::SoundChannels(SoundChannelContext context, platform::SoundMixer& mixer)
    : context_(std::move(context)), mixer_(mixer) {}

// Indexes the arrays before any range check, so callers must pass 0 to 7. The path is stored first
// because LoadSound reads it from SoundPath.
void SoundChannels::point(int channel, const std::string& path) {
  SoundPath[channel] = path;
  SoundAlias[channel] = kAliases[channel];
  LoadSound(channel);
}

void SoundChannels::LoadSoundA() { point(0, ambientPath(context_.DataRoot, context_.Sound1File)); }
void SoundChannels::LoadSoundB() { point(1, ambientPath(context_.DataRoot, context_.Sound2File)); }
void SoundChannels::LoadSoundC() { point(2, ambientPath(context_.DataRoot, context_.Sound3File)); }
void SoundChannels::LoadSoundD(const std::string& name) {
  point(3, namedWavePath(context_.DataRoot, "MagicBall", name));
}
void SoundChannels::LoadSoundE(const std::string& name) {
  point(4, namedWavePath(context_.DataRoot, "MagicBall", name));
}
void SoundChannels::LoadSoundF(const std::string& name) {
  point(5, namedWavePath(context_.DataRoot, "MagicBall", name));
}
void SoundChannels::LoadSoundG(const std::string& name) {
  point(6, namedWavePath(context_.DataRoot, "MagicBall", name));
}
void SoundChannels::LoadSoundH(const std::string& name) {
  point(7, namedWavePath(context_.DataRoot, "MagicBall", name));
}
// Shares channel 7 with LoadSoundH, so whichever is loaded later closes the other's sound.
void SoundChannels::LoadIntroSound(const std::string& name) {
  point(7, namedWavePath(context_.DataRoot, "", name));
}

namespace {

// Throws, so it is called inside errorreport::run, ahead of any use of the channel as an index.
void checkChannel(int channel) {
  if (channel < 0 || channel >= SoundChannels::kChannelCount)
    throw RuntimeError(9, "Subscript out of range");
}

}  // namespace

void SoundChannels::LoadSound(int channel) {
  errorreport::run("Module1", "LoadSound", [&] {
    // Has to precede StopSound, which takes a negative number as the order to close every channel.
    checkChannel(channel);
    StopSound(channel);
    mixer_.close(channel);
    // The channel was closed just before, so an empty path leaves it with nothing open instead of
    // the previous sound.
    if (!SoundPath[channel].empty()) mixer_.open(channel, SoundPath[channel]);
    SoundPlaying[channel] = false;
  });
}

void SoundChannels::PlaySound(int channel) {
  // Each step runs on its own, as the procedure ignores its errors.
  if (channel >= 0 && channel < kChannelCount) {
    // The range test replaces checkChannel here: a bad channel skips the mixer and the flag
    // without an error, and the poll is still started below.
    mixer_.playFromStart(channel);
    SoundPlaying[channel] = true;
  }
  // Calling an empty std::function would throw, so a context without a poll is allowed.
  if (context_.EnableChannelPoll) context_.EnableChannelPoll();
}

void SoundChannels::StopSound(int channel) {
  // Handled before checkChannel, which would reject a negative number. SoundPath keeps its
  // entries, so LoadSound can open a channel again afterwards.
  if (channel < 0) {
    mixer_.closeAll();
    SoundPlaying.fill(false);
    return;
  }
  errorreport::run("Module1", "StopSound", [&] {
    checkChannel(channel);
    mixer_.stop(channel);
    SoundPlaying[channel] = false;
  });
}

bool SoundChannels::IsSoundDone(int channel) {
  // Stays false when checkChannel throws, since the assignment below is then skipped. SoundPlaying
  // is not updated here: it remains true after a sound has run out, until StopSound or LoadSound
  // clears it.
  bool done = false;
  errorreport::run("Module1", "IsSoundDone", [&] {
    checkChannel(channel);
    done = mixer_.state(channel) != platform::SoundMixer::ChannelState::Playing;
  });
  return done;
}

// A refused name silences the current loop rather than letting the earlier sound go on.
void SoundChannels::PlayWaveLooping(const std::string& soundFile) {
  const std::string path = ambientPath(context_.DataRoot, soundFile);
  if (path.empty())
    mixer_.stopLooping();
  else
    mixer_.playLooping(path);
}

void SoundChannels::StopWave() { mixer_.stopLooping(); }

SoundChannels& ProgramSounds() {
  // Built on the first call and shared by all the procedures below. It refers to the strings in g,
  // so scene files set there later are seen, and the scene view is looked up only when a sound is
  // played.
  static SoundChannels channels({g.DataRoot, g.Sound1File, g.Sound2File, g.Sound3File,
                                 [] { views::scene().startChannelPoll(); }});
  return channels;
}

void LoadSoundA() { ProgramSounds().LoadSoundA(); }
void LoadSoundB() { ProgramSounds().LoadSoundB(); }
void LoadSoundC() { ProgramSounds().LoadSoundC(); }
void LoadSoundD(const std::string& name) { ProgramSounds().LoadSoundD(name); }
void LoadSoundE(const std::string& name) { ProgramSounds().LoadSoundE(name); }
void LoadSoundF(const std::string& name) { ProgramSounds().LoadSoundF(name); }
void LoadSoundG(const std::string& name) { ProgramSounds().LoadSoundG(name); }
void LoadSoundH(const std::string& name) { ProgramSounds().LoadSoundH(name); }
void LoadIntroSound(const std::string& name) { ProgramSounds().LoadIntroSound(name); }
void LoadSound(int channel) { ProgramSounds().LoadSound(channel); }
void PlaySound(int channel) { ProgramSounds().PlaySound(channel); }
void StopSound(int channel) { ProgramSounds().StopSound(channel); }
bool IsSoundDone(int channel) { return ProgramSounds().IsSoundDone(channel); }
