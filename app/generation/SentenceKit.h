// The generation kit's logic: the hooks that put the generator into the chat turn and the
// personality load, the pushing of a sentence list into the engine's memory, and the kit's
// number boxes. The kit window (generation/windows/NLGKit) calls these and stays thin.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Installs the generator where the program asks for it: the chat turn's generated sentence
// (GetNLGMessage on the loaded personality's tables) and the personality load's status
// caption, after which both sentence lists of the new personality are read.
void InstallSentenceGenerator();

// The chat turn's generated sentence for `statement`, or the empty text.
std::string GeneratedSentence(const std::string& statement);

// The engine's memory for a pushed list: the list alone, or the memory text, CR LF CR LF and
// the list. ReturnPlainMemory gives the engine the memory text back.
void PushListToEngine(const std::string& listText, bool alone);
void ReturnPlainMemory();

// True when one of the word-pair table files of CurrentPersonality exists.
bool AnyTableFile();

// The kit's number boxes: the text read as a 16-bit whole number (halves to even), or nothing.
std::optional<int32_t> KitNumber(const std::string& text);

// The master list's Clear: the search is told to stop, its clock count starts again and the
// list is emptied (its file keeps its text until the next accepted sentence).
void ClearMasterList();
