// Whole-file reading, and atomic whole-file writing: the bytes go to a temporary file beside
// the target ("<name>.tmp-XXXXXX"), which is synced, renamed over the target, and the folder
// synced, so after a crash the target holds either the old or the new bytes, and the rename
// itself survives a power loss. Temporaries that a crash leaves behind carry that one suffix,
// which is how the start-up tells them from the user's files.
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>

#include "platform/DataPaths.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"

namespace files {

namespace {

constexpr char kTemporarySuffix[] = ".tmp-XXXXXX";

bool writeAll(int fd, std::string_view bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

// The failure of a write or sync that set errno.
Failure writeFailure() {
  return errno == ENOSPC ? Failure{61, "Disk full"} : Failure{75, "Path/File access error"};
}

// Syncs the folder's entries, so a rename in it is on the disk.
void syncFolder(const QByteArray& folder) {
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::string> readWhole(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Read straight into the text: a memory of many megabytes is not held twice on the way.
  std::string bytes(static_cast<size_t>(std::max<qint64>(file.size(), 0)), '\0');
  qint64 got = 0;
  while (got < static_cast<qint64>(bytes.size())) {
    const qint64 read = file.read(bytes.data() + got, static_cast<qint64>(bytes.size()) - got);
    if (read < 0) return std::nullopt;
    if (read == 0) break;
    got += read;
  }
  bytes.resize(static_cast<size_t>(got));
  // A file that grew since its size was taken is read to its end.
  char chunk[65536];
  for (qint64 read; (read = file.read(chunk, sizeof chunk)) != 0;) {
    if (read < 0) return std::nullopt;
    bytes.append(chunk, static_cast<size_t>(read));
  }
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

std::string readRequired(const QString& path) {
  if (auto bytes = readWhole(path)) return std::move(*bytes);
  throw RuntimeError(53,
                     "File not found: " + text1252::fromQString(QDir::toNativeSeparators(path)));
}

std::string readRequired(const QString& folder, const std::string& name,
                         const std::string& extension) {
  if (auto path = paths::childPath(folder, name, extension)) return readRequired(*path);
  throw RuntimeError(
      53, "File not found: " + text1252::fromQString(QDir::toNativeSeparators(folder)) + "/" +
              name + extension);
}

std::optional<Failure> writeWhole(const QString& path, std::string_view bytes) {
  const QFileInfo info(path);
  if (!info.absoluteDir().exists()) return Failure{76, "Path not found"};
  const QByteArray target = QFile::encodeName(info.absoluteFilePath());
  QByteArray temporary = target + kTemporarySuffix;
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return Failure{75, "Path/File access error"};
  // The old file's permissions stay; a new file gets the usual ones.
  struct stat old {};
  ::fchmod(fd, ::stat(target.constData(), &old) == 0 ? (old.st_mode & 07777) : 0644);
  const auto fail = [&](Failure failure) {
    ::close(fd);
    ::unlink(temporary.constData());
    return failure;
  };
  if (!writeAll(fd, bytes) || ::fsync(fd) != 0) return fail(writeFailure());
  if (::close(fd) != 0 || ::rename(temporary.constData(), target.constData()) != 0) {
    ::unlink(temporary.constData());
    return Failure{75, "Path/File access error"};
  }
  syncFolder(QFile::encodeName(info.absolutePath()));
  return std::nullopt;
}

namespace {

// "<name>.tmp-" and the six letters or digits of mkstemp.
bool isTemporaryName(const QString& fileName) {
  static const QRegularExpression pattern(QStringLiteral("^.+\\.tmp-[A-Za-z0-9]{6}$"));
  return pattern.match(fileName).hasMatch();
}

}  // namespace

int removeTemporaries(const QString& folder) {
  int removed = 0;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (isTemporaryName(it.fileName()) && QFile::remove(path)) ++removed;
  }
  return removed;
}

bool fileExists(const QString& path) { return QFileInfo(path).isFile(); }
bool folderExists(const QString& path) { return QFileInfo(path).isDir(); }

}  // namespace files
