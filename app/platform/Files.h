// Whole-file reading and writing. The program reads each text file whole in one read and
// rewrites a file whole; a rewrite goes to a temporary file in the same folder that is then
// renamed over the old one, so a crash or a full disk never leaves a truncated file. A crash
// during a rewrite can leave the temporary behind: the start-up removes those.
//
// Every read is bounded by the size that fits the file's kind, told by its extension: a file
// larger than that is not read, and the user is told once which file it was. The program's
// own line texts (settings, scenes, skins, profiles, presets, sequences, lists, notes) are
// read with their line ends made CR LF, whichever of CR LF, LF or CR an editor saved them
// with; knowledge files go to the engine byte for byte.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace files {

// Why a file operation failed: the program's run-time error number and description
// (53 file not found, 75 path/file access error, 76 path not found, 61 disk full).
struct Failure {
  int number = 0;
  std::string description;
};

// What a file's kind allows: the largest size read, what the user is told it is, and whether
// its line ends are made CR LF.
struct FileKind {
  const char* name;  // "skin", "scene", ...
  qint64 largest;
  bool lineText;
};
// The kind of the file at `path`, told by its extension.
const FileKind& kindOf(const QString& path);
// The message that a file is too large for its kind, naming it.
std::string tooLargeMessage(const QString& path, qint64 size);

// The message that `path` is too large for its kind, or the empty text when it is not (or is no
// file): for the files that other libraries read (pictures).
std::string sizeProblem(const QString& path);

// `text` with every line end (CR LF, LF or a lone CR) written CR LF.
std::string withCrLfLineEnds(std::string text);

// The file's bytes (line ends made CR LF for a line text), or nothing when it cannot be
// opened or read. A file too large for its kind is not read: a message box names it, the first
// time it is met.
std::optional<std::string> readWhole(const QString& path);
// The file's bytes; a file that cannot be read is the run-time error 53 "File not found" with
// the file's path after it, so the box tells the user which file to look for, and one too
// large for its kind is the run-time error 7 with the message that names it.
std::string readRequired(const QString& path);
// The same for the file `name` + `extension` in `folder`; a name that fails the name check
// names no file and is reported as one that was not found.
std::string readRequired(const QString& folder, const std::string& name,
                         const std::string& extension);
// Writes `bytes` as the file's whole new content; nothing on success.
std::optional<Failure> writeWhole(const QString& path, std::string_view bytes);

// Removes the temporary files of writeWhole ("<name>.tmp-" and six letters or digits; the
// engine names its own the same way) in `folder` and its subfolders, left there by a rewrite
// that never finished; returns how many. Only for when no rewrite can be running.
int removeTemporaries(const QString& folder);

bool fileExists(const QString& path);
bool folderExists(const QString& path);

}  // namespace files
