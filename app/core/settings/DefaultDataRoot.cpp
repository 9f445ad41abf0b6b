// Installing the shipped default data root on a first run.
#include "core/settings/DefaultDataRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "platform/DataPaths.h"
#include "platform/Files.h"

namespace {

QString& shippedFolderSetting() {
  static QString folder;
  return folder;
}

}  // namespace

QString shippedDataFolder() {
  // An empty folder means "not set", so passing an empty text to setShippedDataFolder brings the
  // default back.
  if (!shippedFolderSetting().isEmpty()) return shippedFolderSetting();
  return QCoreApplication::applicationDirPath() + QStringLiteral("/data");
}

void setShippedDataFolder(const QString& folder) { shippedFolderSetting() = folder; }

bool InstallDefaultDataRoot(const std::string& dataRoot) {
  // Once the settings file exists, later starts end here, so other shipped files the user has
  // deleted do not come back.
  if (files::fileExists(paths::underRoot(dataRoot, "Data\\Settings.dat"))) return false;
  const QDir shipped(shippedDataFolder());
  if (!shipped.exists()) return false;
  const QString root = paths::nativePath(paths::folderText(dataRoot));
  bool copied = false;
  QDirIterator files(shipped.path(), QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString source = files.next();
    const QString target = root + shipped.relativeFilePath(source);
    if (QFileInfo::exists(target)) continue;
    // QFile::copy makes no folders, so the target's folder has to exist first. This stands before
    // the settings test so that "Data" also exists for the copy after the loop.
    QDir().mkpath(QFileInfo(target).path());
    // The settings file goes last (below), so an interrupted copy is finished next time.
    if (shipped.relativeFilePath(source) == QStringLiteral("Data/Settings.dat")) continue;
    // The copy is on the left of `||` so that it still runs when `copied` is already true.
    copied = QFile::copy(source, target) || copied;
  }
  const QString settings = shipped.filePath(QStringLiteral("Data/Settings.dat"));
  if (QFileInfo::exists(settings))
    copied = QFile::copy(settings, root + QStringLiteral("Data/Settings.dat")) || copied;
  return copied;
}
