// Host services: message boxes and the message pump, set by the program at start-up.
#include "host_services.h"

#include <atomic>
#include <cstdio>

#include "xarocore.h"

namespace xaro {
namespace {
std::atomic<XaroMessageBoxFn> g_hostMessageBox{nullptr};
std::atomic<XaroMessagePumpFn> g_hostMessagePump{nullptr};
}  // namespace

void ShowMessageBox(const std::string& text, const std::string& caption, int32_t style) {
  if (auto box = g_hostMessageBox.load()) {
    box(text.c_str(), caption.c_str(), style);
    return;
  }
  std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
}

void PumpHostMessages() {
  if (auto pump = g_hostMessagePump.load()) pump();
}

}  // namespace xaro

extern "C" {

XARO_API void SetHostMessageBox(XaroMessageBoxFn box) { xaro::g_hostMessageBox.store(box); }

XARO_API void SetHostMessagePump(XaroMessagePumpFn pump) { xaro::g_hostMessagePump.store(pump); }

}  // extern "C"
