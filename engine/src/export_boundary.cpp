// Buffer copies and failure reports at the C boundary.
#include "export_boundary.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "host_services.h"

namespace xaro {

int32_t CopyToBuffer(std::string_view text, char* buffer, int32_t capacity) {
  if (buffer && capacity > 0) {
    // The capacity check keeps the subtraction from wrapping; "hello" with capacity 4 stores "hel"
    // and the zero, yet returns 5.
    const size_t count = std::min(text.size(), static_cast<size_t>(capacity) - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
  }
  constexpr size_t kMaximum = static_cast<size_t>(std::numeric_limits<int32_t>::max());
  // Capped first, since a longer length could turn negative in the cast.
  return static_cast<int32_t>(std::min(text.size(), kMaximum));
}

void ReportExportFailure(const char* exportName, const char* what) {
  // The leading std::string makes + join text; two char pointers cannot be added.
  ShowMessageBox(std::string("Error in ") + exportName + ": " + what, kEngineCaption,
                 kBoxOk | kBoxIconError);
}

}  // namespace xaro
