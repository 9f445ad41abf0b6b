// A personality's file set under "Personalities\" (".mem" memory, ".dt2" related words, ".dt3"
// word-weight map, ".lg1" to ".lg3" word-pair tables, ".not" note) moved between disk, the
// shared texts and the engine. A personality name comes from the settings, a scene or the
// user: it is a file name, never a path, and a name that fails the name check names no file.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

// A name that can be a personality: a plain file name (no separator, no "..", no control
// character, not longer than a name may be) that does not start with a dot.
bool IsPersonalityName(const std::string& name);
// Why `name` cannot be a personality, in words for the user, or nothing when it can.
std::optional<std::string> PersonalityNameProblem(const std::string& name);

// The file of `name` with `extension` (".mem") in "Personalities\", or nothing for a name
// that is not a personality name.
std::optional<QString> PersonalityFile(const std::string& name, const std::string& extension);

// Reads the memory file of `name` whole; nothing when the name is refused or the file is
// missing or unreadable.
std::optional<std::string> ReadPersonalityMemory(const std::string& name);

// Cleans `memoryText` (the raw ".mem" text of `CurrentPersonality`), reads the other files of
// the set and hands the related words, the word-weight map and the memory to the engine; sets
// `MemoryText` and `LoadedPersonality`. With the engine in use the cleaned text moves into
// `MemoryText`, leaving `memoryText` empty; otherwise it is written back cleaned. A missing or
// unreadable ".dt2", ".dt3" or ".lg" file gives an empty text, never the previous
// personality's; a missing ".dt2" also shows "Personaltie's DT2 File is missing!". Other failing
// steps are skipped without a report.
void LoadPersonalitySub(std::string& memoryText);

// LoadPersonalitySub with `PersonalityFileText` (the memory file of `CurrentPersonality` as
// read), which is emptied after: the memory is kept in `MemoryText` and the engine.
void LoadPersonalityFileText();

// LoadPersonalityFileText in two halves, for a start that has other work to do while the
// engine loads: the first reads the set's files and hands the related words and the memory to
// the engine on a thread of its own (engine::startBackgroundWork); the second waits for the
// engine and ends the load as LoadPersonalityFileText does, failures included: what failed on
// the thread is thrown from it, with the personality not taken for loaded. Until the second
// half, `MemoryText` keeps what it held and `LoadedPersonality` is not set; the shared texts may
// be changed meanwhile, and nothing reaches the engine before the load has.
void BeginPersonalityFileText();
void EndPersonalityFileText();

// Loads the personality `name` from its file set: reads its memory file into
// `PersonalityFileText`, makes it `CurrentPersonality` and runs LoadPersonalityFileText. A name
// that is refused or whose memory file cannot be read changes nothing and gives false, so the
// current personality stays loaded.
bool LoadPersonalityNamed(const std::string& name);

// Writes the ".dt2", ".dt3" and then the ".mem" file of `CurrentPersonality` while the engine
// is in use, and only when that personality's memory file was read (`LoadedPersonality`): a missing
// or refused memory file is never replaced by an empty or foreign memory. Failures go to the
// standard error report (Module1.SavePersonality).
void SavePersonality();

// The note of `name` with its line breaks dropped (the lines run together); nothing when it
// has no note file. Throws the run-time error of a note file that cannot be read.
std::optional<std::string> ReadPersonalityNote(const std::string& name);
// Writes `note` as the note of `name`; throws the run-time error of a failed write.
void WritePersonalityNote(const std::string& name, const std::string& note);

// The names of the personalities: every "*.mem" file of "Personalities\" without its
// extension, in name order. Files of other names (backups such as "old.mem.bak") and names
// that could not be loaded are left out.
std::vector<std::string> PersonalityNames();
