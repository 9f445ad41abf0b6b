// System paths under the data root, letter-case tolerant lookup and the name check.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/DataPaths.h"

// Checks that backslash paths are joined to a root folder, that existing entries are found in any
// letter case, and that names able to lead out of their folder are refused. Tests that need a
// folder make their own temporary one and share no state; the name check runs over a table of
// strings.
TEST(DataPaths, RelativeSystemPathsLandUnderTheRoot) {
  QTemporaryDir dir;
  const std::string root = dir.path().toStdString();
  EXPECT_EQ(paths::underRoot(root, "Data\\Settings.dat"), dir.path() + "/Data/Settings.dat");
  EXPECT_EQ(paths::underRoot(root + "/", "\\Data\\tdat1.dt4"), dir.path() + "/Data/tdat1.dt4");
  EXPECT_EQ(paths::folderText(root), root + "/");
  EXPECT_EQ(paths::folderText(root + "/"), root + "/");
}

TEST(DataPaths, ShippedNamesResolveWithoutRegardToCase) {
  QTemporaryDir dir;
  // The expected spelling comes from the disk, so the folders and the file must exist before the
  // lookup.
  QDir(dir.path()).mkpath("Sounds/MagicBall");
  QFile file(dir.path() + "/Sounds/MagicBall/Twang1.WAV");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_EQ(paths::underRoot(dir.path().toStdString(), "sounds\\magicball\\twang1.wav"),
            dir.path() + "/Sounds/MagicBall/Twang1.WAV");
  // A name that does not exist is kept as written, so it can be created.
  EXPECT_EQ(paths::underRoot(dir.path().toStdString(), "Sounds\\New.wav"),
            dir.path() + "/Sounds/New.wav");
}

struct NameCase {
  const char* name;
  bool safe;
};

class NameCheck : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameCheck, RejectsSeparatorsDotsAndControls) {
  EXPECT_EQ(paths::isSafeName(GetParam().name), GetParam().safe) << GetParam().name;
}

// A single dot, as in "Default 3.8", passes, but "a..b" fails even without a separator. The byte
// 0xE9 shows that characters above ASCII are accepted.
INSTANTIATE_TEST_SUITE_P(Cases, NameCheck,
                         ::testing::Values(NameCase{"Morvek-Universe", true},
                                           NameCase{"Default 3.8", true}, NameCase{"caf\xE9", true},
                                           NameCase{"", false}, NameCase{".", false},
                                           NameCase{"..", false}, NameCase{"../Settings", false},
                                           NameCase{"a..b", false}, NameCase{"a/b", false},
                                           NameCase{"a\\b", false}, NameCase{"/etc/passwd", false},
                                           NameCase{"tab\tname", false},
                                           NameCase{"line\r\nbreak", false}));

TEST(DataPaths, ChildPathStaysInsideItsFolder) {
  QTemporaryDir dir;
  EXPECT_EQ(paths::childPath(dir.path(), "Ann", ".mem"), dir.path() + "/Ann.mem");
  EXPECT_EQ(paths::childPath(dir.path(), "..", ".mem"), std::nullopt);
  EXPECT_EQ(paths::childPath(dir.path(), "x/../../y"), std::nullopt);
  // "Ann" alone is accepted above, so this refusal comes from the suffix: it is checked as well as
  // the name.
  EXPECT_EQ(paths::childPath(dir.path(), "Ann", "/../x"), std::nullopt);
}
