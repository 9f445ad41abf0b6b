// The word-relations library ("Data\tdat1.dt4"): the switch that hands it to the engine, the
// multiplier, and the update: the published version and size are fetched from the update host,
// and when the user agrees the library is downloaded from the download host. A download goes
// to a temporary file beside the library and replaces it only when it arrived whole and holds
// the published size; the local version ("Data\ecv.txt") changes only then, so a broken
// transfer leaves the old library in use.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

// What the library's logic moves on its window.
class LibraryWindow {
 public:
  virtual ~LibraryWindow() = default;
  virtual void setStatus(const std::string& text) = 0;  // Label1
  // Checks or unchecks the switch; the window runs the switch's handler for it.
  virtual void setSwitch(bool checked) = 0;  // Check1
  virtual void enableSwitch(bool enabled) = 0;
};

class WordRelationsLibrary {
 public:
  explicit WordRelationsLibrary(LibraryWindow& window) : window_(window) {}

  // The switch changed: hands the library to the engine, or switches it off.
  void switchChanged(bool checked);
  // The multiplier slider was clicked at `value`.
  void multiplierClicked(int value);
  // The information box.
  void showInformation();
  // The update button: the check and, when agreed, the download. A press while a check runs
  // is ignored.
  void updatePressed();

  void LoadChipSettings();
  void Check4Update();
  // Downloads `url` to the data-root file `target` ("Data\tdat1.dt4"); kind "chip" shows the
  // progress. True when the transfer arrived whole (and, for the library, with the published
  // size) and now stands at the target; otherwise the target is as it was.
  bool CopyURLToFile(const std::string& url, const std::string& target, const std::string& kind);

  bool checking() const { return checking_; }

  std::string ChipVersion;     // the local version as last read
  int16_t NewChipVersion = 0;  // the published version of the last check
  int32_t ChipSize = 0;        // the published size in bytes of the last check

 private:
  LibraryWindow& window_;
  bool checking_ = false;
  bool unreachable_ = false;  // the last download could not open its address (and said so)
};

namespace wordrelations {
// The information text of the window's information button.
extern const char* const kInformation;
// The most bytes a library download takes, whatever size is published.
inline constexpr int64_t kMaxLibraryBytes = 512LL * 1024 * 1024;
// The most bytes of a version or size file.
inline constexpr int64_t kMaxNumberFileBytes = 4096;
}  // namespace wordrelations
