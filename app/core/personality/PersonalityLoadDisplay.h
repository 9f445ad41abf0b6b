// What a personality load shows in other windows: the memory size in the options window and
// the sentence generator's status. Kept apart so the file-set logic stays free of widgets.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The options window's size label: the memory size in thousands of characters.
void ShowMemorySize(int64_t thousands);
// Passes the generator's new status caption to the handler its window installed.
void ShowGeneratorStatus(const std::string& caption);
void InstallGeneratorStatusHandler(std::function<void(const std::string& caption)> handler);

// The personality chooser follows every personality load (the chooser's Load, a new
// personality, a scene's personality, the start): its handler shows the loaded personality's
// note, so a note box never holds another personality's note.
void ShowLoadedPersonality(const std::string& name);
void InstallLoadedPersonalityHandler(std::function<void(const std::string& name)> handler);

// The notice that a personality's memory is loading, for a memory large enough to take a
// noticeable while: its window installs the handler, which shows the notice (`loading` true,
// with the personality's name and the memory file's size) and takes it away again.
using MemoryLoadNoticeHandler =
    std::function<void(bool loading, const std::string& name, int64_t bytes)>;
void InstallMemoryLoadNotice(MemoryLoadNoticeHandler handler);

// One load of a personality's memory, while it lives: `MemoryLoading` is set (turns wait), the
// notice is shown for a memory file of kNoticedMemoryBytes or more, and events are serviced
// once so that it appears before the work starts; the engine's pump keeps it alive after.
class MemoryLoadScope {
 public:
  static constexpr int64_t kNoticedMemoryBytes = 4 * 1024 * 1024;

  explicit MemoryLoadScope(const std::string& name);
  ~MemoryLoadScope();
  MemoryLoadScope(const MemoryLoadScope&) = delete;
  MemoryLoadScope& operator=(const MemoryLoadScope&) = delete;

 private:
  bool wasLoading_;
  bool noticed_ = false;
  std::string name_;
};
