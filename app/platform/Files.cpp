// Whole-file reading, and atomic whole-file writing through QSaveFile (a temporary file in the
// target's folder, renamed over the target on commit).
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace files {

std::optional<std::string> readWhole(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::optional<Failure> writeWhole(const QString& path, std::string_view bytes) {
  const QFileInfo info(path);
  if (!info.absoluteDir().exists()) return Failure{76, "Path not found"};
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return Failure{75, "Path/File access error"};
  const auto size = static_cast<qint64>(bytes.size());
  if (file.write(bytes.data(), size) != size) {
    file.cancelWriting();
    return Failure{61, "Disk full"};
  }
  if (!file.commit()) return Failure{75, "Path/File access error"};
  return std::nullopt;
}

bool fileExists(const QString& path) { return QFileInfo(path).isFile(); }
bool folderExists(const QString& path) { return QFileInfo(path).isDir(); }

}  // namespace files
