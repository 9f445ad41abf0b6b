// Creating a personality: its two starting files, the settings a fresh personality starts
// with, and loading it as the current personality.
#pragma once

#include <string>

// The memory text a new personality starts with: three statements and the trailer line. The
// file holds it and the writer's CR LF (89 bytes).
std::string StartingMemoryText();

// True when `name` already has a memory file.
bool PersonalityExists(const std::string& name);

// Removes the other files of an old personality of that name (".dt3", ".lg1" to ".lg3", the
// sentence lists ".lgs" and ".lgq", ".not"),
// writes "<name>.mem" and "<name>.dt2", sets the fresh personality's settings, makes it the
// current personality and loads it. Throws the run-time error of a name that is no file name
// or of a failed write; the steps before have taken effect then.
void CreatePersonality(const std::string& name);
