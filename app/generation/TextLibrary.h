// The text reader's library: the plain-text files of the folder "TextFiles" in the data root,
// and reading a text aloud as a reply of the character (shown in the reply box and spoken in
// her voice). File names from the list or a dialog pass the name check before they become part
// of a path; a failure is a run-time error the reader window reports.
#pragma once

#include <QString>
#include <string>
#include <vector>

// The library folder.
QString TextLibraryFolder();
// The names of the library's "*.txt" files in the order the folder lists them; a missing
// folder is made and gives no names.
std::vector<std::string> ListTextLibrary();
// Copies the file at `chosenPath` into the library under its own name (replacing a file of that
// name) and returns the name; throws when the copy fails.
std::string CopyIntoLibrary(const QString& chosenPath);
// The name of the file at `chosenPath`, without its folder.
std::string LibraryName(const QString& chosenPath);
// The whole text of a library file; throws "File not found" when it cannot be read.
std::string ReadLibraryText(const std::string& name);
// Deletes a library file; throws "File not found" when it is not there.
void DeleteLibraryText(const std::string& name);

// The text cleaned for speech becomes the character's reply, which is shown and then spoken;
// returns when the speech has ended or was stopped.
void ReadTextAloud(const std::string& text);
