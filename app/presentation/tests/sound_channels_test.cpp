// The eight named sound channels on SDL's dummy driver, with sound files in a data root of
// the test's own.
#include "core/Globals.h"
#include "platform/ScriptedDialogs.h"
#include "platform/tests/speech_test_support.h"
#include "presentation/SoundChannels.h"
#include "program/ProgramViews.h"
#include "shell/windows/MainInterface.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// Plays real tone files through the channel object and checks which path each loader settles on,
// when a channel counts as done, and how bad names and numbers are answered. Every test gets a
// fresh data root, and a channel must be loaded before it can sound. Tones of 150 ms can run out
// within a test, while those of 3000 ms are still sounding when checked. Two states are watched
// apart: the playing mark, set by a play, and done, which follows the sound itself. The later
// tests go through the program's free functions and the looping wave player.
class SoundChannelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ensureApplication();
    ASSERT_TRUE(root.isValid());
    dataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkpath("Sounds/MagicBall");
    QDir(root.path()).mkpath("Sounds/Birds");
    tone("Sounds/rain drops.wav", 150);
    tone("Sounds/Long.wav", 3000);
    tone("Sounds/toodoo.wav", 150);
    tone("Sounds/Birds/Morning.wav", 150);
    tone("Sounds/MagicBall/boing.wav", 3000);
  }
  void TearDown() override {
    // The mixer is shared, so a channel left playing would carry over into the next test. The loop
    // is ended by a call of its own.
    platform::SoundMixer::shared().closeAll();
    platform::SoundMixer::shared().stopLooping();
  }

  void tone(const std::string& relative, int milliseconds) {
    testsupport::writeToneWave(dataRoot + relative, milliseconds);
  }

  SoundChannelContext context() {
    // Tests assign these strings after building the channels, and the loaders still see the new
    // names, so the context has to refer to the members and not hold copies. The callback counts
    // each request to switch the poll on.
    return {dataRoot, sound1, sound2, sound3, [this] { ++pollsEnabled; }};
  }

  QTemporaryDir root;
  std::string dataRoot;
  std::string sound1;
  std::string sound2;
  std::string sound3;
  int pollsEnabled = 0;
  // Installed while the fixture is built, before SetUp, so that an error box raised anywhere in a
  // test is recorded in shown().
  ScriptedDialogs& dialogs = ScriptedDialogs::install();
};

}  // namespace

TEST_F(SoundChannelsTest, AmbientSoundPlaysFromItsStartAndKeepsItsMark) {
  SoundChannels channels(context());
  sound1 = "rain drops.wav";  // a space in the name
  channels.LoadSoundA();
  EXPECT_EQ(channels.SoundAlias[0], "Sound1b");
  EXPECT_EQ(channels.SoundPath[0], dataRoot + "Sounds/rain drops.wav");
  EXPECT_FALSE(channels.SoundPlaying[0]);
  EXPECT_TRUE(channels.IsSoundDone(0));

  channels.PlaySound(0);
  EXPECT_TRUE(channels.SoundPlaying[0]);
  EXPECT_EQ(pollsEnabled, 1);
  EXPECT_FALSE(channels.IsSoundDone(0));
  EXPECT_TRUE(testsupport::waitFor([&] { return channels.IsSoundDone(0); }, 3000));
  EXPECT_TRUE(channels.SoundPlaying[0]) << "the mark stays until a stop or a load";
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SoundChannelsTest, EveryLoaderPointsItsChannel) {
  SoundChannels channels(context());
  sound2 = "Birds\\Morning.wav";
  sound3 = "birds\\MORNING.WAV";  // shipped names resolve whatever their case
  channels.LoadSoundB();
  channels.LoadSoundC();
  channels.LoadSoundD("boing");
  channels.LoadSoundE("boing");
  channels.LoadSoundF("boing");
  channels.LoadSoundG("boing");
  channels.LoadSoundH("boing");
  // A backslash name and one in another case must both come out as this single path, spelled as on
  // disk.
  const std::string morning = dataRoot + "Sounds/Birds/Morning.wav";
  const std::string boing = dataRoot + "Sounds/MagicBall/boing.wav";
  // Channel 0 is skipped because LoadSoundA is not called here; the seven left belong to loaders B
  // to H.
  const std::vector<std::string> paths(channels.SoundPath.begin() + 1, channels.SoundPath.end());
  EXPECT_EQ(paths, (std::vector<std::string>{morning, morning, boing, boing, boing, boing, boing}));
  for (int channel = 1; channel < 8; ++channel) {
    // The alias number is one above the index: channel 1 is "Sound2b" and channel 7 is "Sound8b".
    EXPECT_EQ(channels.SoundAlias[channel], "Sound" + std::to_string(channel + 1) + "b");
    channels.PlaySound(channel);
    EXPECT_FALSE(channels.IsSoundDone(channel)) << channel;
  }
  channels.StopSound(4);
  EXPECT_TRUE(channels.IsSoundDone(4));
  EXPECT_FALSE(channels.SoundPlaying[4]);
  channels.PlaySound(4);  // stopped, not closed: plays again without a load
  EXPECT_FALSE(channels.IsSoundDone(4));
}

