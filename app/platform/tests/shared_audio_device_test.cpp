// Speech, the sound channels and the buttons' click share one audio device: on SDL's dummy
// driver, which allows one open device, each of them is heard after the others have run.
// What reaches the device is watched period by period, so "heard" means samples that are
// not silence went out while only that sound was playing. Every wait is bounded and ends at the
// event it waits for, however slowly a loaded machine runs the audio thread.
#include "controls/ClickSound.h"
#include "platform/MixerDevice.h"
#include "platform/SoundMixer.h"
#include "platform/SpeechVoice.h"
#include "speech_test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <vector>

using namespace platform;

namespace {

// A bound for each wait, not a delay: on a loaded machine the audio thread may fall behind.
constexpr int kBound = 30000;

// The periods that went to the device, counted by both observers.
std::atomic<long> periods{0};

// The end of a sound is reported from inside the device's period that plays its last samples,
// before that period reaches the observer. Waits until the observer has seen a period that began
// after the end was reported, so everything the sound played has been seen.
bool allPlayedSeen() {
  const long seen = periods;
  return testsupport::waitFor([seen] { return periods > seen + 1; }, kBound);
}

// The loudest sample that went to the device since the last reset.
std::atomic<int> loudest{0};

void resetLoudest() { loudest = 0; }

void watchDevice() {
  mixer::setOutputObserver([](std::span<const std::int16_t> samples) {
    int peak = loudest;
    for (std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    loudest = peak;
    ++periods;
  });
}

// The frames between the first and the last one that was not silent, of all that went to the
// device since the last reset.
std::mutex soundingMutex;
long framesSeen = 0, firstSounding = -1, lastSounding = -1;

void recordSounding() {
  {
    std::lock_guard lock(soundingMutex);
    framesSeen = 0;
    firstSounding = lastSounding = -1;
  }
  mixer::setOutputObserver([](std::span<const std::int16_t> samples) {
    std::lock_guard lock(soundingMutex);
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2, ++framesSeen) {
      if (samples[i] == 0 && samples[i + 1] == 0) continue;
      if (firstSounding < 0) firstSounding = framesSeen;
      lastSounding = framesSeen;
    }
    ++periods;
  });
}

long soundingFrames() {
  std::lock_guard lock(soundingMutex);
  return firstSounding < 0 ? 0 : lastSounding - firstSounding + 1;
}

long framesRecorded() {
  std::lock_guard lock(soundingMutex);
  return framesSeen;
}

// Whether the audio driver's thread runs in this process.
bool audioThreadRuns() {
  const QDir tasks("/proc/self/task");
  for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile name(tasks.filePath(task + "/comm"));
    if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("SDLAudio")) return true;
  }
  return false;
}

bool waitForRest() {
  return testsupport::waitFor([] { return !mixer::awake(); }, kBound);
}

long spokenFrames(const char* text) {
  SpeechVoice voice(VoiceKind::Sapi5);
  recordSounding();
  voice.speak(text);
  if (!voice.waitUntilDone(kBound) || !allPlayedSeen()) return -1;
  return soundingFrames();
}

}  // namespace

