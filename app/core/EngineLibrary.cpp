// Loading the engine library and binding its exports with dlopen/dlsym.
#include "core/EngineLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <thread>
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
  std::vector<HeldBox> boxes;  // written by the thread alone until it is joined
  ~Background() {
    if (thread.joinable()) thread.join();
  }
};

Background& background() {
  static Background state;
  return state;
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

void* openLibrary() {
  Library& state = library();
  if (state.handle) return state.handle;
  const QString path = libraryPath();
  const QString fileName = QFileInfo(path).fileName();
  if (!QFileInfo(path).isFile())
    throw RuntimeError(53, "File not found: " + fileName.toStdString());
  state.handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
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
  if (state.handle) dlclose(state.handle);
  state.handle = nullptr;
  state.path = path;
  ++state.generation;
}

void* exportAddress(const char* name) {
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
  const std::lock_guard<std::mutex> lock(state.waiting);
  state.thread = std::thread([work = std::move(work)] {
    t_backgroundThread = true;
    try {
      work();
    } catch (...) {}
  });
  state.pending = true;
}

void waitForBackgroundWork() {
  Background& state = background();
  if (t_backgroundThread || !state.pending.load(std::memory_order_acquire)) return;
  std::vector<HeldBox> boxes;
  {
    const std::lock_guard<std::mutex> lock(state.waiting);
    if (state.thread.joinable()) state.thread.join();
    boxes.swap(state.boxes);
    state.pending = false;
  }
  for (const HeldBox& box : boxes) hostMessageBox(box.text.c_str(), box.caption.c_str(), box.style);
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
