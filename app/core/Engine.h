// The engine library's exports as the program calls them, in namespace `engine` under their
// own names (engine::DeliverMessage, engine::GetFinalOutMessage). Texts are the program's
// Windows-1252 bytes; numbers are 16-bit; every copy getter returns the whole text, sized from
// its length export where it has one and asked again with a bigger buffer when the text was
// longer; the in-place rewriters return the rewritten text. Each export is bound at its first
// call; a missing library or export throws the run-time error that the caller reports.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

#define XARO_VOID(name) void name();
#define XARO_TEXT(name) void name(const std::string& text);
#define XARO_NUMBER(name) void name(int16_t value);
#define XARO_YESNO(name) int32_t name();
#define XARO_COPY(name) std::string name();
#define XARO_COPY_SIZED(name, length) \
  std::string name();                 \
  int32_t length();
#define XARO_REWRITE(name) std::string name(const std::string& text);
#include "core/EngineExports.inc"
#undef XARO_VOID
#undef XARO_TEXT
#undef XARO_NUMBER
#undef XARO_YESNO
#undef XARO_COPY
#undef XARO_COPY_SIZED
#undef XARO_REWRITE

// The exports whose shapes are their own.
void LoadFiles(const std::string& settingsPath, const std::string& dictionaryPath,
               const std::string& trivial1Path, const std::string& trivial2Path,
               const std::string& trivial3Path);
void LoadXaroPersonality(const std::string& memoryPath, const std::string& relatedPath,
                         const std::string& webPath);
void SaveXaroPersonality(const std::string& memoryPath, const std::string& relatedPath,
                         const std::string& webPath);
void LoadTrivials(const std::string& list, int32_t listNumber);
void ReplaceMemorySentence(const std::string& oldSentence, const std::string& newSentence);
void ParseWW3Map(const std::string& pairListPath, const std::string& mapPath);
void StartDT3Parse(const std::string& memoryText, const std::string& skipList, int16_t threshold);
// The user's name: the engine returns its own text, copied here.
std::string GetUsersName();
// The reply callback of the engine's callback mode.
void SetOutMessageCallback(void (*callback)(const char* reply));

}  // namespace engine