TEST_F(SoundChannelsTest, IntroAndLastButtonShareChannelSeven) {
  SoundChannels channels(context());
  channels.LoadSoundH("boing");
  channels.PlaySound(7);
  // Without a sound really running here, the done check after the intro load would prove nothing.
  ASSERT_FALSE(channels.IsSoundDone(7));
  // The intro is looked up directly in Sounds, while the LoadSoundH name is looked up in
  // Sounds/MagicBall.
  channels.LoadIntroSound("toodoo");
  EXPECT_EQ(channels.SoundPath[7], dataRoot + "Sounds/toodoo.wav");
  EXPECT_TRUE(channels.IsSoundDone(7)) << "loading the intro stops the button's sound";
  EXPECT_FALSE(channels.SoundPlaying[7]);
}

TEST_F(SoundChannelsTest, CloseAllLeavesEveryChannelDone) {
  SoundChannels channels(context());
  sound1 = "Long.wav";
  channels.LoadSoundA();
  channels.LoadSoundD("boing");
  channels.PlaySound(0);
  channels.PlaySound(3);
  // -1 stands for all channels and also closes them, so a later play is silent. A stop with a
  // channel's own number leaves it loaded.
  channels.StopSound(-1);
  for (int channel = 0; channel < 8; ++channel) {
    EXPECT_TRUE(channels.IsSoundDone(channel)) << channel;
    EXPECT_FALSE(channels.SoundPlaying[channel]) << channel;
  }
  channels.PlaySound(0);  // closed: nothing plays
  EXPECT_TRUE(channels.IsSoundDone(0));
}

