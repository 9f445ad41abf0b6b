// The 3D views' saves under kill -9: a child process saves two versions of a file in turn
// until it is killed at a point that moves a little with each kill; the file then holds one
// version whole, and the start-up's sweep leaves no temporary behind. The level text, the
// characters' appearance file and a face profile, each killed many times.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <functional>

#include "core/Globals.h"
#include "platform/Files.h"
#include "threed/characters/CharacterAppearance.h"
#include "threed/head/FaceProfiles.h"
#include "threed/land/LevelFile.h"
#include "threed/views/ThreeDState.h"

namespace {

constexpr int kKills = 25;

struct KillResult {
  int kills = 0;  // kills after which the file was one version whole
  std::vector<std::string> problems;
};

// Saves version n % 2 with `save(n)` in a child, over and over, and kills it kKills times.
KillResult KillDuringSaves(const QString& file, const std::array<std::string, 2>& versions,
                           const std::function<void(int)>& save) {
  KillResult result;
  save(0);
  const QString folder = QFileInfo(file).absolutePath();
  for (int kill = 0; kill < kKills; ++kill) {
    int ready[2];
    if (pipe(ready) != 0) return result;
    const pid_t child = fork();
    if (child == 0) {
      close(ready[0]);
      for (int n = 1;; ++n) {
        save(n);
        if (n == 1 && write(ready[1], "!", 1) != 1) _exit(1);
      }
    }
    close(ready[1]);
    char mark = 0;
    // Once the child has saved whole once, it is killed a little later each time: the kill
    // falls anywhere in the saves that follow.
    const bool saved = read(ready[0], &mark, 1) == 1;
    close(ready[0]);
    usleep(static_cast<useconds_t>(200 + (kill * 397) % 5000));
    ::kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const auto text = files::readWhole(file);
    if (!saved)
      result.problems.push_back("the child never saved");
    else if (!text || (*text != versions[0] && *text != versions[1]))
      result.problems.push_back("kill " + std::to_string(kill) + ": the file is torn");
    else
      ++result.kills;
    files::removeTemporaries(folder);
    for (QDirIterator it(folder, QDir::Files); it.hasNext();)
      if (const QString name = it.next(); name != file)
        result.problems.push_back("kill " + std::to_string(kill) + " left " + name.toStdString());
  }
  return result;
}

class SaveKillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g = SharedGlobals{};
    g.DataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkpath("3DMedia/Data/Profiles");
    QDir(root.path()).mkpath("3DMedia/Data/Levels");
  }
  void TearDown() override { threed::ResetThreeD(); }
  QTemporaryDir root;
};

TEST_F(SaveKillTest, TheLevelTextIsOldOrNewAfterEachKill) {
  const QString file = root.filePath("3DMedia/Data/Levels/Sanctuary.lvl");
  std::array<std::string, 2> texts;
  for (int v = 0; v < 2; ++v)
    texts[v] = "//Landscape\r\n#landscapesize=" + std::to_string(8 << v) + "\r\n" +
               std::string(1 << 20, static_cast<char>('a' + v)) + "\r\n";
  const std::array<std::string, 2> written{texts[0] + "\r\n", texts[1] + "\r\n"};
  const KillResult result = KillDuringSaves(file, written, [&](int n) {
    std::string text = texts[n % 2];
    threed::WriteLevelText(file, text);
  });
  EXPECT_EQ(result.problems, std::vector<std::string>{});
  EXPECT_EQ(result.kills, kKills);
}

TEST_F(SaveKillTest, TheAppearanceFileIsOldOrNewAfterEachKill) {
  const QString file = root.filePath("3DMedia/Data/Character3D.dat");
  std::array<threed::CharacterAppearance, 2> looks{threed::DefaultAppearance(),
                                                   threed::DefaultAppearance()};
  looks[1].CharAHairColor = "black";
  looks[1].CharATextureName = "Amara";
  const std::array<float, 4> weights{0, 0.4f, 0, 0};
  const std::array<std::string, 2> written{threed::AppearanceText(looks[0], weights),
                                           threed::AppearanceText(looks[1], weights)};
  ASSERT_NE(written[0], written[1]);
  const KillResult result = KillDuringSaves(
      file, written, [&](int n) { threed::SaveAppearanceFile(looks[n % 2], weights); });
  EXPECT_EQ(result.problems, std::vector<std::string>{});
  EXPECT_EQ(result.kills, kKills);
}

TEST_F(SaveKillTest, AFaceProfileIsOldOrNewAfterEachKill) {
  const QString file = root.filePath("3DMedia/Data/Profiles/Evening.3p1");
  std::array<std::string, 2> written;
  for (int v = 0; v < 2; ++v) {
    threed::threeD().CurrentTextureSet = v ? "Amara" : "Nadia";
    written[v] = threed::FaceProfileText();
  }
  const KillResult result = KillDuringSaves(file, written, [&](int n) {
    threed::threeD().CurrentTextureSet = n % 2 ? "Amara" : "Nadia";
    threed::SaveFaceProfile("Evening");
  });
  EXPECT_EQ(result.problems, std::vector<std::string>{});
  EXPECT_EQ(result.kills, kKills);
}

}  // namespace
