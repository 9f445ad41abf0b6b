// A small library with a few of the engine's exports, for the binding's tests: texts longer
// than the first buffer, a rewrite that grows its text, a message box through the host
// service, and exports the binding must report as missing (it has no GetMemoryString).
#include <cstdint>
#include <cstring>
#include <string>

namespace {
void (*g_box)(const char*, const char*, int32_t) = nullptr;
void (*g_pump)() = nullptr;
std::string g_botsName;
int g_copyCalls = 0;

int32_t copyOut(const std::string& text, char* buffer, int32_t size) {
  ++g_copyCalls;
  if (size > 0) {
    const size_t n = std::min<size_t>(text.size(), static_cast<size_t>(size) - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
  }
  return static_cast<int32_t>(text.size());
}
}  // namespace

extern "C" {
__attribute__((visibility("default"))) void SetHostMessageBox(void (*box)(const char*, const char*,
                                                                          int32_t)) {
  g_box = box;
}
__attribute__((visibility("default"))) void SetHostMessagePump(void (*pump)()) { g_pump = pump; }

__attribute__((visibility("default"))) void SetBotsName(const char* name) {
  g_botsName = name ? name : "";
}
__attribute__((visibility("default"))) int32_t GetBotsNameLength() {
  return static_cast<int32_t>(g_botsName.size());
}
__attribute__((visibility("default"))) int32_t GetBotsName(char* buffer, int32_t size) {
  return copyOut(g_botsName, buffer, size);
}

// No length export: 3000 characters, more than the first buffer of 2000.
__attribute__((visibility("default"))) int32_t GetFinalOutMessage(char* buffer, int32_t size) {
  return copyOut(std::string(2999, 'r') + "!", buffer, size);
}

// Rewrites in place to the text three times over.
__attribute__((visibility("default"))) int32_t ChangeYouMy(char* buffer, int32_t size) {
  const std::string text(buffer);
  return copyOut(text + text + text, buffer, size);
}

// Shows a box through the host and pumps its events once.
__attribute__((visibility("default"))) void DeliverMessage(const char* line) {
  if (g_box) g_box(line, "xarocore", 0x30);
  if (g_pump) g_pump();
}

__attribute__((visibility("default"))) void SetLoveValue(const int16_t* value) {
  g_botsName = "love " + std::to_string(*value);
}

__attribute__((visibility("default"))) int32_t FixtureCopyCalls() { return g_copyCalls; }
}
