// The engine library as the program loads it: libxarocore.so from the program's own folder,
// opened at the first engine call (or ahead of it, openLibraryAhead), each export looked up by
// name at its own first call. On opening, the program's message box and event pump are
// installed as the engine's host services. A missing library or export raises a run-time
// error at the call that needs it (53 file not found, 48 error in loading the library, 453
// missing entry point), which the caller's standard error report shows.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// The library file; by default libxarocore.so beside the running program. Setting another
// path (tests) closes the library opened so far and forgets every bound export.
QString libraryPath();
void setLibraryPath(const QString& path);

// Begins opening the library on a thread of its own, so that the first engine call finds it
// open: loading it and the libraries it needs takes a noticeable while. The first call takes
// what this opened (waiting for it to end) and reports a missing or broken library exactly as
// without it. Nothing when the library is open or being opened already.
void openLibraryAhead();

// An observer of every export call, told the export's name before the call (diagnostics and
// tests record the order of the program's engine calls); an empty function removes it.
void setCallObserver(std::function<void(const char* name)> observer);

// Engine work on a thread of its own, while the calling thread goes on with work that needs no
// engine: until it has been waited for, an engine call from any other thread first waits for it,
// so the engine meets every call in the order the program made them and nothing reads what the
// work has half built. On that thread the engine's message pump does nothing, and a message
// box the engine gives is shown once the work has been waited for. One such work at a time: a
// start waits for the one before. Without a thread to run it the work is done before the start
// returns. The work's failures are its own to catch: one that escapes it is thrown again to
// whoever waits for it first.
void startBackgroundWork(std::function<void()> work);
// Waits for the background work to end, shows its message boxes and throws what escaped it;
// nothing when none runs.
void waitForBackgroundWork();

// The address of the export `name`; throws RuntimeError when the library or the export is
// missing.
void* exportAddress(const char* name);

// One export's binding: looked up at its first use and kept while the same library stays open.
class ExportSlot {
 public:
  explicit constexpr ExportSlot(const char* name) : name_(name) {}
  template <typename F>
  F get() {
    return reinterpret_cast<F>(address());
  }

 private:
  void* address();
  const char* name_;
  void* address_ = nullptr;
  uint64_t generation_ = 0;
};

}  // namespace engine
