// The builder panel's picture check; see ImageCheck.h.
#include "threed/land/ImageCheck.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "platform/DataPaths.h"
#include "threed/irrlicht/DdsPicture.h"
#include "threed/land/LevelFile.h"

namespace threed {
namespace {

// 4, 8, 16 and so on up to 65536.
bool PowerOfTwo(int side) {
  // Sides such as 2 or 96 match no step and fail, as does the -1 of an invalid QSize, which is how
  // an unreadable picture is refused.
  for (int size = 4; size <= 65536; size *= 2)
    if (side == size) return true;
  return false;
}

QSize PictureSize(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  // DDS is tried first and by content, whatever the name says. Only when that gives no picture is
  // Qt's reader asked for the size.
  const QImage dds = ReadDdsPicture(std::string_view(bytes.constData(), bytes.size()));
  if (!dds.isNull()) return dds.size();
  QImageReader reader(path);
  return reader.size();
}

}  // namespace

bool HasLevelsNamesake(const QString& levels, const QString& path) {
  // Only the last part of the path is looked up, so the picture itself may lie in another folder
  // as long as Levels holds a file of that name.
  const auto namesake = paths::childPath(levels, TruncDir(path.toStdString()));
  return namesake && QFileInfo(*namesake).isFile();
}

std::optional<std::string> ImageIsValid(const QString& levels, const QString& path) {
  if (!HasLevelsNamesake(levels, path)) return kNotInLevelsMessage;
  const QString lower = path.toLower();
  if (!lower.contains(QLatin1String(".jpg")) && !lower.contains(QLatin1String(".bmp")) &&
      !lower.contains(QLatin1String(".dds")))
    return kNotPictureTypeMessage;
  // Opening the picture comes last, after the two tests that need only its name. The size is that
  // of the file at path, not of its namesake in Levels.
  const QSize size = PictureSize(path);
  if (!PowerOfTwo(size.width()) || !PowerOfTwo(size.height())) return kNotPowerOfTwoMessage;
  return std::nullopt;
}

}  // namespace threed