TEST(SharedAudioDevice, SpeechThenChannelsAndClickAreAllHeard) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testsupport::ensureApplication();
  watchDevice();
  QTemporaryDir dir;
  const std::string tone = dir.filePath("tone.wav").toStdString();
  testsupport::writeToneWave(tone, 400);

  // Speech first, as the program's opening line comes before any sound.
  {
    SpeechVoice voice(VoiceKind::Sapi5);
    bool lipsMoved = false;
    QObject::connect(&voice, &SpeechVoice::visemeReached,
                     [&](int viseme, int, int) { lipsMoved = lipsMoved || viseme != 0; });
    resetLoudest();
    voice.speak("Hello there.");
    ASSERT_TRUE(voice.waitUntilDone(kBound));
    ASSERT_TRUE(allPlayedSeen());
    EXPECT_TRUE(lipsMoved);
    EXPECT_GT(loudest.load(), 1000) << "speech was not heard";
  }

  // Then a sound channel, while nothing else plays.
  SoundMixer& channels = SoundMixer::shared();
  ASSERT_TRUE(channels.open(0, tone)) << "the channels could not open the device after speech";
  resetLoudest();
  channels.playFromStart(0);
  EXPECT_EQ(channels.state(0), SoundMixer::ChannelState::Playing);
  ASSERT_TRUE(testsupport::waitFor(
      [&] { return channels.state(0) == SoundMixer::ChannelState::Stopped; }, kBound));
  ASSERT_TRUE(allPlayedSeen());
  EXPECT_GT(loudest.load(), 6000) << "the channel was not heard";

  // Then a click.
  QFile file(QString::fromStdString(tone));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  resetLoudest();
  ASSERT_TRUE(ClickSound::play(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size())));
  ASSERT_TRUE(testsupport::waitFor([] { return !ClickSound::isPlaying(); }, kBound));
  ASSERT_TRUE(allPlayedSeen());
  EXPECT_GT(loudest.load(), 6000) << "the click was not heard";

  // And speech once more, after the channels have taken the device.
  {
    SpeechVoice voice(VoiceKind::Sapi5);
    resetLoudest();
    voice.speak("Goodbye.");
    ASSERT_TRUE(voice.waitUntilDone(kBound));
    ASSERT_TRUE(allPlayedSeen());
    EXPECT_GT(loudest.load(), 1000) << "speech was not heard after the channels";
  }
  channels.closeAll();
  mixer::setOutputObserver({});
}

// Once nothing has sounded for a while the device rests: its thread ends. Whatever plays next
// wakes it first and is heard from its first sample to its last.
TEST(SharedAudioDevice, RestsWhileSilentAndWakesForEverySoundWhole) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testsupport::ensureApplication();
  QTemporaryDir dir;
  const std::string tone = dir.filePath("tone.wav").toStdString();
  testsupport::writeToneWave(tone, 300);
  SoundMixer& channels = SoundMixer::shared();
  ASSERT_TRUE(channels.open(0, tone));
  const long spokenAwake = spokenFrames("Hello there.");
  ASSERT_GT(spokenAwake, 0);

  ASSERT_TRUE(waitForRest());
  // The closed device's thread has been joined; the system may list it a moment longer.
  EXPECT_TRUE(testsupport::waitFor([] { return !audioThreadRuns(); }, kBound));
  // Asked about while resting, nothing plays (and the mixer is not called).
  EXPECT_EQ(channels.state(0), SoundMixer::ChannelState::Stopped);
  EXPECT_FALSE(channels.isLooping());
  EXPECT_FALSE(ClickSound::isPlaying());

  recordSounding();
  channels.playFromStart(0);
  EXPECT_TRUE(mixer::awake());
  EXPECT_EQ(channels.state(0), SoundMixer::ChannelState::Playing);
  ASSERT_TRUE(testsupport::waitFor(
      [&] { return channels.state(0) == SoundMixer::ChannelState::Stopped; }, kBound));
  ASSERT_TRUE(allPlayedSeen());
  const long toneFrames = mixer::kRate * 300 / 1000;
  EXPECT_GE(soundingFrames(), toneFrames - 64) << "the tone was cut";

  // Speech after a rest sounds as long as the same words spoken on the awake device.
  ASSERT_TRUE(waitForRest());
  EXPECT_GE(spokenFrames("Hello there."), spokenAwake - 64) << "the speech was cut";

  // A looping sound keeps the device awake however long it plays: here for half as long again
  // as the silence after which it would rest.
  recordSounding();
  ASSERT_TRUE(channels.playLooping(tone));
  const long restFrames = static_cast<long>(mixer::kRate) * mixer::kRestAfterMilliseconds / 1000;
  EXPECT_TRUE(testsupport::waitFor([&] { return framesRecorded() > restFrames * 3 / 2; }, kBound));
  EXPECT_TRUE(mixer::awake());
  EXPECT_TRUE(channels.isLooping());
  channels.stopLooping();
  EXPECT_TRUE(waitForRest());
  channels.closeAll();
  mixer::setOutputObserver({});
}
