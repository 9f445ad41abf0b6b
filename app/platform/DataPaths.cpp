// Native paths from the system's "\" paths, with letter-case tolerant lookup of shipped names.
#include "platform/DataPaths.h"

#include <QDir>
#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>

#include "platform/Text1252.h"

namespace paths {
namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// The entry of `folder` named `part`, exactly or else without regard to letter case.
QString resolvePart(const QString& folder, const QString& part) {
  // An exact match returns before the folder is listed, so it wins over an entry that differs only
  // in letter case.
  const QDir dir(folder);
  if (QFileInfo::exists(dir.filePath(part))) return part;
  const QStringList entries =
      dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  // Where several entries differ only in case, the first in the listing's order is taken.
  for (const QString& entry : entries)
    if (entry.compare(part, Qt::CaseInsensitive) == 0) return entry;
  return part;
}

std::function<QString()>& passwordHomeLookup() {
  static std::function<QString()> lookup;
  return lookup;
}

QString passwordDatabaseHome() {
  if (passwordHomeLookup()) return passwordHomeLookup()();
  // getpwuid returns storage that a later call may overwrite, so the home is copied into a QString
  // at once.
  const passwd* entry = getpwuid(getuid());
  if (!entry || !entry->pw_dir) return {};
  return QFile::decodeName(entry->pw_dir);
}

}  // namespace

std::string folderText(const std::string& root) {
  // An empty root stays empty: adding "/" would make it the file system's root. underRoot turns it
  // into "./" instead.
  if (root.empty() || isSeparator(root.back())) return root;
  return root + "/";
}

QString nativePath(const std::string& systemPath) {
  QString path = text1252::toQString(systemPath);
  // Converting first lets mixed pairs such as "\/" collapse below. One pass turns "a////b" into
  // "a//b", so the replacement repeats.
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // A doubled separator where the system joins a root ending in "\" with a text starting in
  // one names the same file; keep a single one.
  while (path.contains(QLatin1String("//"))) path.replace(QLatin1String("//"), QLatin1String("/"));
  return path;
}

QString underRoot(const std::string& root, const std::string& relative) {
  QString path = nativePath(folderText(root));
  if (path.isEmpty()) path = QStringLiteral("./");
  // Skipping empty parts drops a leading separator, so "\Data\x.dat" still lands under the root.
  const QStringList parts = nativePath(relative).split(QLatin1Char('/'), Qt::SkipEmptyParts);
  // Each part is looked up in the folder resolved so far, so the order matters. The last part gets
  // no separator.
  for (qsizetype i = 0; i < parts.size(); ++i) {
    path += resolvePart(path, parts[i]);
    if (i + 1 < parts.size()) path += QLatin1Char('/');
  }
  return path;
}

namespace {

// One part of a path that leads nowhere else, of any length.
bool isSinglePart(std::string_view name) {
  // The search for ".." also refuses names like "a..b".
  if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
  // As unsigned char, a byte such as 0xE9 is 233; as a signed char it would be -23 and count as a
  // control character.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
  return true;
}

}  // namespace

bool isSafeName(std::string_view name) { return name.size() <= kLongestName && isSinglePart(name); }

std::string tooLongNameMessage(std::string_view what) {
  return "A " + std::string(what) + "'s name can be at most " + std::to_string(kLongestName) +
         " characters long. Please choose a shorter name.";
}

std::optional<QString> childPath(const QString& folder, const std::string& name,
                                 const std::string& extension) {
  // The joined text is checked again because the extension can spoil a good name: "a." with ".dat"
  // gives "a..dat", which is refused.
  if (!isSafeName(name) || !isSinglePart(name + extension)) return std::nullopt;
  const QString base = QDir::cleanPath(QDir(folder).absolutePath());
  const QString path =
      QDir::cleanPath(base + QLatin1Char('/') + text1252::toQString(name + extension));
  // The slash in the prefix matters: without it, "/data2/x" would pass as lying inside "/data".
  if (!path.startsWith(base + QLatin1Char('/'))) return std::nullopt;
  return path;
}

QString userHome() {
  const QByteArray home = qgetenv("HOME");
  if (!home.isEmpty()) return QFile::decodeName(home);
  return passwordDatabaseHome();
}

std::string settleUserHome() {
  const QString home = userHome();
  const std::string advice = " Set HOME to a folder you can write to and start Morvek4Pro again.";
  // A relative home would change meaning with the working directory, so it is refused like an
  // empty one.
  if (home.isEmpty() || !QDir::isAbsolutePath(home))
    return "Morvek4Pro cannot start: no home folder is known for your user." + advice;
  const QFileInfo folder(home);
  if (!folder.isDir() || !folder.isWritable())
    return "Morvek4Pro cannot start: your home folder " + text1252::fromQString(home) +
           " does not exist or cannot be written to." + advice;
  // Reached only after the checks above, so a failure leaves HOME as it was.
  qputenv("HOME", QFile::encodeName(home));
  return {};
}

void setPasswordHomeLookup(std::function<QString()> lookup) {
  passwordHomeLookup() = std::move(lookup);
}

}  // namespace paths
