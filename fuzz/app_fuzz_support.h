// What the fuzz targets of the program's own file readers share: a data root of their own (a
// temporary folder), the shipped data folder of the source tree, scripted dialogs emptied
// after every input, and the rule that decides what a finding is.
//
// The program reports a RuntimeError through its error box, so one that leaves a reader is
// the program's ordinary answer to a bad file; any other exception is a finding and stops the
// run, as a crash, a sanitizer report or a time-out does.
#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "core/Globals.h"
#include "core/settings/DefaultDataRoot.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/ScriptedDialogs.h"

namespace fuzzing {

// Sets the program up once: a data root with the folders the readers look into, the shipped
// data of the source tree, dialogs that answer at once, and no engine library to call.
inline ScriptedDialogs& setUpOnce() {
  static ScriptedDialogs* dialogs = [] {
    static QTemporaryDir root;
    for (const char* folder : {"Data", "Scenes", "Skins", "Images", "Sounds", "Personalities"})
      QDir(root.path()).mkpath(QString::fromLatin1(folder));
    g.DataRoot = root.path().toStdString() + "/";
    setShippedDataFolder(QStringLiteral(MORVEK_SHIPPED_DATA));
    qputenv("SDL_AUDIODRIVER", "dummy");
    return &ScriptedDialogs::install();
  }();
  dialogs->clear();
  return *dialogs;
}

// Shared globals as a new process has them, on the fuzz data root.
inline void freshGlobals() {
  const std::string root = g.DataRoot;
  g = SharedGlobals{};
  g.DataRoot = root;
}

// The input as the program's reader gives it to a parser: line ends made CR LF.
inline std::string asRead(const uint8_t* data, size_t size) {
  return files::withCrLfLineEnds(std::string(reinterpret_cast<const char*>(data), size));
}

// Runs `parse`; a run-time error is the program's answer, anything else a finding.
template <typename Parse>
void run(Parse&& parse) {
  try {
    parse();
  } catch (const RuntimeError&) {
  } catch (const std::exception& error) {
    std::fprintf(stderr, "exception left a reader: %s\n", error.what());
    std::abort();
  }
}

// Stops the run when `holds` is false: a broken promise of a reader.
inline void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

// Whether every line end of `text` is CR LF.
inline bool onlyCrLf(std::string_view text) {
  for (size_t at = text.find_first_of("\r\n"); at != std::string_view::npos;
       at = text.find_first_of("\r\n", at + 2))
    if (text[at] != '\r' || at + 1 == text.size() || text[at + 1] != '\n') return false;
  return true;
}

}  // namespace fuzzing
