// Whole-file reading and atomic whole-file writing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Files.h"

TEST(Files, WritesWholeAndReadsBackByteForByte) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/Settings.dat";
  const std::string bytes("A=1\r\nB=\xE9\0x\r\n\r\n", 14);
  EXPECT_EQ(files::writeWhole(path, bytes), std::nullopt);
  EXPECT_EQ(files::readWhole(path), bytes);
  EXPECT_EQ(files::writeWhole(path, "short"), std::nullopt);  // replaced whole, not overlaid
  EXPECT_EQ(files::readWhole(path), "short");
  // Nothing but the file itself is left in the folder.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Settings.dat"});
}

TEST(Files, FailuresAreReportedAndLeaveTheOldFile) {
  QTemporaryDir dir;
  auto failure = files::writeWhole(dir.path() + "/Missing/Settings.dat", "x");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->number, 76);
  EXPECT_EQ(files::readWhole(dir.path() + "/nothing.txt"), std::nullopt);
  EXPECT_EQ(files::readWhole(dir.path()), std::nullopt);  // a folder is not a file

  // A folder that refuses new files: the old content stays.
  const QString locked = dir.path() + "/locked";
  QDir().mkpath(locked);
  ASSERT_EQ(files::writeWhole(locked + "/a.txt", "old"), std::nullopt);
  QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  if (QFile(locked + "/probe").open(QIODevice::WriteOnly)) GTEST_SKIP() << "running as root";
  EXPECT_TRUE(files::writeWhole(locked + "/a.txt", "new"));
  EXPECT_EQ(files::readWhole(locked + "/a.txt"), "old");
  QFile::setPermissions(locked,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
