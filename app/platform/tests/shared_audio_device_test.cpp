// Speech, the sound channels and the buttons' click share one audio device: on SDL's dummy
// driver, which allows one open device, each of them is heard after the others have run.
// What reaches the device is watched period by period, so "heard" means samples that are
// not silence went out while only that sound was playing.
#include "controls/ClickSound.h"
#include "platform/MixerDevice.h"
#include "platform/SoundMixer.h"
#include "platform/SpeechVoice.h"
#include "speech_test_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdlib>

using namespace platform;

namespace {

// The loudest sample that went to the device since the last reset.
std::atomic<int> loudest{0};

void resetLoudest() { loudest = 0; }

void watchDevice() {
  mixer::setOutputObserver([](std::span<const std::int16_t> samples) {
    int peak = loudest;
    for (std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    loudest = peak;
  });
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
    ASSERT_TRUE(voice.waitUntilDone(15000));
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
      [&] { return channels.state(0) == SoundMixer::ChannelState::Stopped; }, 5000));
  EXPECT_GT(loudest.load(), 6000) << "the channel was not heard";

  // Then a click.
  QFile file(QString::fromStdString(tone));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  resetLoudest();
  ASSERT_TRUE(ClickSound::play(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size())));
  ASSERT_TRUE(testsupport::waitFor([] { return !ClickSound::isPlaying(); }, 5000));
  EXPECT_GT(loudest.load(), 6000) << "the click was not heard";

  // And speech once more, after the channels have taken the device.
  {
    SpeechVoice voice(VoiceKind::Sapi5);
    resetLoudest();
    voice.speak("Goodbye.");
    ASSERT_TRUE(voice.waitUntilDone(15000));
    EXPECT_GT(loudest.load(), 1000) << "speech was not heard after the channels";
  }
  channels.closeAll();
  mixer::setOutputObserver({});
}
