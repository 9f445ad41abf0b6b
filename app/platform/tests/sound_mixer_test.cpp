// The sound channels and the looping wave player over SDL2_mixer on the dummy driver.
#include "controls/ClickSound.h"
#include "platform/SoundMixer.h"
#include "speech_test_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace platform;
using State = SoundMixer::ChannelState;

// Drives the shared mixer through its channel states (Closed, Stopped, Playing), the looping
// player and the button click, using tones generated in a temporary directory. Each test gets a
// new fixture with new wave files, but the mixer is one object for the whole process, so the tests
// rely on TearDown to close the channels they opened. The short tone lasts 150 ms, so a test can
// wait for its end, while the long one lasts 3000 ms and is still sounding when its state is
// checked.
class SoundMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ensureApplication();
    // A fatal failure here makes gtest skip the test body, so no test runs without its wave files.
    ASSERT_TRUE(dir.isValid());
    shortTone = dir.filePath("short tone.wav").toStdString();
    longTone = dir.filePath("long.wav").toStdString();
    testsupport::writeToneWave(shortTone, 150);
    testsupport::writeToneWave(longTone, 3000);
  }
  void TearDown() override { mixer.closeAll(); }

  QTemporaryDir dir;
  std::string shortTone;
  std::string longTone;
  SoundMixer& mixer = SoundMixer::shared();
};

TEST_F(SoundMixerTest, ChannelPlaysToItsEndAndStaysOpen) {
  // Holds after other tests in the same process only because their TearDown closed the channel.
  EXPECT_EQ(mixer.state(0), State::Closed);
  ASSERT_TRUE(mixer.open(0, shortTone));
  EXPECT_EQ(mixer.state(0), State::Stopped);
  mixer.playFromStart(0);
  EXPECT_EQ(mixer.state(0), State::Playing);
  EXPECT_TRUE(testsupport::waitFor([&] { return mixer.state(0) == State::Stopped; }, 3000));
  mixer.playFromStart(0);  // played again without reopening
  EXPECT_EQ(mixer.state(0), State::Playing);
}

TEST_F(SoundMixerTest, StopAndCloseAll) {
  for (int channel = 0; channel < SoundMixer::kChannelCount; ++channel) {
    ASSERT_TRUE(mixer.open(channel, longTone));
    mixer.playFromStart(channel);
  }
  for (int channel = 0; channel < SoundMixer::kChannelCount; ++channel)
    EXPECT_EQ(mixer.state(channel), State::Playing) << channel;
  // Stopping affects one channel and leaves it open: 3 reads Stopped, not Closed, while its
  // neighbour 4 plays on.
  mixer.stop(3);
  EXPECT_EQ(mixer.state(3), State::Stopped);
  EXPECT_EQ(mixer.state(4), State::Playing);
  mixer.closeAll();
  for (int channel = 0; channel < SoundMixer::kChannelCount; ++channel)
    EXPECT_EQ(mixer.state(channel), State::Closed) << channel;
}

TEST_F(SoundMixerTest, ReopeningAChannelStopsWhatItPlayed) {
  ASSERT_TRUE(mixer.open(7, longTone));
  mixer.playFromStart(7);
  // Opened over a playing channel with no stop or close in between; the new file then waits for
  // its own playFromStart.
  ASSERT_TRUE(mixer.open(7, shortTone));
  EXPECT_EQ(mixer.state(7), State::Stopped);
}

TEST_F(SoundMixerTest, UnreadableFilesAndBadChannelsLeaveChannelsClosed) {
  EXPECT_FALSE(mixer.open(1, dir.filePath("missing.wav").toStdString()));
  EXPECT_EQ(mixer.state(1), State::Closed);
  // Playing a channel that holds no file is ignored and does not change its state.
  mixer.playFromStart(1);
  EXPECT_EQ(mixer.state(1), State::Closed);
  // Valid channels run from 0 to 7, so 8 and -1 lie just outside either end.
  EXPECT_FALSE(mixer.open(8, shortTone));
  EXPECT_FALSE(mixer.open(-1, shortTone));
  EXPECT_EQ(mixer.state(8), State::Closed);
}

TEST_F(SoundMixerTest, LoopingPlayerRepeatsUntilStopped) {
  ASSERT_TRUE(mixer.playLooping(shortTone));
  // Well past the tone's own length it still plays.
  testsupport::waitFor([] { return false; }, 450);
  // 450 ms is three lengths of the 150 ms tone, so a single pass would have ended by now.
  EXPECT_TRUE(mixer.isLooping());
  mixer.stopLooping();
  EXPECT_FALSE(mixer.isLooping());
  EXPECT_FALSE(mixer.playLooping(dir.filePath("missing.wav").toStdString()));
  EXPECT_FALSE(mixer.isLooping());
}

TEST_F(SoundMixerTest, ChannelsAndTheButtonClickShareTheMixer) {
  ASSERT_TRUE(mixer.open(0, longTone));
  mixer.playFromStart(0);
  QFile file(QString::fromStdString(shortTone));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray wave = file.readAll();
  ASSERT_TRUE(ClickSound::play(
      {reinterpret_cast<const std::uint8_t*>(wave.data()), static_cast<std::size_t>(wave.size())}));
  EXPECT_TRUE(ClickSound::isPlaying());
  EXPECT_EQ(mixer.state(0), State::Playing) << "the click takes none of the eight channels";
  ASSERT_TRUE(mixer.open(1, shortTone));
  mixer.playFromStart(1);
  EXPECT_TRUE(ClickSound::isPlaying()) << "opening a channel leaves the click playing";
}

// A channel reopened on the file it held plays it again; a file changed or gone since is read
// anew, never played from what was decoded before.
TEST_F(SoundMixerTest, ReopeningTheSameFileFollowsItsChangesOnDisk) {
  const std::string bounce = dir.filePath("bounce.wav").toStdString();
  testsupport::writeToneWave(bounce, 150);
  ASSERT_TRUE(mixer.open(3, bounce));
  ASSERT_TRUE(mixer.open(3, bounce));
  mixer.playFromStart(3);
  EXPECT_EQ(mixer.state(3), State::Playing);
  EXPECT_TRUE(testsupport::waitFor([&] { return mixer.state(3) == State::Stopped; }, 3000));

  testsupport::writeToneWave(bounce, 3000);  // a longer sound under the same name
  ASSERT_TRUE(mixer.open(3, bounce));
  mixer.playFromStart(3);
  // 600 ms is past the old 150 ms sound and well short of the new 3000 ms one, so Playing can only
  // mean the new file.
  testsupport::waitFor([] { return false; }, 600);
  EXPECT_EQ(mixer.state(3), State::Playing) << "the old, shorter sound played";

  mixer.close(3);
  ASSERT_TRUE(QFile::remove(QString::fromStdString(bounce)));
  // The same path opened a moment ago, but with the file removed the open must fail and leave the
  // channel closed.
  EXPECT_FALSE(mixer.open(3, bounce));
  EXPECT_EQ(mixer.state(3), State::Closed);
}
