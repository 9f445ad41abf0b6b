// The rules every export follows at the C boundary: a null text is the empty text, a number
// is read once through its pointer, a buffer writer never writes past the capacity it is
// given and returns the full length, and no exception escapes; a failure is reported the way
// the engine reports its errors, in a message box.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

namespace xaro {

// Caption of the engine's own message boxes.
inline constexpr const char* kEngineCaption = "xarocore";

// A text argument; null is the empty text.
inline std::string_view TextArgument(const char* text) {
  return text ? std::string_view(text) : std::string_view();
}

// A number argument, read once; a null pointer reads as 0.
inline int16_t NumberArgument(const int16_t* number) { return number ? *number : 0; }

// Copies `text` into the caller's buffer of `capacity` bytes: at most capacity - 1 bytes and a
// terminating zero; nothing when the buffer is null or the capacity is 0 or less. Returns the
// text's full length, so a caller can ask again with a bigger buffer.
int32_t CopyToBuffer(std::string_view text, char* buffer, int32_t capacity);

// Shows the error box for an exception that reached the boundary of `exportName`.
void ReportExportFailure(const char* exportName, const char* what);

// Runs an export's body; an exception is reported and the export returns its type's zero.
template <typename Body>
auto Guarded(const char* exportName, Body&& body) noexcept -> decltype(body()) {
  using Result = decltype(body());
  try {
    return body();
  } catch (const std::exception& error) {
    ReportExportFailure(exportName, error.what());
  } catch (...) {
    ReportExportFailure(exportName, "unknown error");
  }
  if constexpr (!std::is_void_v<Result>) return Result{};
}

}  // namespace xaro