TEST_F(SoundChannelsTest, NamesOutsideTheSoundsFolderAreRefused) {
  // A file outside Sounds that each refused name would reach if it were taken as a path.
  testsupport::writeToneWave(dataRoot + "secret.wav", 3000);
  SoundChannels channels(context());
  // The third name climbs from Sounds/Birds to Sounds and then to the data root. The rest try
  // quotes, absolute and drive paths, a doubled or trailing separator, an empty name and a control
  // character.
  const std::vector<std::string> ambient = {"..\\secret.wav",
                                            "../secret.wav",
                                            "Birds\\..\\..\\secret.wav",
                                            "\"x.wav",
                                            "x.wav\" alias y",
                                            dataRoot + "secret.wav",
                                            "\\secret.wav",
                                            "C:\\secret.wav",
                                            "Birds\\\\Morning.wav",
                                            "Birds\\",
                                            "",
                                            "tab\there.wav"};
  for (const std::string& name : ambient) {
    sound1 = name;
    channels.LoadSoundA();
    EXPECT_EQ(channels.SoundPath[0], "") << name;
    channels.PlaySound(0);
    EXPECT_TRUE(channels.SoundPlaying[0]) << "the play is still marked: " << name;
    // The file outside lasts 3000 ms, so it would still be sounding here if the play had started
    // it.
    EXPECT_TRUE(channels.IsSoundDone(0)) << name;
  }
  // These loaders take bare names. MagicBall\boing would lead the intro loader to an existing
  // file, yet the separator alone gets it refused.
  for (const char* name : {"MagicBall\\boing", "../secret", "..", "a/b"}) {
    channels.LoadSoundD(name);
    EXPECT_EQ(channels.SoundPath[3], "") << name;
    channels.LoadIntroSound(name);
    EXPECT_EQ(channels.SoundPath[7], "") << name;
  }
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SoundChannelsTest, ChannelOutsideTheEightIsReportedExceptInPlay) {
  SoundChannels channels(context());
  EXPECT_TRUE(channels.IsSoundDone(2)) << "a channel never loaded is done";
  channels.LoadSound(8);
  channels.StopSound(8);
  EXPECT_FALSE(channels.IsSoundDone(8)) << "after Ignore the function gives its default";
  // Only StopSound gives a negative number a meaning; here it raises a box, and the result is not
  // needed.
  channels.IsSoundDone(-2);
  std::vector<std::string> boxes;
  for (const auto& shown : dialogs.shown()) boxes.push_back(shown.text);
  const auto box = [](const std::string& procedure) {
    return "Error 9\r\nSubscript out of range\r\nLocation: MorvekGIRL.Module1." + procedure +
           "\r\nLine 0";
  };
  // The boxes come in call order: 8 in each of the three procedures, then -2. Asking about the
  // unloaded channel 2 added none.
  EXPECT_EQ(boxes, (std::vector<std::string>{box("LoadSound"), box("StopSound"), box("IsSoundDone"),
                                             box("IsSoundDone")}));
  channels.PlaySound(8);
  EXPECT_EQ(dialogs.shown().size(), 4u);
  EXPECT_EQ(pollsEnabled, 1) << "the poll timer is switched on all the same";
}

TEST_F(SoundChannelsTest, ProgramChannelsUseTheSharedGlobalsAndThePollTimer) {
  g = SharedGlobals{};
  g.DataRoot = dataRoot;
  g.Sound1File = "rain drops.wav";
  LoadSoundA();
  EXPECT_EQ(ProgramSounds().SoundPath[0], dataRoot + "Sounds/rain drops.wav");
  InstallProgramViews();
  auto& main = forms::get<MainInterface>();
  EXPECT_FALSE(main.Timer14.Enabled());
  PlaySound(0);
  EXPECT_FALSE(IsSoundDone(0));
  EXPECT_TRUE(main.Timer14.Enabled());
  // The tick is run by hand, so the test does not depend on the timer's interval.
  main.Timer14.fire();
  EXPECT_FALSE(main.Timer14.Enabled()) << "the poll stops after one tick";
  EXPECT_TRUE(ProgramSounds().SoundPlaying[0]);
  StopSound(-1);
  EXPECT_TRUE(IsSoundDone(0));
}

TEST_F(SoundChannelsTest, WavePlayerLoopsAmbientSoundUntilStopped) {
  SoundChannels channels(context());
  channels.PlayWaveLooping("rain drops.wav");
  // The condition is never true, so this just lets 400 ms pass. The 150 ms tone would have ended
  // by then, and only a loop can still be running.
  testsupport::waitFor([] { return false; }, 400);
  EXPECT_TRUE(platform::SoundMixer::shared().isLooping());
  channels.StopWave();
  EXPECT_FALSE(platform::SoundMixer::shared().isLooping());
  channels.PlayWaveLooping("..\\secret.wav");
  EXPECT_FALSE(platform::SoundMixer::shared().isLooping());
}
