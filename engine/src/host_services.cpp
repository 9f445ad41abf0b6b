// Host services: message boxes and the message pump, set by the program at start-up.
#include "host_services.h"

#include <cstdio>

#include "state.h"
#include "xarocore.h"

namespace xaro {

void ShowMessageBox(const std::string& text, const std::string& caption, int32_t style) {
  if (auto box = g.hostMessageBox.load()) {
    box(text.c_str(), caption.c_str(), style);
    return;
  }
  std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
}

void PumpHostMessages() {
  if (auto pump = g.hostMessagePump.load()) pump();
}

}  // namespace xaro

extern "C" {

XARO_API void SetHostMessageBox(XaroMessageBoxFn box) { xaro::g.hostMessageBox.store(box); }

XARO_API void SetHostMessagePump(XaroMessagePumpFn pump) { xaro::g.hostMessagePump.store(pump); }

XARO_API void SetHostWaitsForSearch(int32_t waits) {
  xaro::g.hostWaitsForSearch.store(waits != 0 ? 1 : 0);
}

}  // extern "C"
