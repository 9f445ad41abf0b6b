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

TEST(Files, RemovesOnlyTheTemporariesOfUnfinishedRewrites) {
  QTemporaryDir dir;
  const QString root = dir.path() + "/";
  QDir().mkpath(root + "Data");
  QDir().mkpath(root + "Personalities/Old");
  const QStringList temporaries{"Data/Settings.dat.tmp-Ab12Cd", "Personalities/Mira.mem.tmp-x9Y8z7",
                                "Personalities/Old/.hidden.dt2.tmp-000000"};
  const QStringList kept{"Personalities/Mira.mem",
                         "Personalities/Mira.mem.bak",
                         "Personalities/notes.tmp-toolong",
                         "Personalities/notes.tmp-abc",
                         "Data/.tmp-abcdef",
                         "Data/a.tmp-ab_cde"};
  for (const QString& name : temporaries + kept) {
    QFile file(root + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
  }
  EXPECT_EQ(files::removeTemporaries(dir.path()), 3);
  for (const QString& name : temporaries)
    EXPECT_FALSE(QFile::exists(root + name)) << name.toStdString();
  for (const QString& name : kept) EXPECT_TRUE(QFile::exists(root + name)) << name.toStdString();
}

TEST(Files, ARewriteKeepsThePermissionsOfTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/Mira.mem";
  ASSERT_EQ(files::writeWhole(path, "one"), std::nullopt);
  EXPECT_EQ(QFile::permissions(path) & QFileDevice::WriteOther, 0);
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  ASSERT_EQ(files::writeWhole(path, "two"), std::nullopt);
  EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
  EXPECT_EQ(files::readWhole(path), "two");
}
