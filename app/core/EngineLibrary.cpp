// Loading the engine library and binding its exports with dlopen/dlsym.
#include "core/EngineLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Events.h"

namespace engine {
namespace {

struct Library {
  QString path;
  void* handle = nullptr;
  uint64_t generation = 1;  // changes whenever the open library changes
  // An open begun ahead of the first call (openLibraryAhead): the thread writes `opened`
  // alone until it is joined.
  std::thread opening;
  QString openingPath;
  void* opened = nullptr;
  ~Library() {
    if (opening.joinable()) opening.join();
  }
};

Library& library() {
  static Library state;
  return state;
}

// A message box the engine gave on the background thread, shown once the work is waited for.
struct HeldBox {
  std::string text, caption;
  int style;
};

struct Background {
  std::mutex waiting;  // one waiter joins the thread
  std::thread thread;
  std::atomic<bool> pending{false};
  // Written by the thread alone until it is joined.
  std::vector<HeldBox> boxes;
  std::exception_ptr failure;  // what escaped the work, for its waiter
  ~Background() {
    if (thread.joinable()) thread.join();
  }
};

Background& background() {
  static Background state;
  return state;
}

// The program may end while the work runs (exit() from anywhere): registered at each start, the
// join comes before the objects made before the start, which the work uses, are destroyed.
void joinAtExit() {
  Background& state = background();
  if (state.thread.joinable()) state.thread.join();
}

thread_local bool t_backgroundThread = false;

// The engine's message boxes go through the program's dialog service.
void hostMessageBox(const char* text, const char* caption, int32_t style) {
  if (t_backgroundThread) {
    background().boxes.push_back({text ? text : "", caption ? caption : "", style});
    return;
  }
  MsgBox(text ? text : "", static_cast<int>(style), caption ? caption : "");
}

// The program's events belong to its window thread.
void hostMessagePump() {
  if (!t_backgroundThread) DoEvents();
}

void installHostServices(void* handle) {
  using SetBox = void (*)(void (*)(const char*, const char*, int32_t));
  using SetPump = void (*)(void (*)());
  if (auto setBox = reinterpret_cast<SetBox>(dlsym(handle, "SetHostMessageBox")))
    setBox(&hostMessageBox);
  if (auto setPump = reinterpret_cast<SetPump>(dlsym(handle, "SetHostMessagePump")))
    setPump(&hostMessagePump);
  // A typed line is answered at once: a search that finds too little offers what it has
  // instead of waiting for the response limit's ForceReturn.
  using SetWaits = void (*)(int32_t);
  if (auto setWaits = reinterpret_cast<SetWaits>(dlsym(handle, "SetHostWaitsForSearch")))
    setWaits(0);
}

// The handle an open ahead made, once it has ended; null when none was begun, it failed or it
// opened another file than `path`, which it then closes again.
void* takeOpenedAhead(Library& state, const QString& path) {
  if (state.opening.joinable()) state.opening.join();
  void* opened = std::exchange(state.opened, nullptr);
  if (opened && state.openingPath != path) {
    dlclose(opened);
    opened = nullptr;
  }
  state.openingPath.clear();
  return opened;
}

void* openLibrary() {
  Library& state = library();
  if (state.handle) return state.handle;
  const QString path = libraryPath();
  const QString fileName = QFileInfo(path).fileName();
  void* opened = takeOpenedAhead(state, path);
  if (!QFileInfo(path).isFile()) {
    if (opened) dlclose(opened);
    throw RuntimeError(53, "File not found: " + fileName.toStdString());
  }
  state.handle =
      opened ? opened : dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!state.handle) throw RuntimeError(48, "Error in loading DLL: " + fileName.toStdString());
  installHostServices(state.handle);
  return state.handle;
}

}  // namespace

QString libraryPath() {
  Library& state = library();
  if (!state.path.isEmpty()) return state.path;
  const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                      : QFileInfo("/proc/self/exe").canonicalPath();
  return folder + QStringLiteral("/libxarocore.so");
}

void setLibraryPath(const QString& path) {
  waitForBackgroundWork();
  Library& state = library();
  if (void* opened = takeOpenedAhead(state, state.openingPath)) dlclose(opened);
  if (state.handle) dlclose(state.handle);
  state.handle = nullptr;
  state.path = path;
  ++state.generation;
}

void openLibraryAhead() {
  Library& state = library();
  if (state.handle || state.opening.joinable()) return;
  const QString path = libraryPath();
  if (!QFileInfo(path).isFile()) return;
  state.openingPath = path;
  try {
    state.opening = std::thread([&state, file = QFile::encodeName(path)] {
      state.opened = dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
    });
  } catch (const std::system_error&) {
    // No thread to be had: the first call opens the library, as it does without this.
    state.openingPath.clear();
  }
}

void* exportAddress(const char* name) {
  waitForBackgroundWork();
  void* handle = openLibrary();
  void* address = dlsym(handle, name);
  if (!address)
    throw RuntimeError(453, std::string("Can't find DLL entry point ") + name + " in xarocore");
  return address;
}

std::function<void(const char*)>& callObserver() {
  static std::function<void(const char*)> observer;
  return observer;
}

void setCallObserver(std::function<void(const char* name)> observer) {
  waitForBackgroundWork();
  callObserver() = std::move(observer);
}

void startBackgroundWork(std::function<void()> work) {
  waitForBackgroundWork();
  Background& state = background();
  // The library is opened here, so that its objects outlive the join at the program's end.
  try {
    openLibrary();
  } catch (const RuntimeError&) {
    // A library that does not open fails the work's own call, as it would fail any other.
  }
  std::atexit(&joinAtExit);
  auto body = std::make_shared<std::function<void()>>(std::move(work));
  {
    const std::lock_guard<std::mutex> lock(state.waiting);
    try {
      state.thread = std::thread([body, &state] {
        t_backgroundThread = true;
        try {
          (*body)();
        } catch (...) {
          state.failure = std::current_exception();
        }
      });
      state.pending = true;
      return;
    } catch (const std::system_error&) {
      // No thread to be had: the work is done below, here and now, as before it had one.
    }
  }
  (*body)();
}

void waitForBackgroundWork() {
  Background& state = background();
  if (t_backgroundThread || !state.pending.load(std::memory_order_acquire)) return;
  std::vector<HeldBox> boxes;
  std::exception_ptr failure;
  {
    const std::lock_guard<std::mutex> lock(state.waiting);
    if (state.thread.joinable()) state.thread.join();
    boxes.swap(state.boxes);
    failure = std::exchange(state.failure, nullptr);
    state.pending = false;
  }
  for (const HeldBox& box : boxes) hostMessageBox(box.text.c_str(), box.caption.c_str(), box.style);
  if (failure) std::rethrow_exception(failure);
}

void* ExportSlot::address() {
  waitForBackgroundWork();
  if (callObserver()) callObserver()(name_);
  if (!address_ || generation_ != library().generation) {
    address_ = exportAddress(name_);
    generation_ = library().generation;
  }
  return address_;
}

}  // namespace engine
