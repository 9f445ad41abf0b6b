// The text library's files and the reading through the reply path.
#include "generation/TextLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/Globals.h"
#include "core/Views.h"
#include "core/text/DreamTextFixes.h"
#include "platform/DataPaths.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/Text1252.h"

namespace {

// Runs a library name through the name check; a refused name ends as run-time error 52, so
// copying, reading and deleting touch no file under it.
QString LibraryPath(const std::string& name) {
  const auto path = paths::childPath(TextLibraryFolder(), name);
  if (!path) throw RuntimeError(52, "Bad file name or number");
  return *path;
}

}  // namespace

QString TextLibraryFolder() { return paths::underRoot(g.DataRoot, "TextFiles"); }

std::vector<std::string> ListTextLibrary() {
  const QString folder = TextLibraryFolder();
  std::vector<std::string> names;
  if (!files::folderExists(folder)) {
    QDir().mkpath(folder);
    return names;
  }
  const QStringList found =
      QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Unsorted);
  for (const QString& name : found) names.push_back(text1252::fromQString(name));
  return names;
}

std::string LibraryName(const QString& chosenPath) {
  return text1252::fromQString(QFileInfo(chosenPath).fileName());
}

std::string CopyIntoLibrary(const QString& chosenPath) {
  const std::string name = LibraryName(chosenPath);
  const QString target = LibraryPath(name);
  // A file picked from the library itself is already in place, so the copy ends before any read or
  // write. Absolute path texts are compared, not file contents.
  if (QFileInfo(chosenPath).absoluteFilePath() == QFileInfo(target).absoluteFilePath()) return name;
  // The source is read whole before the target is written, so a source that cannot be read leaves
  // a library file of the same name as it was.
  const auto bytes = files::readWhole(chosenPath);
  if (!bytes) throw RuntimeError(53, "File not found");
  if (const auto failure = files::writeWhole(target, *bytes))
    throw RuntimeError(failure->number, failure->description);
  return name;
}

std::string ReadLibraryText(const std::string& name) {
  const auto text = files::readWhole(LibraryPath(name));
  if (!text) throw RuntimeError(53, "File not found");
  return *text;
}

void DeleteLibraryText(const std::string& name) {
  const QString path = LibraryPath(name);
  // A file that exists but cannot be removed gives the same error 53 as a missing one.
  if (!files::fileExists(path) || !QFile::remove(path)) throw RuntimeError(53, "File not found");
}

void ReadTextAloud(const std::string& text) {
  // The cleaned text must be stored first, since sayReply is handed no text itself.
  g.LastOutMessage = OnlyLetters(text);
  views::reply().sayReply();
}
