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
#include <set>

#include "platform/DataPaths.h"
#include "platform/Dialogs.h"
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

constexpr qint64 kMegabyte = 1 << 20;

// The kinds by extension. The program's own line texts are a few kilobytes as shipped; their
// bound leaves room for years of hand editing, not for a file of another kind chosen by
// mistake. A personality's knowledge grows with every conversation.
struct KindByExtension {
  const char* extension;
  FileKind kind;
};
constexpr FileKind kSettingsOrList{"data", 16 * kMegabyte, true};
constexpr FileKind kKnowledge{"personality knowledge", 256 * kMegabyte, false};
// Pictures are read by the picture library, not here; their loaders ask sizeProblem first.
constexpr FileKind kPicture{"picture", 64 * kMegabyte, false};
constexpr KindByExtension kKinds[] = {
    {"dat", kSettingsOrList},
    {"scn", {"scene", 4 * kMegabyte, true}},
    {"skn", {"skin", 4 * kMegabyte, true}},
    {"mtd", {"tuning preset", 4 * kMegabyte, true}},
    {"not", {"personality note", 4 * kMegabyte, true}},
    {"mem", kKnowledge},
    {"dt2", kKnowledge},
    {"dt3", kKnowledge},
    {"dt4", kKnowledge},
    {"lg1", kKnowledge},
    {"lg2", kKnowledge},
    {"lg3", kKnowledge},
    {"lgs", kKnowledge},
    {"lgq", kKnowledge},
    {"txt", {"text", 64 * kMegabyte, false}},
    {"csv", {"word list", 64 * kMegabyte, false}},
    {"bmp", kPicture},
    {"jpg", kPicture},
    {"jpeg", kPicture},
    {"png", kPicture},
    {"gif", kPicture},
};
constexpr FileKind kOtherFile{"data", 64 * kMegabyte, false};

enum class ReadFailure { Unreadable, TooLarge };

struct Read {
  std::optional<std::string> bytes;
  ReadFailure failure = ReadFailure::Unreadable;
  qint64 size = 0;
};

// Reads a file no larger than its kind allows, to its end.
Read readBounded(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {};
  const FileKind& kind = kindOf(path);
  if (file.size() > kind.largest) return {std::nullopt, ReadFailure::TooLarge, file.size()};
  // Read straight into the text: a memory of many megabytes is not held twice on the way.
  std::string bytes(static_cast<size_t>(std::max<qint64>(file.size(), 0)), '\0');
  qint64 got = 0;
  while (got < static_cast<qint64>(bytes.size())) {
    const qint64 read = file.read(bytes.data() + got, static_cast<qint64>(bytes.size()) - got);
    if (read < 0) return {};
    if (read == 0) break;
    got += read;
  }
  bytes.resize(static_cast<size_t>(got));
  // A file that grew since its size was taken is read to its end, within its bound.
  char chunk[65536];
  for (qint64 read; (read = file.read(chunk, sizeof chunk)) != 0;) {
    if (read < 0) return {};
    bytes.append(chunk, static_cast<size_t>(read));
    if (static_cast<qint64>(bytes.size()) > kind.largest)
      return {std::nullopt, ReadFailure::TooLarge, static_cast<qint64>(bytes.size())};
  }
  if (file.error() != QFileDevice::NoError) return {};
  if (kind.lineText) bytes = withCrLfLineEnds(std::move(bytes));
  return {std::move(bytes)};
}

std::string megabytes(qint64 size) {
  return size >= kMegabyte ? std::to_string((size + kMegabyte / 2) / kMegabyte) + " MB"
                           : std::to_string(size) + " bytes";
}

}  // namespace

const FileKind& kindOf(const QString& path) {
  const QString extension = QFileInfo(path).suffix();
  for (const KindByExtension& entry : kKinds)
    if (extension.compare(QLatin1String(entry.extension), Qt::CaseInsensitive) == 0)
      return entry.kind;
  return kOtherFile;
}

std::string tooLargeMessage(const QString& path, qint64 size) {
  const FileKind& kind = kindOf(path);
  return "The file " + text1252::fromQString(QDir::toNativeSeparators(path)) + " is too large (" +
         megabytes(size) + ") to be a " + kind.name + " file, which holds at most " +
         megabytes(kind.largest) + ". It was not read.";
}

std::string sizeProblem(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile() || info.size() <= kindOf(path).largest) return {};
  return tooLargeMessage(path, info.size());
}

std::string withCrLfLineEnds(std::string text) {
  // Most files already have CR LF only, and are given back as they are.
  bool plain = true;
  for (size_t at = text.find_first_of("\r\n"); at != std::string::npos;
       at = text.find_first_of("\r\n", at + 2)) {
    if (text[at] != '\r' || at + 1 == text.size() || text[at + 1] != '\n') {
      plain = false;
      break;
    }
  }
  if (plain) return text;
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      out += "\r\n";
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<std::string> readWhole(const QString& path) {
  Read read = readBounded(path);
  // Several steps may read the same file: the user is told once.
  static std::set<QString> told;
  if (read.failure == ReadFailure::TooLarge &&
      told.insert(QFileInfo(path).absoluteFilePath()).second)
    MsgBox(tooLargeMessage(path, read.size), vbExclamation);
  return std::move(read.bytes);
}

std::string readRequired(const QString& path) {
  Read read = readBounded(path);
  if (read.bytes) return std::move(*read.bytes);
  if (read.failure == ReadFailure::TooLarge)
    throw RuntimeError(7, tooLargeMessage(path, read.size));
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
