// Exports that copy the engine's texts into the caller's buffers, and their length partners.
#include <cmath>
#include <cstdint>

#include "export_boundary.h"
#include "memory_text.h"
#include "state.h"
#include "xarocore.h"

using namespace xaro;

// A copy getter of one engine text.
#define XARO_COPY_GETTER(name, source)                                             \
  XARO_API int32_t name(char* buffer, int32_t capacity) {                          \
    return Guarded(#name, [&] { return CopyToBuffer(source, buffer, capacity); }); \
  }

// The length partner of a copy getter.
#define XARO_LENGTH_GETTER(name, source)                                     \
  XARO_API int32_t name(void) {                                              \
    return Guarded(#name, [&] { return CopyToBuffer(source, nullptr, 0); }); \
  }

extern "C" {

// A length partner passes the same source as its copy getter, but with a null buffer and capacity
// 0, so both results come from CopyToBuffer. Keep the source of the two in step, or a caller that
// sizes its buffer by the partner gets the length of another text.
XARO_COPY_GETTER(GetDT2String, g.relatedWordsText.str())
XARO_LENGTH_GETTER(GetDT2Length, g.relatedWordsText.str())
XARO_COPY_GETTER(GetDT3String, g.dt3PersonalityText.str())
XARO_LENGTH_GETTER(GetDT3Length, g.dt3PersonalityText.str())
XARO_COPY_GETTER(GetWW3, g.ww3Text.str())
XARO_LENGTH_GETTER(GetWW3Length, g.ww3Text.str())
XARO_COPY_GETTER(GetMemoryStringDirect, g.memoryText)
XARO_COPY_GETTER(GetBotsName, g.botsName)
XARO_LENGTH_GETTER(GetBotsNameLength, g.botsName)
XARO_LENGTH_GETTER(GetUsersNameLength, g.usersName)

XARO_API int32_t GetMemoryString(char* buffer, int32_t capacity) {
  return Guarded("GetMemoryString", [&] {
    // The normalised text is stored back, so this getter changes engine state: a later
    // GetMemoryStringDirect copies the normalised form.
    g.memoryText = NormalisedMemoryText(g.memoryText);
    // The file form is built for this copy only and is not kept in g.memoryText.
    return CopyToBuffer(MemoryFileText(g.memoryText), buffer, capacity);
  });
}

XARO_API int32_t GetMemoryLength(void) {
  return Guarded("GetMemoryLength", [] {
    // Measures the normalised text without storing it. The sum equals what GetMemoryString returns
    // only while kMemoryFileExtra is the number of bytes MemoryFileText adds.
    return CopyToBuffer(NormalisedMemoryText(g.memoryText), nullptr, 0) +
           static_cast<int32_t>(kMemoryFileExtra);
  });
}

// Hands out the string's own storage instead of a copy: the caller must not free it, and the
// pointer may go stale once g.usersName changes, for instance through SetUsersName.
XARO_API const char* GetUsersName(void) { return g.usersName.c_str(); }

// The number in the name is the array index, so slot 0 has no getter here.
XARO_COPY_GETTER(GetDefaultReply1, g.defaultReply[1])
XARO_COPY_GETTER(GetDefaultReply2, g.defaultReply[2])
XARO_COPY_GETTER(GetDefaultReply3, g.defaultReply[3])
XARO_COPY_GETTER(GetDefaultReply4, g.defaultReply[4])
XARO_COPY_GETTER(GetDefaultReply5, g.defaultReply[5])
XARO_COPY_GETTER(GetDefaultReply6, g.defaultReply[6])
XARO_COPY_GETTER(GetDefaultReply7, g.defaultReply[7])
XARO_COPY_GETTER(GetDefaultReply8, g.defaultReply[8])
XARO_COPY_GETTER(GetDefaultReply9, g.defaultReply[9])
XARO_COPY_GETTER(GetDefaultReply10, g.defaultReply[10])
XARO_COPY_GETTER(GetDefaultQReply1, g.defaultQReply[1])
XARO_COPY_GETTER(GetDefaultQReply2, g.defaultQReply[2])
XARO_COPY_GETTER(GetDefaultQReply3, g.defaultQReply[3])
XARO_COPY_GETTER(GetDefaultQReply4, g.defaultQReply[4])
XARO_COPY_GETTER(GetDefaultQReply5, g.defaultQReply[5])

// Texts that no step of the engine fills.
XARO_COPY_GETTER(GetTovlMessage, "")
XARO_COPY_GETTER(GetLastStats, "")
XARO_COPY_GETTER(GetLastVals, "")
XARO_COPY_GETTER(GetLastTovlRelevance, "0")

XARO_API int32_t GetMemoryPosition(void) {
  // Cuts the fraction towards zero: 12.9 gives 12.
  return static_cast<int32_t>(std::trunc(g.memoryPosition));
}

}  // extern "C"
