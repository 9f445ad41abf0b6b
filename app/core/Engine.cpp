// Bindings of the engine's exports: each looks its export up at the first call, converts the
// arguments to the engine's boundary forms and sizes the buffers of the text getters.
#include "core/Engine.h"

#include <algorithm>
#include <cstring>

#include "core/EngineLibrary.h"
#include "platform/ErrorReport.h"

namespace engine {
namespace {

using CopyFunction = int32_t (*)(char*, int32_t);

// The program's reply buffers hold 2000 characters; getters without a length export start there.
constexpr int32_t kStartBuffer = 2000;

// Calls `call` with a buffer of `capacity` bytes that starts with `initial` until the buffer
// held the whole text: the export returns the text's full length, so one more call with that
// size suffices unless the text grew meanwhile. A rewrite that did not fit is made again from
// the original text.
std::string callUntilWhole(CopyFunction call, int32_t capacity, const std::string& initial) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    std::string buffer(static_cast<size_t>(capacity), '\0');
    std::memcpy(buffer.data(), initial.data(), std::min<size_t>(initial.size(), buffer.size() - 1));
    const int32_t length = call(buffer.data(), capacity);
    if (length < capacity) {
      buffer.resize(strnlen(buffer.data(), static_cast<size_t>(capacity)));
      return buffer;
    }
    capacity = length + 1;
  }
  throw RuntimeError(7, "Out of memory");
}

std::string copyText(CopyFunction copy, int32_t expectedLength) {
  return callUntilWhole(copy, std::max<int32_t>(expectedLength, 0) + 1, {});
}

// The rewriters' results can be longer than their text: start with room to grow.
std::string rewriteText(CopyFunction rewrite, const std::string& text) {
  return callUntilWhole(
      rewrite, static_cast<int32_t>(std::max<size_t>(text.size() * 2 + 256, kStartBuffer)), text);
}

}  // namespace

#define XARO_VOID(name)            \
  void name() {                    \
    static ExportSlot slot(#name); \
    slot.get<void (*)()>()();      \
  }
#define XARO_TEXT(name)                              \
  void name(const std::string& text) {               \
    static ExportSlot slot(#name);                   \
    slot.get<void (*)(const char*)>()(text.c_str()); \
  }
#define XARO_NUMBER(name)                         \
  void name(int16_t value) {                      \
    static ExportSlot slot(#name);                \
    slot.get<void (*)(const int16_t*)>()(&value); \
  }
#define XARO_YESNO(name)                \
  int32_t name() {                      \
    static ExportSlot slot(#name);      \
    return slot.get<int32_t (*)()>()(); \
  }
#define XARO_COPY(name)                                          \
  std::string name() {                                           \
    static ExportSlot slot(#name);                               \
    return copyText(slot.get<CopyFunction>(), kStartBuffer - 1); \
  }
#define XARO_COPY_SIZED(name, length)           \
  XARO_YESNO(length)                            \
  std::string name() {                          \
    static ExportSlot slot(#name);              \
    const auto copy = slot.get<CopyFunction>(); \
    return copyText(copy, length());            \
  }
#define XARO_REWRITE(name)                              \
  std::string name(const std::string& text) {           \
    static ExportSlot slot(#name);                      \
    return rewriteText(slot.get<CopyFunction>(), text); \
  }
#include "core/EngineExports.inc"

void LoadFiles(const std::string& settingsPath, const std::string& dictionaryPath,
               const std::string& trivial1Path, const std::string& trivial2Path,
               const std::string& trivial3Path) {
  static ExportSlot slot("LoadFiles");
  using F = void (*)(const char*, const char*, const char*, const char*, const char*);
  slot.get<F>()(settingsPath.c_str(), dictionaryPath.c_str(), trivial1Path.c_str(),
                trivial2Path.c_str(), trivial3Path.c_str());
}

void LoadXaroPersonality(const std::string& memoryPath, const std::string& relatedPath,
                         const std::string& webPath) {
  static ExportSlot slot("LoadXaroPersonality");
  using F = void (*)(const char*, const char*, const char*);
  slot.get<F>()(memoryPath.c_str(), relatedPath.c_str(), webPath.c_str());
}

void SaveXaroPersonality(const std::string& memoryPath, const std::string& relatedPath,
                         const std::string& webPath) {
  static ExportSlot slot("SaveXaroPersonality");
  using F = void (*)(const char*, const char*, const char*);
  slot.get<F>()(memoryPath.c_str(), relatedPath.c_str(), webPath.c_str());
}

void LoadTrivials(const std::string& list, int32_t listNumber) {
  static ExportSlot slot("LoadTrivials");
  slot.get<void (*)(const char*, int32_t)>()(list.c_str(), listNumber);
}

void ReplaceMemorySentence(const std::string& oldSentence, const std::string& newSentence) {
  static ExportSlot slot("ReplaceMemorySentence");
  slot.get<void (*)(const char*, const char*)>()(oldSentence.c_str(), newSentence.c_str());
}

void ParseWW3Map(const std::string& pairListPath, const std::string& mapPath) {
  static ExportSlot slot("ParseWW3Map");
  slot.get<void (*)(const char*, const char*)>()(pairListPath.c_str(), mapPath.c_str());
}

void StartDT3Parse(const std::string& memoryText, const std::string& skipList, int16_t threshold) {
  static ExportSlot slot("StartDT3Parse");
  using F = void (*)(const char*, const char*, const int16_t*);
  slot.get<F>()(memoryText.c_str(), skipList.c_str(), &threshold);
}

std::string GetUsersName() {
  static ExportSlot slot("GetUsersName");
  const char* name = slot.get<const char* (*)()>()();
  return name ? std::string(name) : std::string();
}

void SetOutMessageCallback(void (*callback)(const char* reply)) {
  static ExportSlot slot("SetOutMessageCallback");
  slot.get<void (*)(void (*)(const char*))>()(callback);
}

}  // namespace engine
