// The three trivial-word lists as the trivial-word editor changes them: each list's file
// ("Data\TrivialWords.dat", "Data\TrivialWords2.dat", "Data\TrivialWords3.dat"), its text
// `TrivialWords1..3`, its split entries `TrivialArray1..3` and its category weight
// `TrivCat1..3`. Every edit changes the text, writes it to the file followed by CR LF, reads
// the file back and splits it again; only an added word reaches the engine at once. A list
// never grows past the 200 places of the engine's table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"

class Variant;

namespace triviallists {

inline constexpr int kCapacity = 200;

// The list text with `word` in place of every empty line (each CR LF CR LF), an empty line
// being added at the end first when the text has none.
std::string WithWordAdded(const std::string& text, const std::string& word);
// The list text without every line that is exactly `entry`, and each CR LF CR LF that is left
// made one CR LF.
std::string WithEntryDeleted(const std::string& text, const std::string& entry);
// The number of places a list text takes in the engine's table once written: its line ends,
// with the one the writer adds.
int PlacesOf(const std::string& text);

std::string& ListText(int list);  // TrivialWords1..3
Variant& Weight(int list);        // TrivCat1..3

// The entries a list box shows: the split list without its last, always empty, slot.
std::vector<std::string> ShownEntries(int list);

// Why `word` cannot be added to the list, or nothing when it can: it would take the list past
// the engine's 200 places.
std::optional<std::string> AddProblem(int list, const std::string& word);
// Adding and deleting as the editor's buttons do; an empty word or entry changes nothing. The
// text in memory holds the edit even when the file cannot be written.
std::optional<files::Failure> AddWord(int list, const std::string& word);
std::optional<files::Failure> DeleteEntry(int list, const std::string& entry);
// Moves `word` from list `source` to the neighbouring list `target`: the target gains it in
// place of its empty lines and is written first, then the source loses every line of it and is
// written, so a write that fails loses no word. The engine is not told. An empty word changes
// nothing.
std::optional<files::Failure> MoveWord(int source, int target, const std::string& word);

// The write-back that ends every edit of a list; `toEngine` hands the text read back to the
// engine's copy of that list.
std::optional<files::Failure> WriteBack(int list, bool toEngine);

}  // namespace triviallists
