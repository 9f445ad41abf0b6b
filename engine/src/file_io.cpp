// Byte-for-byte file reading and atomic writing for the engine's files.
#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace xaro {

namespace {

// Syncs the entries of the folder that holds `path`, so a rename in it is on the disk.
void SyncFolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  // "a/b.txt" gives "a" and "b.txt" gives "."; for "/b.txt" the slash at 0 is kept, since the
  // empty name would not open the root.
  const std::string folder =
      slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened is passed over, because the rename has already happened by
  // then.
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void AppendLines(std::string_view bytes, std::string_view lineEnd, FinalLineBreak finalBreak,
                 std::string& out) {
  // Leaves a sixteenth extra for line ends that are longer than those read: 1600 bytes reserve
  // room for 1700.
  out.reserve(out.size() + bytes.size() + bytes.size() / 16);
  size_t start = 0;
  while (true) {
    const size_t feed = bytes.find('\n', start);
    if (feed == std::string_view::npos) {
      // For "a\n" the second round starts at 2, the size, so nothing is left: kEndsLastLine stops
      // here, while kYieldsEmptyLine adds one more line end. A last line without a break, as in
      // "a", is appended in both modes.
      const bool nothingLeft = start == bytes.size();
      if (!(nothingLeft && finalBreak == FinalLineBreak::kEndsLastLine)) {
        out.append(bytes.substr(start));
        out.append(lineEnd);
      }
      return;
    }
    size_t end = feed;
    if (end > start && bytes[end - 1] == '\r') --end;  // text mode reads CR LF as a line break
    out.append(bytes.substr(start, end - start));
    out.append(lineEnd);
    start = feed + 1;
  }
}

void AppendFileLines(const std::string& path, std::string_view lineEnd, FinalLineBreak finalBreak,
                     std::string& out) {
  if (auto bytes = ReadFileBytes(path)) AppendLines(*bytes, lineEnd, finalBreak, out);
}

std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes) {
  // Reads errno when called, so it must run before close or unlink, which can change it.
  const auto failure = [&path](const char* what) {
    return std::optional<std::string>(std::string(what) + " " + path + ": " + std::strerror(errno));
  };
  if (path.empty()) return std::string("No file name given");
  // Placing the temporary file beside the target keeps both on one file system, which rename
  // needs.
  std::vector<char> temporary(path.begin(), path.end());
  const std::string suffix = ".tmp-XXXXXX";
  temporary.insert(temporary.end(), suffix.begin(), suffix.end());
  // mkstemp fills in the six X characters in place, so it needs a writable, zero-terminated array.
  temporary.push_back('\0');
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return failure("Cannot create a file beside");
  // Keep the old file's permissions; a new file gets the usual ones.
  struct stat old {};
  // mkstemp creates the file for its owner alone, so the mode must be set; the mask drops the file
  // type bits.
  fchmod(fd, stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
  size_t written = 0;
  while (written < bytes.size()) {
    // write may take fewer bytes than asked: if 4 of 10 are taken, the next round sends the other
    // 6.
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      // An interrupted call wrote nothing, so it is repeated.
      if (errno == EINTR) continue;
      const auto result = failure("Cannot write");
      close(fd);
      unlink(temporary.data());
      return result;
    }
    written += static_cast<size_t>(n);
  }
  // The data is synced before the rename, so the final name does not come to point at contents
  // that are not yet on the disk.
  if (fsync(fd) != 0 || close(fd) != 0) {
    const auto result = failure("Cannot write");
    unlink(temporary.data());
    return result;
  }
  if (rename(temporary.data(), path.c_str()) != 0) {
    const auto result = failure("Cannot replace");
    unlink(temporary.data());
    return result;
  }
  SyncFolderOf(path);
  return std::nullopt;
}

}  // namespace xaro
