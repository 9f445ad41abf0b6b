// Exports of the Markov learner and the word-web builder: learning texts and making
// sentences, the word-weight map file, and the start, watch and stop of the word-web parse.
#include "export_boundary.h"
#include "markov_learner.h"
#include "state.h"
#include "word_web_parse.h"
#include "word_weight_map.h"
#include "xarocore.h"

using namespace xaro;

extern "C" {

XARO_API void NiallInput(const char* text) {
  Guarded("NiallInput", [&] { NiallSplitInput(std::string(TextArgument(text))); });
}

XARO_API int32_t NiallOutput(char* buffer, int32_t capacity) {
  return Guarded("NiallOutput", [&] {
    // A sentence is made on every call, before the copy. Asking once for the length and again for
    // the text therefore runs the maker twice, and the two results need not match.
    NiallMakeSentence();
    return CopyToBuffer(g.niallOutput, buffer, capacity);
  });
}

XARO_API void NiallRemove(void) {
  // The qualifier is needed because the bare name would also match the export being defined here.
  Guarded("NiallRemove", [] { xaro::NiallRemove(); });
}

XARO_API void ParseWW3Map(const char* pairListPath, const char* mapPath) {
  Guarded("ParseWW3Map", [&] {
    BuildWordWeightMap(std::string(TextArgument(pairListPath)), std::string(TextArgument(mapPath)));
  });
}

XARO_API void StartDT3Parse(const char* memoryFileText, const char* skipList,
                            const int16_t* threshold) {
  Guarded("StartDT3Parse", [&] {
    // The threshold is read through the caller's pointer before the start, so the parse receives a
    // plain number and not the pointer.
    const int16_t limit = NumberArgument(threshold);
    xaro::StartDT3Parse(std::string(TextArgument(memoryFileText)),
                        std::string(TextArgument(skipList)), limit);
  });
}

// Only stores the value and returns at once, without waiting for the parse. GetDT3LeftToGo can be
// polled to watch the count.
XARO_API void StopDT3Parse(void) { g.dt3Stop.store(0); }

XARO_API int32_t GetDT3LeftToGo(void) { return g.dt3LeftToGo.load(); }

XARO_API int32_t GetDT3ParseResult(char* buffer, int32_t capacity) {
  return Guarded("GetDT3ParseResult",
                 [&] { return CopyToBuffer(g.dt3ParseResult, buffer, capacity); });
}

XARO_API int32_t GetDT3ParseResultLength(void) {
  return static_cast<int32_t>(g.dt3ParseResult.size());
}

}  // extern "C"
