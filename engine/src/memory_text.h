// The memory text and the personality's knowledge texts: loading, returning, editing, and
// reading and writing a personality's three files.
//
// The memory text is a sequence of records separated by a blank line (CR LF CR LF); a record
// may end with a use counter " #[n]#". The memory file is the memory text, CR LF CR LF, the
// trailer line and CR LF CR LF CR LF; everything from the trailer on is not memory.
#pragma once

#include <string>
#include <string_view>

namespace xaro {

inline constexpr std::string_view kMemoryTrailer = "$ZIZEDE DERODODI VERSION 3.07";
// CR LF CR LF before the trailer and CR LF CR LF CR LF after it.
inline constexpr size_t kMemoryFileExtra = 4 + kMemoryTrailer.size() + 6;

// Sets the memory text and rebuilds the memory list from its non-empty lines (the text cut at
// every CR and every LF).
void LoadMemoryText(std::string_view text);

// Sets the memory text with every CR CR turned into CR LF; the memory list stays.
void LoadMemoryTextDirect(std::string_view text);

// Folds runs of blank lines in a related-words text: four line breaks in a row become two,
// then three become two, then a blank before a blank line goes.
std::string FoldRelatedWordsBlankLines(std::string_view text);

// The memory text with every CR CR made CR LF CR LF, then every LF LF made CR LF CR LF.
std::string NormalisedMemoryText(std::string_view text);

// The memory file text of a memory text: the text, CR LF CR LF, the trailer, CR LF CR LF CR LF.
std::string MemoryFileText(std::string_view memoryText);

// Replaces every occurrence of `oldText` in the memory text by `newText`, ignoring case.
void ReplaceInMemory(std::string_view oldText, std::string_view newText);

// When `chosenReply` is longer than one character, replaces every CR LF + chosenReply in the
// memory text by CR LF + newText, ignoring case.
void ReplaceChosenReply(const std::string& chosenReply, std::string_view newText);

// Reads the memory, related-words and word-web files of a personality into the engine
// (LoadXaroPersonality); stops with a message at the first empty path.
void LoadPersonalityFiles(const std::string& memoryPath, const std::string& relatedWordsPath,
                          const std::string& wordWebPath);

// Writes the three files byte for byte, each replaced atomically (SaveXaroPersonality); a file
// that cannot be written is reported in a message box and the others are still written.
void SavePersonalityFiles(const std::string& memoryPath, const std::string& relatedWordsPath,
                          const std::string& wordWebPath);

}  // namespace xaro
