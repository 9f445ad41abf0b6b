// The options window's size label, the generator's status and the chooser's note after a
// personality load, and the notice shown while a large memory loads.
#include "core/personality/PersonalityLoadDisplay.h"

#include <QFileInfo>

#include "core/Globals.h"
#include "core/Views.h"
#include "core/personality/PersonalityFiles.h"
#include "platform/Events.h"

namespace {
// A function-local static is built on first use, so a handler can be installed whatever order the
// program's globals are set up in. It stays empty until then, and callers test it first.
std::function<void(const std::string&)>& generatorHandler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}

std::function<void(const std::string&)>& loadedHandler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}

MemoryLoadNoticeHandler& noticeHandler() {
  static MemoryLoadNoticeHandler handler;
  return handler;
}
}  // namespace

void ShowMemorySize(int64_t thousands) { views::settings().showMemorySize(thousands); }

void ShowGeneratorStatus(const std::string& caption) {
  if (generatorHandler()) generatorHandler()(caption);
}

void InstallGeneratorStatusHandler(std::function<void(const std::string& caption)> handler) {
  generatorHandler() = std::move(handler);
}

void ShowLoadedPersonality(const std::string& name) {
  if (loadedHandler()) loadedHandler()(name);
}

void InstallLoadedPersonalityHandler(std::function<void(const std::string& name)> handler) {
  loadedHandler() = std::move(handler);
}

void InstallMemoryLoadNotice(MemoryLoadNoticeHandler handler) {
  noticeHandler() = std::move(handler);
}

MemoryLoadScope::MemoryLoadScope(const std::string& name)
    : wasLoading_(g.MemoryLoading), name_(name) {
  g.MemoryLoading = true;
  // A load inside another load shows no notice of its own. The destructor puts back the flag found
  // here, so `MemoryLoading` falls only when the outermost scope ends.
  if (wasLoading_ || !noticeHandler()) return;
  const auto path = PersonalityFile(name, ".mem");
  // A refused name counts as 0 bytes, as does a missing file, so neither reaches the limit below.
  const int64_t bytes = path ? QFileInfo(*path).size() : 0;
  if (bytes < kNoticedMemoryBytes) return;
  // The destructor takes the notice away only when this is set, so a small or nested load never
  // hides a notice it did not show.
  noticed_ = true;
  noticeHandler()(true, name, bytes);
  DoEvents();
}

MemoryLoadScope::~MemoryLoadScope() {
  g.MemoryLoading = wasLoading_;
  if (noticed_ && noticeHandler()) noticeHandler()(false, name_, 0);
}
