// Sound channels over the platform mixer. No command string is ever built: the channel number
// stands for the alias, and a file name is checked and resolved before it reaches the mixer.
#include "presentation/SoundChannels.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Splits a relative sound name at "\" and "/" into its parts; empty when the name is not a
// plain relative path (quotes, control characters, drives, "." or ".." parts, empty parts)
// or holds a separator where subfolders are not allowed.
std::vector<std::string> soundNameParts(std::string_view name, bool subfoldersAllowed)
{
    std::vector<std::string> parts;
    std::string part;
    auto finish = [&] {
        if (part.empty() || part == "." || part == "..")
            return false;
        parts.push_back(part);
        part.clear();
        return true;
    };
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '/') {
            if (!subfoldersAllowed || !finish())
                return {};
        } else if (c == '"' || c == ':' || byte < 0x20 || byte == 0x7F) {
            return {};
        } else {
            part += c;
        }
    }
    if (!finish())
        return {};
    return parts;
}

// Lower-case ASCII, for matching names of shipped files whatever their letter case.
std::string folded(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The file below `DataRoot/Sounds` that the parts name, each part matched exactly or else
// without regard to letter case; the exact spelling when nothing exists.
std::string soundFilePath(const std::string& dataRoot, const std::vector<std::string>& parts)
{
    fs::path path = fs::path(dataRoot) / "Sounds";
    for (const std::string& part : parts) {
        fs::path exact = path / part;
        std::error_code error;
        if (!fs::exists(exact, error)) {
            for (const auto& entry : fs::directory_iterator(path, error)) {
                if (folded(entry.path().filename().string()) == folded(part)) {
                    exact = entry.path();
                    break;
                }
            }
        }
        path = exact;
    }
    return path.string();
}

std::string ambientPath(const std::string& dataRoot, const std::string& file)
{
    const auto parts = soundNameParts(file, true);
    return parts.empty() ? std::string() : soundFilePath(dataRoot, parts);
}

std::string namedWavePath(const std::string& dataRoot, const std::string& folder,
                          const std::string& name)
{
    auto parts = soundNameParts(name, false);
    if (parts.empty())
        return {};
    parts.back() += ".wav";
    if (!folder.empty())
        parts.insert(parts.begin(), folder);
    return soundFilePath(dataRoot, parts);
}

constexpr const char* kAliases[] = {"Sound1b", "Sound2b", "Sound3b", "Sound4b",
                                    "Sound5b", "Sound6b", "Sound7b", "Sound8b"};

} // namespace

SoundChannels::SoundChannels(SoundChannelContext context, platform::SoundMixer& mixer)
    : context_(std::move(context)), mixer_(mixer)
{
}

void SoundChannels::point(int channel, const std::string& path)
{
    SoundPath[channel] = path;
    SoundAlias[channel] = kAliases[channel];
    LoadSound(channel);
}

void SoundChannels::LoadSoundA() { point(0, ambientPath(context_.DataRoot, context_.Sound1File)); }
void SoundChannels::LoadSoundB() { point(1, ambientPath(context_.DataRoot, context_.Sound2File)); }
void SoundChannels::LoadSoundC() { point(2, ambientPath(context_.DataRoot, context_.Sound3File)); }
void SoundChannels::LoadSoundD(const std::string& name) { point(3, namedWavePath(context_.DataRoot, "MagicBall", name)); }
void SoundChannels::LoadSoundE(const std::string& name) { point(4, namedWavePath(context_.DataRoot, "MagicBall", name)); }
void SoundChannels::LoadSoundF(const std::string& name) { point(5, namedWavePath(context_.DataRoot, "MagicBall", name)); }
void SoundChannels::LoadSoundG(const std::string& name) { point(6, namedWavePath(context_.DataRoot, "MagicBall", name)); }
void SoundChannels::LoadSoundH(const std::string& name) { point(7, namedWavePath(context_.DataRoot, "MagicBall", name)); }
void SoundChannels::LoadIntroSound(const std::string& name) { point(7, namedWavePath(context_.DataRoot, "", name)); }

bool SoundChannels::checkChannel(int channel, const char* procedure)
{
    if (channel >= 0 && channel < kChannelCount)
        return true;
    if (context_.RaiseError)
        context_.RaiseError(procedure, 9);
    return false;
}

void SoundChannels::LoadSound(int channel)
{
    if (!checkChannel(channel, "LoadSound"))
        return;
    StopSound(channel);
    mixer_.close(channel);
    if (!SoundPath[channel].empty())
        mixer_.open(channel, SoundPath[channel]);
    SoundPlaying[channel] = false;
}

void SoundChannels::PlaySound(int channel)
{
    // Each step runs on its own, as the procedure ignores its errors.
    if (channel >= 0 && channel < kChannelCount) {
        mixer_.playFromStart(channel);
        SoundPlaying[channel] = true;
    }
    if (context_.EnableChannelPoll)
        context_.EnableChannelPoll();
}

void SoundChannels::StopSound(int channel)
{
    if (channel < 0) {
        mixer_.closeAll();
        SoundPlaying.fill(false);
        return;
    }
    if (!checkChannel(channel, "StopSound"))
        return;
    mixer_.stop(channel);
    SoundPlaying[channel] = false;
}

bool SoundChannels::IsSoundDone(int channel)
{
    if (!checkChannel(channel, "IsSoundDone"))
        return true;
    return mixer_.state(channel) != platform::SoundMixer::ChannelState::Playing;
}

void SoundChannels::PlayWaveLooping(const std::string& soundFile)
{
    const std::string path = ambientPath(context_.DataRoot, soundFile);
    if (path.empty())
        mixer_.stopLooping();
    else
        mixer_.playLooping(path);
}

void SoundChannels::StopWave()
{
    mixer_.stopLooping();
}
