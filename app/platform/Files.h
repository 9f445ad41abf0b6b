// Whole-file reading and writing. The program reads each text file whole in one read and
// rewrites a file whole; a rewrite goes to a temporary file in the same folder that is then
// renamed over the old one, so a crash or a full disk never leaves a truncated file. A crash
// during a rewrite can leave the temporary behind: the start-up removes those.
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

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::string> readWhole(const QString& path);
// The file's bytes; a file that cannot be read is the run-time error 53 "File not found" with
// the file's path after it, so the box tells the user which file to look for.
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
