// The engine library as the program loads it: libxarocore.so from the program's own folder,
// opened at the first engine call, each export looked up by name at its own first call. On
// opening, the program's message box and event pump are installed as the engine's host
// services. A missing library or export raises a run-time error at the call that needs it
// (53 file not found, 48 error in loading the library, 453 missing entry point), which the
// caller's standard error report shows.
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

// An observer of every export call, told the export's name before the call (diagnostics and
// tests record the order of the program's engine calls); an empty function removes it.
void setCallObserver(std::function<void(const char* name)> observer);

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
