// Exports that run one language step of the reply engine on a caller's text: the perspective
// rewriters and grammar repair in place, the part-of-speech flags and listing, the spelling
// clean-up of the memory, the logic-word answer, and the naughty-word test of the last reply.
#include <cstdint>
#include <cstring>
#include <string>

#include "drive_dice.h"
#include "export_boundary.h"
#include "grammar_repair.h"
#include "host_services.h"
#include "logic_words.h"
#include "perspective.h"
#include "pos_lookup.h"
#include "spelling_cleanup.h"
#include "state.h"
#include "xarocore.h"

using namespace xaro;

namespace {

// The text a caller's buffer holds: up to its zero, or the whole buffer when it holds none.
std::string BufferText(const char* buffer, int32_t capacity) {
  if (!buffer || capacity <= 0) return {};
  return std::string(buffer, strnlen(buffer, static_cast<size_t>(capacity)));
}

// Rewrites the text of the caller's buffer in place: the result, which may be longer than the
// text, is cut to the buffer and its full length returned.
template <typename Rewrite>
int32_t RewriteBuffer(const char* exportName, char* buffer, int32_t capacity, Rewrite rewrite) {
  return Guarded(exportName, [&] {
    std::string text = BufferText(buffer, capacity);
    rewrite(text);
    return CopyToBuffer(text, buffer, capacity);
  });
}

}  // namespace

extern "C" {

XARO_API int32_t ChangeYouMy(char* buffer, int32_t capacity) {
  return RewriteBuffer("ChangeYouMy", buffer, capacity, [](std::string& text) {
    ChangeYouMyText(text);
    CapitaliseFirstWord(text);
    FixPronounGrammar(text);
  });
}

XARO_API int32_t SwitchYouMe(char* buffer, int32_t capacity) {
  return RewriteBuffer("SwitchYouMe", buffer, capacity, [](std::string& text) {
    SwitchYouMeText(text);
    CapitaliseFirstWord(text);
    AddFinalStop(text);
  });
}

XARO_API int32_t FixPronouns(char* buffer, int32_t capacity) {
  return RewriteBuffer("FixPronouns", buffer, capacity, FixPronounGrammar);
}

XARO_API int32_t GetWordFlagsMOBY(char* buffer, int32_t capacity) {
  return RewriteBuffer("GetWordFlagsMOBY", buffer, capacity,
                       [](std::string& text) { text = GetMobyFlags(text); });
}

XARO_API int32_t GetWordFlagsMOBYB(char* buffer, int32_t capacity) {
  return Guarded("GetWordFlagsMOBYB",
                 [&] { return CopyToBuffer(PartOfSpeechListing(), buffer, capacity); });
}

XARO_API void FixSpelling1(void) {
  Guarded("FixSpelling1", [] { RemoveMisspeltRecords(); });
}

XARO_API void GetLogicWords(const char* sentence) {
  Guarded("GetLogicWords", [&] {
    g.currentInput.assign(TextArgument(sentence));
    AnswerLogicWords();
    // Developer output: the first thirteen entries of the first logic row, one box each.
    for (int column = 0; column < 13; ++column) {
      ShowMessageBox(g.logicWordTable1[static_cast<size_t>(column)], kEngineCaption,
                     kBoxOk | kBoxIconError);
    }
  });
}

XARO_API int32_t LastOutMessageWasNaughty(void) {
  return Guarded("LastOutMessageWasNaughty",
                 [] { return NaughtyWordList(g.finalOutMessage) ? 1 : 0; });
}

}  // extern "C"
