// The process-wide source of the tracked texts' stamps.
#include "tracked_text.h"

#include <atomic>

namespace xaro {

uint64_t TrackedText::NewStamp() {
  static std::atomic<uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace xaro
