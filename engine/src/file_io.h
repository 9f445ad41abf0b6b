// Reading and writing the engine's files byte for byte.
//
// The engine's text files were read line by line in the C runtime's text mode; ReadLines
// reproduces that on every platform: a CR LF or a lone LF ends a line, a lone CR stays in the
// line, and each line is appended with the line end the caller's format asks for. Files are
// written whole through a temporary file in the same folder that is then renamed over the
// old one, so a crash or a full disk never leaves a truncated file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace xaro {

// The file's bytes, or nothing when it cannot be opened.
std::optional<std::string> ReadFileBytes(const std::string& path);

// What to do with the line break that ends a file.
enum class FinalLineBreak {
  // The end is tested before each read, so a final line break yields one more empty line
  // (and an empty file one empty line).
  kYieldsEmptyLine,
  // A final line break ends the last line and yields nothing more; an empty file yields
  // nothing. Texts that the engine writes back read in again unchanged this way.
  kEndsLastLine,
};

// Appends every line of `bytes`, without its line break, followed by `lineEnd`, to `out`.
void AppendLines(std::string_view bytes, std::string_view lineEnd, FinalLineBreak finalBreak,
                 std::string& out);

// Reads the file at `path` with AppendLines; a file that cannot be opened appends nothing.
void AppendFileLines(const std::string& path, std::string_view lineEnd, FinalLineBreak finalBreak,
                     std::string& out);

// Writes `bytes` to `path` as they are, replacing the file atomically. On failure returns a
// description of what went wrong and leaves any old file untouched.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace xaro
