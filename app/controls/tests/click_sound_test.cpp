// The click sound: only well-formed wave images reach the sound output, from a copy.
#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "controls/ClickSound.h"
#include "controls/EasyButton.h"
#include "controls/WaveImage.h"

namespace {
// Tests the wave check and the click player with the built-in click, first whole and then with one
// field damaged per case. Each damaged image starts from a fresh copy, so just one thing is wrong
// with it. The player test compares startedCount() with the count taken before, and needs a sound
// output that can start a sound.
std::vector<uint8_t> click() { return EasyButton::builtInClick(); }

void put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = uint8_t(value >> (8 * i));
}

TEST(WaveImage, BuiltInClickIsTheSeventyEightByteStereoImage) {
  std::vector<uint8_t> bytes = click();
  ASSERT_EQ(bytes.size(), 78u);
  EXPECT_TRUE(isWellFormedWave(bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  // The RIFF size leaves out its own 8-byte header: 78 - 8 = 70.
  EXPECT_EQ(bytes[4], 70);
  EXPECT_EQ(bytes[24] | bytes[25] << 8, 8000);
  EXPECT_EQ(std::string(bytes.begin() + 50, bytes.begin() + 54), "data");
  EXPECT_EQ(bytes[58], 0x83);
  EXPECT_EQ(bytes[77], 0x5A);
}

TEST(WaveImage, DamagedOrForeignImagesAreRefused) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"text", std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l',
                                                'd', '!', '!'}});
  // The size field still says 70, and 70 + 8 is past the 60 bytes left.
  auto truncated = click();
  truncated.resize(60);
  cases.push_back({"truncated", truncated});
  auto riffTooLong = click();
  put32(riffTooLong, 4, 1000);
  cases.push_back({"RIFF size past the end", riffTooLong});
  // The data size sits at 54 and its body at 58; 58 + 0xFFFFFFF0 would wrap to 42 in 32 bits, so
  // this case holds the check to 64-bit sums.
  auto dataTooLong = click();
  put32(dataTooLong, 54, 0xFFFFFFF0u);
  cases.push_back({"data size past the end", dataTooLong});
  auto notWave = click();
  notWave[8] = 'A';
  cases.push_back({"AVI form", notWave});
  auto noChannels = click();
  noChannels[22] = 0;
  cases.push_back({"no channels", noChannels});
  // Two channels of whole-byte samples make an even block, so 3 cannot match.
  auto badAlign = click();
  badAlign[32] = 3;
  cases.push_back({"block align not channels times sample bytes", badAlign});
  auto unknownFormat = click();
  unknownFormat[20] = 0x55;  // MPEG layer 3
  cases.push_back({"encoding the output does not decode", unknownFormat});
  // The tag becomes an unknown one, which the check skips, so the image ends without data.
  auto noData = click();
  noData[50] = 'x';
  cases.push_back({"no data chunk", noData});
  for (const Case& c : cases) EXPECT_FALSE(isWellFormedWave(c.bytes)) << c.what;
}

TEST(ClickSound, PlaysFromACopyAndRefusesWhatIsNoWave) {
  int before = ClickSound::startedCount();
  std::vector<uint8_t> bytes = click();
  ASSERT_TRUE(ClickSound::play(bytes));
  // The caller's buffer may change or go at once.
  std::fill(bytes.begin(), bytes.end(), 0xFF);
  bytes.clear();
  bytes.shrink_to_fit();
  EXPECT_EQ(ClickSound::startedCount(), before + 1);
  // Playback has to reach its end although the caller's bytes are gone.
  EXPECT_TRUE(QTest::qWaitFor([] { return !ClickSound::isPlaying(); }, 2000));

  std::vector<uint8_t> notWave(100, 0x41);
  EXPECT_FALSE(ClickSound::play(notWave));
  EXPECT_EQ(ClickSound::startedCount(), before + 1);
}

}  // namespace
