// Exports that load and save the engine's knowledge and settings, and edit the memory text.
#include <string>

#include "export_boundary.h"
#include "host_services.h"
#include "match_words.h"
#include "memory_text.h"
#include "pos_lookup.h"
#include "settings_text.h"
#include "state.h"
#include "word_pairs.h"
#include "xarocore.h"

using namespace xaro;

namespace {
// Makes an owned string of the argument, so that all the path exports below convert their paths in
// the same way.
std::string Path(const char* text) { return std::string(TextArgument(text)); }
}  // namespace

// A loader that sets one engine text to a copy of its argument.
#define XARO_TEXT_LOADER(name, target)                          \
  XARO_API void name(const char* text) {                        \
    Guarded(#name, [&] { target.assign(TextArgument(text)); }); \
  }

extern "C" {

XARO_API void LoadFiles(const char* settingsPath, const char* dictionaryPath,
                        const char* trivialPath1, const char* trivialPath2,
                        const char* trivialPath3) {
  Guarded("LoadFiles", [&] {
    LoadSettingsFiles(Path(settingsPath), Path(dictionaryPath), Path(trivialPath1),
                      Path(trivialPath2), Path(trivialPath3));
  });
}

// Takes the settings themselves as text, while its partner SaveXaroSettings takes the path of a
// file.
XARO_API void LoadXaroSettings(const char* settingsText) {
  Guarded("LoadXaroSettings", [&] { ApplySettingsText(TextArgument(settingsText)); });
}

XARO_API void SaveXaroSettings(const char* path) {
  Guarded("SaveXaroSettings", [&] { SaveSettingsFile(Path(path)); });
}

// Takes three paths in the same order as SaveXaroPersonality; keep both orders alike, since the
// compiler cannot tell one path from another.
XARO_API void LoadXaroPersonality(const char* memoryPath, const char* relatedWordsPath,
                                  const char* wordWebPath) {
  Guarded("LoadXaroPersonality", [&] {
    LoadPersonalityFiles(Path(memoryPath), Path(relatedWordsPath), Path(wordWebPath));
  });
}

XARO_API void SaveXaroPersonality(const char* memoryPath, const char* relatedWordsPath,
                                  const char* wordWebPath) {
  Guarded("SaveXaroPersonality", [&] {
    SavePersonalityFiles(Path(memoryPath), Path(relatedWordsPath), Path(wordWebPath));
  });
}

XARO_API void LoadMemory(const char* memoryText) {
  Guarded("LoadMemory", [&] { LoadMemoryText(TextArgument(memoryText)); });
}

XARO_API void LoadMemoryDirect(const char* memoryText) {
  Guarded("LoadMemoryDirect", [&] { LoadMemoryTextDirect(TextArgument(memoryText)); });
}

XARO_API void LoadDT2(const char* text) {
  Guarded("LoadDT2", [&] {
    // The argument is folded first and only the folded form is stored, so GetDT2String can return
    // a text that differs from the one loaded.
    g.relatedWordsText = FoldRelatedWordsBlankLines(TextArgument(text));
    // Runs after the assignment because it takes no argument and finds the text in the shared
    // state; the other way round it would work on the old text.
    PrepareRelatedWordsIndex();
  });
}

XARO_API void LoadDT3(const char* text) {
  Guarded("LoadDT3", [&] {
    g.dt3Text = std::string(TextArgument(text));
    // LoadWW3 ends with the same call, so replacing either text runs the preparation again with
    // the new text already in place.
    PrepareWordPairIndexes();
  });
}
XARO_API void LoadDictionary(const char* text) {
  Guarded("LoadDictionary", [&] {
    g.mobyText.assign(TextArgument(text));
    // Must follow the assignment, since this step too gets no argument and has to find the new
    // text already stored.
    DictionaryTextChanged();
  });
}
// The macro suits texts that need nothing after the copy. A text with an index or other derived
// state needs a written-out loader, as LoadDictionary has.
XARO_TEXT_LOADER(LoadSpellData, g.spellData)
XARO_API void LoadWW3(const char* text) {
  Guarded("LoadWW3", [&] {
    g.ww3Text = std::string(TextArgument(text));
    PrepareWordPairIndexes();
  });
}
XARO_TEXT_LOADER(LoadLastRawOutMessage, g.lastRawOutMessage)
XARO_TEXT_LOADER(SetTrivs1, g.trivialList1)
XARO_TEXT_LOADER(SetTrivs2, g.trivialList2)
XARO_TEXT_LOADER(SetTrivs3, g.trivialList3)

XARO_API void LoadTrivials(const char*, int32_t listNumber) {
  // The text parameter is unnamed and not used, so this export stores no list; SetTrivs1 to
  // SetTrivs3 do that.
  Guarded("LoadTrivials", [&] {
    // Only the low 16 bits of the number count: 65537 is 0x10001, which is cut to 1 and matches as
    // well.
    if (static_cast<int16_t>(listNumber & 0xffff) == 1) {
      ShowMessageBox("!", kEngineCaption, kBoxOk | kBoxIconError);
    }
  });
}

XARO_API void ReplaceMemorySentence(const char* oldText, const char* newText) {
  Guarded("ReplaceMemorySentence",
          [&] { ReplaceInMemory(TextArgument(oldText), TextArgument(newText)); });
}

XARO_API void ReplacePrevOutMessage(const char* newText) {
  // This export and the two below differ only in which remembered reply they hand to
  // ReplaceChosenReply, each one reaching one step further back.
  Guarded("ReplacePrevOutMessage",
          [&] { ReplaceChosenReply(g.prevOutInMemory, TextArgument(newText)); });
}

XARO_API void ReplacePrevPrevOutMessage(const char* newText) {
  Guarded("ReplacePrevPrevOutMessage",
          [&] { ReplaceChosenReply(g.prevPrevOutInMemory, TextArgument(newText)); });
}

XARO_API void ReplacePrevPrevPrevOutMessage(const char* newText) {
  Guarded("ReplacePrevPrevPrevOutMessage",
          [&] { ReplaceChosenReply(g.prevPrevPrevOutInMemory, TextArgument(newText)); });
}

}  // extern "C"
