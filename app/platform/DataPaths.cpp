// Native paths from the system's "\" paths, with letter-case tolerant lookup of shipped names.
#include "platform/DataPaths.h"

#include <QDir>
#include <QFileInfo>

#include "platform/Text1252.h"

namespace paths {
namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// The entry of `folder` named `part`, exactly or else without regard to letter case.
QString resolvePart(const QString& folder, const QString& part) {
  const QDir dir(folder);
  if (QFileInfo::exists(dir.filePath(part))) return part;
  const QStringList entries =
      dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& entry : entries)
    if (entry.compare(part, Qt::CaseInsensitive) == 0) return entry;
  return part;
}

}  // namespace

std::string folderText(const std::string& root) {
  if (root.empty() || isSeparator(root.back())) return root;
  return root + "/";
}

QString nativePath(const std::string& systemPath) {
  QString path = text1252::toQString(systemPath);
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // A doubled separator where the system joins a root ending in "\" with a text starting in
  // one names the same file; keep a single one.
  while (path.contains(QLatin1String("//"))) path.replace(QLatin1String("//"), QLatin1String("/"));
  return path;
}

QString underRoot(const std::string& root, const std::string& relative) {
  QString path = nativePath(folderText(root));
  if (path.isEmpty()) path = QStringLiteral("./");
  const QStringList parts = nativePath(relative).split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (qsizetype i = 0; i < parts.size(); ++i) {
    path += resolvePart(path, parts[i]);
    if (i + 1 < parts.size()) path += QLatin1Char('/');
  }
  return path;
}

bool isSafeName(std::string_view name) {
  if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
  return true;
}

std::optional<QString> childPath(const QString& folder, const std::string& name,
                                 const std::string& extension) {
  if (!isSafeName(name) || !isSafeName(name + extension)) return std::nullopt;
  const QString base = QDir::cleanPath(QDir(folder).absolutePath());
  const QString path =
      QDir::cleanPath(base + QLatin1Char('/') + text1252::toQString(name + extension));
  if (!path.startsWith(base + QLatin1Char('/'))) return std::nullopt;
  return path;
}

}  // namespace paths
