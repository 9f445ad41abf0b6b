// Whole-file reading and atomic whole-file writing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/ScriptedDialogs.h"

namespace {

void writeRaw(const QString& path, const std::string& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

}  // namespace

// The program's own line texts read with CR LF line ends, whichever an editor saved; the
// knowledge files and files of other kinds byte for byte, as the engine takes them.
TEST(Files, LineTextsAreReadWithCrLfLineEnds) {
  QTemporaryDir dir;
  const struct {
    const char* name;
    std::string written;
    std::string read;
  } cases[] = {
      {"Settings.dat", "A=1\nB=2\n", "A=1\r\nB=2\r\n"},
      {"Old.scn", "BG=x;\rNI=y;", "BG=x;\r\nNI=y;"},
      {"Mixed.skn", "a\r\nb\nc\rd\r\r\n", "a\r\nb\r\nc\r\nd\r\n\r\n"},
      {"Calm.mtd", "\n\n", "\r\n\r\n"},
      {"Mira.not", "plain", "plain"},
      {"Mira.dt3", "big-cat 1\r\r\nbig-ox 2\n", "big-cat 1\r\r\nbig-ox 2\n"},
      {"Mira.mem", "a\nb\r", "a\nb\r"},
  };
  for (const auto& c : cases) {
    writeRaw(dir.path() + "/" + c.name, c.written);
    EXPECT_EQ(files::readWhole(dir.path() + "/" + c.name), c.read) << c.name;
  }
}

// A file larger than its kind allows is not read; the user is told once which file it was and
// what its kind holds. A required file so large is the error that carries the same message.
TEST(Files, AFileTooLargeForItsKindIsNamedAndNotRead) {
  QTemporaryDir dir;
  ScriptedDialogs& dialogs = ScriptedDialogs::install();
  const auto sparse = [&](const QString& name, qint64 size) -> QString {
    QFile file(dir.path() + "/" + name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_TRUE(file.resize(size));
    return dir.path() + "/" + name;
  };
  const QString scene = sparse("Big.scn", 200 << 20);
  EXPECT_EQ(files::readWhole(scene), std::nullopt);
  ASSERT_EQ(dialogs.shown().size(), 1u);
  const std::string message = dialogs.shown()[0].text;
  for (const char* part : {"/Big.scn", "200 MB", "scene file", "at most 4 MB"})
    EXPECT_NE(message.find(part), std::string::npos) << message;
  try {
    files::readRequired(scene);
    ADD_FAILURE() << "an oversized scene was read";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.description(), message);
  }
  EXPECT_EQ(dialogs.shown().size(), 1u);  // the error carries it; no second box
  EXPECT_EQ(files::readWhole(scene), std::nullopt);
  EXPECT_EQ(dialogs.shown().size(), 1u);  // told once
  // Pictures are read by the picture library, which asks first.
  EXPECT_NE(files::sizeProblem(sparse("Huge.bmp", 65 << 20)).find("picture file"),
            std::string::npos);
  EXPECT_EQ(files::sizeProblem(sparse("Face.bmp", 1 << 20)), "");
  // A memory of the same size is within what a personality's knowledge may hold.
  EXPECT_EQ(files::readWhole(sparse("Mira.mem", 5 << 20))->size(), size_t{5} << 20);
  EXPECT_EQ(dialogs.shown().size(), 1u);
}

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
