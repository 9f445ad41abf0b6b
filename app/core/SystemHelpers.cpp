// The system helpers over Qt's desktop services and standard paths.
#include "core/SystemHelpers.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include "core/Globals.h"
#include "platform/DataPaths.h"
#include "platform/Dialogs.h"
#include "platform/Text1252.h"

namespace systemhelpers {
namespace {
// Wraps desktop, folder and system queries in the plain types the program uses. Opening is the
// longest path: OpenBrowser passes its target to open, which accepts a web address or an existing
// file under g.DataRoot, hands it to the installed opener or else to the desktop, and returns a
// shell-style number that OpenBrowser turns into a message. The opener is one shared static, so
// setting it affects all later calls.
std::function<bool(const QUrl&)>& urlOpener() {
  static std::function<bool(const QUrl&)> opener;
  return opener;
}

// Shell-style results: above 32 success, 2 file not found, 5 access denied, 31 no association.
constexpr int kOpened = 33;
constexpr int kFileNotFound = 2;
constexpr int kAccessDenied = 5;
constexpr int kNoAssociation = 31;

bool isInside(const QString& path, const QString& folder) {
  // Canonical paths have links and ".." resolved, and are empty for a path that does not exist,
  // which then counts as outside.
  const QString base = QFileInfo(folder).canonicalFilePath();
  const QString target = QFileInfo(path).canonicalFilePath();
  // The added slash keeps "/data" from matching "/database/x"; the folder itself does not count as
  // inside either.
  return !base.isEmpty() && !target.isEmpty() && target.startsWith(base + QLatin1Char('/'));
}

int open(const std::string& target) {
  const QString text = text1252::toQString(target).trimmed();
  const QUrl url(text, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  QUrl toOpen;
  if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
      !url.host().isEmpty()) {
    toOpen = url;
  } else {
    const QString path = paths::nativePath(target);
    // A one-letter scheme passes because a drive letter, as in "C:/x", can parse as one; longer
    // schemes such as "mailto" are refused.
    if (!QFileInfo(path).isAbsolute() || scheme.size() > 1) return kAccessDenied;
    // Tested before isInside, which would turn a missing file into "access denied" instead of "not
    // found".
    if (!QFileInfo::exists(path)) return kFileNotFound;
    if (!isInside(path, paths::nativePath(g.DataRoot))) return kAccessDenied;
    // Opens the same resolved path that isInside compared.
    toOpen = QUrl::fromLocalFile(QFileInfo(path).canonicalFilePath());
  }
  const bool opened = urlOpener() ? urlOpener()(toOpen) : QDesktopServices::openUrl(toOpen);
  return opened ? kOpened : kNoAssociation;
}

}  // namespace

void setUrlOpener(std::function<bool(const QUrl&)> opener) { urlOpener() = std::move(opener); }

}  // namespace systemhelpers

void OpenBrowser(const std::string& target) {
  const int result = systemhelpers::open(target);
  if (result > 32) return;
  if (result == systemhelpers::kNoAssociation) {
    MsgBox(std::string(kProgramTitle) + " could not find a file association for " + target +
               " on your system. You should check that your browser is correctly installed and "
               "associated with this type of file.",
           vbExclamation, "Browser Unavailable");
    return;
  }
  MsgBox(
      "Problem running your web browser. You should check that your browser is correctly "
      "installed. (Error " +
          std::to_string(result) + ")",
      vbExclamation, "Browser Unavailable");
}

bool Byte2Bool(int32_t value) { return value == 1; }

int16_t NumberOfProcessors() {
  // The clamp keeps the count at 1 or more and within int16_t before the cast.
  return static_cast<int16_t>(std::clamp(QThread::idealThreadCount(), 1, 32767));
}

bool DirExists(const std::string& folder) {
  // An empty name means the current folder.
  const QString path = folder.empty() ? QStringLiteral(".") : paths::nativePath(folder);
  return QFileInfo(path).isDir();
}

std::string fGetSpecialFolder(int32_t folderNumber) {
  QStandardPaths::StandardLocation location;
  switch (folderNumber) {
    case 0: location = QStandardPaths::DesktopLocation; break;
    case 5: location = QStandardPaths::DocumentsLocation; break;
    case 13: location = QStandardPaths::MusicLocation; break;
    case 14: location = QStandardPaths::MoviesLocation; break;
    case 26: location = QStandardPaths::GenericConfigLocation; break;
    case 28: location = QStandardPaths::GenericDataLocation; break;
    case 39: location = QStandardPaths::PicturesLocation; break;
    default: location = QStandardPaths::HomeLocation; break;
  }
  QString folder = QStandardPaths::writableLocation(location);
  // Falls back to the home folder before the slashes are trimmed, so the fallback is trimmed too;
  // a lone "/" stays.
  if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) folder = QDir::homePath();
  while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  return text1252::fromQString(folder);
}

std::string FormatWindowsVersion(int major, int minor) {
  // Keeps the last two digits of the padded text: 1 gives "01", and 10 gives "010" and then "10".
  const std::string minorText = "0" + std::to_string(minor);
  return std::to_string(major) + "." + minorText.substr(minorText.size() - 2);
}

std::string WindowsVersion() { return FormatWindowsVersion(6, 1); }
