// The application volume scales what the program plays, per channel, and leaves everything
// else alone: SDL's disk driver records the mixed output to a file that the test reads back.
#include "platform/AudioSystem.h"
#include "platform/SoundMixer.h"
#include "speech_test_support.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <iterator>

TEST(SoundVolume, ApplicationVolumeScalesEachChannelOfTheMix) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string recording = dir.filePath("output.raw").toStdString();
  // Before the mixer starts SDL's audio: record instead of playing.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  testsupport::ensureApplication();
  const std::string tone = dir.filePath("tone.wav").toStdString();
  testsupport::writeToneWave(tone, 300);  // amplitude 8000

  platform::setApplicationVolume(50, 0);
  platform::SoundMixer mixer;
  ASSERT_TRUE(mixer.open(0, tone));
  mixer.playFromStart(0);
  ASSERT_TRUE(testsupport::waitFor(
      [&] { return mixer.state(0) == platform::SoundMixer::ChannelState::Stopped; }, 5000));
  mixer.closeAll();
  platform::setApplicationVolume(100, 100);

  std::ifstream in(recording, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.data());
  const std::size_t count = bytes.size() / sizeof(std::int16_t);
  ASSERT_GT(count, 1000u);
  int left = 0;
  int right = 0;
  for (std::size_t i = 0; i + 1 < count; i += 2) {
    left = std::max(left, std::abs(static_cast<int>(samples[i])));
    right = std::max(right, std::abs(static_cast<int>(samples[i + 1])));
  }
  EXPECT_GT(left, 3500);
  EXPECT_LT(left, 4500);
  EXPECT_EQ(right, 0);
  EXPECT_EQ(platform::applicationVolumeLeft(), 100);
}

TEST(SoundVolume, VolumeStaysWithinWholePercent) {
  platform::setApplicationVolume(-20, 250);
  EXPECT_EQ(platform::applicationVolumeLeft(), 0);
  EXPECT_EQ(platform::applicationVolumeRight(), 100);
  platform::setApplicationVolume(100, 50);
  EXPECT_EQ(platform::applicationVolumeWord(), 0x8000u << 16 | 0xFFFFu);  // 32767.5 to even
  platform::setApplicationVolume(100, 100);
}
