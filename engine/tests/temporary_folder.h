// A temporary folder for a test's files, removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <stdlib.h>

// Owns one uniquely named directory for its lifetime, with writing, reading and listing all going
// through the same stored path and file contents passing as raw bytes.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "xarocore-XXXXXX").string();
    // mkdtemp replaces the six X's in the buffer it is given and creates the directory, so the
    // pattern has to be a writable string.
    path_ = mkdtemp(pattern.data());
  }
  ~TemporaryFolder() { std::filesystem::remove_all(path_); }
  TemporaryFolder(const TemporaryFolder&) = delete;
  // A copy would hold the same path, and whichever object died first would delete the other's
  // files.
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  std::string file(const std::string& name) const { return (path_ / name).string(); }

  std::string write(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary that closes at the end of this statement, so the bytes are written
    // out before the path is returned.
    std::ofstream(file(name), std::ios::binary) << bytes;
    return file(name);
  }

  std::string read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // The names of the files in the folder.
  std::vector<std::string> names() const {
    // Directory iteration has no specified order, so sort the names before comparing them with a
    // fixed list.
    std::vector<std::string> result;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      result.push_back(entry.path().filename().string());
    }
    return result;
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
